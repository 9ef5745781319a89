#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/math/Rect.h"
#include "engine/render/SpriteRenderer.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "events/window/WindowID.h"
#include "save/CuttingDetailInfo.h"
#include "save/PeelingDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/StorageDetailInfo.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/Reception.h"
#include "scene/TransportArea.h"
#include "scene/actors/Truck.h"
#include "scene/service/Guest.h"
#include "scene/service/GuestClickTimeDown.h"
#include "scene/service/ReceptionControl.h"
#include "scene/service/ReceptionGoldArea.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/BusyReceptionRun.h"
#include "support/GamePlayer.h"
#include "support/Screenshot.h"
#include "support/SimTest.h"
#include "ui/framework/UIManager.h"

using namespace Brenlow::Game;
using Brenlow::UI::SaveInfoManager;
using Brenlow::UI::UIBuildingState;
using T = ReceptionAnimType;

namespace {

// What the reception shows: who stands on which spot, and who walks across.
struct DeskScene {
    std::vector<std::string> queue;
    std::vector<std::string> walkers;

    static DeskScene Take(const Reception& desk) {
        DeskScene s{desk.generalQueue(), {}};
        for (const auto& [id, data] : desk.guests())
            if (data.guestState == GuestState::Free) s.walkers.push_back(id);
        std::sort(s.walkers.begin(), s.walkers.end());
        return s;
    }
};

// The level-2 game as it runs (the real program's start-up, map and scene at 10 frames a second) on a save
// whose saws are built and whose product storages are stocked.
class ReceptionScenario : public TestSupport::BusyReceptionRun {
protected:
    static TransportArea* Yard() {
        return dynamic_cast<TransportArea*>(
            GameControl::instance->GetGamePresenter()->GetMapObject("transportArea_01"));
    }
    // Taps every guest that offers an order while a seat is free, as the player does: three taps a tenth
    // of a second apart.
    int TapWalkers() {
        Reception* desk = Desk();
        const auto* making = SaveInfoManager::I()->MakingOrderInfo_Save();
        if (static_cast<int>(making->size()) >= ReceptionControlOf()->maxGuestCount()) return 0;
        std::vector<Engine::Ref<Guest>> offering;
        for (const auto& [id, data] : desk->guests())
            if (data.guest && data.guest->orderInfo) offering.emplace_back(data.guest);
        for (int tap = 0; tap < 3; ++tap) {
            for (const auto& guest : offering)
                if (guest) {
                    const Engine::Vector3 p = guest->transform()->position();
                    GameControl::instance->ClickResTarget(guest.Get(), {p.x, p.y});
                    Engine::WallClock::Advance(90);  // clear of the scene root's tap throttle
                }
            Frame();
        }
        return static_cast<int>(offering.size());
    }
    static ReceptionControl* ReceptionControlOf() {
        for (const auto& c : GameControl::instance->GetControlList())
            if (auto* reception = dynamic_cast<ReceptionControl*>(c.get())) return reception;
        return nullptr;
    }
    // Collects the coins, and closes the rating request the third taken order brings.
    static void TapCoinPile() {
        ReceptionGoldArea* gold = Desk()->GetGoldArea();
        const Engine::Vector3 p = gold->transform()->position();
        GameControl::instance->ClickResTarget(gold, {p.x, p.y});
        Engine::WallClock::Advance(90);
    }
    static void CloseDialogs() {
        if (auto* ui = Brenlow::UI::UIManager::I()) ui->CloseWindowDirectly(WindowID::WindowID_Rate);
    }
    void LookAtTheDesk() { LookAt(Desk()->transform()->position() + Engine::Vector3{0.5f, -1.0f, 0}); }
    // The view a player at the desk keeps: the start's zoom, centred over the walkway in front of the desk.
    void WatchTheWalkway() {
        const auto [start, end] = Desk()->GetRoutePosition();
        Modules::Core::touch::GestureControl::m_Instance->UpGameCameraPosition(
            {Desk()->transform()->position().x, (start.y + end.y) * 0.5f, 0.0f});
        for (int i = 0; i < 3; ++i) Frame();
    }
    // The first guest offering an order who shows in the view, within two minutes of play.
    Engine::Ref<Guest> NextOfferingInView() {
        for (int f = 0; f < 1200; ++f) {
            Frame();
            for (const auto& [id, data] : Desk()->guests())
                if (data.guest && data.guest->orderInfo && data.guest->gameObject()->activeInHierarchy() &&
                    TestSupport::GamePlayer::InMapView(data.guest->transform()->position()))
                    return Engine::Ref<Guest>(data.guest.Get());
        }
        return {};
    }
    // The tap meter stands on the guest's head, a size to read at the window's size (half the 1080 x 1920
    // reference the screen has here): its bar at least 40 by 8 window pixels.
    static void ExpectTheBarOnTheGuestToRead(const Guest& guest) {
        auto onScreen = [](const Engine::Renderer& r) {
            Engine::Rect world;
            EXPECT_TRUE(r.GetWorldBounds(world));
            const Engine::Vector3 a = GameLayer::instance->GetScreenPosition({world.x, world.y, 0});
            const Engine::Vector3 b = GameLayer::instance->GetScreenPosition({world.xMax(), world.yMax(), 0});
            return Engine::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
        };
        Engine::Transform* back = guest.clickBar()->transform()->Find("Back");
        ASSERT_NE(back, nullptr);
        const Engine::Rect bar = onScreen(*back->GetComponent<Engine::SpriteRenderer>());
        const Engine::Rect figure = onScreen(*guest.silhouette());
        EXPECT_GE(bar.width, 80.0f);
        EXPECT_GE(bar.height, 16.0f);
        EXPECT_NEAR(bar.x + bar.width * 0.5f, figure.x + figure.width * 0.5f, figure.width * 0.5f);
        EXPECT_GE(bar.y, figure.yMax() - 10.0f) << "over the head";
        EXPECT_LE(bar.y, figure.yMax() + 24.0f) << "on the head, not above the building";
    }
    static int OrdersTaken() {
        return Brenlow::UI::PlayerHelper::GetTarDataCount(Brenlow::UI::PlayerHelper::Add_ReceiveOrder_SaveKey,
                                                          0);
    }
};

TEST_F(ReceptionScenario, GuestsWalkUpTapsTakeTheirOrdersAndTheQueueComesBackAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TestSupport::Heard<AnimStartEvent> requests;
    TestSupport::Heard<AnimEndEvent> answers;
    auto count = [](const auto& heard, T type) {
        int n = 0;
        for (const auto& e : heard.all)
            if (auto* c = dynamic_cast<const ReceptionAnimContext*>(e.context.get())) n += c->type == type;
        return n;
    };

    const BigNum startGold = Brenlow::UI::PropsHelper::GetGoldNum();
    int tapped = 0, longestQueue = 0, trucksLeft = 0;
    bool pictured = false, truckPictured = false;
    std::vector<const Truck*> parked;
    for (const TruckInfo& slot : Yard()->GetTruckInfos()) parked.push_back(slot.truck.Get());
    for (int s = 0; s < 20 * 60; ++s) {
        for (int f = 0; f < 10; ++f) Frame();
        tapped += TapWalkers();
        CloseDialogs();
        if (s % 60 == 59) TapCoinPile();
        const DeskScene now = DeskScene::Take(*Desk());
        const int queued = static_cast<int>(std::count_if(now.queue.begin(), now.queue.end(),
                                                          [](const std::string& id) { return !id.empty(); }));
        longestQueue = std::max(longestQueue, queued);
        if (!pictured && queued >= 2 && !now.walkers.empty()) {
            LookAtTheDesk();
            TestSupport::SaveScreenshot("map02_reception_queue");
            pictured = true;
        }
        // A slot whose truck changed saw its loaded one leave.
        std::vector<TruckInfo>& slots = Yard()->GetTruckInfos();
        for (size_t i = 0; i < slots.size(); ++i) {
            Truck* truck = slots[i].truck.Get();
            if (truck != parked[i]) ++trucksLeft;
            parked[i] = truck;
            // A loaded truck waiting for its guest to board, about to leave.
            const Engine::Vector3 wait = slots[i].GetWaitGuestPos();
            if (!truckPictured && truck && !truck->IsEmpty() &&
                Engine::Vector3::Distance(truck->transform()->position(), wait) < 0.1f) {
                LookAt(wait + Engine::Vector3{0.5f, 0.5f, 0});
                TestSupport::SaveScreenshot("map02_truck_leaving");
                truckPictured = true;
            }
        }
    }
    EXPECT_GT(count(requests, T::CreateOrder), 5) << "guests walk up";
    EXPECT_GT(tapped, 3) << "guests offered their orders to taps";
    EXPECT_GT(count(answers, T::CreateOrder), 3) << "taps took orders";
    EXPECT_GT(count(requests, T::EnterSeat), 3) << "taken orders were seated";
    EXPECT_GT(count(requests, T::PreComplete), 3) << "trade porters filled orders";
    EXPECT_GT(trucksLeft, 3) << "finished orders left on trucks";
    EXPECT_TRUE(truckPictured);
    EXPECT_GT(count(answers, T::GetAllReward), 0) << "coins were collected";
    EXPECT_GT(Brenlow::UI::PropsHelper::GetGoldNum(), startGold);
    EXPECT_GE(longestQueue, 2) << "guests queued";
    EXPECT_TRUE(pictured);

    // The saved orders bring back the same guests in the queue, the one in production at the counter.
    auto queued = [](const DeskScene& scene) {
        std::vector<std::string> ids;
        for (const std::string& id : scene.queue)
            if (!id.empty()) ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const DeskScene before = DeskScene::Take(*Desk());
    ASSERT_NO_FATAL_FAILURE(Restart());
    const DeskScene after = DeskScene::Take(*Desk());
    EXPECT_EQ(queued(after), queued(before));
    EXPECT_EQ(after.queue.front(), before.queue.front());
}

// A guest with an order crosses the desk's view slowly enough for a person: a second to notice it, then
// three clicks (each held a tenth of a second) on where it walks, and the order is taken. The next guest,
// left alone, is in view for several seconds.
TEST_F(ReceptionScenario, AnOrderGuestStaysInTheDesksViewForAPersonsThreeTaps) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WatchTheWalkway();

    Engine::Ref<Guest> guest = NextOfferingInView();
    ASSERT_TRUE(guest) << "an order guest walks by in the desk's view";
    const int before = OrdersTaken();
    Run(1.0f);
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(guest);
        const Engine::Vector3 at = guest->transform()->position();
        ASSERT_TRUE(TestSupport::GamePlayer::InMapView(at)) << "still in view at tap " << tap + 1;
        TapAt(at);
        Frame();
    }
    Run(0.5f);
    EXPECT_EQ(OrdersTaken(), before + 1) << "the three taps took the order";

