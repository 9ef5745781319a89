#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "core/BigNum.h"
#include "core/DateTime.h"
#include "core/Debuger.h"
#include "core/StartupFailure.h"
#include "core/TimeUtil.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "events/MMEventManager.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "scene/BaseControl.h"
#include "scene/FactoryMachine.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "scene/Reception.h"
#include "scene/Worker.h"
#include "scene/actors/AreaManager.h"
#include "scene/actors/FactoryWorker.h"
#include "scene/actors/TrainCar.h"
#include "scene/service/Guest.h"
#include "scene/service/ManagerArea.h"
#include "scene/service/ReceptionGoldArea.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "support/EngineTest.h"
#include "support/FullLevelMap.h"
#include "support/GamePlayer.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/SkeletonClip.h"
#include "support/TutorialPlayer.h"
#include "support/TutorialStepsOn.h"
#include "support/WindowKit.h"
#include "tutorial/GuideHand.h"
#include "tutorial/MineTrainSteps.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/UIMangerGachaWindow.h"

namespace {

using Brenlow::Game::GameControl;
using Brenlow::UI::PlayerHelper;
using Brenlow::UI::UITutorialWindow;
using TestSupport::TutorialPlayer;

const std::vector<TutorialStep> kLevel2 = {TutorialStep::Tul_16, TutorialStep::Tul_7,  TutorialStep::Tul_8,
                                           TutorialStep::Tul_11, TutorialStep::Tul_19, TutorialStep::Tul_20};
const std::vector<TutorialStep> kLevel3 = {TutorialStep::Tul_17, TutorialStep::Tul_21, TutorialStep::Tul_22};
const std::vector<TutorialStep> kLevel1 = {TutorialStep::Tul_1,  TutorialStep::Tul_2,  TutorialStep::Tul_3,
                                           TutorialStep::Tul_4,  TutorialStep::Tul_6,  TutorialStep::Tul_14,
                                           TutorialStep::Tul_13, TutorialStep::Tul_18, TutorialStep::Tul_15};

// A first play of the real game from a new save: the desktop program's start-up, its frame loop on the
// fixed clock at 10 frames a second, and a player who taps only where the tutorial points.
class FirstPlay : public TestSupport::EngineTest {
protected:
    static constexpr float FrameSeconds = 0.1f;
    // The longest stretch a shown step may leave the player nothing to tap: its camera moves (1 s), the
    // walks and drives it waits for and its own timed waits, with some slack.
    static float OwnWaitSeconds(TutorialStep step) {
        switch (step) {
            case TutorialStep::Tul_1:  // the truck drives in and parks, then 1 s
                return 5.0f;
            case TutorialStep::Tul_2:  // the first tree's worker walks on to its stop
            case TutorialStep::Tul_3:
            case TutorialStep::Tul_4:
            case TutorialStep::Tul_21:  // the train car watched for 2 s before the camera follows it
                return 4.0f;
            case TutorialStep::Tul_8:   // 1.5 s under the mask once the order is in the window
            case TutorialStep::Tul_22:  // the camera on the leaving train for 2 s
                return 3.0f;
            default:  // a camera move
                return 2.5f;
        }
    }
    // More taps than any step asks for (Tul_14 asks the most: about 15).
    static constexpr int MaxTapsPerStep = 40;

    void SetUp() override {
        EngineTest::SetUp();
        StartupFailure::Reset();
        Engine::WallClock::UseFixed(
            DateTime(2024, 3, 7, 10, 0, 0).MillisecondsSince(Quorvel::Util::TimeUtil::GetDateTime(0)));
    }
    void TearDown() override {
        Engine::WallClock::UseSystem();
        StartupFailure::Reset();
        EngineTest::TearDown();
    }

    void Frame() {
        Engine::WallClock::Advance(static_cast<int64_t>(FrameSeconds * 1000));
        Step(1, FrameSeconds);
        now += FrameSeconds;
        NoteFlags();
    }
    // A player who reached `level` (its one-time data wipe done, so the level stays).
    void BootAtLevel(int level) {
        Engine::PlayerPrefs::SetString(GameManager::ClearDataKey, "value");
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, level);
        Boot();
    }
    void Boot() {
        GameStartup::Boot();
        Debuger::EnableDebugLog(false);
        for (int i = 0; i < 300 && !Ready(); ++i) Frame();
        ASSERT_TRUE(Ready()) << "the map did not come up";
    }
    static bool Ready() {
        auto* ui = Brenlow::UI::UIManager::Find();
        auto* profit = Brenlow::UI::ProfitManager::Find();
        return GameControl::instance && !GameControl::instance->GetControlList().empty() && ui &&
               ui->IsWindowShown(WindowID::WindowID_Menu) && !ui->IsLoading() && profit &&
               !profit->StopUpdate();
    }
    // Ends this run of the program (its quit writes the saves) and starts a new one on the same folder.
    void Restart() {
        const int64_t wall = Engine::WallClock::UtcNowMs();
        runtime.reset();
        Engine::RuntimeOptions o;
        o.dataRoot = dir.Path();
        o.seed = 777 + static_cast<int>(restarts.size());
        runtime = std::make_unique<Engine::Runtime>(o);
        Engine::WallClock::UseFixed(wall + 1000);
        Boot();
    }
    void Tap(Engine::Vector2 screen) {
        Engine::InputScript s;
        s.Tap(0, screen).Frame();
        Engine::Input::Play(s);
        for (int i = 0; i < s.frameCount(); ++i) Frame();
    }

