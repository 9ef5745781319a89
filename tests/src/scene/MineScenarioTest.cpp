#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "events/AnimEndEvent.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "events/window/WindowID.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/MineArea.h"
#include "scene/TrainArea.h"
#include "scene/actors/AreaManager.h"
#include "scene/actors/MineCartMini.h"
#include "scene/actors/TrainCar.h"
#include "scene/service/ManagerArea.h"
#include "sim/ManagerHelper.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"
#include "support/ScenarioLength.h"
#include "support/Screenshot.h"
#include "support/SimTest.h"
#include "ui/framework/UIManager.h"

using namespace Brenlow::Game;
using Brenlow::UI::MineralCaveAnimState;
using Brenlow::UI::MineralCaveDetailInfo;
using Brenlow::UI::MineralCaveHelper;
using Brenlow::UI::TrainAnimState;
using Brenlow::UI::TrainDetailInfo;
using Brenlow::UI::TrainHelper;
using Brenlow::UI::UIBuildingState;

namespace {

constexpr const char* Cave1 = "caveArea_01";
constexpr const char* Station = "trainArea_01";

GamePresenter* Presenter() {
    return GameControl::instance->GetGamePresenter();
}

constexpr int kFreeBox = 180003;  // the gacha box the shop's free draw opens

ManagerArea* Hall() {
    return dynamic_cast<ManagerArea*>(Presenter()->GetMapObject("managerArea_01"));
}

// The world point is outside the screen the game camera shows.
bool OffScreen(Engine::Vector3 world) {
    const Engine::Vector3 s = GameLayer::instance->GetScreenPosition(world);
    return s.x < 0.0f || s.x > 1080.0f || s.y < 0.0f || s.y > 1920.0f;
}

// What the mine shows that its saved records decide.
struct MineScene {
    struct Cave {
        bool open = false, waiting = false, full = false;
        std::string label;
        bool operator==(const Cave&) const = default;
    };
    std::map<std::string, Cave> caves;
    std::vector<std::string> wagons;  // the train's loads, left then right
    bool reward = false;
    bool operator==(const MineScene&) const = default;

    static MineScene Take() {
        MineScene s;
        for (const auto& [key, res] : Presenter()->GetBaseVarResMap())
            if (auto* cave = dynamic_cast<MineArea*>(res))
                s.caves[key] = {cave->GetLevel() >= 1, cave->waitSign()->activeSelf(), cave->IsFull(),
                                cave->levelText()->text()};
        const Engine::Ref<TrainCar>* car =
            GameControl::instance->m_GamePrefabs->GetMineCarts().TryGet(Station);
        if (car && *car) {
            for (const MiniCarGood& good : (*car)->goods()) s.wagons.push_back(good.id);
            s.reward = (*car)->giveIcon()->gameObject()->activeSelf();
        }
        return s;
    }
};

// The scene's answers of the kind whose mine cart or train step is `state`.
int Answers(const TestSupport::Heard<AnimEndEvent>& answers, UIAnimType kind, int state) {
    int n = 0;
    for (const AnimEndEvent& e : answers.all) {
        if (e.animType != kind) continue;
        if (auto* m = dynamic_cast<MineralAnimContext*>(e.context.get()))
            n += static_cast<int>(m->state) == state;
        if (auto* t = dynamic_cast<TrainAnimContext*>(e.context.get()))
            n += static_cast<int>(t->state) == state;
    }
    return n;
}

// The level-3 game: a player opens the iron cave with a tap, hires and trains its miner, sends the cart
// whenever there is ore, skips the train's wait and collects its rewards.
class MineScenario : public TestSupport::GameRun {
protected:
    MineralCaveDetailInfo& Cave() { return *MineralCaveHelper::GetMineralCaveInfo(Cave1); }
    TrainDetailInfo& Train() { return *TrainHelper::GetTrainInfo(Station); }
    MineArea* Area() { return dynamic_cast<MineArea*>(Presenter()->GetMapObject(Cave1)); }
    static MineCartMini* Cart1() {
        const Engine::Ref<MineCartMini>* c =
            GameControl::instance->m_GamePrefabs->GetMiniMineCarts().TryGet(Cave1);
        return c ? c->Get() : nullptr;
    }
    void Tap(BaseRes* target) {
        const Engine::Vector3 p = target->transform()->position();
        GameControl::instance->ClickResTarget(target, {p.x, p.y});
    }
    // What the player does once a second: the cart button whenever the cave has ore the station takes,
    // the diamond skip of the train's wait, the reward button.
    void Decide(int& sends, int& collected) {
        if (Cave().animState == MineralCaveAnimState::Free && Cave().mineralCapCur > 0 &&
            MineralCaveHelper::CanSendMineral(Cave().endRegion, Cave().mineralId)) {
            MineralCaveHelper::SendMineral(Cave1);
            ++sends;
        }
        if (Train().animState == TrainAnimState::WaitForback) TrainHelper::SkipTrainWaitTime(Station);
        if (Train().animState == TrainAnimState::Reward) {
            TrainHelper::GetTrainOrderReward(Station, true);
            ++collected;
        }
    }
    void ShowTheMine() {
        auto* gesture = Modules::Core::touch::GestureControl::m_Instance;
        ASSERT_TRUE(gesture);
        Engine::Camera* camera = gesture->GetGesTureCamera();
        const Engine::Vector3 station = Presenter()->GetMapObject(Station)->transform()->position();
        // The whole mine row, low on the screen between the HUD's side buttons and its bottom bar.
        camera->SetOrthographicSize(12.8f);
        Engine::Vector3 at = camera->transform()->position();
        camera->transform()->SetPosition({0.0f, station.y + 6.0f, at.z});
        Frame();
    }
};

TEST_F(MineScenario, TheOpenedCaveDigsItsCartsFillTrainOrdersThatArePaidAndTheMineReloadsAsItWas) {
    Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, 3);
    ASSERT_NO_FATAL_FAILURE(Start());
    TestSupport::Heard<AnimEndEvent> answers;
    ASSERT_TRUE(Area());
    ASSERT_TRUE(Area()->waitSign()->activeSelf()) << "level 3 reached: the cave waits for its tap";
    ASSERT_FALSE(Cart1());