    // The seconds in view over its whole walk (the HUD's side buttons hide a stretch of the road).
    Engine::Ref<Guest> next = NextOfferingInView();
    ASSERT_TRUE(next);
    float inView = 0.0f, walked = 0.0f;
    for (; next && next->orderInfo && next->IsRunning() && walked < 60.0f; walked += 0.1f) {
        if (TestSupport::GamePlayer::InMapView(next->transform()->position())) inView += 0.1f;
        Frame();
    }
    EXPECT_GE(inView, 3.0f) << "seconds in the desk's view";
    EXPECT_LT(walked, 20.0f) << "it walks on";
}

// A person at the desk taps a guest with an order where its figure is drawn, a tap every 0.4 s from the
// moment it comes into view: the first tap stops it with its bar shown, and the next ones take its order
// before the bar runs out. The next guest is taken the same way.
TEST_F(ReceptionScenario, TapsEveryFourTenthsOfASecondFromWhenAWalkingGuestShowsTakeItsOrder) {
    ASSERT_NO_FATAL_FAILURE(Start());
    WatchTheWalkway();
    TestSupport::GamePlayer player([this] { Frame(); });
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE("guest " + std::to_string(n + 1));
        Engine::Ref<Guest> guest = NextOfferingInView();
        ASSERT_TRUE(guest) << "an order guest walks into the desk's view";
        const int before = OrdersTaken();
        auto taken = [&guest] { return !guest || !guest->orderInfo; };
        ASSERT_EQ(player.TapGuestAtPace(*guest, 1, 0.4f, taken), 1);
        EXPECT_FALSE(guest->IsRunning()) << "the first tap stops it";
        EXPECT_GT(guest->clickValue(), 0.0f);
        EXPECT_TRUE(guest->clickBar()->IsShown());
        if (n == 0) ExpectTheBarOnTheGuestToRead(*guest);
        const int more = player.TapGuestAtPace(*guest, 6, 0.4f, taken);
        EXPECT_LE(more, 2) << "two more taps take the order";
        Run(1.0f);  // it emerges, and is seated
        EXPECT_EQ(OrdersTaken(), before + 1);
        Run(3.0f);
    }
}

}  // namespace
