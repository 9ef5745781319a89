#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "events/AreaEvent.h"
#include "events/anim/PorterAnimContext.h"
#include "save/PorterDetailInfo.h"
#include "scene/AreaControl.h"
#include "scene/GamePrefabs.h"
#include "scene/PorterControl.h"
#include "scene/TransportArea.h"
#include "scene/actors/Forklift.h"
#include "scene/actors/Truck.h"
#include "scene/service/TransportControl.h"
#include "support/MachineFloor.h"
#include "support/SkeletonClip.h"

using namespace Brenlow::Game;
using Engine::Vector3;

namespace {

// The shipped level-2 floor with its truck yard of three slots, under a hand-started scene root with the
// yard's control.
class TransportAreaTest : public TestSupport::MachineFloorTest {
protected:
    void SetUp() override {
        MachineFloorTest::SetUp();
        yard = Find<TransportArea>("transportArea_01");
        ASSERT_TRUE(yard);
        ASSERT_EQ(yard->GetTruckInfos().size(), 3u);
        control = root->Add<TransportControl>();
    }
    TruckInfo& Slot(size_t i) { return yard->GetTruckInfos()[i]; }
    // The slots' bindings and busy marks, as "order/busy" per slot ("-" for none).
    std::vector<std::string> Slots() {
        std::vector<std::string> out;
        for (const TruckInfo& s : yard->GetTruckInfos())
            out.push_back((s.orderId.empty() ? "-" : s.orderId) + (s.isFree ? "" : "/busy"));
        return out;
    }
    void Bind(std::vector<std::pair<std::string, bool>> states) {
        for (size_t i = 0; i < states.size(); ++i) {
            Slot(i).orderId = states[i].first;
            Slot(i).isFree = states[i].second;
        }
    }
    // Runs the exchange of a slot until its new truck has parked; the truck that left.
    Truck* Exchange(size_t i, int* backs) {
        Truck* leaving = Slot(i).truck.Get();
        yard->ExchangeTruck(Slot(i), *root->GetGamePrefabs(), root->transform(), [backs] { ++*backs; });
        const int before = *backs;
        EXPECT_TRUE(StepUntil([&] { return *backs > before && !leaving->gameObject()->activeSelf(); }, 600));
        return leaving;
    }

    TransportArea* yard = nullptr;
    TransportControl* control = nullptr;
};

TEST_F(TransportAreaTest, SlotChoiceFavoursTheOrdersOwnSlotThenTheFirstFreeAndNeverAnotherOrders) {
    using States = std::vector<std::pair<std::string, bool>>;
    struct Case {
        const char* what;
        States before;
        bool target;  // GetTargetPosition, else GetTruck
        const char* order;
        int slot;  // the slot answered, -1 for none
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"own slot though another is free",
         {{"", true}, {"7", false}, {"", true}},
         false,
         "7",
         1,
         {"-", "7/busy", "-"}},
        {"first free, bound but left free",
         {{"5", false}, {"", true}, {"", true}},
         false,
         "8",
         1,
         {"5/busy", "8", "-"}},
        {"none free: nothing bound",
         {{"5", false}, {"6", false}, {"7", false}},
         false,
         "8",
         -1,
         {"5/busy", "6/busy", "7/busy"}},
        {"drop point: first free, marked busy",
         {{"5", false}, {"", true}, {"", true}},
         true,
         "8",
         1,
         {"5/busy", "8/busy", "-"}},
        {"drop point: own slot, marked busy",
         {{"", true}, {"", true}, {"8", true}},
         true,
         "8",
         2,
         {"-", "-", "8/busy"}},
        // Not slot 0, which serves another order: the goods of two orders never meet on one truck.
        {"drop point: all taken",
         {{"5", false}, {"6", false}, {"7", false}},
         true,
         "8",
         -1,
         {"5/busy", "6/busy", "7/busy"}},
    };
    for (const Case& c : cases) {
        Bind(c.before);
        bool anyFree = false;
        for (const auto& [order, free] : c.before) anyFree |= free;
        EXPECT_EQ(yard->HasFreeTruck(), anyFree) << c.what;
        if (c.target) {
            const std::optional<Vector3> drop = yard->GetTargetPosition(c.order);
            ASSERT_EQ(drop.has_value(), c.slot >= 0) << c.what;
            if (drop) {
                EXPECT_EQ(*drop, Slot(static_cast<size_t>(c.slot)).GetGoodTargetPos()) << c.what;
            }
        } else {
            TruckInfo* got = yard->GetTruck(c.order);
            EXPECT_EQ(got, c.slot < 0 ? nullptr : &Slot(static_cast<size_t>(c.slot))) << c.what;
        }
        EXPECT_EQ(Slots(), c.after) << c.what;
    }
    // The slot points are the anchor's: the yard at (3.6, -12) of the map.
    const Vector3 mapOrigin = root->transform()->position();
    EXPECT_NEAR(Slot(0).GetSrcPos().x, 3.6f - 1.85f, 1e-4f);
    EXPECT_NEAR(Slot(0).GetSrcPos().y - mapOrigin.y, -12.35f, 1e-4f);
}