    void NoteFlags() {
        for (int i = 1; i <= static_cast<int>(TutorialStep::Tul_22); ++i) {
            const auto step = static_cast<TutorialStep>(i);
            if (!SystemDefine::HasTutorial(step) && !written.count(step)) {
                written[step] = now;
                order.push_back(step);
            }
        }
    }

    // Plays until every step of `steps` is done or `seconds` of game time have passed; with `restartAt`,
    // the program is restarted on its saves once after each listed step's flag is written, and once in
    // the middle of it.
    void PlayThrough(const std::vector<TutorialStep>& steps, float seconds, bool restartEachStep = false) {
        const float end = now + seconds;
        float lastTap = -10.0f, idleSince = now, stepSince = now;
        TutorialStep shown = TutorialStep::None;
        while (now < end) {
            if (std::all_of(steps.begin(), steps.end(), [&](TutorialStep s) { return written.count(s); }))
                return;
            if (stopWhen && stopWhen()) return;
            const TutorialStep running = TutorialPlayer::Running();
            if (running != shown) {
                shown = running;
                idleSince = stepSince = now;
            }
            if (restartEachStep && running != TutorialStep::None && !restarts.count(running) &&
                now - stepSince > 1.5f) {
                restarts[running] = now;
                ASSERT_NO_FATAL_FAILURE(Restart());
                shown = TutorialStep::None;
                continue;
            }
            const std::optional<TutorialPlayer::Tap> tap = player.Where();
            if (!tap && running == TutorialStep::None) PlayGacha();
            if (!tap) {
                // A step that waits for the game without holding the player is no stall.
                if (!GameManager::I()->IsInTutorial) idleSince = now;
                if (running != TutorialStep::None) {
                    longestIdle[running] = std::max(longestIdle[running], now - idleSince);
                    ASSERT_LE(now - idleSince, OwnWaitSeconds(running))
                        << ToString(running) << " left nothing to tap for longer than its own waits";
                }
                Frame();
                continue;
            }
            // A step photographed at its first dialog, and each target it points at the first time it is
            // highlighted.
            if (photograph && tap->kind == TutorialPlayer::Tap::Kind::Dialog && !talked.count(running)) {
                // Once it has slid in.
                const float since = talkSince.emplace(running, now).first->second;
                if (now - since >= 0.55f) {
                    talked.insert(running);
                    TestSupport::SaveScreenshot("tutorial_" + ToString(running) + "_talk");
                }
            }
            if (tap->kind != TutorialPlayer::Tap::Kind::Dialog &&
                pointedAt[running].insert(tap->what).second) {
                const size_t n = pointedAt[running].size();
                if (n == 1) shot[running] = tap->what;
                TestSupport::SaveScreenshot("tutorial_" + ToString(running) +
                                            (n == 1 ? "" : "_" + std::to_string(n)));
            }
            if (now - lastTap < 0.6f) {
                Frame();
                continue;
            }
            lastTap = now;
            idleSince = now;
            taps.push_back(ToString(running) + ": " + tap->what);
            // A step that takes tap after tap on the same thing is not going on.
            if (++tapsOn[running] > MaxTapsPerStep) {
                stuck = running;
                return;
            }
            if (onTap) onTap(running, *tap);
            Tap(tap->screen);
        }
    }

