/*
 * Checks the peeling, cutting and machine panels of a started harness, and the countdown their
 * items show, through what can be observed from outside: colours, texts, log lines and answers.
 * Input reaches a panel as a direct ChangeState or Init call, an AnimStartEvent or an AreaEvent.
 * Timed answers are checked by running game time to just before and just after the due moment and
 * counting what an AnswerLog holds. Each log is created ahead of the triggers it has to hear, and
 * the saved records are edited in place because the panels read them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AnswerLog.h"
#include "devtools/harness/HarnessLayout.h"
#include "devtools/harness/HarnessWidgets.h"
#include "devtools/harness/TestCountdown.h"
#include "devtools/harness/Test_Cuttings.h"
#include "devtools/harness/Test_Machines.h"
#include "devtools/harness/Test_Peeling.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "events/AreaEvent.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/ProfitManager.h"
#include "support/HarnessRun.h"
#include "support/LogCapture.h"

using namespace Brenlow::UI;

namespace {

using TestSupport::LogCapture;

// The machine panels of a started harness. Production is held and the simulation does not hear the
// answers, so only the test moves the operators and each answer stands alone.
class MachinePanel : public TestSupport::HarnessRun {
protected:
    // Start has to succeed before the lookups below, since the panels are found by walking the
    // root. A fatal failure here makes gtest skip the test body, so the tests use the pointers
    // without checking them again.
    void SetUp() override {
        HarnessRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
        ProfitManager::I()->StopUpdate(true);
        // This detaches the listener for AnimEndEvent alone. The panels still send their answers,
        // and an AnswerLog still records them.
        EventRegister::MMEventStopListening<AnimEndEvent>(&ProfitManager::I()->Answers());
        for (const auto& p : root->Panels()) {
            // Peeling panels are picked by area as well as type, so only the one of Peeling1 is
            // kept. The other two kinds are matched by type alone.
            if (auto* pe = dynamic_cast<Test_Peeling*>(p.Get());
                pe && pe->AreaID() == HarnessLayout::Peeling1)
                peeling = pe;
            if (auto* c = dynamic_cast<Test_Cuttings*>(p.Get())) cuttings = c;
            if (auto* m = dynamic_cast<Test_Machines*>(p.Get())) machines = m;
        }
        ASSERT_TRUE(peeling && cuttings && machines);
        save = SaveInfoManager::I();
    }

    // The kind's answers of one step type, counted.
    template <class C>
    static int Count(const AnswerLog& log, FactoryAnimType type) {
        int n = 0;
        // The comparison counts as 0 or 1, so the sum is the number of matches; answers of other
        // context kinds are left out by Answers<C>.
        for (const C* c : log.Answers<C>()) n += c->type == type;
        return n;
    }

    SaveInfoManager* save = nullptr;
    Test_Peeling* peeling = nullptr;
    Test_Cuttings* cuttings = nullptr;
    Test_Machines* machines = nullptr;
};

// One operator is handed to both machines at the same moment, so a single run of the clock covers
// both delays. This needs the peeling answer to fall due well before the cutting one, as it does
// in each row with a step.
TEST_F(MachinePanel, OperatorStateSetsTheColourAndTheAnsweredStepAfterEachMachinesDelay) {
    struct Case {
        UIOperatorState state;
        std::optional<Engine::Color> colour;  // none: as it was
        std::optional<FactoryAnimType> step;  // none: no answer
        // Delays are in seconds of game time from ChangeState to the answer. Rows without a step
        // carry 0, which is not read.
        float peelingDelay;
        float cuttingDelay;
    };
    const Case cases[] = {
        {UIOperatorState::Free, TestColors::Green, std::nullopt, 0, 0},
        {UIOperatorState::MoveToRes, TestColors::Yellow, FactoryAnimType::MoveToGetRes, 2, 3},
        {UIOperatorState::MoveBack, TestColors::Cyan, FactoryAnimType::MoveBackToProduce, 2, 3},
        {UIOperatorState::Producing, TestColors::Blue, FactoryAnimType::Producing, 2, 20},
        {UIOperatorState::MoveToStorage, TestColors::Yellow, FactoryAnimType::MoveToStorage, 2, 3},
        {UIOperatorState::PutInStorage, TestColors::Magenta, FactoryAnimType::PutInStorage, 1, 3},
        {UIOperatorState::WaitPutInStorage, std::nullopt, std::nullopt, 0, 0},
        {UIOperatorState::Relax, TestColors::Red, std::nullopt, 0, 0},
    };
    Test_Cutting* cutting = cuttings->ItemOf(HarnessLayout::CuttingPlank1);
    ASSERT_NE(cutting, nullptr);
    Engine::UI::Image* peelImage = HarnessWidgets::ImageOf(peeling->btn.Get());
    Engine::UI::Image* cutImage = HarnessWidgets::ImageOf(cutting->selfBtn.Get());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The colours are taken before the change because a row without a colour expects the image
        // to keep them. WaitPutInStorage comes after the Magenta row, so both images should still
        // be Magenta there.
        const Engine::Color peelBefore = peelImage->color();
        const Engine::Color cutBefore = cutImage->color();
        Operator op;
        op.state = c.state;
        // A new log for each row starts the counts at zero, so answers to earlier rows cannot be
        // mistaken for this one's.
        AnswerLog log;
        peeling->ChangeState(&op);
        cutting->ChangeState(&op);
        EXPECT_EQ(peelImage->color(), c.colour.value_or(peelBefore));
        EXPECT_EQ(cutImage->color(), c.colour.value_or(cutBefore));
        if (!c.step) {
            // The wait outlasts the longest delay in the table, 20 s, so even a late unwanted
            // answer would be seen.
            Seconds(21);
            EXPECT_TRUE(log.answers.empty());
            continue;
        }
        // Each answer is bracketed by 0.15 s on either side. For Producing the peeling machine is
        // checked at 1.85 s and 2.15 s.
        Seconds(c.peelingDelay - 0.15f);
        EXPECT_EQ(Count<PeelingAnimContext>(log, *c.step), 0);
        Seconds(0.3f);
        EXPECT_EQ(Count<PeelingAnimContext>(log, *c.step), 1);
        // Time already spent is the peeling delay plus 0.15 s, so this stops 0.15 s short of the
        // cutting delay. For Producing it waits 20 - 2 - 0.3 = 17.7 s and arrives at 19.85 s; the
        // next check is at 20.15 s.
        Seconds(c.cuttingDelay - c.peelingDelay - 0.3f);
        EXPECT_EQ(Count<CuttingAnimContext>(log, *c.step), 0);
        Seconds(0.3f);
        ASSERT_EQ(Count<CuttingAnimContext>(log, *c.step), 1);
        const CuttingAnimContext* answer = log.Answers<CuttingAnimContext>().back();
        EXPECT_EQ(answer->areaID, HarnessLayout::CuttingPlank1);
        // Comparing addresses shows that the answer carries the saved record itself, not a copy of
        // it.
        EXPECT_EQ(answer->detailInfo.get(), save->CuttingInfo_Save()->TryGet(HarnessLayout::CuttingPlank1));
    }
}

TEST_F(MachinePanel, EachPeelingRequestStartsItsOwnAnswer) {
    PeelingDetailInfo* record = save->PeelingInfo_Save()->TryGet(HarnessLayout::Peeling1);
    ASSERT_TRUE(record && record->mOperator);
    // The saved operator is put in the state that belongs to the requested step, so record and
    // request agree.
    record->mOperator->state = UIOperatorState::MoveToRes;
    AnswerLog log;
    // Both requests go out with no time between them. Two answers mean the second neither replaces
    // nor joins the one still pending.
    for (int i = 0; i < 2; ++i) {
        auto request = std::make_shared<PeelingAnimContext>();
        request->areaID = HarnessLayout::Peeling1;
        request->detailInfo = record;
        request->type = FactoryAnimType::MoveToGetRes;
        AnimStartEvent::Trigger(UIAnimType::Peeling, request);
    }
    Seconds(2.1f);
    EXPECT_EQ(Count<PeelingAnimContext>(log, FactoryAnimType::MoveToGetRes), 2);
}

TEST_F(MachinePanel, PeelingTitleFollowsUnlocksAndLevelUpsOnly) {
    EXPECT_EQ(peeling->title->text(), "剥皮机(0)");
    EXPECT_EQ(peeling->ID->text(), HarnessLayout::Peeling1);
    struct Case {
        CommonEventType type;
        int level;
        const char* title;
        const char* log;
    };
    // The rows run in order on one panel. The first two carry level 5, which would show in the
    // title if those events changed it.
    const Case cases[] = {
        {CommonEventType::None, 5, "剥皮机(0)", "剥皮机状态改变了!"},
        {CommonEventType::Building, 5, "剥皮机(0)", "剥皮机开始建造了!"},
        {CommonEventType::Unlock, 1, "剥皮机1", "剥皮机解锁了!"},
        {CommonEventType::LvUp, 2, "剥皮机2", "剥皮机升级了!"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        AreaEvent e;
        e.areaID = HarnessLayout::Peeling1;
        e.type = c.type;
        e.level = c.level;
        MMEventManager::TriggerEvent(e);
        EXPECT_EQ(peeling->title->text(), c.title);
        EXPECT_TRUE(log.Has(Engine::LogType::Info, c.log)) << c.log;
    }
}

TEST(HarnessCountdown, ReadsMinutesAndSecondsAndFillsByTheTimeGone) {
    struct Case {
        int remaining;
        int max;
        const char* text;
        float fill;
    };
    // The fill is the share of time gone: 125 of 250 s leaves 1 - 0.5 = 0.5. Minutes do not roll
    // over into hours, so 3725 s reads 62:05. A length of zero or less counts as a full bar.
    const Case cases[] = {
        {125, 250, "02:05", 0.5f}, {6000, 6000, "100:00", 0.0f}, {3725, 3725, "62:05", 0.0f},
        {0, 60, "00:00", 1.0f},    {30, 0, "00:30", 1.0f},       {30, -5, "00:30", 1.0f},
    };
    for (const Case& c : cases) {
        TestCountdown countdown;
        countdown.Start(c.remaining, c.max);
        EXPECT_EQ(countdown.GetTime(), c.text);
        EXPECT_FLOAT_EQ(countdown.Fill(), c.fill) << c.remaining << "/" << c.max;
    }
    // Counting: a second off per whole second of frame time, the rest dropped; past 0 it stops there.
    TestCountdown countdown;
    // The two steps add up to 1.49 s: 0.99 s takes nothing off, and the next 0.5 s completes one
    // second and brings the count from 1 to 0. A further second leaves it at 0, not -1.
    countdown.Start(1, 2);
    countdown.Advance(0.99f);
    EXPECT_EQ(countdown.countDownNum, 1);
    countdown.Advance(0.5f);
    EXPECT_EQ(countdown.GetTime(), "00:00");
    countdown.Advance(1.0f);
    EXPECT_FALSE(countdown.startCountDown);
    EXPECT_EQ(countdown.countDownNum, 0);
    EXPECT_FLOAT_EQ(countdown.Fill(), 1.0f);
}

TEST_F(MachinePanel, CuttingItemCountsDownAConstructionWithOrWithoutItsRow) {
    CuttingDetailInfo* record = save->CuttingInfo_Save()->TryGet(HarnessLayout::CuttingStrip1);
    Test_Cutting* item = cuttings->ItemOf(HarnessLayout::CuttingStrip1);
    ASSERT_TRUE(record && item);
    record->level = 1;
    record->state = UIBuildingState::Build;
    // The end of the build is stored as a point in time, and Init shows its distance from now,
    // here 30 s.
    record->buildOverTime = TimeUtility::GetCurrentTimestamp() + 30;
    item->Init(record);
    EXPECT_EQ(item->countdown.text->text(), "00:30");
    EXPECT_GT(item->countdown.Fill(), 0.0f) << "the row's build time is the full length";
    EXPECT_EQ(HarnessWidgets::ImageOf(item->selfBtn.Get())->color(), TestColors::Blue);
    // A machine id without a row: the time left is the full length, the bar starts empty.
    LogCapture log;
    // Init has to be called again for the changed ID to take effect. With no row to name the
    // machine, the title keeps just the level in its brackets.
    record->ID = 239999;
    item->Init(record);
    EXPECT_EQ(item->titleText->text(), "(1)");
    EXPECT_EQ(item->countdown.countMax, 30);
    EXPECT_FLOAT_EQ(item->countdown.Fill(), 0.0f);
    Seconds(1.05f);
    EXPECT_EQ(item->countdown.text->text(), "00:29");
    // A construction begun while the harness runs.
    AreaEvent building;
    building.areaID = HarnessLayout::CuttingStrip1;
    building.type = CommonEventType::Building;
    // The event's own total replaces the 29 s still running and becomes the full length, hence
    // 01:30 and an empty bar.
    building.buildTotalTime = 90;
    MMEventManager::TriggerEvent(building);
    EXPECT_EQ(item->countdown.text->text(), "01:30");
    EXPECT_FLOAT_EQ(item->countdown.Fill(), 0.0f);
    EXPECT_TRUE(item->countdown.group->activeSelf());
    // The copy keeps the area, so the same item hears it. Unlock ends the construction by hiding
    // the countdown.
    AreaEvent unlocked = building;
    unlocked.type = CommonEventType::Unlock;
    MMEventManager::TriggerEvent(unlocked);
    EXPECT_FALSE(item->countdown.group->activeSelf());
    EXPECT_EQ(HarnessWidgets::ImageOf(item->selfBtn.Get())->color(), TestColors::Gray);
}

TEST_F(MachinePanel, CuttingGroupRoutesByAreaAndGrowsToTheSavedMachines) {
    LogCapture log;
    auto stray = std::make_shared<CuttingAnimContext>();
    // No item carries this area, and the group reports that as an error.
    stray->areaID = "cut_x_99";
    AnimStartEvent::Trigger(UIAnimType::Cutting, stray);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "切割机无此ID！"));
    // A group with fewer items than machines makes the rest.
    Engine::GameObject* go = Engine::GameObject::Create("FewCuttings", cuttings->transform());
    go->AddComponent<Engine::UI::RectTransform>();
    auto* few = go->AddComponent<Test_Cuttings>();
    few->items.emplace_back(Test_Cutting::Create(go->transform(), 100.0f));
    few->Init();
    ASSERT_EQ(few->items.size(), save->CuttingInfo_Save()->size());
    for (const auto& [id, record] : *save->CuttingInfo_Save()) {
        ASSERT_NE(few->ItemOf(id), nullptr) << id;
        // Each item must point at the record inside the saved set, so the addresses are compared.
        EXPECT_EQ(few->ItemOf(id)->Info(), &record);
    }
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "items added"));
}

TEST_F(MachinePanel, MachineSlotsStayAsBuiltAndSkipAMissingIcon) {
    ASSERT_FALSE(machines->machines.empty());
    Test_Machine* slot = machines->machines[0].Get();
    EXPECT_TRUE(slot->emptyText->gameObject()->activeSelf()) << "nothing initialises the slots";
    {
        LogCapture log;
        // An id without a record is logged by name, and the slot can still be initialised
        // afterwards.
        slot->Init("m_none");
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "m_none")) << "a slot without its record";
    }
    // The save may hold no machine set yet, and the record added next needs one to go into.
    if (!save->MachineInfo_Save()) save->MachineInfo_Save(MachineInfoSet{});
    save->MachineInfo_Save()->try_emplace("m_test", MachineDetailInfo("m_test", 0, 0));
    machines->Init({"m_test"});
    EXPECT_EQ(slot->BG->color(), TestColors::White);
    EXPECT_FALSE(slot->icon->gameObject()->activeSelf());
    save->MachineInfo_Save()->TryGet("m_test")->level = 1;
    save->MachineInfo_Save()->TryGet("m_test")->id = 999999;  // no such machine row
    // The record now has a level but no row to take an icon from; the icon stays hidden and the
    // slot still takes the area.
    slot->Init("m_test");
    EXPECT_FALSE(slot->icon->gameObject()->activeSelf());
    EXPECT_EQ(slot->AreaID(), "m_test");
}

}  // namespace