TEST_F(TransportAreaTest, EveryBuiltYardGetsAParkedEmptyTruckFacingLeftInEachSlot) {
    control->InitData();
    std::vector<Truck*> seen;
    for (TruckInfo& slot : yard->GetTruckInfos()) {
        Truck* truck = slot.truck.Get();
        ASSERT_TRUE(truck);
        EXPECT_TRUE(truck->gameObject()->activeSelf());
        EXPECT_EQ(truck->transform()->parent(), root->transform());
        EXPECT_NEAR(Vector3::Distance(truck->transform()->position(), slot.GetSrcPos()), 0.0f, 1e-4f);
        EXPECT_EQ(truck->direction(), CarDirection::Left);
        EXPECT_EQ(TestSupport::Clip(truck->body()), "B_idle");
        EXPECT_TRUE(truck->IsEmpty());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), truck), 0);
        seen.push_back(truck);
    }
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-"}));
    // Setting up again (a level-up of a built yard) takes no more trucks.
    AreaEvent::LvUpTrigger(yard->key(), 2);
    EXPECT_EQ(root->GetGamePrefabs()->GetTrucks().size(), 3u);
}

// A yard built later in the run parks its trucks when it is unlocked, so the next hand-over has a truck.
TEST_F(TransportAreaTest, AYardBuiltLaterInTheRunParksItsTrucksOnItsUnlock) {
    root->Add<AreaControl>();
    yard->SetLevelSkin(0);
    control->InitData();
    for (const TruckInfo& slot : yard->GetTruckInfos()) EXPECT_FALSE(slot.truck);
    AreaEvent::LvUpTrigger("woodPeel_01", 2);  // another area's event changes nothing
    EXPECT_TRUE(root->GetGamePrefabs()->GetTrucks().empty());

    AreaEvent::UnlockTrigger(yard->key(), 1, 0, 1.0);
    for (const TruckInfo& slot : yard->GetTruckInfos()) {
        ASSERT_TRUE(slot.truck);
        EXPECT_EQ(slot.truck->direction(), CarDirection::Left);
    }
    EXPECT_EQ(yard->GetLevel(), 1);
}

TEST_F(TransportAreaTest, ALoadedTruckLeavesAndAnEmptyOneParksFacingTheSlotsWayAtTheParkingSpeed) {
    control->InitData();
    Slot(0).carDir = CarDirection::Top;
    TruckInfo* slot = yard->GetTruck("9001");
    ASSERT_EQ(slot, &Slot(0));
    yard->LoadTruck(*slot);
    Truck* leaving = slot->truck.Get();
    EXPECT_FALSE(leaving->IsEmpty());
    EXPECT_FALSE(slot->isFree);

    int backs = 0;
    yard->ExchangeTruck(*slot, *root->GetGamePrefabs(), root->transform(), [&] { ++backs; });
    Truck* coming = slot->truck.Get();
    ASSERT_TRUE(coming && coming != leaving);
    EXPECT_TRUE(coming->IsEmpty());
    bool sawParkingSpeed = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!coming->IsAutoDirection() && coming->IsRunning())
                sawParkingSpeed |= coming->speed() == GameConfig::TRUCK_BASE_SPEED * 2.0f / 3.0f;
            return backs > 0;
        },
        600));
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(sawParkingSpeed);
    EXPECT_FLOAT_EQ(coming->speed(), GameConfig::TRUCK_BASE_SPEED);
    EXPECT_NEAR(Vector3::Distance(coming->transform()->position(), slot->GetSrcPos()), 0.0f, 1e-3f);
    EXPECT_EQ(coming->direction(), CarDirection::Top);
    EXPECT_TRUE(coming->IsAutoDirection());
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-"}));
    // The loaded truck went back to the pool at an exit, empty again.
    ASSERT_TRUE(StepUntil([&] { return !leaving->gameObject()->activeSelf(); }, 600));
    EXPECT_TRUE(leaving->IsEmpty());
    EXPECT_EQ(leaving->transform()->parent(), nullptr);
    Step(30);
    EXPECT_EQ(backs, 1);

    // The next exchange takes the pooled truck instead of making one.
    const size_t pool = root->GetGamePrefabs()->GetTrucks().size();
    Exchange(2, &backs);
    EXPECT_EQ(root->GetGamePrefabs()->GetTrucks().size(), pool);
    EXPECT_EQ(Slot(2).truck.Get(), leaving);
    EXPECT_EQ(backs, 2);
}