    // The player's own taps on the gacha window that the shop's free box opened, where no step points:
    // the reveal skipped, then the window closed, which hands over to the manager step.
    void PlayGacha() {
        using Brenlow::UI::UIMangerGachaWindow;
        auto* ui = Brenlow::UI::UIManager::Find();
        auto* gacha =
            ui ? ui->GetGameWindowScript<UIMangerGachaWindow>(WindowID::WindowID_ManagerGacha) : nullptr;
        if (!gacha || now - lastOwnTap < 0.6f) return;
        Engine::UI::Button* button = gacha->stage() == UIMangerGachaWindow::Stage::Closable
                                         ? gacha->m_CloseBtn.Get()
                                         : gacha->m_SkipBtn.Get();
        if (!button || !button->gameObject()->activeInHierarchy()) return;
        lastOwnTap = now;
        taps.push_back("(the player) gacha: " + button->gameObject()->name());
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*button->gameObject());
        Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }

    // Stands in for the player's own play between the bubble and the expansion (levelling the porters
    // and saving up): the porters at the level the next level asks for, its gold and goods in store.
    void MeetExpansion() {
        using namespace Brenlow::UI;
        const ProgressionConfig* next = ConfigManager::I()->GetProgressionConfig(2);
        ASSERT_NE(next, nullptr);
        int need = 0;
        for (const StringKeyValue& c : next->upgradeCondition)
            if (c.key == "porter") need = std::stoi(c.value);
        SaveInfoManager* save = SaveInfoManager::I();
        for (auto& [id, route] : *save->PorterInfo_Save())
            if (route.type == UIPorterType::Stevedore) route.level = std::max(route.level, need);
        for (const StringKeyValue& price : next->upgradePrice) {
            if (price.key == "100001") PropsHelper::AddGoldNum(BigNum(std::string_view(price.value)));
            if (price.key == "101002")
                for (const std::string& area : save->RegionToAreaDic()[UIRegionType::PeeledLog_1])
                    if (StorageDetailInfo* st = save->StorageInfo_Save()->TryGet(area);
                        st && !st->props.empty()) {
                        st->props[0].num = std::max(st->props[0].num, std::stoi(price.value));
                        break;
                    }
        }
    }

    // A player who played the first level through and expanded from its window: the first level's steps
    // done, its machines built and its areas levelled, and its porter routes carried over to the second
    // map.
    void ExpandedFromTheFirstLevel() {
        for (TutorialStep step : kLevel1) SystemDefine::WriteTutorial(step);
        ASSERT_NO_FATAL_FAILURE(BootAtLevel(1));
        TestSupport::FullLevelMap map(*runtime, 2);
        std::string why;
        ASSERT_TRUE(map.BuildEverything(&why)) << why;
        ASSERT_TRUE(map.Expand(&why)) << why;
        ASSERT_EQ(PlayerHelper::GetProgressionLevel(), 2);
    }

    // The expansion to the next level as the player makes it from the expansion window once its
    // condition is met (levelling the carriers and saving up stood in for).
    void ExpandAsThePlayerDoes() {
        TestSupport::FullLevelMap map(*runtime, PlayerHelper::GetProgressionLevel() + 1);
        std::string why;
        ASSERT_TRUE(map.Expand(&why)) << why;
    }

    // Stands in for the player's play between the cave step and the train's departure: the carts fill
    // the train's order, and the full order sends the train off.
    static void FillTrainOrders() {
        using namespace Brenlow::UI;
        for (TrainDetailInfo& train : *SaveInfoManager::I()->TrainDetailInfo_Save()) {
            if (train.state != UIBuildingState::Unlock || train.animState != TrainAnimState::Free) continue;
            for (TrainOrderInfo& line : train.props) line.curValue = line.maxValue;
            TrainHelper::CheckTrainOrderComplete(train.areaID, true);
        }
    }

    void ExpectEveryStepPhotographed(const std::vector<TutorialStep>& steps) const {
        for (TutorialStep step : steps)
            EXPECT_TRUE(shot.count(step) || talked.count(step)) << ToString(step) << " was not photographed";
    }

    std::string Taps() const {
        std::string tapped;
        for (const std::string& t : taps) tapped += t + "\n";
        return tapped;
    }

    std::string Order() const {
        std::string s;
        for (TutorialStep step : order) s += ToString(step) + " ";
        return s;
    }

    TestSupport::TutorialStepsOn steps;
    TutorialPlayer player;
    // Ends a play early once it answers true.
    std::function<bool()> stopWhen;
    // Told of every tap where the tutorial points, just before it is made.
    std::function<void(TutorialStep, const TutorialPlayer::Tap&)> onTap;
    float now = 0.0f;
    float lastOwnTap = -10.0f;
    std::map<TutorialStep, float> written;
    std::vector<TutorialStep> order;
    std::map<TutorialStep, std::string> shot;
    // Whether each step's first dialog is photographed too (the plays without restarts).
    bool photograph = false;
    std::set<TutorialStep> talked;
    std::map<TutorialStep, float> talkSince;
    std::map<TutorialStep, std::set<std::string>> pointedAt;
    std::map<TutorialStep, float> longestIdle;
    std::map<TutorialStep, float> restarts;
    std::vector<std::string> taps;
    std::map<TutorialStep, int> tapsOn;
    TutorialStep stuck = TutorialStep::None;
};

