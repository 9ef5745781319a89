/*
 * Plays mood bubbles through the running game: an event is stored as if the rules had created it,
 * the map shows it over its bearer, and a tap or the end of its time removes it. Boot loads the
 * level and keeps the game's own bubbles away, Bearers picks figures from the live maps, and Put
 * stores one event and returns its id. From then on the tests run frames and look the event up by
 * that id, because it can vanish between frames. The two scenarios cover a bearer that is on the
 * map and one that is not.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/math/Rect.h"
#include "events/AnimEndEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/window/WindowID.h"
#include "save/EventDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/AnimationCost.h"
#include "scene/BaseMachine.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/WaypointWalker.h"
#include "scene/Worker.h"
#include "scene/service/BubbleControl.h"
#include "sim/EventHelper.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/SimTest.h"

// Mood bubbles on the real map: every kind over every kind of bearer the rules may pick, drawn where the
// bearer is and answered by a tap there; and one whose bearer the map cannot show, which still runs out.

using namespace Brenlow::Game;
using Brenlow::UI::AreaType;
using Brenlow::UI::EventDetailInfo;
using Brenlow::UI::EventHelper;
using Brenlow::UI::SaveInfoManager;
using TestSupport::GamePlayer;

namespace {

struct Kind {
    UIEventType type;
    int row;  // an "Event" row of that kind
};
// Rows with one entry end at the answer; the thirsty row offers its drink in a window.
const Kind Kinds[] = {
    {UIEventType::rest, 610004},    {UIEventType::sleep, 610005},    {UIEventType::stuck, 610006},
    {UIEventType::whistle, 610008}, {UIEventType::daydream, 610009}, {UIEventType::thirsty, 610010},
};

// The area and sub id together name the bearer in the saved event. The figure is a plain pointer
// to an object the map holds; it is not owned here.
struct Bearer {
    std::string what;
    std::string slug;  // for the picture's name
    std::string area;
    std::string sub;  // empty for a machine
    BaseVarRes* figure = nullptr;
};

class BubbleBearersScenario : public TestSupport::GameRun {
protected:
    // The second level, whose own bubble row stays quiet while the test puts its bubbles in.
    void Boot() {
        // A fatal failure leaves only the function it occurs in, so Boot returns here if the start
        // fails, and the tests wrap their call to Boot in the same macro.
        ASSERT_NO_FATAL_FAILURE(Start(2));
        for (Brenlow::UI::EventRandomConfig& row : Brenlow::UI::ConfigManager::I()->EventRandom_Configs)
            if (row.triggerType == "bubbleall") row.triggerValue[0] = "100000";
        // Puts the time of the last bubble check 100000 s into the future, so that a check which
        // measures the time since then does not come due during the test.
        Engine::PlayerPrefs::SetString(
            std::string(EventHelper::OverAllEventCheckLastTime) + std::to_string(EventHelper::BubbleRandomID),
            std::to_string(Engine::WallClock::UtcNowSeconds() + 100000));
        // Events already in the save are dropped, and the list of bubble areas is rebuilt
        // afterwards so that it matches the empty set.
        Live().clear();
        EventHelper::RefreshBubbleAreaList();
    }
    static Brenlow::UI::EventDetailInfoSet& Live() { return *SaveInfoManager::I()->EventDetailInfo_Save(); }
    static GamePresenter& Presenter() { return *GameControl::instance->GetGamePresenter(); }
    static AreaType KindOf(const std::string& area) {
        const auto* entry = SaveInfoManager::I()->AreaInfo_Save()->TryGet(area);
        // An id missing from the save gives Invaild instead of a null access, so it simply counts
        // as one more kind.
        return entry ? entry->type : AreaType::Invaild;
    }
    // A crew member of each kind of hut, the peeling machine and a porter of each kind the map has.
    std::vector<Bearer> Bearers() {
        std::vector<Bearer> found;
        std::map<AreaType, bool> crew;
        for (const auto& [key, worker] : Presenter().GetWorkerMap()) {
            const AreaType kind = KindOf(worker->areaId);
            // Inactive workers are passed over without marking their kind as found, so a later
            // active one of the same kind can still be taken. Looking up a kind for the first time
            // inserts false.
            if (!worker->gameObject()->activeInHierarchy() || crew[kind]) continue;
            crew[kind] = true;
            // There are just two labels: Harvest is a lumberjack and any other kind is a planter,
            // so the slug need not be unique when there are more kinds.
            const bool lumberjack = kind == AreaType::Harvest;
            found.push_back({lumberjack ? "a lumberjack" : "a planter", lumberjack ? "lumberjack" : "planter",
                             worker->areaId, key, worker});
        }
        for (const auto& [id, machine] : *SaveInfoManager::I()->PeelingInfo_Save())
            if (machine.level >= 1) {
                // The first machine of level 1 or more is enough. Its sub id stays empty, because
                // a machine is found by its area alone.
                found.push_back({"the peeling machine", "peeler", id, "", Presenter().GetMapObject(id)});
                break;
            }
        std::map<std::string, bool> porters;
        for (const auto& [key, porter] : Presenter().GetPorterMap()) {
            auto* walker = dynamic_cast<WaypointWalker*>(porter);
            // Porters are told apart by their runtime class, one of each. Those that are not
            // WaypointWalkers are skipped, since the area id is read through that type.
            const std::string type = typeid(*porter).name();
            if (!walker || !porter->gameObject()->activeInHierarchy() || porters[type]) continue;
            porters[type] = true;
            // The new type is already in the map at this point, so the count starts at 1 and the
            // slugs run porter1, porter2 and so on.
            found.push_back({"a porter (" + type + ")", "porter" + std::to_string(porters.size()),
                             walker->areaId, key, porter});
        }
        return found;
    }
    // The bubble as the creation pass stores it: waiting for its bearer, the bearer marked.
    std::string Put(const Kind& kind, const std::string& area, const std::string& sub) {
        const int duration = Brenlow::UI::ConfigManager::I()->GetEventConfig(kind.row)->duration;
        EventDetailInfo e;
        // The counter gives each bubble of a test its own id, so answers and lookups cannot be
        // confused with those of an earlier round.
        e.id = "bubble-" + std::to_string(++made_);
        e.eventID = kind.row;
        e.randomID = EventHelper::BubbleRandomID;
        e.type = kind.type;
        e.state = UIEventState::Enter;
        // Holds the length of the event and not a clock time: it is set to the same value as
        // duration.
        e.endTime = duration;
        e.duration = duration;
        e.interval = 45;
        e.areaID = area;
        e.subID = sub;
        EventHelper::SetBubbleEventToTar(Live().push_back(e));
        // Must come after the event is in the live set, so that the list of bubble areas includes
        // it; the save is written last, with both in place.
        EventHelper::RefreshBubbleAreaList();
        SaveInfoManager::I()->WriteSaveInfo(Brenlow::UI::SaveInfoType::SpecialEvent);
        return e.id;
    }
    static bool IsLive(const std::string& id) { return EventHelper::FindEvent(id) != nullptr; }
    static std::string Clip(Engine::SkeletonAnimation& s) {
        const Engine::TrackEntry* t = s.state() ? s.state()->GetCurrent(0) : nullptr;
        // No animation state or no current track gives an empty string, so a bubble that plays
        // nothing fails the comparison instead of crashing.
        return t ? t->animationName() : std::string();
    }
    int made_ = 0;
};

TEST_F(BubbleBearersScenario, EveryKindShowsOverEveryKindOfBearerAndATapThereAnswersIt) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // The player object advances the game through this callback, so its taps and waits run the
    // same frames as the test.
    GamePlayer player([this] { Frame(); });
    const std::vector<Bearer> bearers = Bearers();
    ASSERT_GE(bearers.size(), 4u) << "crew, machine and porters on the second map";
    for (const Bearer& b : bearers) {
        // Asserted before use, since the machine's figure comes from a lookup by id.
        ASSERT_NE(b.figure, nullptr) << b.what;
        for (const Kind& kind : Kinds) {
            SCOPED_TRACE(b.what + ", " + Brenlow::UI::ToString(kind.type));
            // A new capture for each round keeps the errors of one bearer and kind from failing
            // the next.
            TestSupport::LogCapture log;
            const std::string id = Put(kind, b.area, b.sub);
            // The cast gives null for crew and porters, so only a machine is passed on to the key.
            const std::string key =
                BubbleControl::BubbleKey(b.area, b.sub, dynamic_cast<BaseMachine*>(b.figure));
            // Started at its bearer's next check, or after its wait when none comes.
            Engine::SkeletonAnimation* bubble = nullptr;
            for (int f = 0; f < 10 * (EventHelper::BubbleStartWait + 3) && !bubble; ++f) {
                Frame();
                // Asked for anew on every frame and allowed to be null. The bubble counts as shown
                // only when it is listed in the presenter's map and its object is active.
                Engine::SkeletonAnimation* s = b.figure->GetBubbleSkeleton();
                if (Presenter().GetBubbleMap().count(key) && s && s->gameObject()->activeInHierarchy())
                    bubble = s;
            }
            ASSERT_NE(bubble, nullptr) << "no bubble shown";
            ASSERT_TRUE(IsLive(id));
            Run(1.5f);  // past the opening clip
            // The kind of event is first translated to a bubble event, whose value is the index
            // into the table of looping clips.
            const int index = static_cast<int>(BubbleControl::GetBubbleEvent(kind.type));
            EXPECT_EQ(Clip(*bubble), AnimationCost::StateLoopAnimation[static_cast<size_t>(index)]);
            EXPECT_FALSE(log.Has(Engine::LogType::Error, "no animation"));
            EXPECT_FALSE(log.Has(Engine::LogType::Error, "shows no bubble"));

            // A finger on the bubble, where the player sees it.
            LookAt(b.figure->GetBubblePosition());
            if (kind.type == UIEventType::stuck) TestSupport::SaveScreenshot("map02_bubble_stuck_" + b.slug);
            Engine::Rect drawn;
            ASSERT_TRUE(bubble->GetWorldBounds(drawn));
            // Created just before the tap, so it collects the answers from here on and not those
            // of earlier rounds.
            TestSupport::Heard<AnimEndEvent> answers;
            // Aims at the middle of the drawn bounds: with x = 2 and a width of 1 that is 2.5.
            player.TapWorld({drawn.x + drawn.width * 0.5f, drawn.y + drawn.height * 0.5f, 0.0f});
            int answered = 0;
            // Other animations may end in the same frames, so only events whose context carries
            // this bubble's id are counted.
            for (const AnimEndEvent& e : answers.all)
                if (auto* c = dynamic_cast<SpecialEventAnimContext*>(e.context.get()); c && c->id == id)
                    ++answered;
            EXPECT_EQ(answered, 1) << "the tap answered the bubble";
            if (kind.type == UIEventType::thirsty) {
                EXPECT_TRUE(player.WaitFor(WindowID::WindowID_BubbleEvent)) << "the drink is offered";
                // The window is closed before the event is checked, as the drink is offered there
                // and would otherwise stay open over the next round.
                player.Close(WindowID::WindowID_BubbleEvent);
            }
            Run(1.0f);
            EXPECT_FALSE(IsLive(id)) << "answered, the event ends";
            EXPECT_FALSE(bubble->gameObject()->activeInHierarchy()) << "and its bubble goes";
            // Reached only after the check above has failed. It removes the leftover event, so
            // that one failure does not spread to the following rounds.
            if (IsLive(id)) EventHelper::RemoveEvent(id, UIEventState::Cancel);
            Run(1.0f);
        }
    }
}

TEST_F(BubbleBearersScenario, ABubbleWhoseBearerTheMapCannotShowStillRunsOut) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    std::string route;
    for (const auto& [key, porter] : Presenter().GetPorterMap())
        if (auto* walker = dynamic_cast<WaypointWalker*>(porter)) route = walker->areaId;
    ASSERT_FALSE(route.empty());
    TestSupport::LogCapture log;
    const std::string id = Put(Kinds[4], route, "999999");  // no such porter
    // Read while the event is sure to exist, because the lookup gives null once it has ended.
    const int duration = EventHelper::FindEvent(id)->duration;
    // Half a second beyond the wait: no bearer ever checks in, so the event has to start by
    // itself, and it must not have ended yet.
    Run(static_cast<float>(EventHelper::BubbleStartWait) + 0.5f);
    ASSERT_TRUE(IsLive(id));
    EXPECT_EQ(EventHelper::FindEvent(id)->state, UIEventState::Start) << "started after its wait";
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "no found subId")) << "the map says it has no bearer";
    // The countdown began when the event started, so a full duration from here, plus a second to
    // spare, must see it end.
    Run(static_cast<float>(duration) + 1.0f);
    EXPECT_FALSE(IsLive(id)) << "counted down and ended within its duration";
    // The event ran its whole course, and no entry for a bubble may be left in the map.
    EXPECT_TRUE(Presenter().GetBubbleMap().empty());
}

}  // namespace
