/*
 * Drives visitor and bubble events from start to end, directly and through the engine, and then
 * the window that reports the time spent away. A test adds an event record to the save, starts it
 * or hands in the scene's answer, and reads the outcome from the record, from the requests
 * published to the scene and from the windows listed in door. Two clocks are in use: global events
 * (row 1) end at an absolute UTC second, while bubbles (row 2) hold the seconds they have left.
 * The offline tests store a quit and an enter time first, and always measure the time away before
 * they check it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "EventsWorld.h"
#include "core/LogUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventManager.h"
#include "events/RedDotEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "events/window/BubbleEventWindowContextData.h"
#include "events/window/OfflineWindowContextData.h"
#include "save/TutorialStep.h"
#include "sim/EventHelper.h"
#include "sim/OfflineTime.h"
#include "sim/ProductionEventHelper.h"
#include "sim/ProfitManager.h"
#include "support/SceneStandIn.h"

namespace EventsTests {
namespace {

using P = ProductionEventHelper;
using TestSupport::Heard;
using TestSupport::Published;
using TestSupport::SceneStandIn;

class ProductionEventTest : public EventsWorld {
protected:
    // The engine, for its dispatch of the scene's answers; its schedule is held.
    ProfitManager* Profit() {
        ProfitManager* engine = ProfitManager::I();
        // With the schedule held, stepping frames runs no countdown of its own, so a test that
        // calls MinusEventTime decides exactly how many seconds pass. Answers are still routed
        // while it is held.
        engine->StopUpdate(true);
        return engine;
    }
    // The latest window asked for, with its open arguments as T; null when it is another.
    template <class T>
    T* LastWindow(WindowID id) {
        // Looks at the newest entry alone. The id is compared before the cast, and a right id with
        // arguments of another type also gives null. The pointer belongs to the recorded entry, so
        // its actions can still be called after the window's close action has run.
        if (door.opened.empty() || door.opened.back().id != id) return nullptr;
        return dynamic_cast<T*>(door.opened.back().context.get());
    }
    size_t Windows() const { return door.opened.size(); }
    // The opening throttle lets the next window open.
    void NextWindowAllowed() { door.canEnterWindow = true; }
    // Saves one manager whose TarArea is the given area. That record is what makes the area
    // managed when a pausing bubble is about to start there.
    void Hire(const std::string& area) {
        ManagerDetailInfo m;
        m.ID = 510001;
        m.Level = 1;
        m.TarArea = area;
        save().ManagerInfo_Save()->push_back(m);
    }
    // Copies the fields instead of pointing at the event, so the answer can be sent again after
    // the event has left the live list.
    SpecialEventAnimContext Answer(const EventDetailInfo& e) {
        SpecialEventAnimContext c;
        c.state = e.state;
        c.eventType = e.type;
        c.id = e.id;
        c.areaID = e.areaID;
        c.subID = e.subID;
        return c;
    }
};

// ---- A bubble starts when its worker would start work ----

TEST_F(ProductionEventTest, StartBubbleEvent) {
    // Both listeners exist before the first call, so the counts below include everything that the
    // starts announce.
    Heard<AnimStartEvent> heard;
    Heard<RedDotEvent> dots;
    EXPECT_FALSE(P::StartBubbleEvent("gone"));

    // For a bubble the two numbers are seconds left and duration: 30 and 30 here. The bubble sits
    // on worker 101000, the first one of the harvest area.
    EventDetailInfo& rest = AddEvent(610004, 2, UIEventType::rest, UIEventState::Enter, 30, 30,
                                     StandardLayout::Harvest, "101000");
    EXPECT_TRUE(P::StartBubbleEvent(rest.id));
    EXPECT_EQ(rest.state, UIEventState::Start);
    auto shown = Published<SpecialEventAnimContext>(heard);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].state, UIEventState::Start);
    EXPECT_EQ(shown[0].eventType, UIEventType::rest);
    EXPECT_EQ(shown[0].subID, "101000");
    EXPECT_EQ(shown[0].areaID, StandardLayout::Harvest);
    EXPECT_TRUE(shown[0].isPause);
    ASSERT_EQ(dots.all.size(), 1u);
    EXPECT_TRUE(dots.all[0].show);

    EXPECT_TRUE(P::StartBubbleEvent(rest.id));  // running already: not announced again
    EXPECT_EQ(Published<SpecialEventAnimContext>(heard).size(), 1u);

    EventDetailInfo& whistle = AddEvent(610008, 2, UIEventType::whistle, UIEventState::Enter, 20, 20,
                                        StandardLayout::Porters[1], "302000");
    Hire(StandardLayout::Porters[1]);
    // The area has a manager by now, yet the start succeeds, because the manager rule applies to
    // pausing bubbles. The published isPause is false, in contrast to the rest bubble above.
    EXPECT_TRUE(P::StartBubbleEvent(whistle.id));  // does not pause: a manager changes nothing
    EXPECT_FALSE(Published<SpecialEventAnimContext>(heard).back().isPause);
}

TEST_F(ProductionEventTest, PausingBubbleInAManagedAreaIsDroppedAndItsWorkerGoesOn) {
    EventDetailInfo& rest = AddEvent(610004, 2, UIEventType::rest, UIEventState::Enter, 30, 30,
                                     StandardLayout::Harvest, "101001");
    // The id is copied because the start removes the event from the live list, after which the
    // reference must not be read.
    const std::string id = rest.id;
    Hire(StandardLayout::Harvest);
    Heard<AnimStartEvent> heard;
    EXPECT_FALSE(P::StartBubbleEvent(id));
    // Dropping the bubble has to undo all its traces: the live entry, the event id on worker
    // 101001 (index 1) and the entry in bubbleSubIDList. An id left on the worker would keep him
    // tied to an event that no longer exists.
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(Hut().workers[1].eventID, "");
    EXPECT_TRUE(EventHelper::bubbleSubIDList.empty());
    EXPECT_TRUE(heard.all.empty());
}

// ---- The scene's answers ----

TEST_F(ProductionEventTest, VisitorArrivalStartsTheGlobalEvent) {
    const int64_t now = Engine::WallClock::UtcNowSeconds();
    // A global event carries an absolute end time, so it is added with now + 120 rather than with
    // 120 seconds left.
    EventDetailInfo& e = AddEvent(610002, 1, UIEventType::bossbuyall, UIEventState::Enter, now + 120, 120,
                                  StandardLayout::Reception);
    Heard<AnimStartEvent> heard;
    // Seven seconds pass before the visitor arrives. The end is then counted from the arrival,
    // giving now + 127, so the walk does not use up the visitor's 120 seconds.
    AdvanceSeconds(7);
    P::ChangeEvent(Answer(e));
    EXPECT_EQ(e.state, UIEventState::Start);
    EXPECT_EQ(e.endTime, now + 7 + 120);
    auto shown = Published<SpecialEventAnimContext>(heard);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].state, UIEventState::Start);
    EXPECT_EQ(shown[0].areaID, StandardLayout::Reception);

    P::ChangeEvent(Answer(e));  // a started event is not started again
    EXPECT_EQ(Published<SpecialEventAnimContext>(heard).size(), 1u);
}

TEST_F(ProductionEventTest, TappedBubbleWithOneEntryEndsComplete) {
    EventDetailInfo& e = AddEvent(610005, 2, UIEventType::sleep, UIEventState::Start, 30, 30,
                                  StandardLayout::Planter, "201000");
    // Taken before the tap, as completing the event removes it and e can no longer be read. The
    // same copy then serves as the late second tap.
    const SpecialEventAnimContext tap = Answer(e);
    Heard<AnimStartEvent> heard;
    P::ChangeEvent(tap);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(Published<SpecialEventAnimContext>(heard).back().state, UIEventState::Complete);
    P::ChangeEvent(tap);  // no longer live: nothing
    // The count covers every start event heard, of whatever kind, so the second tap published
    // nothing at all.
    EXPECT_EQ(heard.all.size(), 1u);
}

TEST_F(ProductionEventTest, ThirstyBubbleOffersTheDrink) {
    // The drink's English texts.
    door.texts = {{"Event_title_thirsty", "Working in Hi-Temp"},
                  {"Event_text_thirsty",
                   "Buy iced-cold drinks for worker, will make him feel refreshed, speed up 3x in next {0} "
                   "seconds!"},
                  {"Event_btn01_thirsty", "Not Now"}};
    struct Case {
        int eventID;
        int type;  // 1 video only, 2 price
        const char* propStr;
        int propID;
    };
    // The event id selects the offer: 610010 has a price of 5 with prop 100002 beside the video,
    // 610011 has the video alone and leaves the price at "0" and the prop at 0.
    for (const Case& c : {Case{610010, 2, "5", 100002}, Case{610011, 1, "0", 0}}) {
        SCOPED_TRACE(c.eventID);
        // Set on each pass, so that the window of the first case cannot hold back the one of the
        // second.
        NextWindowAllowed();
        EventDetailInfo& e = AddEvent(c.eventID, 2, UIEventType::thirsty, UIEventState::Start, 40, 40,
                                      StandardLayout::Harvest, "101000");
        P::ChangeEvent(Answer(e));
        auto* window = LastWindow<BubbleEventWindowContextData>(WindowID::WindowID_BubbleEvent);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->type, c.type);
        EXPECT_EQ(window->ADID, "ADID_BUBBLEEVENT");
        EXPECT_EQ(window->titleStr, "Working in Hi-Temp");
        // The {0} of the text becomes 30, the length of the drink, and not 40, the time the bubble
        // itself stays up.
        EXPECT_EQ(window->desStr,
                  "Buy iced-cold drinks for worker, will make him feel refreshed, speed up 3x in next 30 "
                  "seconds!");  // the drink's 30 seconds filled in
        EXPECT_EQ(window->closeStr, "Not Now");
        EXPECT_EQ(window->propStr, c.propStr);
        EXPECT_EQ(window->propID, c.propID);
        EXPECT_TRUE(window->ADAction && window->PropAction && window->CloseAction);
        EXPECT_EQ(e.state, UIEventState::Start);  // nothing happens until the player chooses
        // Ends the case with an empty list, so the second event does not meet the first on the
        // same worker. The reference e is not used beyond this point.
        Live().clear();
    }
}

TEST_F(ProductionEventTest, ThirstyAnswerWhileTheThrottleRefusesOpensNothing) {
    EventDetailInfo& e = AddEvent(610010, 2, UIEventType::thirsty, UIEventState::Start, 40, 40,
                                  StandardLayout::Harvest, "101000");
    door.canEnterWindow = false;  // a window just opened
    P::ChangeEvent(Answer(e));
    EXPECT_EQ(Windows(), 0u);
    // A refused window leaves the bubble in its started state, so the tap does not use the event
    // up.
    EXPECT_EQ(e.state, UIEventState::Start);
}

// The whole drink with the scene: the bubble shows when the worker would start work, the player taps it
// and watches the video, the worker is three times as fast for 30 s, then back to normal.
TEST_F(ProductionEventTest, ThirstyDrinkTriplesTheWorkersSpeedForItsSeconds) {
    SceneStandIn* scene = SceneStandIn::Create(1);
    ProfitManager* engine = Profit();
    NextWindowAllowed();
    EventDetailInfo& e = AddEvent(610010, 2, UIEventType::thirsty, UIEventState::Enter, 40, 40,
                                  StandardLayout::Harvest, "101000");
    const std::string id = e.id;
    ASSERT_TRUE(engine->StartBubbleEvent(id));
    Step(2);
    ASSERT_TRUE(scene->TapBubble(id));
    auto* window = LastWindow<BubbleEventWindowContextData>(WindowID::WindowID_BubbleEvent);
    ASSERT_NE(window, nullptr);

    // Forgets the requests that showed the bubble, so the counts below start at the player's
    // choice.
    scene->ClearRecord();
    window->ADAction();
    EXPECT_EQ(e.state, UIEventState::Effect);
    // The choice replaces the bubble's 40 seconds with the drink's 30, both as duration and as
    // time left. The event stays live because it now times the speed-up.
    EXPECT_EQ(e.duration, 30);
    EXPECT_EQ(e.endTime, 30);
    // The worker is released while the event is still running. If he kept the event id, he would
    // stand idle through the seconds in which he should be fast.
    EXPECT_EQ(Hut().workers[0].eventID, "");  // works again
    auto speed = scene->Requests(UIAnimType::SpeedUp);
    ASSERT_EQ(speed.size(), 1u);
    auto* start = AnimContextAs<SpeedUpAnimContext>(speed[0].context, "request");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->state, SpeedUpState::Start);
    EXPECT_FLOAT_EQ(start->ratio, 3.0f);
    EXPECT_EQ(start->areaID, StandardLayout::Harvest);
    EXPECT_EQ(start->subID, "101000");
    auto effect = scene->Requests(UIAnimType::SpecialEvent);
    ASSERT_EQ(effect.size(), 1u);
    EXPECT_EQ(AnimContextAs<SpecialEventAnimContext>(effect[0].context, "request")->state,
              UIEventState::Effect);

    // After 29 seconds one is left and no second speed request has gone out. The thirtieth brings
    // the time to 0, which removes the event and sends the End request with ratio 1.
    for (int i = 0; i < 29; ++i) EventHelper::MinusEventTime(1);
    EXPECT_EQ(scene->Requests(UIAnimType::SpeedUp).size(), 1u);
    EventHelper::MinusEventTime(1);
    EXPECT_TRUE(Live().empty());
    speed = scene->Requests(UIAnimType::SpeedUp);
    ASSERT_EQ(speed.size(), 2u);
    auto* end = AnimContextAs<SpeedUpAnimContext>(speed[1].context, "request");
    EXPECT_EQ(end->state, SpeedUpState::End);
    EXPECT_FLOAT_EQ(end->ratio, 1.0f);
    EXPECT_EQ(end->subID, "101000");
    EXPECT_EQ(AnimContextAs<SpecialEventAnimContext>(scene->Requests(UIAnimType::SpecialEvent).back().context,
                                                     "request")
                  ->state,
              UIEventState::Complete);
}

TEST_F(ProductionEventTest, ThirstyWindowCloseAndLateChoices) {
    NextWindowAllowed();
    EventDetailInfo& e = AddEvent(610010, 2, UIEventType::thirsty, UIEventState::Start, 40, 40,
                                  StandardLayout::Harvest, "101000");
    // The worker is put in the resting state by hand, so the check below proves that closing sets
    // him Free and does more than clear his event id.
    Hut().workers[0].state = UIWorkState::Relax;
    P::ChangeEvent(Answer(e));
    auto* window = LastWindow<BubbleEventWindowContextData>(WindowID::WindowID_BubbleEvent);
    ASSERT_NE(window, nullptr);
    // Listening starts after the window has opened, so what is heard comes from the close action
    // alone.
    Heard<AnimStartEvent> heard;
    window->CloseAction();
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(Published<SpecialEventAnimContext>(heard).back().state, UIEventState::Cancel);
    EXPECT_EQ(Hut().workers[0].eventID, "");
    EXPECT_EQ(Hut().workers[0].state, UIWorkState::Free);

    // A choice made after the bubble ran out acts on nothing: no speed-up that would never end.
    heard.all.clear();
    window->ADAction();
    window->PropAction();
    EXPECT_TRUE(heard.all.empty());
    EXPECT_TRUE(Live().empty());
}

TEST_F(ProductionEventTest, DispatchOfEventAnswers) {
    ProfitManager* engine = Profit();
    struct Case {
        const char* what;
        int randomID;
        bool windowShown;
        bool forceEnter;
        bool started;
    };
    // The rows share one event id and type and differ in randomID, which is therefore what picks
    // the route. Row 1 passes even with a window up, row 2 needs a clear screen or forceEnter, and
    // row 3 is ignored.
    const Case cases[] = {
        {"global row, window shown", 1, true, false, true},
        {"bubble row, HUD only", 2, false, false, true},
        {"bubble row, window shown", 2, true, false, false},
        {"bubble row, window shown, tutorial forces", 2, true, true, true},
        {"other row", 3, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Live().clear();
        const int64_t now = Engine::WallClock::UtcNowSeconds();
        EventDetailInfo& e =
            AddEvent(610001, c.randomID, UIEventType::richsponsor, UIEventState::Enter, now, 120);
        door.anyWindowShowed = c.windowShown;
        engine->forceEnter = c.forceEnter;
        // Sent as the scene would send it, not by calling ChangeEvent, so the engine's own filter
        // is what gets tested. The engine has to exist before this, which the first line of the
        // test ensures.
        AnimEndEvent::Trigger(UIAnimType::SpecialEvent, std::make_shared<SpecialEventAnimContext>(Answer(e)));
        EXPECT_EQ(e.state == UIEventState::Start, c.started);
    }
}

// The engine's schedule runs the countdown (slot 5) and, once the HUD is up, the creation pass (slot 6)
// once per second.
TEST_F(ProductionEventTest, TheEngineCountsDownAndCreatesEventsEverySecond) {
    EventDetailInfo& whistle = AddEvent(610008, 2, UIEventType::whistle, UIEventState::Start, 20, 20,
                                        StandardLayout::Porters[1], "302000");
    ProfitManager* engine = ProfitManager::I();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine->OnUpdate(1.0f / 30.0f, 1.0f / 30.0f);
    };
    // At 30 frames per second, 0.3 s is about 9 frames, and slot 5 runs five frames after slot 0.
    // Fifteen frames therefore reach the countdown, 20 to 19, well before the next second is due
    // near frame 39.
    frames(15);  // the first plain second (0.3 s after the start) and its slots, before the HUD is up
    EXPECT_EQ(whistle.endTime, 19);
    EXPECT_EQ(Live().size(), 1u);

    engine->MenuLoadOver(true);
    // That makes 48 frames in all: the second near frame 39 and its slots up to 6 have run, while
    // a third second would need about 69. One more countdown and one creation pass have happened.
    frames(33);  // the next second and its slots
    EXPECT_EQ(whistle.endTime, 18);
    ASSERT_EQ(Live().size(), 3u);  // a visitor (row 1) and a bubble (row 2)
    EXPECT_EQ(Live()[1].randomID, 1);
    EXPECT_EQ(Live()[2].randomID, 2);

    engine->StopUpdate(true);
    // Three seconds of frames while held: the time left must stay at 18.
    frames(90);
    EXPECT_EQ(whistle.endTime, 18);
}

// ---- Offline check ----

class OfflineCheckTest : public ProductionEventTest {
protected:
    void SetUp() override {
        ProductionEventTest::SetUp();
        // A debug build uses a fixed one-minute threshold, which would hide the configured minutes
        // of global value 17. The tutorial key is set as well, because without it no offline
        // window opens.
        LogUtil::_isDebug = false;
        Engine::PlayerPrefs::SetString("TutorialSaveKey" + ToString(TutorialStep::Tul_15), "1");
    }
    // The time away measured from the stored times, then the check.
    static void Check(bool& shown) {
        // The measured time lives in this call, so one that is held back is lost here. Keeping it
        // for a later check is the engine's part, through its offlineTimeAway.
        std::optional<int64_t> away = OfflineTime::MeasureTimeAway();
        OfflineTime::CheckOffline(shown, away);
    }
    // Away for `seconds` (quit then enter), then the check; the seconds the window got, or -1 for none.
    int64_t CheckAfter(int64_t seconds, bool& shown) {
        return CheckAfter(seconds, [&] { Check(shown); });
    }
    // The same through the engine, with its own once-per-run flag, measured as a resume does.
    int64_t EngineCheckAfter(int64_t seconds) {
        // Both engine calls are needed in this order: the first stores the time away in the
        // engine, the second works on the stored value.
        return CheckAfter(seconds, [&] {
            Profit()->MeasureTimeAway();
            Profit()->CheckOffline();
        });
    }
    // Only the window count: the window's seconds, or -1 for none since `before`.
    int64_t Offered(size_t before) {
        if (Windows() == before) return -1;
        auto* window = LastWindow<OfflineWindowContextData>(WindowID::WindowID_Offline);
        // The value -2 marks a window that did open but is not the offline one, or lacks its data.
        // It matches no expected result, so it cannot pass for "none".
        return window ? window->offlineTime : -2;
    }
    int64_t CheckAfter(int64_t seconds, const std::function<void()>& check) {
        NextWindowAllowed();
        const int64_t enter = Engine::WallClock::UtcNowSeconds();
        // The quit time is set back from the enter time, so the difference is exact however long
        // the test takes. A negative value puts the quit after the enter, as when the clock was
        // turned back.
        PlayerHelper::SetLastQuitGameTime(enter - seconds);
        PlayerHelper::SetLastEnterGameTime(enter);
        const size_t before = Windows();
        check();
        return Offered(before);
    }
};

TEST_F(OfflineCheckTest, AwayTimeAndItsCap) {
    struct Case {
        const char* what;
        int64_t away;
        int minutes;  // global value 17
        int64_t window;
    };
    // The cap is 999 * 3600 + 59 = 3596459 seconds, and 50 days (4320000 s) is cut down to it. The
    // threshold is inclusive: 1799 s fails 30 minutes and 1800 s passes. The negative rows use 0
    // minutes, so what rejects them is the sign and not the threshold.
    const Case cases[] = {
        {"20 days", 20 * 86400, 5, 1728000},
        {"50 days: 999 hours and 59 seconds", 50 * 86400, 5, 3596459},
        {"exactly the cap", 3596459, 5, 3596459},
        {"29 min 59 s under 30 min", 29 * 60 + 59, 30, -1},
        {"30 min", 30 * 60, 30, 1800},
        {"clock set back", -600, 0, -1},
        {"the quit stored under a clock ten years ahead", -3653 * 86400LL, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config().GlobalValue[17] = std::to_string(c.minutes);
        bool shown = false;
        EXPECT_EQ(CheckAfter(c.away, shown), c.window);
        // The flag may rise only when a window has opened. Raised on a refusal, it would block the
        // later check that could succeed.
        EXPECT_EQ(shown, c.window >= 0);
    }
}

TEST_F(OfflineCheckTest, OpensOncePerRunAndNotWhileHeld) {
    EXPECT_EQ(EngineCheckAfter(3600), 3600);  // the HUD's first display
    EXPECT_EQ(EngineCheckAfter(7200), -1);    // a resume in the same run
    EXPECT_TRUE(ProfitManager::I()->offlineWindowShowed);

    // A flag separate from the engine's, which is already set. Each refusal below must leave it
    // false, or the next case would be refused for the wrong reason.
    bool fresh = false;
    door.inTutorial = true;
    EXPECT_EQ(CheckAfter(3600, fresh), -1);
    door.inTutorial = false;
    Engine::PlayerPrefs::DeleteKey("TutorialSaveKey" + ToString(TutorialStep::Tul_15));
    EXPECT_EQ(CheckAfter(3600, fresh), -1);
    Engine::PlayerPrefs::SetString("TutorialSaveKey" + ToString(TutorialStep::Tul_15), "1");
    door.canEnterWindow = false;  // a window just opened
    const int64_t now = Engine::WallClock::UtcNowSeconds();
    // The quit time is written by hand because CheckAfter would first reopen the throttle that
    // this case needs shut.
    PlayerHelper::SetLastQuitGameTime(now - 3600);
    Check(fresh);  // the window throttle refuses
    EXPECT_FALSE(fresh);

    Engine::PlayerPrefs::DeleteKey(PlayerHelper::LastQuitGameTime_SaveKey);
    NextWindowAllowed();
    Check(fresh);  // first start: no quit time, away 0
    EXPECT_FALSE(fresh);

    LogUtil::_isDebug = true;  // a debug build waits one minute
    // The debug threshold is inclusive too: 59 s gives nothing and 60 s opens the window.
    EXPECT_EQ(CheckAfter(59, fresh), -1);
    EXPECT_EQ(CheckAfter(60, fresh), 60);
}

// A check the throttle or the tutorial holds back keeps the measured time for the next one.
TEST_F(OfflineCheckTest, AHeldCheckKeepsTheTimeAway) {
    ProfitManager* engine = Profit();
    PlayerHelper::SetLastQuitGameTime(Engine::WallClock::UtcNowSeconds() - 3600);
    PlayerHelper::SetLastEnterGameTime(Engine::WallClock::UtcNowSeconds());
    engine->MeasureTimeAway();
    door.inTutorial = true;
    // The throttle is open here, so the tutorial is the one thing holding the check back.
    NextWindowAllowed();
    engine->CheckOffline();
    EXPECT_EQ(engine->offlineTimeAway, std::optional<int64_t>(3600));
    door.inTutorial = false;
    NextWindowAllowed();
    const size_t before = Windows();
    // No new measurement is made, so the 3600 s offered must come from the value the engine kept.
    engine->CheckOffline();
    EXPECT_EQ(Offered(before), 3600);
}

}  // namespace
}  // namespace EventsTests