std::vector<TutorialStep> Prefix(const std::vector<TutorialStep>& steps, TutorialStep last) {
    auto it = std::find(steps.begin(), steps.end(), last);
    return {steps.begin(), it == steps.end() ? it : it + 1};
}

// From a new save to the second level's map: every step of the first level, the expansion confirmed
// through the tutorial's own path and the second level's first step on its new map.
TEST_F(FirstPlay, TheFirstLevelIsGuidedStepByStepWithTapsWhereTheTutorialPoints) {
    photograph = true;
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(PlayThrough(Prefix(kLevel1, TutorialStep::Tul_18), 1800.0f));
    ASSERT_NO_FATAL_FAILURE(MeetExpansion());
    ASSERT_NO_FATAL_FAILURE(PlayThrough({TutorialStep::Tul_15, TutorialStep::Tul_16}, 300.0f));
    std::string tapped;
    for (const std::string& t : taps) tapped += t + "\n";
    EXPECT_EQ(stuck, TutorialStep::None) << "taps:\n" << tapped;
    EXPECT_EQ(Prefix(order, TutorialStep::Tul_15), kLevel1) << "flags written: " << Order() << "\ntaps:\n"
                                                            << tapped;
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), 2);
    EXPECT_TRUE(written.count(TutorialStep::Tul_16)) << "the second map's first step";
    // Each step that points at something was photographed at its first highlight, and every step at its
    // first dialog or highlight.
    for (TutorialStep step : {TutorialStep::Tul_3, TutorialStep::Tul_6, TutorialStep::Tul_14,
                              TutorialStep::Tul_13, TutorialStep::Tul_18, TutorialStep::Tul_15})
        EXPECT_TRUE(shot.count(step)) << ToString(step);
    ExpectEveryStepPhotographed(kLevel1);
}

// The same first play, with the program restarted on its saves once within each step: every step is
// offered again from its start (or found done) and the guide goes on to the same point.
TEST_F(FirstPlay, RestartsFromTheSavesWithinEachStepFinishTheFirstLevelToo) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_NO_FATAL_FAILURE(PlayThrough(Prefix(kLevel1, TutorialStep::Tul_18), 1800.0f, true));
    ASSERT_NO_FATAL_FAILURE(MeetExpansion());
    ASSERT_NO_FATAL_FAILURE(PlayThrough(kLevel1, 300.0f, true));
    std::string restarted;
    for (const auto& [step, at] : restarts) restarted += ToString(step) + " ";
    EXPECT_GE(restarts.size(), 8u) << restarted;  // with the second and third levels', at 17 points
    EXPECT_EQ(stuck, TutorialStep::None);
    EXPECT_EQ(Prefix(order, TutorialStep::Tul_15), kLevel1)
        << "flags written: " << Order() << "; restarted in " << restarted;
}

// The first order's customer is asked for by its order; one is looked for once an order waits with its
// customer on the map, whenever the level is entered before the order timer or before any product is made.
class FirstCustomer : public MMEventListener<TutorialEvent> {
public:
    FirstCustomer() { MMEventManager::AddListener<TutorialEvent>(this); }
    ~FirstCustomer() override { MMEventManager::RemoveListener<TutorialEvent>(this); }
    void OnMMEvent(const TutorialEvent& e) override {
        if (e.operateID != TutorialOperate::Opt_T8_1) return;
        asked = e.subID;
        Brenlow::UI::OrderInfoSet* waiting = Brenlow::UI::SaveInfoManager::I()->WaitingOrderInfo_Save();
        waitingThen = waiting && waiting->TryGet(e.subID);
    }
    std::string asked;
    bool waitingThen = false;
};

std::vector<TutorialStep> Only(const std::vector<TutorialStep>& order,
                               const std::vector<TutorialStep>& steps) {
    std::vector<TutorialStep> out;
    for (TutorialStep s : order)
        if (std::find(steps.begin(), steps.end(), s) != steps.end()) out.push_back(s);
    return out;
}

