/*
 * Checks how the harness claims a data folder, refuses to start on one it has not claimed, and
 * behaves once started. The claim test works on plain folders with the game's default root
 * redirected, and the refusal test runs on an engine fixture whose folder is unclaimed. The
 * remaining tests call Start first and then act on root by events, taps or direct calls, reading
 * the outcome from the saves, the windows and the log. Objects that record events or log lines
 * must be made before the action they observe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "AnswerLog.h"
#include "config/ConfigManager.h"
#include "config/ProgressionConfig.h"
#include "core/BigNum.h"
#include "core/StartupFailure.h"
#include "devtools/harness/HarnessDataRoot.h"
#include "devtools/harness/HarnessLayout.h"
#include "devtools/harness/HarnessScene.h"
#include "devtools/harness/Test.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AnimStartEvent.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "game/HarnessStartup.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/HarnessRun.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/framework/UICompensationWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

using namespace Brenlow::UI;

namespace {

using TestSupport::LogCapture;

// Where saves would appear under a data root; its absence shows that nothing was saved.
std::string Saves(const std::string& root) {
    return Engine::FileSystem::Combine(root, "data/VantorSaved");
}

// The game's default root is $XDG_DATA_HOME/brenlow: pointed at a folder of the test for its life.
class GameHome {
public:
    // The old value is copied into a string before setenv, because the pointer from getenv may not
    // outlive the change. The temporary folder is a member, so it already exists when this body
    // asks for its path.
    GameHome() {
        if (const char* old = std::getenv("XDG_DATA_HOME")) saved = old;
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    }
    // Runs before the members are destroyed, so the variable stops naming the temporary folder
    // while that folder still exists.
    ~GameHome() {
        if (saved)
            setenv("XDG_DATA_HOME", saved->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    // Follows the variable, so it names a folder of the test only while this object lives.
    std::string GameRoot() const { return Engine::FileSystem::DefaultDataRoot(); }

private:
    TestSupport::TempFolder home;
    // Empty when the variable was not set at all, which is not the same as set to an empty text:
    // the first is undone with unsetenv, the second by setting it again.
    std::optional<std::string> saved;
};

TEST(HarnessDataRoot, ClaimsOnlyANewOrItsOwnFolder) {
    GameHome home;
    TestSupport::TempFolder scratch;
    const std::string fresh = scratch.Path() + "/fresh";
    const std::string played = scratch.Path() + "/played";
    ASSERT_TRUE(Engine::FileSystem::CreateDirectory(played + "/data"));
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(played + "/data/prefs.db", "a game's store"));
    // Only a path so far: nothing creates the folder, and the last check expects that the refused
    // claim did not either.
    const std::string gameRoot = home.GameRoot();
    struct Case {
        const char* what;
        std::string root;
        bool claimed;
    };
    // The order counts: the first row marks the folder, and the next two succeed on that mark. The
    // third spells the same place with a detour and a trailing slash, so claims cannot depend on
    // how the path is written.
    const Case cases[] = {
        {"a new folder", fresh, true},
        {"the same folder again, marked", fresh, true},
        {"the same folder written otherwise", fresh + "/../fresh/", true},
        {"a folder that holds a game's data", played, false},
        {"the game's own root, even empty", gameRoot, false},
        {"no folder", "", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(HarnessDataRoot::Claim(c.root, why), c.claimed) << c.what << ": " << why;
        // A reason is given exactly when the claim is refused; a successful claim leaves the text
        // empty.
        EXPECT_EQ(why.empty(), c.claimed) << c.what;
    }
    EXPECT_TRUE(HarnessDataRoot::IsHarnessData(fresh + "/data"));
    // A refused folder is left as it was.
    EXPECT_FALSE(HarnessDataRoot::IsHarnessData(played + "/data"));
    EXPECT_FALSE(Engine::FileSystem::DirectoryExists(gameRoot));
}

// The harness's start-up on a data folder it did not claim (the game's) starts nothing and writes no save.
class HarnessOnGameData : public TestSupport::EngineTest {};

TEST_F(HarnessOnGameData, StartsNothingAndWritesNoSave) {
    // The failure is kept outside the test's objects, so it is cleared first to make sure that the
    // one seen below comes from Boot.
    StartupFailure::Reset();
    LogCapture log;
    HarnessStartup::Boot();
    EXPECT_TRUE(StartupFailure::Failed());
    // Cleared again so that the expected failure does not linger into the root's own check or
    // later tests.
    StartupFailure::Reset();
    // Its root alone, as a scene that carries it, refuses as well.
    Brenlow::UI::Test* root = HarnessScene::Build();
    // Gives the root a few frames in which it could start, without which the checks below would
    // prove nothing.
    Step(3);
    EXPECT_FALSE(root->Started());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "data folder of its own"));
    EXPECT_FALSE(Engine::FileSystem::DirectoryExists(Saves(dir.Path())));
    // Still the first level, where a start that goes through grants level 3.
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), 1);
}

class HarnessStart : public TestSupport::HarnessRun {};

TEST_F(HarnessStart, FirstStartGrantsLevelsTutorialAndGoldToItsOwnSaves) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), 3);
    // Counts through the enum by value, so it relies on the steps being numbered from 0 without
    // gaps up to Tul_22, which is included.
    for (int step = 0; step <= static_cast<int>(TutorialStep::Tul_22); ++step) {
        const auto s = static_cast<TutorialStep>(step);
        const bool left = s == TutorialStep::Tul_21 || s == TutorialStep::Tul_22;
        // HasTutorial is true for a step still to be done: only the last two may be, and the start
        // marks all the earlier ones as done.
        EXPECT_EQ(SystemDefine::HasTutorial(s), left)
            << ToString(s) << (left ? " was marked done" : " is still to do");
    }
    // The expected gold is read from the configuration and added to StartGold, so a change to the
    // table does not break the test.
    const std::string* firstRunGold = ConfigManager::I()->GetGlobalValue(10);
    ASSERT_NE(firstRunGold, nullptr);
    EXPECT_EQ(PropsHelper::GetGoldNum().ToValueStr(),
              (BigNum(std::string_view(*firstRunGold)) + BigNum(Brenlow::UI::Test::StartGold)).ToValueStr());
    // The layout's 41 areas are in the harness's saves, and the HUD is up.
    Seconds(1);
    EXPECT_EQ(SaveInfoManager::I()->AreaInfo_Save()->size(), HarnessLayout::Build().areaInfos.size());
    EXPECT_TRUE(UIManager::I()->IsWindowShown(WindowID::WindowID_Menu));
    // Without an argument StopUpdate reads the hold; with one, as in StopUpdate(true), it sets it.
    EXPECT_FALSE(ProfitManager::I()->StopUpdate());
}

TEST_F(HarnessStart, CompensationDialogKeepsProductionHeldUntilItCloses) {
    // Passing false leaves the compensation dialog on screen for the test to close.
    ASSERT_NO_FATAL_FAILURE(Start(false));
    Seconds(1);
    auto* dialog = Engine::FindObjectOfType<UICompensationWindow>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(ProfitManager::I()->StopUpdate()) << "the harness released the dialog's hold";
    ASSERT_TRUE(dialog->m_CloseBtn);
    TapOn(*dialog->m_CloseBtn->gameObject());
    Seconds(2);
    EXPECT_FALSE(ProfitManager::I()->StopUpdate());
    // Closing the dialog leaves its key in the preferences.
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(UIOutManager::CompensationKey));
}

TEST_F(HarnessStart, VisitorsArriveAtOnceAndSpeedUpsAreOnlyLogged) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Made after the start, so that only answers to the requests below are counted.
    AnswerLog answers;
    for (UIEventState state : {UIEventState::Enter, UIEventState::Start, UIEventState::Complete}) {
        auto visitor = std::make_shared<SpecialEventAnimContext>();
        visitor->state = state;
        visitor->eventType = UIEventType::richsponsor;
        visitor->id = "no_such_event";
        AnimStartEvent::Trigger(UIAnimType::SpecialEvent, visitor);
    }
    // Three requests and one answer: Enter is answered at once, without time passing and even for
    // an unknown id, while Start and Complete get none.
    ASSERT_EQ(answers.answers.size(), 1u);
    EXPECT_EQ(static_cast<SpecialEventAnimContext*>(answers.answers[0].context.get())->state,
              UIEventState::Enter);

    struct Case {
        const char* area;
        const char* sub;
        SpeedUpState state;
        const char* line;
    };
    // An empty area means a speed-up of everything, and a named one is logged with its area and
    // sub ID. The line differs between start and end, and both carry the ratio of 2.
    const Case cases[] = {
        {"", "", SpeedUpState::Start, "加速 开启全局了加速，速率为:2"},
        {"cut_h_01", "2", SpeedUpState::Start, "加速 开启了区域:cut_h_01 subID:2的加速 速率为:2"},
        {"", "", SpeedUpState::End, "加速 关闭全局了加速，当前速率为:2"},
        {"cut_h_01", "2", SpeedUpState::End, "加速 关闭了区域:cut_h_01 subID:2的加速，当前速率为:2"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so a line logged by an earlier row cannot satisfy a later
        // one.
        LogCapture log;
        auto speed = std::make_shared<SpeedUpAnimContext>();
        speed->areaID = c.area;
        speed->subID = c.sub;
        speed->state = c.state;
        speed->ratio = 2.0f;
        AnimStartEvent::Trigger(UIAnimType::SpeedUp, speed);
        EXPECT_TRUE(log.Has(Engine::LogType::Info, c.line)) << c.line;
    }
    // The one answer is still that of the entering visitor above.
    EXPECT_EQ(answers.answers.size(), 1u) << "a speed-up was answered";
}

TEST_F(HarnessStart, TutorialCountdownRunsAfterItsSecondsAndOneMore) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // For 0 the countdown lasts 1 s and is looked at after 0.8 and 1.1 s; for 3 it lasts 4 s and
    // is looked at after 3.8 and 4.1 s. The first has ended before the second begins.
    for (int seconds : {0, 3}) {
        root->StartTutorial(seconds);
        // Whole seconds of 0.1 s frames: each second ends on the frame that reaches it.
        Seconds(static_cast<float>(seconds + 1) - 0.2f);
        EXPECT_TRUE(root->CountingDown()) << seconds;
        Seconds(0.3f);
        EXPECT_FALSE(root->CountingDown()) << seconds;
    }
}

TEST_F(HarnessStart, LevelButtonRaisesToTheLastRowAndNoFurther) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SaveInfoManager* save = SaveInfoManager::I();
    const ProgressionConfig* last = nullptr;
    // Finds the table's last row by walking up from the current level. The walk ends whether a
    // level past the table gives null or the last row again.
    for (int level = PlayerHelper::GetProgressionLevel();; ++level) {
        const ProgressionConfig* row = ConfigManager::I()->GetProgressionConfig(level);
        if (!row || row == last) break;
        last = row;
    }
    ASSERT_NE(last, nullptr);
    // Emptied first, so that the check in the loop shows that raising a level brings in no waiting
    // order.
    save->WaitingOrderInfo_Save()->clear();
    while (PlayerHelper::GetProgressionLevel() < last->level) {
        const int before = PlayerHelper::GetProgressionLevel();
        ASSERT_TRUE(root->AddLevelBtnOnClick());
        EXPECT_EQ(PlayerHelper::GetProgressionLevel(), before + 1);
        // The storage limits must be those of the level just reached, not of the one left behind.
        const ProgressionConfig* row = ConfigManager::I()->GetProgressionConfig(before + 1);
        EXPECT_EQ(save->StorageInfo_Save()->TryGet(HarnessLayout::PlankStorage)->props[0].max,
                  row->capLimitBrenlow1);
        EXPECT_EQ(save->StorageInfo_Save()->TryGet(HarnessLayout::StripStorage)->props[0].max,
                  row->capLimitBrenlow2);
        EXPECT_TRUE(save->WaitingOrderInfo_Save()->empty());
    }
    EXPECT_FALSE(root->AddLevelBtnOnClick()) << "raised past the table's last row";
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), last->level);
}

TEST_F(HarnessStart, AddButtonsFillTheirStoragesByTwenty) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SaveInfoManager* save = SaveInfoManager::I();
    // Looks the storage up afresh on each call, so it gives the current number and not one
    // remembered from before a tap.
    auto num = [save](const char* id) { return save->StorageInfo_Save()->TryGet(id)->props[0].num; };
    const int planks = num(HarnessLayout::PlankStorage);
    const int strips = num(HarnessLayout::StripStorage);
    const int peeled = num(HarnessLayout::PeeledLogStorage);
    TapOn(*root->AddPlank->gameObject());
    EXPECT_EQ(num(HarnessLayout::PlankStorage), planks + Brenlow::UI::Test::AddGoods);
    // The plank button must leave the strips as they were.
    EXPECT_EQ(num(HarnessLayout::StripStorage), strips);
    TapOn(*root->AddStrip->gameObject());
    EXPECT_EQ(num(HarnessLayout::StripStorage), strips + Brenlow::UI::Test::AddGoods);
    // Peeled logs are added by a static call, not by a tap on a button of the root.
    Brenlow::UI::Test::AddPeeledLogForTest();
    EXPECT_EQ(num(HarnessLayout::PeeledLogStorage), peeled + Brenlow::UI::Test::AddGoods);
}

}  // namespace