    Tap(Area());
    Frame();
    EXPECT_EQ(Cave().state, UIBuildingState::Unlock);
    EXPECT_FALSE(Area()->waitSign()->activeSelf());
    EXPECT_EQ(Area()->levelText()->text(), "Lv1");
    ASSERT_EQ(Train().state, UIBuildingState::Unlock) << "the cave's train is unlocked with it";
    const int miner = Cave().workers[0].id;
    MineralCaveHelper::UnlockMiner(Cave().id, miner);  // what the cave window does once paid
    for (int i = 0; i < 4; ++i) MineralCaveHelper::LvUpMiner(Cave().id, miner);

    const BigNum diamonds = Brenlow::UI::PropsHelper::GetDiamondNum();
    int collected = 0, sends = 0;
    bool shown = false;
    for (int s = 0; s < 8 * 60; ++s) {
        for (int f = 0; f < 10; ++f) {
            Frame();
            if (!shown && sends >= 2 && Cave().animState == MineralCaveAnimState::PutDownRes) {
                ASSERT_NO_FATAL_FAILURE(ShowTheMine());
                TestSupport::SaveScreenshot("map03_mine_cart_at_the_train");
                shown = true;
            }
        }
        Decide(sends, collected);
    }
    EXPECT_GE(Answers(answers, UIAnimType::Mineral, static_cast<int>(MineralCaveAnimState::MoveToTar)), 2)
        << "carts ran";
    EXPECT_GE(Answers(answers, UIAnimType::Mineral, static_cast<int>(MineralCaveAnimState::Back)), 2);
    EXPECT_GE(Answers(answers, UIAnimType::Train, static_cast<int>(TrainAnimState::Leave)), 1)
        << "the train left";
    EXPECT_GE(Answers(answers, UIAnimType::Train, static_cast<int>(TrainAnimState::Back)), 1)
        << "and came back";
    EXPECT_GE(collected, 1);
    EXPECT_GT(Brenlow::UI::PropsHelper::GetDiamondNum(), diamonds) << "train orders pay";
    EXPECT_TRUE(shown);

    // Settle: the cart home, the train at the station, then the same mine after a restart.
    for (int s = 0; s < 60 && !(Cave().animState == MineralCaveAnimState::Free &&
                                Train().animState == TrainAnimState::Free);
         ++s)
        for (int f = 0; f < 10; ++f) Frame();
    const MineScene before = MineScene::Take();
    EXPECT_TRUE(before.caves.at(Cave1).open);
    Restart();
    ASSERT_TRUE(Restored());
    const MineScene after = MineScene::Take();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(Cart1()) << "the open cave's cart is back on its rail";
}