// A player who reaches the second level from the first: the wide view, the first plank cutter bought from
// its window and finished free from the skip window, the first order taken from its customer once one
// walks in, the coins of that order once the cutter's planks have filled it, the shop's free first box
// (whose card hires its manager) and the manager step, with the tap on the manager where the hand is.
TEST_F(FirstPlay, TheSecondLevelIsGuidedStepByStepWithTapsWhereTheTutorialPoints) {
    photograph = true;
    ASSERT_NO_FATAL_FAILURE(ExpandedFromTheFirstLevel());
    FirstCustomer customer;
    ASSERT_NO_FATAL_FAILURE(PlayThrough(kLevel2, 900.0f));
    EXPECT_EQ(stuck, TutorialStep::None) << "taps:\n" << Taps();
    EXPECT_EQ(Only(order, kLevel2), kLevel2) << "flags written: " << Order() << "\ntaps:\n" << Taps();
    EXPECT_FALSE(customer.asked.empty());
    EXPECT_TRUE(customer.waitingThen) << "the order asked for waits with its customer";
    EXPECT_EQ(TutorialPlayer::Overlay(), nullptr);
    EXPECT_FALSE(GameManager::I()->ForbidEnterWindow());
    for (TutorialStep step : {TutorialStep::Tul_7, TutorialStep::Tul_8, TutorialStep::Tul_11,
                              TutorialStep::Tul_19, TutorialStep::Tul_20})
        EXPECT_TRUE(shot.count(step)) << ToString(step) << "\ntaps:\n" << Taps();
    ExpectEveryStepPhotographed(kLevel2);
}

// The first order's step asks for the customer's tap meter to be filled: the hand taps quickly on the
// customer, who waits in the doorway untouched for as long as the player waits, and whose order taps a
// person makes, 0.4 s apart where the customer is drawn, take at the third tap.
TEST_F(FirstPlay, TheFirstOrderIsTakenWithTapsAPersonMakesOnTheCustomerAndWaitsWithoutThem) {
    using Brenlow::Game::BaseControl;
    using Brenlow::Game::Guest;
    ASSERT_NO_FATAL_FAILURE(ExpandedFromTheFirstLevel());
    auto customer = []() -> Guest* {
        Engine::Transform* focus = BaseControl::GetCameraFocusTarget();
        return BaseControl::GetTutorialID() == TutorialOperate::Opt_T8_2 && focus
                   ? focus->gameObject()->GetComponent<Guest>()
                   : nullptr;
    };
    stopWhen = [&] { return customer() != nullptr; };
    ASSERT_NO_FATAL_FAILURE(PlayThrough({TutorialStep::Tul_8}, 600.0f));
    stopWhen = {};
    Engine::Ref<Guest> guest(customer());
    ASSERT_TRUE(guest) << "the step that waits for the customer's taps; taps:\n" << Taps();
    std::vector<Brenlow::Game::GuideHand*> hands;
    Engine::Runtime::Current().FindObjectsOfType(hands);
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_EQ(
        TestSupport::Clip(hands.front()->gameObject()->GetComponentInChildren<Engine::SkeletonAnimation>()),
        "point_feet_taps");
    auto making = [] { return Brenlow::UI::SaveInfoManager::I()->MakingOrderInfo_Save()->size(); };

    for (int i = 0; i < 300; ++i) Frame();  // half a minute without a tap
    ASSERT_TRUE(guest);
    EXPECT_EQ(making(), 0u);
    EXPECT_TRUE(guest->orderInfo) << "the order waits";
    EXPECT_EQ(BaseControl::GetTutorialID(), TutorialOperate::Opt_T8_2);
    EXPECT_FALSE(written.count(TutorialStep::Tul_8));

    TestSupport::GamePlayer hand([this] { Frame(); });
    const int taps = hand.TapGuestAtPace(*guest, 8, 0.4f, [&] { return !guest || !guest->orderInfo; });
    EXPECT_EQ(taps, 3);
    ASSERT_NO_FATAL_FAILURE(PlayThrough({TutorialStep::Tul_8}, 60.0f));
    EXPECT_EQ(making(), 1u);
    EXPECT_TRUE(written.count(TutorialStep::Tul_8)) << "taps:\n" << Taps();
    EXPECT_EQ(stuck, TutorialStep::None);
}

