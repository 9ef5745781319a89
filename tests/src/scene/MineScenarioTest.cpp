#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "events/AnimEndEvent.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/MineArea.h"
#include "scene/TrainArea.h"
#include "scene/actors/MineCartMini.h"
#include "scene/actors/TrainCar.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "support/GameRun.h"
#include "support/Screenshot.h"
#include "support/SimTest.h"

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
        if (Cave().animState == MineralCaveAnimState::Free && Cave().mineralCapCur > 0 &&
            MineralCaveHelper::CanSendMineral(Cave().endRegion, Cave().mineralId)) {
            MineralCaveHelper::SendMineral(Cave1);  // the cart button
            ++sends;
        }
        if (Train().animState == TrainAnimState::WaitForback) TrainHelper::SkipTrainWaitTime(Station);
        if (Train().animState == TrainAnimState::Reward) {
            TrainHelper::GetTrainOrderReward(Station, true);  // the reward button
            ++collected;
        }
    }
    auto count = [&](UIAnimType kind, int state) {
        int n = 0;
        for (const AnimEndEvent& e : answers.all) {
            if (e.animType != kind) continue;
            if (auto* m = dynamic_cast<MineralAnimContext*>(e.context.get()))
                n += static_cast<int>(m->state) == state;
            if (auto* t = dynamic_cast<TrainAnimContext*>(e.context.get()))
                n += static_cast<int>(t->state) == state;
        }
        return n;
    };
    EXPECT_GE(count(UIAnimType::Mineral, static_cast<int>(MineralCaveAnimState::MoveToTar)), 2)
        << "carts ran";
    EXPECT_GE(count(UIAnimType::Mineral, static_cast<int>(MineralCaveAnimState::Back)), 2);
    EXPECT_GE(count(UIAnimType::Train, static_cast<int>(TrainAnimState::Leave)), 1) << "the train left";
    EXPECT_GE(count(UIAnimType::Train, static_cast<int>(TrainAnimState::Back)), 1) << "and came back";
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

}  // namespace
