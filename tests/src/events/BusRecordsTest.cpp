/*
 * Triggers each kind of event record and checks what listeners on the bus receive. AreaEvent and
 * PropChangeEvent fill a static instance, `e`, that keeps its values after delivery. Whether a
 * trigger resets the fields it does not set differs by type: AreaEvent does, while PropChangeEvent
 * and TutorialEvent let earlier values through, and the tests pin both. Recorders listen for as
 * long as they live and keep a copy of each record, so later triggers cannot alter what was
 * received.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Debuger.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/EventDefine.h"
#include "events/EventRegister.h"
#include "events/ForestEvent.h"
#include "events/MMGameEvent.h"
#include "events/PropChangeEvent.h"
#include "events/RedDotEvent.h"
#include "events/TaskEvent.h"
#include "events/TutorialEvent.h"
#include "support/LogCapture.h"

namespace {

// Keeps every record of type T it receives.
template <class T>
struct Recorder : MMEventListener<T> {
    // The bus is given `this`, so a recorder has to stay where it was built. The destructor signs
    // it off, or a later trigger would reach a dead object.
    Recorder() { EventRegister::MMEventStartListening<T>(this); }
    ~Recorder() override { EventRegister::MMEventStopListening<T>(this); }
    void OnMMEvent(const T& e) override {
        // Stored before `then` runs, because `then` may trigger again and the list should show the
        // outer record first.
        got.push_back(e);
        if (then) then(e);
    }
    std::vector<T> got;
    // Optional: an empty function tests false and is skipped.
    std::function<void(const T&)> then;
};

class BusRecords : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is static, so a test that left it on would silence the tests after it.
        MMEventManager::StopMessage = false;
        wasDebug = Debuger::EnableDebug();
    }
    void TearDown() override { Debuger::EnableDebug(wasDebug); }
    bool wasDebug = false;
};

TEST_F(BusRecords, AreaTriggersSetTheirOwnFieldsAndLeaveEveryOtherAtItsDefault) {
    Recorder<AreaEvent> r;
    // The first trigger sets nearly every field to something other than its default, so whatever a
    // later trigger fails to reset shows up in its record.
    AreaEvent::LvUpTrigger("forest_01", 4, 2, 3, CommonEventType::LvUp, true, true, 1.5);
    AreaEvent::ShowObj("peeling_01");
    AreaEvent::BuildTrigger("cutting_01", 1, 1700000000, 60, 7);
    AreaEvent::UnlockTrigger("porterArea_01", 1, 0, 2.0);
    AreaEvent::FocusTrigger("reception", "desk");
    AreaEvent::ChangeSkin("forest_01", 9, "outfit_2");
    AreaEvent::ShowUnlockTip("forest_02", "3", "5", 1);
    AreaEvent::ExtensionTrigger(3);
    AreaEvent::LvUpTrigger("caveArea_01", 6);
    ASSERT_EQ(r.got.size(), 9u);

    const AreaEvent& lvUp = r.got[0];
    EXPECT_EQ(lvUp.skinID, 2);
    EXPECT_EQ(lvUp.toolID, 3);
    EXPECT_TRUE(lvUp.changedSkin && lvUp.changedTool);
    EXPECT_DOUBLE_EQ(lvUp.speedRatio, 1.5);

    const AreaEvent& show = r.got[1];
    EXPECT_EQ(show.areaID, "peeling_01");
    EXPECT_EQ(show.type, CommonEventType::ShowGameObj);
    EXPECT_EQ(show.skinID, 0);
    EXPECT_EQ(show.level, 0);
    EXPECT_FALSE(show.changedSkin);

    const AreaEvent& build = r.got[2];
    EXPECT_EQ(build.type, CommonEventType::Building);
    EXPECT_EQ(build.buildOverTime, 1700000000);
    EXPECT_EQ(build.buildTotalTime, 60);
    // The last argument of BuildTrigger lands in skinID, while toolID is back at 0 after the 3 of
    // the first record.
    EXPECT_EQ(build.skinID, 7);
    EXPECT_EQ(build.toolID, 0);

    const AreaEvent& unlock = r.got[3];
    EXPECT_EQ(unlock.type, CommonEventType::Unlock);
    EXPECT_EQ(unlock.skinID, 0);
    EXPECT_DOUBLE_EQ(unlock.speedRatio, 2.0);
    EXPECT_EQ(unlock.buildOverTime, 0);

    EXPECT_EQ(r.got[4].type, CommonEventType::Focus);
    EXPECT_EQ(r.got[4].subID, "desk");
    EXPECT_EQ(r.got[5].type, CommonEventType::ChangeSkin);
    EXPECT_EQ(r.got[5].subSkinID, "outfit_2");
    EXPECT_EQ(r.got[5].skinID, 9);
    EXPECT_TRUE(r.got[5].subID.empty());

    const AreaEvent& tip = r.got[6];
    EXPECT_EQ(tip.type, CommonEventType::ShowUnlockTip);
    EXPECT_EQ(tip.unlockTipCur, "3");
    EXPECT_EQ(tip.unlockTipTar, "5");
    EXPECT_EQ(tip.unlockTipType, 1);
    EXPECT_TRUE(tip.subSkinID.empty());

    const AreaEvent& ext = r.got[7];
    EXPECT_EQ(ext.type, CommonEventType::Extension);
    EXPECT_EQ(ext.level, 3);
    // The previous trigger named forest_02; this one takes only a level, so the area must come out
    // empty.
    EXPECT_TRUE(ext.areaID.empty());

    // The cave's short level-up after a hut's tool upgrade: no tool branch, no other area's speed.
    const AreaEvent& cave = r.got[8];
    EXPECT_EQ(cave.type, CommonEventType::LvUp);
    EXPECT_EQ(cave.level, 6);
    EXPECT_EQ(cave.skinID, 0);
    EXPECT_EQ(cave.toolID, 0);
    EXPECT_FALSE(cave.changedSkin);
    EXPECT_FALSE(cave.changedTool);
    EXPECT_DOUBLE_EQ(cave.speedRatio, 0.0);
    // Delivery does not clear the instance: it still holds the last trigger's area.
    EXPECT_EQ(AreaEvent::e.areaID, "caveArea_01");
}

TEST_F(BusRecords, PropChangeKeepsFieldsOfThePreviousTrigger) {
    Recorder<PropChangeEvent> r;
    PropChangeEvent::Trigger(PropChangeType::Gold, true, BigNum(1500));
    // Passes only a type, so `added` and the 1500 of the Gold trigger are delivered again.
    // Listeners should read just the fields that the trigger for their type sets.
    PropChangeEvent::Trigger(PropChangeType::Fame);
    PropChangeEvent::Trigger(PropChangeType::ManagerFragment, false, 3);
    // The string is built explicitly because a bare literal converts to bool in preference to
    // std::string when overloads offer both. The number 3 of the trigger before stays in
    // changeNum.
    PropChangeEvent::Trigger(PropChangeType::Mineral, std::string("mine_01"));
    ASSERT_EQ(r.got.size(), 4u);
    EXPECT_EQ(r.got[1].EventType, PropChangeType::Fame);
    EXPECT_TRUE(r.got[1].added);
    EXPECT_EQ(r.got[1].changeBigNum, BigNum(1500));
    EXPECT_EQ(r.got[2].changeNum, 3);
    EXPECT_FALSE(r.got[2].added);
    EXPECT_EQ(r.got[2].changeBigNum, BigNum(1500));
    EXPECT_EQ(r.got[3].areaID, "mine_01");
    EXPECT_EQ(r.got[3].changeNum, 3);
}

TEST_F(BusRecords, SmallRecordsCarryTheirFields) {
    Recorder<RedDotEvent> dots;
    Recorder<TaskEvent> tasks;
    Recorder<MMGameEvent> games;
    Recorder<ForestEvent> forests;
    RedDotEvent::Trigger(RedDotType::Order, true);
    TaskEvent::Trigger(TaskEventType::StateChange, 42);
    MMGameEvent::Trigger(EventDefine::SpeedUpStart_EventName);
    // Null for both middle arguments does not stop the record from being delivered.
    ForestEvent::Trigger("forest_01", nullptr, nullptr, true);
    ASSERT_EQ(dots.got.size(), 1u);
    EXPECT_EQ(dots.got[0].type, RedDotType::Order);
    EXPECT_TRUE(dots.got[0].show);
    ASSERT_EQ(tasks.got.size(), 1u);
    EXPECT_EQ(tasks.got[0].id, 42);
    ASSERT_EQ(games.got.size(), 1u);
    EXPECT_EQ(games.got[0].EventName, "SpeedUpStart");
    ASSERT_EQ(forests.got.size(), 1u);
    EXPECT_TRUE(forests.got[0].hasWorker);
    EXPECT_EQ(forests.got[0].areaID, "forest_01");
}

TEST_F(BusRecords, TutorialTriggersAndTheirLogs) {
    Debuger::EnableDebug(true);
    TestSupport::LogCapture log;
    Recorder<TutorialEvent> r;
    TutorialEvent::Trigger(TutorialOperate::Opt_T2);
    TutorialEvent::Trigger(TutorialOperate::Opt_T6_2, "forest_01");
    TutorialEvent::Trigger(TutorialOperate::Opt_T8, "reception", 5);
    TutorialEvent::Trigger(TutorialOperate::Opt_HideHand, "forest_01", "tree_3");
    ASSERT_EQ(r.got.size(), 4u);
    for (const auto& e : r.got) EXPECT_TRUE(e.TutorialID.empty());
    EXPECT_EQ(r.got[0].operateID, TutorialOperate::Opt_T2);
    EXPECT_EQ(r.got[2].tarID, 5);
    EXPECT_EQ(r.got[3].tarID, 5);  // kept from the previous trigger
    EXPECT_EQ(r.got[3].subID, "tree_3");
    // A line names only the arguments of its own call: the fourth record still carries tarID 5,
    // but its line does not mention it.
    const char* lines[] = {
        "<color=#F8FF00>VantorLog4:教程 开始请求游戏端操作id:Opt_T2</color>",
        "<color=#F8FF00>VantorLog4:教程 开始请求游戏端操作id:Opt_T6_2,areaID:forest_01</color>",
        "<color=#F8FF00>VantorLog4:教程 开始请求游戏端操作id:Opt_T8,areaID:reception,tarID:5</color>",
        "<color=#F8FF00>VantorLog4:教程 "
        "开始请求游戏端操作id:Opt_HideHand,areaID:forest_01,subID:tree_3</color>",
    };
    // The exact count also shows that the triggers log nothing besides these lines.
    ASSERT_EQ(log.Entries().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(log.Entries()[i].text, lines[i]);
}

TEST_F(BusRecords, UnlockLogsItsAreaLevelAndSpeed) {
    Debuger::EnableDebug(true);
    TestSupport::LogCapture log;
    // The skin, 1, is passed but has no place in the logged line, which names area, level and
    // speed.
    AreaEvent::UnlockTrigger("forest_01", 2, 1, 1.5);
    EXPECT_TRUE(log.Has(Engine::LogType::Info,
                        "<color=#67FF00>VantorLog1:解锁 区域ID:forest_01 等级:2 速度:1.5</color>"));
    Debuger::EnableDebug(false);
    // A second capture starts out empty, whereas `log` already holds the line from above.
    TestSupport::LogCapture quiet;
    AreaEvent::UnlockTrigger("forest_01", 2, 1, 1.5);
    EXPECT_TRUE(quiet.Entries().empty());
}

// A derived context lets the test check that the real type survives the trip through the base
// pointer.
struct StepContext : AnimEventContext {
    int step = 0;
};

TEST_F(BusRecords, AnimationRecordsShareTheirContext) {
    Recorder<AnimStartEvent> starts;
    Recorder<AnimEndEvent> ends;
    auto ctx = std::make_shared<StepContext>();
    ctx->areaID = "forest_01";
    AnimStartEvent::Trigger(UIAnimType::Forest, ctx);
    AnimEndEvent::Trigger(UIAnimType::Porter, ctx);
    ASSERT_EQ(starts.got.size(), 1u);
    ASSERT_EQ(ends.got.size(), 1u);
    EXPECT_EQ(starts.got[0].context.get(), ctx.get());  // shared, not copied
    EXPECT_EQ(ends.got[0].animType, UIAnimType::Porter);
    // Written after both triggers and still seen through the received record: a context is no
    // snapshot, and changes to it reach everyone who holds the record.
    ctx->step = 3;
    auto* seen = dynamic_cast<StepContext*>(ends.got[0].context.get());
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->step, 3);
}

// A listener that triggers the same record type again must not change what the later listeners of the
// outer delivery read.
TEST_F(BusRecords, NestedTriggerDoesNotOverwriteTheOuterRecord) {
    Recorder<AreaEvent> first, second;
    first.then = [](const AreaEvent& e) {
        // The check on the area ends the recursion, since the inner record comes back to this same
        // callback.
        if (e.areaID == "outer") AreaEvent::ShowObj("inner");
    };
    AreaEvent::FocusTrigger("outer", "sub");
    // `first` sends "inner" before `second` has been handed "outer", so `second` sees them in
    // reverse order. The outer record still reads Focus afterwards, which it could not do if
    // listeners were reading the shared instance, overwritten by then.
    ASSERT_EQ(second.got.size(), 2u);
    EXPECT_EQ(second.got[0].areaID, "inner");
    EXPECT_EQ(second.got[0].type, CommonEventType::ShowGameObj);
    EXPECT_EQ(second.got[1].areaID, "outer");
    EXPECT_EQ(second.got[1].type, CommonEventType::Focus);
    // Between triggers the instance holds the latest values.
    EXPECT_EQ(AreaEvent::e.areaID, "inner");
}

TEST_F(BusRecords, StopMessageLosesStartUpRecords) {
    Recorder<PropChangeEvent> r;
    MMEventManager::StopMessage = true;
    PropChangeEvent::Trigger(PropChangeType::Diamond, true, BigNum(5));
    // Records triggered while the flag is on are dropped, not queued: switching it off delivers
    // nothing late.
    MMEventManager::StopMessage = false;
    EXPECT_TRUE(r.got.empty());
    EXPECT_EQ(PropChangeEvent::e.EventType, PropChangeType::Diamond);  // the fields were still written
}

}  // namespace