// The second and third levels with the program restarted on its saves once within each step: each step
// is offered again from its start (the cave's gold granted once; the departure step with the train away
// since the restart) and the guide goes on to the train's first departure.
TEST_F(FirstPlay, RestartsWithinEachStepOfTheSecondAndThirdLevelsFinishThemToo) {
    ASSERT_NO_FATAL_FAILURE(ExpandedFromTheFirstLevel());
    ASSERT_NO_FATAL_FAILURE(PlayThrough(kLevel2, 900.0f, true));
    ASSERT_NO_FATAL_FAILURE(ExpandAsThePlayerDoes());
    ASSERT_NO_FATAL_FAILURE(PlayThrough(Prefix(kLevel3, TutorialStep::Tul_21), 600.0f, true));
    FillTrainOrders();
    ASSERT_NO_FATAL_FAILURE(PlayThrough(kLevel3, 120.0f, true));
    std::string restarted;
    for (const auto& [step, at] : restarts) restarted += ToString(step) + " ";
    EXPECT_GE(restarts.size(), 9u) << restarted;
    EXPECT_TRUE(restarts.count(TutorialStep::Tul_22)) << "restarted while the train is away: " << restarted;
    EXPECT_EQ(stuck, TutorialStep::None) << "taps:\n" << Taps();
    std::vector<TutorialStep> both = kLevel2;
    both.insert(both.end(), kLevel3.begin(), kLevel3.end());
    EXPECT_EQ(Only(order, both), both) << "flags written: " << Order() << "; restarted in " << restarted;
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(Brenlow::UI::MineTrainSteps::MinerGoldKey));
}

// The third level from the expansion on: the new floor from afar and a log truck, the cave with its
// first miner and the train's arrival, order and reward, then the train's first departure. Between the
// cave step and the departure the test stands in for the player's own play (the train's order filled).
TEST_F(FirstPlay, TheThirdLevelIsGuidedFromTheExpansionToTheTrainsFirstDeparture) {
    photograph = true;
    for (TutorialStep step : kLevel2) SystemDefine::WriteTutorial(step);
    ASSERT_NO_FATAL_FAILURE(ExpandedFromTheFirstLevel());
    {
        // The route the third level takes away is one the first level's save carries.
        TestSupport::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(ExpandAsThePlayerDoes());
        EXPECT_FALSE(log.Has(Engine::LogType::Error, "扩建 无此区域ID"));
    }
    ASSERT_EQ(PlayerHelper::GetProgressionLevel(), 3);
    ASSERT_NO_FATAL_FAILURE(PlayThrough(Prefix(kLevel3, TutorialStep::Tul_21), 600.0f));
    FillTrainOrders();
    ASSERT_NO_FATAL_FAILURE(PlayThrough(kLevel3, 120.0f));
    EXPECT_EQ(stuck, TutorialStep::None) << "taps:\n" << Taps();
    EXPECT_EQ(Only(order, kLevel3), kLevel3) << "flags written: " << Order() << "\ntaps:\n" << Taps();
    Brenlow::UI::MineralCaveInfoSet* caves = Brenlow::UI::SaveInfoManager::I()->MineralCaveInfo_Save();
    ASSERT_TRUE(caves && !caves->empty());
    EXPECT_TRUE(caves->front().workers.front().unlock)
        << "the first miner was recruited where the hand pointed";
    EXPECT_EQ(TutorialPlayer::Overlay(), nullptr);
    EXPECT_FALSE(GameManager::I()->ForbidEnterWindow());
    EXPECT_TRUE(written.count(TutorialStep::Tul_21) && shot.count(TutorialStep::Tul_21));
    ExpectEveryStepPhotographed(kLevel3);
}

// Every guided tap on the map, level by level: the step's operation and the map object its hand points at,
// found as the scene found it from the operation's event.
struct MapTarget {
    int level;
    TutorialOperate op;
    const char* what;
    std::function<Engine::GameObject*(const TutorialEvent&)> find;
};

Brenlow::Game::GamePresenter* Presenter() {
    return GameControl::instance ? GameControl::instance->GetGamePresenter() : nullptr;
}

Engine::GameObject* MapObject(const TutorialEvent& e) {
    Brenlow::Game::BaseVarRes* res = Presenter() ? Presenter()->GetMapObject(e.areaID) : nullptr;
    return res ? res->gameObject() : nullptr;
}

Brenlow::Game::Reception* ReceptionOf(const TutorialEvent& e) {
    return dynamic_cast<Brenlow::Game::Reception*>(Presenter() ? Presenter()->GetMapObject(e.areaID)
                                                               : nullptr);
}

template <class T>
Engine::GameObject* ObjectOf(T* t) {
    return t ? t->gameObject() : nullptr;
}