// With every slot serving another order a porter's goods wait; when a slot frees, the first in line takes
// it and the next one waits on.
TEST_F(TransportAreaTest, PortersFacingAFullYardWaitUntilASlotFrees) {
    Bind({{"5", false}, {"6", false}, {"7", false}});
    std::vector<std::pair<std::string, Vector3>> served;
    for (const char* order : {"8", "9", "6"})
        yard->GetTargetPosition(order, [&served, order](Vector3 p) { served.emplace_back(order, p); });
    // The order holding a slot goes on; the other two wait.
    ASSERT_EQ(served.size(), 1u);
    EXPECT_EQ(served[0].first, "6");
    EXPECT_EQ(yard->WaitingForSlot(), 2u);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"5/busy", "6/busy", "7/busy"}));

    yard->FreeSlot(Slot(2));
    ASSERT_EQ(served.size(), 2u);
    EXPECT_EQ(served[1], std::make_pair(std::string("8"), Slot(2).GetGoodTargetPos()));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"5/busy", "6/busy", "8/busy"}));
    EXPECT_EQ(yard->WaitingForSlot(), 1u);
}

TEST_F(TransportAreaTest, ATradeForkliftHeadingForAFullYardStandsUntilItsOrderGetsASlot) {
    auto* porters = root->Add<PorterControl>();
    control->InitData();
    Bind({{"5", false}, {"6", false}, {"7", false}});
    Brenlow::UI::PorterDetailInfo area;
    area.areaID = "porterArea_06";
    area.type = Brenlow::UI::UIPorterType::Forklift;
    area.sortID = 4;
    area.level = 1;
    Brenlow::UI::Stevedore& carrier = area.stevedores.emplace_back();
    carrier.ID = 61;
    carrier.areaID = area.areaID;
    carrier.bornAreaID = "plankStorage_01";
    carrier.fromAreaID = "plankStorage_01";
    carrier.tarAreaID = yard->key();
    carrier.orderID = "8";
    carrier.propID = 101003;
    carrier.num = 4;
    auto request = std::make_shared<PorterAnimContext>();
    request->type = PorterAnimType::MoveStevedoreToTar;
    request->areaID = area.areaID;
    request->detailInfo = &area;
    request->stevedore = &carrier;
    TestSupport::HeardEnds ends;

    porters->OnPorterStateChange(request);
    auto* forklift = dynamic_cast<Forklift*>(root->GetGamePresenter()->GetPorterWorker("61"));
    ASSERT_TRUE(forklift);
    const Vector3 waitingAt = forklift->transform()->position();
    Step(90);
    EXPECT_EQ(forklift->transform()->position(), waitingAt);
    EXPECT_TRUE(ends.all.empty());
    EXPECT_EQ(Slots(), (std::vector<std::string>{"5/busy", "6/busy", "7/busy"}));

    int backs = 0;
    Exchange(1, &backs);  // order 6 has left: its slot is free again
    EXPECT_EQ(Slots(), (std::vector<std::string>{"5/busy", "8/busy", "7/busy"}));
    ASSERT_TRUE(StepUntil([&] { return !ends.all.empty(); }, 600));
    EXPECT_NEAR(Vector3::Distance(forklift->transform()->position(), Slot(1).GetGoodTargetPos()), 0.0f,
                1e-3f);
    // The goods put down load that slot's truck.
    request->type = PorterAnimType::PutInStorage;
    porters->OnPorterStateChange(request);
    EXPECT_FALSE(Slot(1).truck->IsEmpty());
    EXPECT_TRUE(Slot(0).truck->IsEmpty());
}

// The yard as a player sees it: three bays with parked trucks, one of them loaded and leaving past the desk.
TEST_F(TransportAreaTest, APictureOfTheYardWithATruckLeaving) {
    control->InitData();
    Engine::GameObject* camGo = Engine::GameObject::Create("GameCamera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Engine::Camera>();
    cam->SetBackgroundColor(Engine::Color::FromRGB(0x7DB65A));
    cam->SetOrthographicSize(7.0f);
    const Vector3 at = yard->transform()->position();
    camGo->transform()->SetPosition({at.x - 1.0f, at.y - 0.8f, -10});
    Slot(2).truck->SetGoodState(false);
    int backs = 0;
    Truck* leaving = Slot(0).truck.Get();
    yard->LoadTruck(Slot(0));
    yard->ExchangeTruck(Slot(0), *root->GetGamePrefabs(), root->transform(), [&] { ++backs; });
    // Shot as the loaded truck passes the main road and the empty one comes in along the desk's road.
    EXPECT_TRUE(StepUntil([&] { return leaving->transform()->position().x < at.x - 3.2f; }, 120));
    const auto dir = std::filesystem::path(Engine::Resources::GeneratedRoot()).parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(Engine::RenderSystem::Get().SaveScreenshot((dir / "truck_yard.png").string()));
    Engine::Object::Destroy(camGo);
}

}  // namespace
