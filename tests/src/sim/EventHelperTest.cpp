/*
 * Drives EventHelper through creation, display, countdown and removal of special events, and
 * checks the live list, the published contexts, the events file and the marks left on workers,
 * porters and machine operators. Tests narrow the random-event table to one row, move a controlled
 * clock, then call CheckCreateOverAllEvent to create or MinusEventTime to count down. Two kinds of
 * event behave differently throughout: global events end at a clock time and wait their interval
 * after they end, while bubbles count seconds left and wait after they are created. Next-check
 * times live in PlayerPrefs under a key per row, so a test that loops over cases has to clear
 * them, along with the live list, to keep the cases independent. The last test needs no prepared
 * world: it loads a layout twice to see what a load does with marks whose events are gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "EventsWorld.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "events/AnimStartEvent.h"
#include "events/RedDotEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "save/TutorialStep.h"
#include "sim/EventHelper.h"
#include "sim/PropsHelper.h"
#include "support/LogCapture.h"

namespace EventsTests {
namespace {

using TestSupport::Heard;
using TestSupport::LogCapture;
using TestSupport::Published;

// Adds row selection and target lookup to the shared world. The table in config() is what
// EventHelper draws from, so replacing its content decides which rows can create.
class EventHelperTest : public EventsWorld {
protected:
    // A shipped "EventRandom" row (1 the global events, 2 the bubbles).
    EventRandomConfig& Row(int id) {
        // The current table comes first, then the saved copy, so a row can still be found after
        // OnlyRow has dropped it. The returned reference points into one of those vectors and dies
        // when that vector is reassigned; callers that narrow the table copy the row first.
        for (EventRandomConfig& r : config().EventRandom_Configs)
            if (r.id == id) return r;
        for (EventRandomConfig& r : shipped_)
            if (r.id == id) return r;
        throw std::logic_error("no row");
    }
    // Only this row creates; its draws are the given (event, weight, threshold) entries.
    EventRandomConfig& OnlyRow(int id, std::vector<EventDetail> infos,
                               std::vector<std::string> triggerValue) {
        // The copy is taken once, before the first narrowing. A later call for the other row finds
        // it there, as when NothingToDrawCreatesNothing goes from row 1 to row 2.
        if (shipped_.empty()) shipped_ = config().EventRandom_Configs;
        // Taken by value, because the assignment below replaces the vector that Row() may be
        // pointing into.
        EventRandomConfig row = Row(id);
        row.infos = std::move(infos);
        row.triggerValue = std::move(triggerValue);
        config().EventRandom_Configs = {row};
        return config().EventRandom_Configs.front();
    }
    // The threshold is text, as in the table, and becomes the draw's single condition value. The
    // defaults suit bubbles, where a test mostly cares about the event id.
    static EventDetail Draw(int eventID, int weight = 1, std::string threshold = "") {
        EventDetail d;
        d.eventId = eventID;
        d.weight = weight;
        d.conditionValue = {threshold};
        return d;
    }
    // Empty until OnlyRow is first called. Tests that assign the table directly do not fill it, so
    // for them a dropped row is out of Row()'s reach.
    std::vector<EventRandomConfig> shipped_;
    int64_t Now() const { return Engine::WallClock::UtcNowSeconds(); }
    // A missing file reads as an empty string, so not finding an id here proves a removal only if
    // the id was found earlier.
    std::string EventsFile() const {
        return Engine::FileSystem::ReadAllText(SaveInfoManager::GetSavePath(SaveInfoType::SpecialEvent))
            .value_or("");
    }
    // Events name their target by text, so the worker's number is compared in decimal form. A
    // porter's id or the empty id of a machine matches nobody and gives null, which callers use to
    // tell the kinds of target apart.
    Worker* WorkerByText(const std::string& sub) {
        for (Worker& w : Hut().workers)
            if (std::to_string(w.ID) == sub) return &w;
        for (Worker& w : PlanterHut().workers)
            if (std::to_string(w.ID) == sub) return &w;
        return nullptr;
    }
};

// ---- Global rows ----

TEST_F(EventHelperTest, GlobalRowHoldsEventNumAndWaitsItsIntervalAfterEachEnd) {
    ReleaseBuild();  // the row's own interval (300 s), not the debug build's 30 s
    struct Case {
        const char* how;
        std::function<void(EventDetailInfo&)> end;
        UIEventState state;
    };
    const Case cases[] = {
        {"reward taken", [](EventDetailInfo& e) { EventHelper::RemoveEvent(e.id, UIEventState::Complete); },
         UIEventState::Complete},
        {"window closed", [](EventDetailInfo& e) { EventHelper::RemoveEvent(e.id, UIEventState::Cancel); },
         UIEventState::Cancel},
        {"time up",
         [this](EventDetailInfo& e) {
             // A global event's end is a clock time, so 120 s on the clock bring it due and a
             // single call ends it. The event is started first so that it ends from the Start
             // state.
             EventHelper::StartEvent(e.id);
             AdvanceSeconds(120);
             EventHelper::MinusEventTime(1);
         },
         UIEventState::UnComplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // With no stored time the first pass creates at once, whatever the previous case left
        // behind.
        Engine::PlayerPrefs::DeleteKey("OverAllEventCheckLastTime1");
        config().EventRandom_Configs = {Row(1)};  // richsponsor, or the goods-bound ones (not met here)
        Heard<AnimStartEvent> heard;

        const int64_t created = Now();
        EventHelper::CheckCreateOverAllEvent();  // no check time stored: at once
        ASSERT_EQ(Live().size(), 1u);
        EventDetailInfo& e = Live().front();
        EXPECT_EQ(e.id, std::to_string(created) + "0");
        EXPECT_EQ(e.type, UIEventType::richsponsor);
        EXPECT_EQ(e.state, UIEventState::Enter);
        // The end is stored as an absolute second, while duration keeps the length; bubbles put
        // the seconds left in the same field.
        EXPECT_EQ(e.endTime, created + 120);
        EXPECT_EQ(e.duration, 120);
        EXPECT_EQ(e.interval, 300);
        EXPECT_EQ(e.randomID, 1);
        EXPECT_EQ(e.areaID, StandardLayout::Reception);
        auto shown = Published<SpecialEventAnimContext>(heard);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].state, UIEventState::Enter);
        EXPECT_EQ(shown[0].areaID, StandardLayout::Reception);

        // 1000 s exceed the 300 s interval, so the live count alone holds the row back. The event
        // also outlasts its 120 s here, because creation passes do not count down.
        AdvanceSeconds(1000);
        EventHelper::CheckCreateOverAllEvent();  // eventNum 1: full while it lives
        EXPECT_EQ(Live().size(), 1u);

        c.end(e);
        EXPECT_TRUE(Live().empty());
        // The creation has already been published to the same listener, so the end state is read
        // from the last context.
        EXPECT_EQ(Published<SpecialEventAnimContext>(heard).back().state, c.state);
        // The wait runs from the end of the event and not from its creation, which lies over 1000
        // s back: 299 s after the end is too early, 300 s is enough.
        AdvanceSeconds(299);
        EventHelper::CheckCreateOverAllEvent();
        EXPECT_TRUE(Live().empty());
        AdvanceSeconds(1);
        EventHelper::CheckCreateOverAllEvent();
        EXPECT_EQ(Live().size(), 1u);
        Live().clear();
    }
}

// Three passes run at 0, 1 and 2 s. With room for two events the row fills at 0 and 1 s, which
// shows that no interval applies between creations while nothing has ended; the third pass finds
// it full.
TEST_F(EventHelperTest, GlobalRowLimitsAndBuilds) {
    struct Case {
        const char* what;
        int eventNum;
        int progressionLevel;
        bool release;
        size_t live;   // after three passes a second apart
        int interval;  // of the events made
    };
    const Case cases[] = {
        {"eventNum 2 allows two live events", 2, 2, true, 2, 300},
        {"a debug build waits 30 s", 1, 2, false, 1, 30},
        {"progression level 1 never creates", 3, 1, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the list directly bypasses RemoveEvent, so nothing is published and no wait
        // begins.
        Live().clear();
        Engine::PlayerPrefs::DeleteKey("OverAllEventCheckLastTime1");
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, c.progressionLevel);
        if (c.release) {
            ReleaseBuild();
        } else {
            // The case before ran as a release build, so the bridge and the platform state are
            // dropped to get the debug interval of 30 s.
            Brenlow::NativeBridge::NativeBridgeManager::ReleaseBridge();
            Engine::Platform::Reset();
        }
        config().EventRandom_Configs = {Row(1)};
        config().EventRandom_Configs[0].eventNum = c.eventNum;
        for (int i = 0; i < 3; ++i) {
            EventHelper::CheckCreateOverAllEvent();
            AdvanceSeconds(1);
        }
        EXPECT_EQ(Live().size(), c.live);
        for (const EventDetailInfo& e : Live()) EXPECT_EQ(e.interval, c.interval);
    }
}

TEST_F(EventHelperTest, GlobalConditions) {
    // Ten pieces make a load, and each storage is rounded up by itself: 25 and 4 pieces give 3 + 1
    // = 4 loads, whereas rounding their sum of 29 would give 3. The threshold is inclusive, so 4
    // passes and 10 fails.
    config().PropIDtoNumDic[PropsHelper::PROPID_WOOD_PLANK] = 10;
    config().PropIDtoNumDic[PropsHelper::PROPID_WOOD_STRIP] = 10;
    Storage("s2010").props[0].num = 25;                   // ceil(2.5) = 3 loads
    Storage("s2011").props[0].num = 4;                    // ceil(0.4) = 1 load
    EXPECT_FALSE(EventHelper::EventCanShow(610002, 10));  // bossbuyall: 4 loads
    EXPECT_TRUE(EventHelper::EventCanShow(610002, 4));

    int growing = 0;
    // Marks the first three trees met across the forests. The check against 4 below relies on no
    // other tree of the layout being in the Growing state.
    for (auto& f : *save().ForestInfo_Save())
        for (Tree& t : f.second.trees)
            if (growing < 3) t.state = UITreeState::Growing, ++growing;
    EXPECT_TRUE(EventHelper::EventCanShow(610003, 3));  // instantgrow: 3 growing trees
    EXPECT_FALSE(EventHelper::EventCanShow(610003, 4));
    EXPECT_TRUE(EventHelper::EventCanShow(610001, 1000));  // richsponsor: always
}

// The reward counts single pieces, not the rounded loads of the show condition: (25 planks + 4
// strips, each at its own price) times 3.
TEST_F(EventHelperTest, BuyerPaysForTheWholeProductStockAtItsFactor) {
    Storage("s2010").props[0].num = 25;
    Storage("s2011").props[0].num = 4;
    const BigNum plank = save().GetCuttingPropPrice(PropsHelper::PROPID_WOOD_PLANK);
    const BigNum strip = save().GetCuttingPropPrice(PropsHelper::PROPID_WOOD_STRIP);
    // With prices of zero the equalities below would hold for any piece count or factor.
    ASSERT_GT(plank, BigNum(0, 0));
    const BigNum all = EventHelper::GetEventReward(610002);  // factor 3
    EXPECT_EQ(all, (plank * 25 + strip * 4) * 3);

    Storage("s2011").props[0].id = PropsHelper::PROPID_LOG;  // other goods are not bought
    EXPECT_EQ(EventHelper::GetEventReward(610002), plank * 25 * 3);

    // The sponsor's reward ignores the stock and is five minutes of current revenue.
    EXPECT_EQ(EventHelper::GetEventReward(610001), PropsHelper::GetRevenuePerMinute() * 5);
    EXPECT_EQ(EventHelper::GetEventReward(610004), BigNum(0, 0));  // bubbles pay nothing
}

// ---- Bubble rows ----

TEST_F(EventHelperTest, BubbleRowCreatesOnePerIntervalUpToItsMaximumOnDistinctTargets) {
    // For a bubble row the first trigger value is the interval in seconds and the second the
    // number of bubbles that may live at once.
    Row(2).triggerValue = {"20", "3"};
    config().EventRandom_Configs = {Row(2)};
    const int64_t t0 = Now();
    // Takes a time counted from t0 and moves the clock by the difference from the present, so the
    // calls below read as one timeline. Advance works in milliseconds, hence the factor 1000.
    auto passAt = [&](int64_t t) {
        Engine::WallClock::Advance((t0 + t - Now()) * 1000);
        EventHelper::CheckCreateOverAllEvent();
        return Live().size();
    };
    EXPECT_EQ(passAt(0), 1u);
    EXPECT_EQ(passAt(19), 1u);
    EXPECT_EQ(passAt(20), 2u);
    EXPECT_EQ(passAt(40), 3u);
    EXPECT_EQ(passAt(60), 3u);  // full: the check time stays at 60

    std::set<std::string> targets;
    for (const EventDetailInfo& e : Live()) {
        EXPECT_EQ(e.state, UIEventState::Enter);
        EXPECT_EQ(e.endTime, e.duration);  // seconds left, not a time
        EXPECT_EQ(e.interval, 20);
        // The area is part of the key because a machine's bubble has an empty subID and is told
        // apart by its area alone.
        EXPECT_TRUE(targets.insert(e.areaID + "/" + e.subID).second) << "shared target " << e.subID;
        // The link goes both ways: the event names its target, and the target carries the event's
        // id. The pointer stays null if the subID belongs to neither a worker nor a porter, so a
        // bubble on a machine would stop the test here.
        const std::string* marked = nullptr;
        if (Worker* w = WorkerByText(e.subID)) marked = &w->eventID;
        for (auto& r : *save().PorterInfo_Save())
            for (Stevedore& s : r.second.stevedores)
                if (std::to_string(s.ID) == e.subID) marked = &s.eventID;
        ASSERT_NE(marked, nullptr) << e.subID;
        EXPECT_EQ(*marked, e.id);
    }

    EventHelper::RemoveEvent(Live().front().id, UIEventState::Complete);
    EXPECT_EQ(passAt(61), 3u);  // the check time (60) had passed: a free place fills at once
    EventHelper::RemoveEvent(Live().front().id, UIEventState::Complete);
    EXPECT_EQ(passAt(70), 2u);  // ...but the creation at 61 moved it to 81
    EXPECT_EQ(passAt(81), 3u);
}

TEST_F(EventHelperTest, MachineOperatorGetsOneBubblePerArea) {
    SetMachineLevel(Peeler(StandardLayout::Peeling1), 1);
    // An interval of 0 keeps the check time from blocking the second pass, and the maximum of 3
    // leaves room. What stops a second bubble is then the lack of a free machine.
    OnlyRow(2, {Draw(610006)}, {"0", "3"});  // stuck on a peeling machine
    EventHelper::CheckCreateOverAllEvent();
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(Live().front().areaID, StandardLayout::Peeling1);
    EXPECT_EQ(Live().front().subID, "");
    EXPECT_EQ(Peeler(StandardLayout::Peeling1).mOperator->eventID, Live().front().id);

    LogCapture log;
    EventHelper::CheckCreateOverAllEvent();  // the only machine has its bubble
    EXPECT_EQ(Live().size(), 1u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "no bubble has a free target"));
}

TEST_F(EventHelperTest, BubbleRowWaitsForTheTutorialAtLevelOne) {
    Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, 1);
    config().EventRandom_Configs = {Row(2)};
    EventHelper::CheckCreateOverAllEvent();
    EXPECT_TRUE(Live().empty());
    Engine::PlayerPrefs::SetString("TutorialSaveKey" + ToString(TutorialStep::Tul_18), "1");
    // The pass that was refused did not use up the row's interval, since this one creates without
    // the clock having moved.
    EventHelper::CheckCreateOverAllEvent();
    EXPECT_EQ(Live().size(), 1u);
}

TEST_F(EventHelperTest, PausingBubbleSparesManagedAreas) {
    EXPECT_TRUE(EventHelper::EventCanShow(610004, 0));  // rest, pauses, lumberjacks
    ManagerDetailInfo m;
    m.ID = 510001;
    m.Level = 1;
    // Managing the harvest area is enough to rule out 610004, which pauses lumberjacks. 610010 has
    // its targets in the same area but leaves them working, so the manager does not matter to it.
    m.TarArea = StandardLayout::Harvest;
    save().ManagerInfo_Save()->push_back(m);
    EXPECT_FALSE(EventHelper::EventCanShow(610004, 0));
    EXPECT_TRUE(EventHelper::EventCanShow(610010, 0));  // thirsty does not pause
}

// ---- Countdown ----

TEST_F(EventHelperTest, BubbleEndsUnCompleteInTheCallThatReachesZero) {
    EventDetailInfo& e =
        AddEvent(610004, 2, UIEventType::rest, UIEventState::Start, 5, 30, StandardLayout::Harvest, "101000");
    const std::string id = e.id;
    // A bubble holds seconds left and each call takes off one, without the clock moving: four
    // calls bring 5 down to 1.
    for (int i = 1; i <= 4; ++i) EventHelper::MinusEventTime(1);
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(Live().front().endTime, 1);
    // Finding the id in the file now gives meaning to its absence later: the removal was written
    // out, not merely done in memory.
    EXPECT_NE(EventsFile().find(id), std::string::npos);

    Heard<AnimStartEvent> heard;
    Heard<RedDotEvent> dots;
    EventHelper::MinusEventTime(1);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(EventsFile().find(id), std::string::npos);
    auto ended = Published<SpecialEventAnimContext>(heard);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].state, UIEventState::UnComplete);
    EXPECT_EQ(ended[0].subID, "101000");
    EXPECT_EQ(ended[0].areaID, StandardLayout::Harvest);
    // Removing the bubble also publishes a red dot with show off, so its marker goes away with it.
    ASSERT_EQ(dots.all.size(), 1u);
    EXPECT_EQ(dots.all[0].type, RedDotType::Bubble);
    EXPECT_FALSE(dots.all[0].show);
}

TEST_F(EventHelperTest, CountdownSkipsWaitingAndEndlessEvents) {
    AddEvent(610004, 2, UIEventType::rest, UIEventState::Enter, 5, 30, StandardLayout::Harvest, "101000");
    AddEvent(610015, 2, UIEventType::stuck, UIEventState::Start, -1, -1);
    // Ten calls would finish the 5 s bubble twice over if it counted while in Enter. A much longer
    // run would be another matter, since a waiting bubble starts by itself after
    // EventHelper::BubbleStartWait calls.
    for (int i = 0; i < 10; ++i) EventHelper::MinusEventTime(1);
    ASSERT_EQ(Live().size(), 2u);
    EXPECT_EQ(Live()[0].endTime, 5);
    EXPECT_EQ(Live()[1].endTime, -1);
}

TEST_F(EventHelperTest, ThirstyEffectEndsCompleteWithTheSpeedBackToOneAndTheNextEventStillCounts) {
    AddEvent(610010, 2, UIEventType::thirsty, UIEventState::Effect, 1, 30, StandardLayout::Harvest, "101000");
    // Stands directly behind the event that ends, so it shows that erasing an element during the
    // countdown does not skip its neighbour: it must go from 10 to 9 in the same call.
    AddEvent(610008, 2, UIEventType::whistle, UIEventState::Start, 10, 20, StandardLayout::Porters[1],
             "302000");
    Heard<AnimStartEvent> heard;
    EventHelper::MinusEventTime(1);
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(Live().front().endTime, 9);
    auto ended = Published<SpecialEventAnimContext>(heard);
    ASSERT_EQ(ended.size(), 1u);
    // Running out in Effect counts as Complete, while running out in Start is UnComplete.
    EXPECT_EQ(ended[0].state, UIEventState::Complete);
    auto speed = Published<SpeedUpAnimContext>(heard);
    ASSERT_EQ(speed.size(), 1u);
    EXPECT_EQ(speed[0].state, SpeedUpState::End);
    EXPECT_FLOAT_EQ(speed[0].ratio, 1.0f);
    EXPECT_EQ(speed[0].areaID, StandardLayout::Harvest);
    EXPECT_EQ(speed[0].subID, "101000");
}

TEST_F(EventHelperTest, GlobalEventEndsWhenItsTimeComes) {
    // The end lies 3 s ahead on the clock. The first two calls come at 0 and 2 s and the third at
    // 3 s, so what ends the event is the time and not the number of calls.
    AddEvent(610001, 1, UIEventType::richsponsor, UIEventState::Start, Now() + 3, 120,
             StandardLayout::Reception);
    EventHelper::MinusEventTime(1);
    AdvanceSeconds(2);
    EventHelper::MinusEventTime(1);
    EXPECT_EQ(Live().size(), 1u);
    AdvanceSeconds(1);
    EventHelper::MinusEventTime(1);
    EXPECT_TRUE(Live().empty());
}

// ---- Display after a load, tutorial bubble ----

TEST_F(EventHelperTest, CheckEventShowRestoresWhatWasShown) {
    AddEvent(610001, 1, UIEventType::richsponsor, UIEventState::Enter, Now() + 100, 120,
             StandardLayout::Reception);
    AddEvent(610004, 2, UIEventType::rest, UIEventState::Enter, 30, 30, StandardLayout::Harvest, "101000");
    AddEvent(610008, 2, UIEventType::whistle, UIEventState::Start, 30, 20, StandardLayout::Porters[1],
             "302000");
    AddEvent(610010, 2, UIEventType::thirsty, UIEventState::Effect, 30, 30, StandardLayout::Harvest,
             "101001");
    // Emptied so that the three entries expected at the end can come from CheckEventShow alone.
    EventHelper::bubbleSubIDList.clear();
    Heard<AnimStartEvent> heard;
    EventHelper::CheckEventShow();
    auto shown = Published<SpecialEventAnimContext>(heard);
    ASSERT_EQ(shown.size(), 2u);  // the waiting bubble publishes nothing
    EXPECT_EQ(shown[0].eventType, UIEventType::richsponsor);
    EXPECT_EQ(shown[0].state, UIEventState::Enter);
    EXPECT_EQ(shown[0].areaID, StandardLayout::Reception);
    EXPECT_EQ(shown[1].eventType, UIEventType::whistle);
    EXPECT_EQ(shown[1].subID, "302000");
    // An event in its Effect stage is restored as a speed-up at ratio 3 and not as an event
    // context, which is why four live events give two contexts and one speed-up.
    auto speed = Published<SpeedUpAnimContext>(heard);
    ASSERT_EQ(speed.size(), 1u);
    EXPECT_EQ(speed[0].state, SpeedUpState::Start);
    EXPECT_FLOAT_EQ(speed[0].ratio, 3.0f);
    EXPECT_EQ(speed[0].subID, "101001");
    // One entry for each of the three bubbles, the waiting one included; the global event is not
    // counted.
    EXPECT_EQ(EventHelper::bubbleSubIDList.size(), 3u);
}

TEST_F(EventHelperTest, TutorialBubbleWaitsForItsTap) {
    // The tutorial bubble is placed on a peeling machine, so one has to be built and staffed
    // first.
    SetMachineLevel(Peeler(StandardLayout::Peeling2), 1);
    AddEvent(610001, 1, UIEventType::richsponsor, UIEventState::Enter, Now(), 120);
    EventHelper::CreateTulBubbleEvent();
    EXPECT_EQ(Live().size(), 1u);  // only while no event lives
    Live().clear();

    const int64_t now = Now();
    EventHelper::CreateTulBubbleEvent();
    ASSERT_EQ(Live().size(), 1u);
    EventDetailInfo& e = Live().front();
    EXPECT_EQ(e.id, std::to_string(now) + "0");
    EXPECT_EQ(e.eventID, 610015);
    EXPECT_EQ(e.randomID, 2);
    EXPECT_EQ(e.endTime, -1);
    EXPECT_EQ(e.duration, -1);
    // The interval is the one of row 2, which the bubble names as its randomID, although it was
    // not drawn from that row by a creation pass.
    EXPECT_EQ(e.interval, 45);
    EXPECT_EQ(e.areaID, StandardLayout::Peeling2);
    EXPECT_EQ(Peeler(StandardLayout::Peeling2).mOperator->eventID, e.id);
    // Set by hand to show that starting is not enough to make the bubble run out: a time of -1 is
    // never counted down, so it stays until something removes it.
    e.state = UIEventState::Start;
    for (int i = 0; i < 10; ++i) EventHelper::MinusEventTime(1);
    EXPECT_EQ(Live().size(), 1u);
}

// ---- Mended faults ----

// A key is the creation second and the live list's length; after a removal in the same second the length
// comes round again, and the new event takes the next free number instead of a live event's key.
TEST_F(EventHelperTest, ANewEventNeverTakesTheKeyOfALiveOne) {
    ReleaseBuild();
    config().EventRandom_Configs = {Row(1)};
    const std::string second = std::to_string(Now());
    // Made earlier in this second as the second of two events; the first has ended since.
    AddEvent(610004, 2, UIEventType::rest, UIEventState::Start, 30, 30, StandardLayout::Harvest, "101000")
        .id = second + "1";
    // The list holds one event, so its length proposes second + "1", which is in use; the number
    // goes up by one to second + "2". The clock must not move between reading the second and this
    // call.
    EventHelper::CheckCreateOverAllEvent();
    ASSERT_EQ(Live().size(), 2u);
    EXPECT_EQ(Live().front().id, second + "1");
    EXPECT_EQ(Live().back().id, second + "2");
    // Looking up by key has to reach the right event, since starting and removing go by id. With a
    // shared key the first match would hide the other.
    ASSERT_NE(EventHelper::FindEvent(second + "2"), nullptr);
    EXPECT_EQ(EventHelper::FindEvent(second + "2")->type, UIEventType::richsponsor);
    EXPECT_EQ(EventHelper::FindEvent(second + "1")->type, UIEventType::rest);
}

// Every removal of a bubble lets its target go, whatever its kind and however it ends.
TEST_F(EventHelperTest, RemovalReleasesTheTarget) {
    // The last case dereferences this cutter's operator, which a built machine has.
    SetMachineLevel(Cutter(StandardLayout::CuttingStrip1), 1);
    struct Case {
        const char* what;
        int eventID;
        UIEventType type;
        const char* area;
        const char* sub;
        std::function<void(const std::string& id)> end;
    };
    // The bubbles below are added with 1 s left, so one call is enough to end them.
    auto timesOut = [](const std::string&) { EventHelper::MinusEventTime(1); };
    auto tapped = [](const std::string& id) { EventHelper::RemoveEvent(id, UIEventState::Complete); };
    const Case cases[] = {
        {"thirsty start stage times out", 610010, UIEventType::thirsty, StandardLayout::Harvest, "101000",
         timesOut},
        {"resting lumberjack times out", 610004, UIEventType::rest, StandardLayout::Harvest, "101001",
         timesOut},
        {"sleeping planter tapped", 610005, UIEventType::sleep, StandardLayout::Planter, "201000", tapped},
        {"daydreaming porter times out", 610009, UIEventType::daydream, StandardLayout::Porters[1], "302001",
         timesOut},
        {"stuck machine tapped", 610007, UIEventType::stuck, StandardLayout::CuttingStrip1, "", tapped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventDetailInfo& e = AddEvent(c.eventID, 2, c.type, UIEventState::Start, 1, 30, c.area, c.sub);
        // Copied, because the removal destroys the event that e refers to.
        const std::string id = e.id;
        // The worker rests while its bubble shows.
        std::function<std::pair<std::string, int>()> target;
        // The three kinds of actor have unrelated types, so each branch wraps its own in a
        // function giving the mark and the state as a number. The actor is captured by pointer or
        // reference, so calling it again after the end shows the new values.
        if (Worker* w = WorkerByText(c.sub)) {
            w->state = UIWorkState::Relax;
            target = [w] { return std::pair{w->eventID.str(), static_cast<int>(w->state)}; };
        } else if (std::string(c.sub).empty()) {
            Operator& op = *Cutter(c.area).mOperator;
            op.state = UIOperatorState::Relax;
            target = [&op] { return std::pair{op.eventID.str(), static_cast<int>(op.state)}; };
        } else {
            Stevedore& s = Route(1).stevedores[1];
            s.state = UIStevedoreState::Relax;
            target = [&s] { return std::pair{s.eventID.str(), static_cast<int>(s.state)}; };
        }
        EXPECT_EQ(target().first, id);
        c.end(id);
        EXPECT_TRUE(Live().empty());
        EXPECT_EQ(target().first, "");
        // Comparing with 0 relies on Free having the value zero in all three state enums.
        EXPECT_EQ(target().second, 0);  // Free
    }
}

TEST_F(EventHelperTest, ReleaseLeavesATargetThatCarriesAnotherEvent) {
    EventDetailInfo& e =
        AddEvent(610004, 2, UIEventType::rest, UIEventState::Start, 1, 30, StandardLayout::Harvest, "101000");
    Worker& w = Hut().workers[0];
    // The mark now differs from e's id. Releasing compares the two, so a late release of an old
    // event cannot free a worker that a newer one holds.
    w.eventID = "other";
    w.state = UIWorkState::Relax;
    EventHelper::ReleaseWorker(e);
    EXPECT_EQ(w.eventID, "other");
    EXPECT_EQ(w.state, UIWorkState::Relax);
}

TEST_F(EventHelperTest, NothingToDrawCreatesNothing) {
    struct Case {
        const char* what;
        int row;
        std::vector<EventDetail> infos;
        std::vector<std::string> triggerValue;
        const char* error;
    };
    const Case cases[] = {
        {"global row whose events all fail their conditions",
         1,
         {Draw(610002, 5, "20"), Draw(610003, 5, "10")},
         {"300"},
         "no event meets its condition"},
        {"bubble row whose machines are not built",
         2,
         {Draw(610006), Draw(610007)},
         {"20", "3"},
         "no bubble has a free target"},
        {"bubble row of weight 0 only", 2, {Draw(610004, 0)}, {"20", "3"}, "no bubble has a free target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the check time left by the previous case, which would keep the row from trying
        // at all. The progression level is wiped too and has to be set back to 2, as level 1 would
        // refuse the global row before any draw.
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, 2);
        // The failing reasons differ: unmet thresholds of 20 loads and 10 growing trees, machines
        // that do not exist, and a weight of 0 that can never be drawn. In each case an error is
        // logged and nothing is created.
        OnlyRow(c.row, c.infos, c.triggerValue);
        LogCapture log;
        EventHelper::CheckCreateOverAllEvent();
        EXPECT_TRUE(Live().empty());
        EXPECT_TRUE(log.Has(Engine::LogType::Error, c.error));
    }
    // A bubble row has moved its check time on already.
    EXPECT_FALSE(EventHelper::CanCreateOverAllEvent(2));
}

TEST_F(EventHelperTest, TargetSearchWithoutCandidatesChoosesNothing) {
    LogCapture log;
    // Filled beforehand to tell an output that was cleared from one that was left alone.
    std::string area = "stale";
    EXPECT_EQ(EventHelper::GetBubbleEventTarID(*config().GetEventConfig(610006), area), "");
    EXPECT_EQ(area, "");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "事件 bubble 数量判断错误 区域：4 事件:stuck "));
    EventHelper::CreateTulBubbleEvent();  // its target would be a peeling machine: none is built
    EXPECT_TRUE(Live().empty());
}

// A bubble waits for its bearer's next check, but a bearer held where none comes (an operator waiting for
// room at a full pile, a porter waiting at one) never reaches it: the bubble starts after its wait anyway,
// shown and counted down from there, and ends releasing its bearer; a managed area still drops a pausing one.
TEST_F(EventHelperTest, ABubbleWhoseBearerStartsNoNewWorkStartsAfterItsWait) {
    SetMachineLevel(Peeler(StandardLayout::Peeling2), 1);
    const struct {
        const char* what;
        int eventID;
        UIEventType type;
        const char* area;
        const char* sub;
        bool managed;
    } cases[] = {
        {"a stuck operator at a full output pile", 610006, UIEventType::stuck, StandardLayout::Peeling2, "",
         false},
        {"a daydreaming porter waiting at a full pile", 610009, UIEventType::daydream,
         StandardLayout::Porters[1], "302001", false},
        {"a resting lumberjack of a managed hut", 610004, UIEventType::rest, StandardLayout::Harvest,
         "101000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both actors are put in a waiting state for all cases, so neither comes to the check that
        // would normally start its bubble.
        Peeler(StandardLayout::Peeling2).mOperator->state = UIOperatorState::WaitPutInStorage;
        Route(1).stevedores[1].state = UIStevedoreState::WaitForMoveToRes;
        // The managed case adds a manager, so the list is emptied to keep one from carrying over.
        save().ManagerInfo_Save()->clear();
        if (c.managed) {
            ManagerDetailInfo m;
            m.ID = 510001;
            m.Level = 1;
            m.TarArea = c.area;
            save().ManagerInfo_Save()->push_back(m);
        }
        const int duration = config().GetEventConfig(c.eventID)->duration;
        const std::string id =
            AddEvent(c.eventID, 2, c.type, UIEventState::Enter, duration, duration, c.area, c.sub).id;
        Heard<AnimStartEvent> heard;
        // Makes one call fewer than the wait. Until then the bubble stays in Enter, unpublished.
        for (int i = 1; i < EventHelper::BubbleStartWait; ++i) EventHelper::MinusEventTime(1);
        ASSERT_EQ(Live().size(), 1u);
        EXPECT_EQ(Live().front().state, UIEventState::Enter) << "its bearer may still come to its check";
        EXPECT_TRUE(Published<SpecialEventAnimContext>(heard).empty());

        // This call completes the wait. It either starts the bubble or, where a manager runs the
        // area and the bubble would pause its bearer, removes it and frees the bearer.
        EventHelper::MinusEventTime(1);
        if (c.managed) {
            EXPECT_TRUE(Live().empty()) << "a managed area never pauses";
            EXPECT_EQ(Hut().workers[0].eventID, "");
            continue;
        }
        ASSERT_EQ(Live().size(), 1u);
        EXPECT_EQ(Live().front().state, UIEventState::Start);
        // The starting call takes nothing off. With a duration of 30, for example, the 29 calls
        // below leave 1 and the one after them ends the bubble.
        EXPECT_EQ(Live().front().endTime, duration) << "counted from its start";
        auto shown = Published<SpecialEventAnimContext>(heard);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].state, UIEventState::Start);
        EXPECT_EQ(shown[0].id, id);
        EXPECT_EQ(shown[0].areaID, c.area);
        EXPECT_EQ(shown[0].subID, c.sub);

        for (int i = 1; i < duration; ++i) EventHelper::MinusEventTime(1);
        ASSERT_EQ(Live().size(), 1u);
        EventHelper::MinusEventTime(1);
        EXPECT_TRUE(Live().empty()) << "no event outlives its duration";
        EXPECT_EQ(Published<SpecialEventAnimContext>(heard).back().state, UIEventState::UnComplete);
        // Both actors are checked in both remaining cases: one was the bearer and must be
        // released, the other must not have been marked.
        EXPECT_EQ(Peeler(StandardLayout::Peeling2).mOperator->eventID, "");
        EXPECT_EQ(Route(1).stevedores[1].eventID, "");
    }
}

// One run under a clock ten years ahead stores the rows' next checks and a live event's end in that future.
// Back on the right clock, a stored time further ahead than its row's interval (or an end further than its
// event's duration) is due now; one within it is kept, as on a clock that never moved.
TEST_F(EventHelperTest, AClockAheadForOneRunHoldsNoRowPastItsInterval) {
    ReleaseBuild();  // the rows' own intervals: 300 s and 45 s
    constexpr int64_t Day = 86400;
    const struct {
        const char* what;
        int64_t ahead;
        bool atOnce;  // the next pass on the right clock creates
    } cases[] = {
        {"the right clock: the whole interval", 0, false},
        {"a day ahead", Day, true},
        {"ten years ahead", 3653 * Day, true},
    };
    // Both rows are copied before the table is narrowed to one of them. shipped_ is empty in this
    // test, so Row() could not find the dropped row again.
    const EventRandomConfig visitors = Row(1), bubbles = Row(2);
    for (int rowID : {1, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (rowID == 1 ? ", visitors' row" : ", bubbles' row"));
            Engine::PlayerPrefs::DeleteKey("OverAllEventCheckLastTime" + std::to_string(rowID));
            config().EventRandom_Configs = {rowID == 1 ? visitors : bubbles};
            AdvanceSeconds(c.ahead);
            EventHelper::CheckCreateOverAllEvent();
            ASSERT_EQ(Live().size(), 1u);
            // The visitor is seen off under that clock, which sets the row's next check.
            EventHelper::RemoveEvent(Live().front().id, UIEventState::Cancel);
            ASSERT_TRUE(Live().empty());
            AdvanceSeconds(-c.ahead);

            const int interval = rowID == 1 ? 300 : 45;
            // A day ahead, the visitors' row holds now + 86400 + 300, which is more than 300 s
            // away and therefore due. Without a shift it holds now + 300, exactly the interval,
            // and is kept.
            EventHelper::CheckCreateOverAllEvent();
            EXPECT_EQ(Live().size(), c.atOnce ? 1u : 0u);
            if (!c.atOnce) {
                AdvanceSeconds(interval - 1);
                EventHelper::CheckCreateOverAllEvent();
                EXPECT_TRUE(Live().empty());
                AdvanceSeconds(1);
                EventHelper::CheckCreateOverAllEvent();
                EXPECT_EQ(Live().size(), 1u) << "the next event comes within its interval";
            }
            // Clearing the list does not free the bearers, so they are released while the events
            // still exist. The area list is refreshed last, from the emptied list; otherwise the
            // next case would find targets still taken.
            for (EventDetailInfo& e : Live()) EventHelper::ReleaseWorker(e);
            Live().clear();
            EventHelper::RefreshBubbleAreaList();
        }
    }

    // A visitor started under that clock would stay for ten years; one within its duration stays.
    config().EventRandom_Configs = {visitors};
    // Its end is 3653 days and 120 s away (ten years of 365 days and three leap days), far beyond
    // its 120 s duration, so one call ends it. The second visitor ends exactly one duration from
    // now, which is still within the limit.
    AddEvent(610001, 1, UIEventType::richsponsor, UIEventState::Start, Now() + 3653 * Day + 120, 120,
             StandardLayout::Reception);
    AddEvent(610002, 1, UIEventType::bossbuyall, UIEventState::Start, Now() + 120, 120,
             StandardLayout::Reception);
    Heard<AnimStartEvent> heard;
    EventHelper::MinusEventTime(1);
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(Live().front().type, UIEventType::bossbuyall);
    ASSERT_FALSE(Published<SpecialEventAnimContext>(heard).empty());
    EXPECT_EQ(Published<SpecialEventAnimContext>(heard).back().state, UIEventState::UnComplete);
    // The visitor that was kept still ends at its own time, so the limit did not alter its stored
    // end.
    AdvanceSeconds(120);
    EventHelper::MinusEventTime(1);
    EXPECT_TRUE(Live().empty());
}

// The events file set aside at load (or a record lost from it): the workers, porters and operators it
// had marked are freed instead of resting for good, and the freeing reaches their files.
class EventsAtLoadTest : public TestSupport::SimTest {};

TEST_F(EventsAtLoadTest, ActorsOfEventsThatNoLongerExistAreFreed) {
    LoadLayout(StandardLayout::Build());
    // These references belong to the first load; the second load rebuilds the data, so the actors
    // are fetched again before they are checked.
    Worker& worker = save().GetHarvestAreaInfo(StandardLayout::Harvest)->workers[0];
    Stevedore& porter = save().PorterInfo_Save()->front().second.stevedores[0];
    std::optional<Operator>& op = save().PeelingInfo_Save()->front().second.mOperator;
    ASSERT_TRUE(op.has_value());
    worker.eventID = "e1";
    worker.state = UIWorkState::Relax;
    porter.eventID = "e2";
    porter.state = UIStevedoreState::Relax;
    op->eventID = "e3";
    op->state = UIOperatorState::Relax;
    // The marks have to be on disk, because the second load reads the actors back from these
    // files.
    for (SaveInfoType kind : {SaveInfoType::Harveset, SaveInfoType::Porter, SaveInfoType::Peeling})
        save().WriteSaveInfo(kind);
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(SaveInfoManager::GetSavePath(SaveInfoType::SpecialEvent),
                                                 "[{\"id\":"));  // unreadable: set aside, no events

    LogCapture log;
    // The capture is opened before this load, since the warnings come while the marks are matched
    // against the empty event list.
    LoadLayout(StandardLayout::Build());
    for (const char* line :
         {"Event e1 of workerHostel_01 101000 no longer exists",
          "Event e2 of porterArea_01 301000 no longer exists", "Event e3 of woodPeel_01 operator"})
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, line)) << line;
    const Worker& w = save().GetHarvestAreaInfo(StandardLayout::Harvest)->workers[0];
    EXPECT_EQ(w.eventID, "");
    EXPECT_EQ(w.state, UIWorkState::Free);
    EXPECT_EQ(save().PorterInfo_Save()->front().second.stevedores[0].state, UIStevedoreState::Free);
    EXPECT_EQ(save().PeelingInfo_Save()->front().second.mOperator->state, UIOperatorState::Free);
    // A third load tells memory from disk: had the freeing stayed in memory, the files would still
    // name e1 to e3 and the warnings would come again.
    LogCapture again;
    LoadLayout(StandardLayout::Build());
    EXPECT_FALSE(again.Has(Engine::LogType::Warning, "no longer exists")) << "the freeing was not saved";
}

}  // namespace
}  // namespace EventsTests