const std::vector<MapTarget>& MapTargets() {
    using Op = TutorialOperate;
    static const std::vector<MapTarget> rows = {
        {1, Op::Opt_T3, "the first tree's lumberjack",
         [](const TutorialEvent&) -> Engine::GameObject* {
             const auto* forests = Brenlow::UI::SaveInfoManager::I()->ForestInfo_Save();
             if (!forests || forests->empty() || forests->front().second.trees.empty() || !Presenter())
                 return nullptr;
             return ObjectOf(
                 Presenter()->GetWorker(std::to_string(forests->front().second.trees.front().workerID)));
         }},
        {1, Op::Opt_T6_2, "the peeling machine", MapObject},
        {1, Op::Opt_T6_3, "the peeling machine", MapObject},
        {1, Op::Opt_T18, "the peeling machine's operator under its bubble",
         [](const TutorialEvent& e) -> Engine::GameObject* {
             auto* machine = dynamic_cast<Brenlow::Game::FactoryMachine*>(
                 Presenter() ? Presenter()->GetMapObject(e.areaID) : nullptr);
             return ObjectOf(machine ? machine->FixedWorker() : nullptr);
         }},
        {2, Op::Opt_T7_2, "the plank cutter", MapObject},
        {2, Op::Opt_T7_3, "the plank cutter", MapObject},
        {2, Op::Opt_T8_2, "the first order's customer",
         [](const TutorialEvent& e) {
             Brenlow::Game::Reception* r = ReceptionOf(e);
             return ObjectOf(r ? r->GetGuest(e.subID) : nullptr);
         }},
        {2, Op::Opt_T9, "the reception", MapObject},
        {2, Op::Opt_T11_2, "the reception's coin pile",
         [](const TutorialEvent& e) {
             Brenlow::Game::Reception* r = ReceptionOf(e);
             return ObjectOf(r ? r->GetGoldArea() : nullptr);
         }},
        {2, Op::Opt_T20, "the hired manager",
         [](const TutorialEvent& e) {
             auto* hall = dynamic_cast<Brenlow::Game::ManagerArea*>(
                 MapObject(e) ? Presenter()->GetMapObject(e.areaID) : nullptr);
             return ObjectOf(hall ? hall->GetAreaManager(std::to_string(e.tarID)) : nullptr);
         }},
        {3, Op::Opt_T21_1, "the mineral cave", MapObject},
        {3, Op::Opt_T21_3, "the train car",
         [](const TutorialEvent& e) -> Engine::GameObject* {
             std::vector<Brenlow::Game::TrainCar*> cars;
             Engine::Runtime::Current().FindObjectsOfType(cars);
             for (Brenlow::Game::TrainCar* car : cars)
                 if (car->areaId == e.areaID) return car->gameObject();
             return nullptr;
         }},
    };
    return rows;
}

// The last event of each operation, as the scene received it.
class LastEvents : public MMEventListener<TutorialEvent> {
public:
    LastEvents() { MMEventManager::AddListener<TutorialEvent>(this); }
    ~LastEvents() override { MMEventManager::RemoveListener<TutorialEvent>(this); }
    void OnMMEvent(const TutorialEvent& e) override { last[e.operateID] = e; }
    std::map<TutorialOperate, TutorialEvent> last;
};

// The screen rectangle of what is drawn of an object and its children (the hand that may go with it
// left out), in screen pixels from the bottom left.
std::optional<Engine::Rect> DrawnOnScreen(const Engine::GameObject& object) {
    std::vector<Engine::Renderer*> renderers;
    object.GetComponentsInChildren<Engine::Renderer>(renderers);
    Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    std::optional<Engine::Rect> out;
    for (Engine::Renderer* r : renderers) {
        Engine::Rect world;
        if (!layer || r->gameObject()->GetComponentInParent<Brenlow::Game::GuideHand>() ||
            !r->GetWorldBounds(world))
            continue;
        for (Engine::Vector2 corner : {world.min(), world.max()}) {
            const Engine::Vector3 s = layer->GetScreenPosition({corner.x, corner.y, 0.0f});
            if (!out)
                out = Engine::Rect{s.x, s.y, 0.0f, 0.0f};
            else
                out->Encapsulate({s.x, s.y});
        }
    }
    return out;
}

bool Reaches(const Engine::GameObject& object, Engine::Vector2 onMap) {
    std::vector<Engine::Collider2D*> colliders;
    object.GetComponentsInChildren<Engine::Collider2D>(colliders);
    return std::any_of(colliders.begin(), colliders.end(), [&](const Engine::Collider2D* c) {
        return c->gameObject()->activeInHierarchy() && c->OverlapPoint(onMap);
    });
}

// On every step that points at a map object, whenever the player is about to tap, the hand's fingertip
// is drawn on that object, at the camera's place and zoom of that moment, and on the part of it that takes
// the tap; the hand over a lit button has its fingertip on the button.
class GuideHandOnTarget : public FirstPlay, public ::testing::WithParamInterface<int> {};