// Half an hour at the mine from a new save at level 3, as a player plays it: the view dragged down from
// the forests to the mine, the cave opened with a tap on it, its miner hired and trained, the cart sent
// whenever there is ore, the train's wait skipped and its rewards collected, a manager drawn from the
// shop's free box patrolling its desk in the hall. The program restarted on its saves every five minutes
// shows the same mine and the same managers. The full half hour runs with BRENLOW_FULL_SCENARIOS=1.
TEST_F(MineScenario, HalfAnHourFromANewSaveMinesAndPaysWithAManagerOnPatrolAndEveryRestartShowsTheSame) {
    Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, 3);
    ASSERT_NO_FATAL_FAILURE(Start());
    TestSupport::GamePlayer player([this] { Frame(); });
    TestSupport::Heard<AnimEndEvent> answers;

    // The camera opens on the forests; the player drags the mine into view and taps the waiting cave.
    const Engine::Vector3 cave = Area()->transform()->position();
    ASSERT_TRUE(OffScreen(cave)) << "the view opens on the forests";
    player.BringIntoView({0.0f, cave.y + 3.0f, 0.0f});
    ASSERT_FALSE(OffScreen(cave)) << "dragged into view";
    Engine::WallClock::Advance(1000);  // past the click throttle
    player.TapWorld({cave.x, cave.y + 0.4f, 0.0f});
    EXPECT_EQ(Cave().state, UIBuildingState::Unlock) << "the tap opens the cave";
    ASSERT_EQ(Train().state, UIBuildingState::Unlock);
    const int miner = Cave().workers[0].id;
    MineralCaveHelper::UnlockMiner(Cave().id, miner);  // what the cave window does once paid
    for (int i = 0; i < 4; ++i) MineralCaveHelper::LvUpMiner(Cave().id, miner);

    // A manager from the shop's free box.
    auto* managers = Brenlow::UI::SaveInfoManager::I()->ManagerInfo_Save();
    for (int draw = 0; draw < 400 && managers->size() < 1; ++draw) {
        ASSERT_TRUE(Brenlow::UI::ManagerHelper::GetManagerGacha(kFreeBox));
        Frame();
        Brenlow::UI::UIManager::I()->CloseWindowDirectly(WindowID::WindowID_ManagerGacha);
    }
    ASSERT_FALSE(managers->empty());
    const std::string manager = std::to_string(managers->front().ID);

    const BigNum diamonds = Brenlow::UI::PropsHelper::GetDiamondNum();
    int collected = 0, sends = 0;
    bool shown = false;
    float farthest = 0.0f;  // the manager figure from its desk's standing point
    const int minutes = TestSupport::ScenarioMinutes(30, 6);
    for (int m = 1; m <= minutes; ++m) {
        for (int s = 0; s < 60; ++s) {
            for (int f = 0; f < 10; ++f) {
                Frame();
                if (!shown && sends >= 2 && Cave().animState == MineralCaveAnimState::PutDownRes) {
                    // The whole mine row: both caves, the carts' rail and the train at the station.
                    player.BringIntoView(Presenter()->GetMapObject(Station)->transform()->position());
                    TestSupport::SaveScreenshot("map03_mine_cart_at_the_train_dragged");
                    shown = true;
                }
            }
            Decide(sends, collected);
            if (AreaManager* figure = Hall()->GetAreaManager(manager)) {
                const Engine::Vector3 p = figure->transform()->position(),
                                      d = Hall()->GetManagerWorldPos(manager);
                farthest = std::max(farthest, std::hypot(p.x - d.x, p.y - d.y));
            }
        }
        if (m % 5 != 0 || m == minutes) continue;
        // Settled (the cart home, the train at the station), then the same mine and hall after a restart.
        for (int s = 0; s < 90 && !(Cave().animState == MineralCaveAnimState::Free &&
                                    Train().animState == TrainAnimState::Free);
             ++s)
            for (int f = 0; f < 10; ++f) Frame();
        const MineScene before = MineScene::Take();
        const std::string label = Hall()->GetAreaManager(manager)->levelText()->text();
        Restart();
        ASSERT_TRUE(Restored());
        EXPECT_EQ(MineScene::Take(), before) << "minute " << m;
        ASSERT_TRUE(Hall()->GetAreaManager(manager)) << "minute " << m;
        EXPECT_EQ(Hall()->GetAreaManager(manager)->levelText()->text(), label);
        EXPECT_TRUE(Cart1()) << "the open cave's cart is back on its rail";
    }
    EXPECT_GE(Answers(answers, UIAnimType::Mineral, static_cast<int>(MineralCaveAnimState::MoveToTar)), 2)
        << "carts ran";
    EXPECT_GE(Answers(answers, UIAnimType::Train, static_cast<int>(TrainAnimState::Leave)), 1)
        << "the train left";
    EXPECT_GE(Answers(answers, UIAnimType::Train, static_cast<int>(TrainAnimState::Back)), 1)
        << "and came back";
    EXPECT_GE(collected, 1) << "train orders delivered";
    EXPECT_GT(Brenlow::UI::PropsHelper::GetDiamondNum(), diamonds) << "and paid";
    EXPECT_TRUE(shown);
    EXPECT_GT(farthest, 0.1f) << "the manager patrols";
    EXPECT_LT(farthest, 0.6f) << "at its desk";

    // The hall, closer and dragged into view.
    player.Pinch({540.0f, 1100.0f}, 300.0f, 600.0f, 10);
    player.BringIntoView(Hall()->transform()->position());
    TestSupport::SaveScreenshot("map03_manager_hall");
}

}  // namespace