TEST_P(GuideHandOnTarget, TheFingertipLiesOnEachMapTargetWhenTheTapIsDue) {
    const int level = GetParam();
    LastEvents events;
    std::map<TutorialOperate, int> checked;
    std::map<std::string, std::string> misses;  // the first of each step's operation
    int buttons = 0;
    onTap = [&](TutorialStep step, const TutorialPlayer::Tap& tap) {
        if (tap.kind == TutorialPlayer::Tap::Kind::Button) {
            // The hand over a lit button points into it too.
            UITutorialWindow* overlay = TutorialPlayer::Overlay();
            Brenlow::UI::HollowOutImage* lit = overlay ? overlay->m_Hallow.Get() : nullptr;
            Engine::UI::RectTransform* button = lit ? lit->targetRect.Get() : nullptr;
            const std::optional<Engine::Vector2> tip = TutorialPlayer::ClickHandFingertipOnScreen();
            if (!button || !tip) {
                misses.emplace(ToString(step) + " " + tap.what, !button ? "a button tap with no lit button"
                                                                        : "a lit button with no click hand");
                return;
            }
            ++buttons;
            const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*button->gameObject());
            if (!r.Contains(*tip)) {
                std::ostringstream o;
                o << "the click hand's fingertip at (" << tip->x << ", " << tip->y
                  << ") px off the button drawn at (" << r.x << ", " << r.y << ") to (" << r.xMax() << ", "
                  << r.yMax() << ")";
                misses.emplace(ToString(step) + " " + tap.what, o.str());
            }
            return;
        }
        if (tap.kind != TutorialPlayer::Tap::Kind::MapObject) return;
        const TutorialOperate op = Brenlow::Game::BaseControl::m_curTutorialID;
        const auto row = std::find_if(MapTargets().begin(), MapTargets().end(),
                                      [&](const MapTarget& t) { return t.op == op && t.level == level; });
        const std::optional<Engine::Vector3> tip = TutorialPlayer::FingertipOnMap();
        const std::optional<Engine::Vector2> onScreen = TutorialPlayer::FingertipOnScreen();
        const std::string at = ToString(step) + " " + ToString(op);
        if (row == MapTargets().end() || !events.last.count(op) || !tip || !onScreen) {
            misses.emplace(at, "a tap on the map with no hand target in the table");
            return;
        }
        ++checked[op];
        Engine::GameObject* target = row->find(events.last[op]);
        const std::optional<Engine::Rect> drawn = target ? DrawnOnScreen(*target) : std::nullopt;
        if (!drawn) {
            misses.emplace(at, std::string(row->what) + " is not on the map");
            return;
        }
        const bool on = drawn->Contains(*onScreen);
        const bool reaches = Reaches(*target, {tip->x, tip->y});
        if (!on || !reaches) {
            std::ostringstream o;
            o << "the fingertip at (" << onScreen->x << ", " << onScreen->y << ") px"
              << (on ? " on " : " off ") << row->what << " drawn at (" << drawn->x << ", " << drawn->y
              << ") to (" << drawn->xMax() << ", " << drawn->yMax() << ")"
              << (reaches ? "" : ", and not on its tap area");
            misses.emplace(at, o.str());
        }
    };
    switch (level) {
        case 1:
            ASSERT_NO_FATAL_FAILURE(Boot());
            ASSERT_NO_FATAL_FAILURE(PlayThrough(Prefix(kLevel1, TutorialStep::Tul_18), 1800.0f));
            break;
        case 2:
            ASSERT_NO_FATAL_FAILURE(ExpandedFromTheFirstLevel());
            ASSERT_NO_FATAL_FAILURE(PlayThrough(kLevel2, 900.0f));
            break;
        default:
            for (TutorialStep step : kLevel2) SystemDefine::WriteTutorial(step);
            ASSERT_NO_FATAL_FAILURE(ExpandedFromTheFirstLevel());
            ASSERT_NO_FATAL_FAILURE(ExpandAsThePlayerDoes());
            ASSERT_NO_FATAL_FAILURE(PlayThrough(Prefix(kLevel3, TutorialStep::Tul_21), 600.0f));
            break;
    }
    std::string missed;
    for (const auto& [at, what] : misses) missed += at + ": " + what + "\n";
    EXPECT_EQ(missed, "");
    EXPECT_EQ(stuck, TutorialStep::None) << "taps:\n" << Taps();
    EXPECT_GT(buttons, 0) << "no hand over a button was seen";
    for (const MapTarget& row : MapTargets())
        if (row.level == level) {
            EXPECT_GT(checked[row.op], 0) << ToString(row.op) << ": " << row.what;
        }
}

INSTANTIATE_TEST_SUITE_P(EachLevel, GuideHandOnTarget, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "Level" + std::to_string(p.param);
                         });

}  // namespace
