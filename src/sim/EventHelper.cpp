/*
 * Creates, counts down and ends the timed special events and works out their rewards: global
 * events, and bubbles that sit on one worker, porter or operator. Two timers drive it: one runs
 * the configured rows through their count, interval and target checks to create events, the other
 * counts running events down and removes those that are over. The saved live list is the shared
 * state. A bubble's id is also written on its bearer, so creating one must mark the bearer and
 * removing it must release the bearer. Next check times are kept per row in the player prefs.
 */
#include "sim/EventHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "config/ConfigCheck.h"
#include "config/ConfigManager.h"
#include "config/TestHelper.h"
#include "core/Debuger.h"
#include "core/Extend.h"
#include "core/GameUtility.h"
#include "core/StringFormat.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "events/AnimStartEvent.h"
#include "events/RedDotEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "platform/NativeBridgeManager.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/IntervalTimer.h"
#include "sim/ManagerHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProductionEventHelper.h"
#include "sim/ProductionScheduler.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {

// Seconds between global events in a debug build. LongestInterval has to count it in: with a row
// interval of 10, a debug wait of 30 would otherwise look like a time stored by a clock that was
// ahead, and the row would be due at once.
constexpr int DebugOverallInterval = 30;

// Seconds each bubble not yet started has waited for its bearer, by event id. Not saved: after a load a
// waiting bubble waits again.
std::unordered_map<std::string, int>& BubbleWaits() {
    static std::unordered_map<std::string, int> waits;
    return waits;
}

int64_t Now() {
    return TimeUtility::GetCurrentTimestamp();
}

// A number read from a table row; a text that is not an integer is logged and reads as 0.
int Int(const std::string& text, const char* what) {
    return ConfigCheck::IntOrZero(text, "event tables", what);
}

// Entry i of a table list as a number. A missing entry is logged and reads as 0, so a short row
// never reads past its end; callers must be able to live with that 0.
int Entry(const std::vector<std::string>& list, size_t i, const char* what) {
    if (i >= list.size()) {
        Debuger::LogError(std::string("event tables: ") + what + " is missing");
        return 0;
    }
    return Int(list[i], what);
}

// The saved list of running events, or null while there is no save manager. Pointers and
// references taken from it point at the saved records themselves, so a change through them is a
// change to the save data.
EventDetailInfoSet* Live() {
    SaveInfoManager* save = SaveInfoManager::I();
    return save ? save->EventDetailInfo_Save() : nullptr;
}

// Writes the whole event section. Changing a record in the live list does not do this by itself,
// so each change has to be followed by this call.
void WriteEvents() {
    if (SaveInfoManager* save = SaveInfoManager::I()) save->WriteSaveInfo(SaveInfoType::SpecialEvent);
}

// Area of the first reception in the save, used as the place of the global events. Empty when
// there is no save or no reception.
std::string FirstReceptionAreaID() {
    SaveInfoManager* save = SaveInfoManager::I();
    ReceptionInfoSet* receptions = save ? save->ReceptionInfo_Save() : nullptr;
    if (!receptions) return {};
    auto [id, reception] = Extend::First(*receptions);
    return reception ? reception->areaID.str() : std::string();
}

// Kind of a saved area. An unknown id gives Invaild, which the switches in SetBubbleEventToTar and
// ReleaseWorker pass over without touching anything.
AreaType AreaKind(const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    AreaInfoSet* areas = save ? save->AreaInfo_Save() : nullptr;
    const BaseAreaInfo* area = areas ? areas->TryGet(areaID) : nullptr;
    return area ? area->type : AreaType::Invaild;
}

// The longest wait a row's next check time may hold: its own interval, or one of the shorter intervals of a
// debug build and the test switches.
int64_t LongestInterval(int rowID) {
    // The constants count for every row, not just in debug builds, so a wait stored under a test
    // switch is still accepted after the switch is turned off.
    int64_t longest = std::max(
        {DebugOverallInterval, TestHelper::TestOverallEventInterval, TestHelper::TestBubbleInterval});
    if (const ConfigManager* tables = ConfigManager::I())
        for (const EventRandomConfig& row : tables->EventRandom_Configs)
            if (row.id == rowID && !row.triggerValue.empty()) {
                // A trigger value that is no integer is passed over here without a log, leaving
                // the constants as the limit.
                int interval = 0;
                if (ConfigCheck::ParseInt(row.triggerValue[0], interval))
                    longest = std::max<int64_t>(longest, interval);
            }
    return longest;
}

bool Listed(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Tells the listeners of a special event's state. The context holds copies of the ids, so it stays
// valid when the record it came from is removed; RemoveEvent relies on that, as it publishes after
// the removal.
void PublishEvent(UIEventState state, UIEventType type, const std::string& id, const std::string& areaID,
                  const std::string& subID) {
    auto context = std::make_shared<SpecialEventAnimContext>();
    context->state = state;
    context->eventType = type;
    context->id = id;
    context->areaID = areaID;
    context->subID = subID;
    AnimStartEvent::Trigger(UIAnimType::SpecialEvent, context);
}

// Tells the listeners that an area's member changes speed. Callers in this code pass a ratio of 3
// with Start and of 1 with End.
void PublishSpeedUp(SpeedUpState state, float ratio, const std::string& areaID, const std::string& subID) {
    auto context = std::make_shared<SpeedUpAnimContext>();
    context->state = state;
    context->ratio = ratio;
    context->areaID = areaID;
    context->subID = subID;
    AnimStartEvent::Trigger(UIAnimType::SpeedUp, context);
}

// The "Event" row of that id with its kind; null when there is no such row or its kind is not one.
const EventConfig* EventRow(int id, UIEventType& type) {
    const ConfigManager* tables = ConfigManager::I();
    const EventConfig* config = tables ? tables->GetEventConfig(id) : nullptr;
    // The kind is parsed only when the row exists, and `type` keeps the caller's value when the
    // result is null, so callers must test the pointer and not the type.
    return config && EventHelper::TryParseEventType(config->eventType, type) ? config : nullptr;
}

// A new record's key: the creation second, then the live list's length as it was. A removal in the same
// second makes a length come round again; the next free number then follows, so no two live events share
// a key.
std::string NewEventID(int64_t now, const EventDetailInfoSet& live) {
    const auto taken = [&](const std::string& id) {
        return std::any_of(live.begin(), live.end(), [&](const EventDetailInfo& e) { return e.id == id; });
    };
    std::string id;
    // With two live events at second 5000 the first try is "50002". If that key is taken, n goes
    // on to give "50003" and so on. The empty test makes the loop body run at least once.
    for (size_t n = live.size(); id.empty() || taken(id); ++n) id = std::to_string(now) + std::to_string(n);
    return id;
}

// Areas not built yet, or still under construction, have nobody who could carry a bubble. The
// checks for a free bearer and the search for one both use this test, so they agree on which areas
// count.
bool Workable(const BaseDetailInfo& record) {
    return record.level > 0 && record.state != UIBuildingState::Build;
}

// Whether a worker or porter of the set may get a bubble of a row with that pause flag.
template <class Set, class Members>
bool HasFreeMember(Set* set, Members members, bool pause) {
    // A null set means that part of the save is not loaded, and it counts as having nobody free.
    if (!set) return false;
    for (auto& entry : *set) {
        auto& record = entry.second;
        if (!Workable(record)) continue;
        // With the pause flag set, areas that have a manager are left out, so an event of that
        // kind needs a free member in an area without one.
        if (pause && ManagerHelper::HasManager(record.areaID.str())) continue;
        // A member is free only when it carries no event itself and no live bubble names it. The
        // second test reads bubbleSubIDList, which is only as fresh as the last
        // RefreshBubbleAreaList.
        for (const auto& member : members(record))
            if (member.eventID.empty() && !Listed(EventHelper::bubbleSubIDList, std::to_string(member.ID)))
                return true;
    }
    return false;
}

// The same question for machines. A record has at most one operator, so the area id is enough to
// name it and the area list is searched instead of the member list. A machine without an operator
// is passed over.
template <class Set>
bool HasFreeOperator(Set* set, bool pause) {
    if (!set) return false;
    for (auto& entry : *set) {
        auto& record = entry.second;
        if (!Workable(record) || !record.mOperator || !record.mOperator->eventID.empty()) continue;
        if (Listed(EventHelper::bubbleAreaIDList, record.areaID)) continue;
        if (pause && ManagerHelper::HasManager(record.areaID.str())) continue;
        return true;
    }
    return false;
}

// A possible bearer of a bubble. For an operator `sub` stays empty and the area alone names it;
// for a worker or porter `sub` is the member's ID as text.
struct Target {
    std::string sub;
    std::string area;
};

// Adds one target for each free member, not one for each area, which decides the odds of the draw:
// a hut with three free workers is three times as likely to be drawn as a hut with one.
template <class Set, class Members>
void CollectMembers(Set* set, Members members, std::vector<Target>& out) {
    if (!set) return;
    for (auto& entry : *set) {
        auto& record = entry.second;
        if (!Workable(record)) continue;
        for (const auto& member : members(record)) {
            std::string id = std::to_string(member.ID);
            if (member.eventID.empty() && !Listed(EventHelper::bubbleSubIDList, id))
                out.push_back({std::move(id), record.areaID});
        }
    }
}

// Adds at most one target for each machine, with an empty member id, since SetBubbleEventToTar and
// ReleaseWorker find the operator by its area.
template <class Set>
void CollectOperators(Set* set, std::vector<Target>& out) {
    if (!set) return;
    for (auto& entry : *set) {
        auto& record = entry.second;
        if (!Workable(record) || !record.mOperator || !record.mOperator->eventID.empty()) continue;
        if (!Listed(EventHelper::bubbleAreaIDList, record.areaID)) out.push_back({"", record.areaID});
    }
}

// Picks the member list out of a harvest or planter record. It has to return a reference: the
// callers write event ids and states through it, and a copy would lose them.
auto Workers = [](auto& record) -> auto& {
    return record.workers;
};
auto Porters = [](PorterDetailInfo & record) -> auto& {
    return record.stevedores;
};

// Marks or clears the event on the target a record names. `apply` gets the member; false when the area
// holds no such target.
template <class Record, class Members, class Apply>
bool OnMember(Record* record, Members members, const std::string& subID, Apply apply) {
    // A null record is allowed, so callers can pass the result of a lookup straight in.
    if (!record) return false;
    for (auto& member : members(*record)) {
        // IDs are compared as text because the event record stores them so. The search stops at
        // the first match, and the result tells the caller whether its part of the save needs
        // writing.
        if (std::to_string(member.ID) != subID) continue;
        apply(member);
        return true;
    }
    return false;
}

// Clears the event from one target; a target that carries another event keeps it.
template <class Member, class State>
void Release(Member& member, const std::string& eventID, State relax, State freeState) {
    // A member whose event id is already empty goes on to the lines below, so one that is still
    // resting without an event is set free as well.
    if (!member.eventID.empty() && member.eventID != eventID) {
        Debuger::LogFormat(1, "事件 释放目标时目标已属于事件:{0} 本事件:{1}", member.eventID, eventID);
        return;
    }
    // `eventID` may refer to this very string, as in ReleaseActorsOfGoneEvents, so it must not be
    // read after this line.
    member.eventID = "";
    // Only the resting state is undone. A member that is working or moving keeps its state and
    // simply loses the event.
    if (member.state == relax) member.state = freeState;
}

// Stores a new bubble of that row and event on its target, shown from state Enter, marks the target and
// refreshes the bubble lists. `duration` is its countdown as well.
void AddBubble(EventDetailInfoSet& live, std::string id, int duration, const EventRandomConfig& row,
               int interval, const EventConfig& config, UIEventType type, const std::string& area,
               const std::string& sub) {
    // For a bubble endTime holds the seconds left, not a point in time as it does for a global
    // event. That is why it starts equal to the duration, and why MinusEventTime treats the two
    // groups differently.
    EventDetailInfo record;
    record.id = std::move(id);
    record.endTime = duration;
    record.duration = duration;
    record.eventID = config.id;
    record.randomID = row.id;
    record.type = type;
    record.state = UIEventState::Enter;
    record.interval = interval;
    record.areaID = area;
    record.subID = sub;
    Debuger::LogFormat(3, "事件 bubble 已创建事件id:{0} type:{1}  区域:{2} sub:{3}", record.eventID,
                       record.type, record.areaID, record.subID);
    // `record` is moved from here on, so the steps below use the stored copy. The bearer is marked
    // with the stored id, and the lists are rebuilt last, when the new bubble is part of the live
    // list.
    const EventDetailInfo& added = live.push_back(std::move(record));
    WriteEvents();
    EventHelper::SetBubbleEventToTar(added);
    EventHelper::RefreshBubbleAreaList();
}

// Runs one global row through its gates in order: progression level, number of live events of the
// row, then the interval. Of the events whose condition holds, one is drawn by weight, stored and
// announced. No next check time is set here: RemoveEvent sets it, so the interval runs from the
// end of an event, and a failed attempt is tried again at the next check.
void CreateOverall(const EventRandomConfig& row) {
    Debuger::Log("事件 overall 开始检测可否生成新的全局事件", 1);
    if (PlayerHelper::GetProgressionLevel() <= 1) return;
    const int n = EventHelper::GetTarEventRandomTypeCount(row.id);
    if (n >= row.eventNum) return;
    Debuger::LogFormat(1, "事件 overall 已满足创建随机事件id:{0}的数量要求 当前所属事件数量:{1}", row.id, n);
    if (!EventHelper::CanCreateOverAllEvent(row.id)) return;
    Debuger::LogFormat(1, "事件 overall 已满足创建随机事件 id:{0}的间隔,开始创建随机事件", row.id);
    const int64_t now = Now();

    // The two lists run in parallel: the index drawn from `weights` picks the event in `events`,
    // so both must be filled together.
    std::vector<int> weights;
    std::vector<int> events;
    for (const EventDetail& info : row.infos) {
        int threshold = 0;
        // An event without a condition value gets threshold 0, which any count of goods or trees
        // meets.
        if (!info.conditionValue.empty() && !info.conditionValue[0].empty())
            threshold = Int(info.conditionValue[0], "conditionValue[0]");
        if (!EventHelper::EventCanShow(info.eventId, threshold)) continue;
        weights.push_back(info.weight);
        events.push_back(info.eventId);
    }
    // The draw needs at least one weight, so an empty list has to stop here.
    if (events.empty()) {
        Debuger::LogError(
            StringFormat::Format("event row {0}: no event meets its condition; nothing created", row.id));
        return;
    }
    UIEventType type = UIEventType::None;
    const EventConfig* config = EventRow(events[GameUtility::GetIndexByWeight(weights)], type);
    if (!config) {
        Debuger::LogError(
            StringFormat::Format("event row {0}: the drawn event has no valid row; nothing created", row.id));
        return;
    }
    EventDetailInfoSet* live = Live();
    if (!live) {
        Debuger::LogError("events: the live event list is not loaded; nothing created");
        return;
    }

    // Kept in the record because RemoveEvent reads it back from there, possibly much later, to set
    // the row's next check time.
    const int interval = Brenlow::NativeBridge::NativeBridgeManager::IsDebug()
                             ? DebugOverallInterval
                             : Entry(row.triggerValue, 0, "triggerValue[0]");
    EventDetailInfo record;
    record.id = NewEventID(now, *live);
    // The first two kinds wait in Enter until StartEvent is called, while instantgrow runs from
    // the moment it is created. Here endTime is a point in time: created at 1000 with a duration
    // of 60, the event ends at 1060.
    switch (type) {
        case UIEventType::richsponsor:
        case UIEventType::bossbuyall:
            record.areaID = FirstReceptionAreaID();
            record.state = UIEventState::Enter;
            record.endTime = now + config->duration;
            break;
        case UIEventType::instantgrow:
            record.areaID = "";
            record.state = UIEventState::Start;
            record.endTime = now + config->duration;
            break;
        default:
            record.areaID = "";
            record.state = UIEventState::Enter;
            record.endTime = now;
            break;
    }
    record.duration = config->duration;
    record.eventID = config->id;
    record.randomID = row.id;
    record.interval = interval;
    record.type = type;
    record.subID = "";
    const EventDetailInfo& added = live->push_back(std::move(record));
    WriteEvents();
    Debuger::LogFormat(1, "事件 overall 已创建事件id:{0} type:{1} 状态:{2}", added.eventID, added.type,
                       added.state);
    PublishEvent(added.state, added.type, added.id, added.areaID, "");
}

// Runs one bubble row through its gates, draws an event by weight and then a free bearer for it.
// Unlike a global event, a new bubble is not announced here; it waits in Enter until its bearer
// takes it up or MinusEventTime starts it.
void CreateBubble(const EventRandomConfig& row) {
    Debuger::Log("事件 bubble 开始检测可否生成新的气泡事件", 1);
    // Both conditions must hold to stop the row: from progression level 2 on the tutorial step no
    // longer matters.
    if (SystemDefine::HasTutorial(TutorialStep::Tul_18) && PlayerHelper::GetProgressionLevel() <= 1) return;
    const int n = EventHelper::GetTarEventRandomTypeCount(row.id);
    // The upper limit of live bubbles for this row. If the entry is missing it reads as 0, and the
    // next line then stops the row, so a short row makes no bubbles.
    const int max = Entry(row.triggerValue, 1, "triggerValue[1]");
    if (n >= max) return;
    Debuger::LogFormat(1, "事件 bubble 可生成新的气泡事件 当前气泡事件数量:{0} 上限:{1}", n, max);
    if (!EventHelper::CanCreateOverAllEvent(row.id)) return;
    Debuger::LogFormat(1, "事件 bubble 已满足创建随机事件id:{0}的间隔,开始创建随机事件", row.id);
    const int interval = Entry(row.triggerValue, 0, "triggerValue[0]");
    // The next check time is set before the draw, so an attempt that finds no bearer or no valid
    // row also waits a full interval. Set only on success, a failing attempt would be repeated,
    // with its error log, at every check.
    EventHelper::SetOverAllEventCheckNextTime(
        row.id, TestHelper::UseTestBubbleInterval ? TestHelper::TestBubbleInterval : interval);
    const int64_t now = Now();
    // EventCanShow and the bearer search below read these lists, so they have to match the live
    // events before either is asked.
    EventHelper::RefreshBubbleAreaList();

    std::vector<int> weights;
    std::vector<int> events;
    for (const EventDetail& info : row.infos) {
        // The 0 stands in for a threshold, which EventCanShow does not look at for bubble kinds.
        // Entries with no weight are dropped so that they can't be drawn.
        if (info.weight <= 0 || !EventHelper::EventCanShow(info.eventId, 0)) continue;
        weights.push_back(info.weight);
        events.push_back(info.eventId);
    }
    if (events.empty()) {
        Debuger::LogError(
            StringFormat::Format("event row {0}: no bubble has a free target; nothing created", row.id));
        return;
    }
    UIEventType type = UIEventType::None;
    const EventConfig* config = EventRow(events[GameUtility::GetIndexByWeight(weights)], type);
    if (!config) {
        Debuger::LogError(StringFormat::Format(
            "event row {0}: the drawn bubble has no valid row; nothing created", row.id));
        return;
    }
    std::string area;
    // The area tells whether a bearer was found. An empty `sub` does not mean failure, since
    // operators have none.
    std::string sub = EventHelper::GetBubbleEventTarID(*config, area);
    if (area.empty()) return;  // logged by the target search
    EventDetailInfoSet* live = Live();
    if (!live) {
        Debuger::LogError("events: the live event list is not loaded; nothing created");
        return;
    }

    AddBubble(*live, NewEventID(now, *live), config->duration, row, interval, *config, type, area, sub);
}

}  // namespace

// Compares the name with the text of each kind from None to daydream, exact in case. The values
// between them must stay contiguous, and a kind added after daydream is not found until the loop's
// end is moved. `type` is left alone when nothing matches.
bool EventHelper::TryParseEventType(const std::string& name, UIEventType& type) {
    for (int v = static_cast<int>(UIEventType::None); v <= static_cast<int>(UIEventType::daydream); ++v) {
        if (ToString(static_cast<UIEventType>(v)) == name) {
            type = static_cast<UIEventType>(v);
            return true;
        }
    }
    return false;
}

// Only the two exact spellings are known. On false `type` keeps its value, so the caller has to
// skip the row and not go on with its default.
bool EventHelper::TryParseRandomType(const std::string& name, UIEventRandomType& type) {
    if (name == "overall")
        type = UIEventRandomType::overall;
    else if (name == "bubbleall")
        type = UIEventRandomType::bubbleall;
    else
        return false;
    return true;
}

// The pointer leads into the live list and is good only until that record is removed. Code that
// calls out to listeners should keep the id and look the event up again.
EventDetailInfo* EventHelper::FindEvent(const std::string& id) {
    EventDetailInfoSet* live = Live();
    if (!live) return nullptr;
    for (EventDetailInfo& e : *live)
        if (e.id == id) return &e;
    return nullptr;
}

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// Every plain second: the running events count down (unless the scheduler holds their countdown), and
// once the HUD is up after a map load, the event rows whose time has come create their events.
const IntervalTimer kEventCountdown(
    {Beat::Second, 5, 3}, "EventHelper.MinusEventTime", [] { EventHelper::MinusEventTime(1); },
    [] {
        // Without a scheduler the countdown does not run at all, so events can't end while no game
        // is in progress.
        const ProductionScheduler* s = ProductionScheduler::Find();
        return s && !s->StopEventCountDown();
    });
const IntervalTimer kOverAllEvents(
    {Beat::Second, 6, 1}, "EventHelper.CheckCreateOverAllEvent",
    [] { EventHelper::CheckCreateOverAllEvent(); },
    [] {
        const ProductionScheduler* s = ProductionScheduler::Find();
        return s && s->MenuLoadOver();
    });

}  // namespace

// Goes through the rows in table order. A row with an unknown trigger is logged and skipped, and
// the rows after it still get their turn.
void EventHelper::CheckCreateOverAllEvent() {
    const ConfigManager* config = ConfigManager::I();
    if (!config) return;
    for (const EventRandomConfig& row : config->EventRandom_Configs) {
        UIEventRandomType kind = UIEventRandomType::overall;
        if (!TryParseRandomType(row.triggerType, kind)) {
            Debuger::LogError(StringFormat::Format("event row {0}: trigger \"{1}\" is not a trigger kind",
                                                   row.id, row.triggerType));
            continue;
        }
        if (kind == UIEventRandomType::overall)
            CreateOverall(row);
        else
            CreateBubble(row);
    }
}

// Stores the moment from which the row is due again, although the key speaks of a last time. At
// second 1000 an interval of 30 stores "1030"; CanCreateOverAllEvent then says no at 1029 and yes
// at 1030.
void EventHelper::SetOverAllEventCheckNextTime(int id, int interval) {
    Engine::PlayerPrefs::SetString(OverAllEventCheckLastTime + std::to_string(id),
                                   std::to_string(Now() + interval));
}

// Tells whether the row's wait is over. A row that never stored a time reads "0" and is due at
// once. It is not a pure query: a time too far ahead is replaced in the prefs.
bool EventHelper::CanCreateOverAllEvent(int id) {
    const std::string text =
        Engine::PlayerPrefs::GetString(OverAllEventCheckLastTime + std::to_string(id), "0");
    int64_t next = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, next);
    // The whole text must be a number: "12a" stops before the end and is refused, and so is an
    // empty text.
    if (error != std::errc() || stop != end) {
        Debuger::LogError("events: the check time of row " + std::to_string(id) + " reads \"" + text +
                          "\"; checked at once");
        next = 0;
    }
    const int64_t now = Now();
    if (id == 1) Debuger::LogFormat(1, "事件 overall 还差时间:{0}s", now - next);
    // With a longest interval of 300, a time 300 s away is still waited for, and one 301 s away
    // counts as due.
    if (next - now > LongestInterval(id)) {
        // Stored under a clock that was ahead: waiting for it would hold the row for as long as that clock
        // was out. Due now, and stored so.
        Debuger::LogWarning(StringFormat::Format(
            "events: row {0} is next due {1} s from now, past its interval; a clock was ahead, due now", id,
            next - now));
        Engine::PlayerPrefs::SetString(OverAllEventCheckLastTime + std::to_string(id), std::to_string(now));
        return true;
    }
    return now >= next;
}

// Counts the live events the row created, whatever their state, so bubbles still waiting in Enter
// take up a place as well.
int EventHelper::GetTarEventRandomTypeCount(int randomID) {
    EventDetailInfoSet* live = Live();
    if (!live) return 0;
    return static_cast<int>(std::count_if(live->begin(), live->end(),
                                          [&](const EventDetailInfo& e) { return e.randomID == randomID; }));
}

// Tells whether an event has something to act on now. Bubbles need a free bearer of the kind named
// by their first info value, bossbuyall needs enough stored goods, instantgrow enough growing
// trees, and the remaining kinds can show at any time. `subCondition` is the least count for the
// middle two and is not read for the others.
bool EventHelper::EventCanShow(int id, int subCondition) {
    UIEventType type = UIEventType::None;
    const EventConfig* config = EventRow(id, type);
    if (!config) {
        Debuger::LogError("events: event " + std::to_string(id) + " has no valid row");
        return false;
    }
    SaveInfoManager* save = SaveInfoManager::I();
    bool result = false;
    if (IsBubbleKind(type)) {
        const bool pause = config->isPause == 1;
        switch (Entry(config->eventInfos, 0, "eventInfos[0]")) {
            case 1:
                result = HasFreeMember(save->HarvestInfo_Save(), Workers, pause);
                break;
            case 2:
                result = HasFreeMember(save->PlanterInfo_Save(), Workers, pause);
                break;
            case 8:
                result = HasFreeMember(save->PorterInfo_Save(), Porters, pause);
                break;
            case 4:
                result = HasFreeOperator(save->PeelingInfo_Save(), pause);
                break;
            case 9:
                result = HasFreeOperator(save->CuttingInfo_Save(), pause);
                break;
            default:
                result = false;
                break;
        }
    } else if (type == UIEventType::bossbuyall) {
        const std::vector<std::string>* storages = save->AreasOfRegion(UIRegionType::ProductStorage_1);
        if (storages) {
            int total = 0;
            const ConfigManager* tables = ConfigManager::I();
            for (const std::string& areaID : *storages) {
                const StorageDetailInfo* storage =
                    save->StorageInfo_Save() ? save->StorageInfo_Save()->TryGet(areaID) : nullptr;
                if (!storage || storage->props.empty()) continue;
                // Only the first prop of a storage is counted, here and in GetEventReward.
                const StorageProp& prop = storage->props.front();
                auto unit = tables->PropIDtoNumDic.find(prop.id);
                // Guards the division below: a missing unit size, or one of zero or less, leaves
                // out this storage but not the others.
                if (unit == tables->PropIDtoNumDic.end() || unit->second <= 0) {
                    Debuger::LogError("events: no unit size for prop " + std::to_string(prop.id) +
                                      "; storage " + areaID + " not counted");
                    continue;
                }
                Debuger::LogFormat(1, "事件 overall {0} 木材id:{1} 木材数量:{2}", type, prop.id, prop.num);
                // Each storage is rounded up on its own before adding. With a unit of 10, storages
                // holding 25 and 11 count as 3 + 2 = 5, not as the 4 that the sum of 36 would
                // give.
                total += static_cast<int>(std::ceil(static_cast<double>(prop.num) / unit->second));
            }
            Debuger::LogFormat(1, "事件 overall {0} 转化后的数量:{1}", type, total);
            result = total >= subCondition;
        }
    } else if (type == UIEventType::instantgrow) {
        int growing = 0;
        if (ForestInfoSet* forests = save->ForestInfo_Save())
            for (auto& entry : *forests)
                for (const Tree& tree : entry.second.trees)
                    if (tree.state == UITreeState::Growing) ++growing;
        result = growing >= subCondition;
    } else {
        result = true;
    }
    Debuger::LogFormat(1, "事件 {0} id:{1} 是否满足条件:{2}", type, id, result);
    return result;
}

// Rebuilds both lists from the live bubbles. An operator's bubble adds an empty member id, which
// matches no member since a number never prints as empty text.
void EventHelper::RefreshBubbleAreaList() {
    bubbleAreaIDList.clear();
    bubbleSubIDList.clear();
    EventDetailInfoSet* live = Live();
    if (!live) return;
    for (const EventDetailInfo& e : *live) {
        if (!IsBubbleKind(e.type)) continue;
        bubbleAreaIDList.push_back(e.areaID);
        bubbleSubIDList.push_back(e.subID);
    }
}

// Draws a bearer for the bubble, every free target being one entry in the draw. The area is handed
// back through `areaID`, the member through the result. Callers must test the area, because an
// operator's member id is empty even on success.
std::string EventHelper::GetBubbleEventTarID(const EventConfig& config, std::string& areaID) {
    areaID.clear();
    const int kind = Entry(config.eventInfos, 0, "eventInfos[0]");
    SaveInfoManager* save = SaveInfoManager::I();
    std::vector<Target> targets;
    if (kind == 1 || kind == 2) {
        CollectMembers(save->HarvestInfo_Save(), Workers, targets);
        CollectMembers(save->PlanterInfo_Save(), Workers, targets);
    } else if (kind == 8) {
        CollectMembers(save->PorterInfo_Save(), Porters, targets);
    } else if (kind == 4 || kind == 9) {
        CollectOperators(save->PeelingInfo_Save(), targets);
        CollectOperators(save->CuttingInfo_Save(), targets);
    }
    if (targets.empty()) {
        // No free target: the caller creates nothing.
        Debuger::LogError(
            StringFormat::Format("事件 bubble 数量判断错误 区域：{0} 事件:{1} ", kind, config.eventType));
        return {};
    }
    Target& chosen = targets[Engine::Random::Range(0, static_cast<int>(targets.size()))];
    areaID = chosen.area;
    return chosen.sub;
}

// Writes the event's id on its bearer, the counterpart of ReleaseWorker. The area's kind decides
// which part of the save is searched and written. Workers and porters are matched by ID, an
// operator by the area alone.
void EventHelper::SetBubbleEventToTar(const EventDetailInfo& data) {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::string& area = data.areaID;
    auto mark = [&](auto& member) { member.eventID = data.id; };
    switch (AreaKind(area)) {
        case AreaType::Harvest: {
            HarvestDetailInfo* hut = save->GetHarvestAreaInfo(area);
            if (hut)
                for (Worker& w : hut->workers)
                    if (std::to_string(w.ID) == data.subID) mark(w);
            save->WriteSaveInfo(SaveInfoType::Harveset);
            break;
        }
        case AreaType::Planter: {
            PlanterDetailInfo* hut = save->GetPlanterAreaInfo(area);
            if (hut)
                for (Worker& w : hut->workers)
                    if (std::to_string(w.ID) == data.subID) mark(w);
            save->WriteSaveInfo(SaveInfoType::Planter);
            break;
        }
        case AreaType::Porter: {
            PorterDetailInfo* route =
                save->PorterInfo_Save() ? save->PorterInfo_Save()->TryGet(area) : nullptr;
            if (route)
                for (Stevedore& s : route->stevedores)
                    if (std::to_string(s.ID) == data.subID) mark(s);
            save->WriteSaveInfo(SaveInfoType::Porter);
            break;
        }
        case AreaType::Peeling: {
            PeelingDetailInfo* machine =
                save->PeelingInfo_Save() ? save->PeelingInfo_Save()->TryGet(area) : nullptr;
            if (machine && machine->mOperator) mark(*machine->mOperator);
            save->WriteSaveInfo(SaveInfoType::Peeling);
            break;
        }
        case AreaType::Cutting: {
            CuttingDetailInfo* machine =
                save->CuttingInfo_Save() ? save->CuttingInfo_Save()->TryGet(area) : nullptr;
            if (machine && machine->mOperator) mark(*machine->mOperator);
            save->WriteSaveInfo(SaveInfoType::Cutting);
            break;
        }
        default:
            break;
    }
}

// Moves a global event into its running state. An id that is no longer live is ignored, so a late
// call does no harm.
void EventHelper::StartEvent(const std::string& id) {
    EventDetailInfo* e = FindEvent(id);
    if (!e) return;
    const EventConfig* config = ConfigManager::I()->GetEventConfig(e->eventID);
    e->state = UIEventState::Start;
    // The end is counted from the start, not from the creation, so time spent waiting in Enter is
    // not lost: created at 1000 with a duration of 60 and started at 1040, the event ends at 1100.
    // The record's own duration serves when its row is gone from the tables.
    e->endTime = Now() + (config ? config->duration : e->duration);
    Debuger::LogFormat(1, "事件 正式开启事件id:{0} 类型:{1}", id, ToString(e->type));
    WriteEvents();
    PublishEvent(UIEventState::Start, e->type, e->id, FirstReceptionAreaID(), "");
}

// One countdown step of `sec` seconds. The pass first collects the events to end and the overdue
// bubbles by id, and acts on them after the loop, because removing or starting an event can change
// the live list. `sec` counts for bubbles only; global events are compared with the clock.
void EventHelper::MinusEventTime(int sec) {
    EventDetailInfoSet* live = Live();
    if (!live || live->empty()) {
        BubbleWaits().clear();
        return;
    }
    const int64_t now = Now();
    // Removals during the pass (and anything the bus's listeners do) must not skip or revisit an event:
    // walk a snapshot of the records and skip those no longer live.
    std::vector<EventDetailInfo*> snapshot;
    for (EventDetailInfo& e : *live) snapshot.push_back(&e);
    // Compares addresses only, so a pointer to a record already removed is never followed.
    auto stillLive = [&](const EventDetailInfo* p) {
        return std::any_of(live->begin(), live->end(), [&](const EventDetailInfo& e) { return &e == p; });
    };
    std::vector<std::string> ended;
    std::vector<std::string> overdue;
    for (EventDetailInfo* item : snapshot) {
        if (!stillLive(item)) continue;
        EventDetailInfo& e = *item;
        if (e.state == UIEventState::Enter && IsBubbleKind(e.type)) {
            // A bubble seen for the first time gets an entry of 0 here, which then grows by `sec`
            // with each pass.
            int& waited = BubbleWaits()[e.id];
            waited += sec;
            if (waited >= BubbleStartWait) overdue.push_back(e.id);
            continue;
        }
        // Only running events count down. The duration test also leaves out the tutorial bubble,
        // whose duration is -1, so time alone never ends it.
        if ((e.state != UIEventState::Start && e.state != UIEventState::Effect) || e.duration <= 0) continue;
        if (IsBubbleKind(e.type)) {
            // The remaining time stops at 0: with 2 s left and a step of 3 it becomes 0, not -1,
            // and the event ends in this pass.
            e.endTime = std::max<int64_t>(0, e.endTime - sec);
            Debuger::LogFormat(2, "事件 bubble 减少事件type:{0} id:{1}的剩余时间:{2}", e.type, e.eventID,
                               e.endTime);
            if (e.endTime > 0) continue;
            if (e.type == UIEventType::thirsty && e.state == UIEventState::Effect) {
                // Copies, because RemoveEvent destroys the record `e` refers to, and the message
                // after it still needs the area and member.
                const std::string id = e.id, area = e.areaID, sub = e.subID;
                // A thirsty bubble whose effect has run its time ends as Complete, and its speed
                // goes back to 1. One that runs out before taking effect goes the ordinary way
                // below and ends as UnComplete.
                RemoveEvent(id, UIEventState::Complete);
                PublishSpeedUp(SpeedUpState::End, 1.0f, area, sub);
            } else {
                ended.push_back(e.id);
            }
        } else if (IsGlobalKind(e.type)) {
            Debuger::LogFormat(1, "事件 overall {0} 减少事件id:{1}的剩余时间:{2}", e.type, e.id,
                               e.endTime - now);
            if (now >= e.endTime) {
                ended.push_back(e.id);
            } else if (e.endTime - now > e.duration) {
                // Set by a clock that was ahead: it would stay for as long as that clock was out.
                Debuger::LogWarning(StringFormat::Format(
                    "events: event {0} ends {1} s from now, past its {2} s; a clock was ahead, it ends now",
                    e.id, e.endTime - now, e.duration));
                ended.push_back(e.id);
            }
        }
    }
    // Saves the reduced times in one write after the pass. The removals that follow write again,
    // each for itself.
    WriteEvents();
    for (const std::string& id : ended) RemoveEvent(id, UIEventState::UnComplete);
    // A bubble waits for its bearer's next check, the moment it would start new work. A bearer held where
    // none comes (an operator waiting for room at a full pile) would keep it unseen and uncounted for good:
    // after a short wait it starts anyway, shown over the bearer and counted down from there.
    for (const std::string& id : overdue) {
        BubbleWaits().erase(id);
        // Looked up again because the removals above, or their listeners, may have ended or
        // started this bubble since it was collected.
        if (const EventDetailInfo* e = FindEvent(id); e && e->state == UIEventState::Enter) {
            Debuger::LogFormat(1, "events: bubble {0} waited {1} s for its bearer to start new work; started",
                               id, BubbleStartWait);
            ProductionEventHelper::StartBubbleEvent(id);
        }
    }
    // Forget the waits of bubbles that started or ended meanwhile.
    std::erase_if(BubbleWaits(), [&](const auto& wait) {
        const EventDetailInfo* e = FindEvent(wait.first);
        return !e || e->state != UIEventState::Enter;
    });
}

// Ends an event for good and is the only place here that takes one out of the live list. `state`
// is passed to the listeners as the outcome and is not stored. An id that is not live is ignored,
// so calling it twice is harmless.
void EventHelper::RemoveEvent(const std::string& id, UIEventState state) {
    EventDetailInfoSet* live = Live();
    EventDetailInfo* e = FindEvent(id);
    if (!live || !e) return;
    std::string area;
    const bool overallTest = TestHelper::UseTestOverallEventInterval;
    switch (e->type) {
        case UIEventType::richsponsor:
        case UIEventType::bossbuyall:
        case UIEventType::instantgrow:
            // The pause before the row's next global event starts now: removed at second 1000 with
            // an interval of 300, the row is due again at 1300. Bubble rows have no such step, as
            // CreateBubble sets their time when it makes the attempt.
            SetOverAllEventCheckNextTime(e->randomID,
                                         overallTest ? TestHelper::TestOverallEventInterval : e->interval);
            if (e->type != UIEventType::instantgrow) area = FirstReceptionAreaID();
            Debuger::LogFormat(3, "事件 overall 移除事件id:{0} 种类:{1} 移除时状态:{2}", e->id, e->type,
                               state);
            break;
        case UIEventType::rest:
        case UIEventType::sleep:
        case UIEventType::stuck:
        case UIEventType::thirsty:
        case UIEventType::whistle:
        case UIEventType::daydream:
            area = e->areaID;
            // Every bubble lets its target go when it ends, thirsty ones too: a target left marked or
            // resting would never work again.
            ReleaseWorker(*e);
            RefreshBubbleAreaList();
            Debuger::LogFormat(3, "事件 bubble 移除事件id:{0} 种类:{1} 区域:{2} sub:{3} 移除时状态:{4}",
                               e->id, e->type, e->areaID, e->subID, state);
            break;
        default:
            break;
    }
    // What the message needs is copied first, since the record is gone after Remove. The removal
    // and the write come before the messages, so listeners that look at the live list no longer
    // find this event.
    const UIEventType type = e->type;
    const std::string eventID = e->id;
    const std::string subID = e->subID;
    live->Remove(e);
    WriteEvents();
    PublishEvent(state, type, eventID, area, subID);
    // Asked after the removal, so the red dot goes out when the last started bubble has ended.
    RedDotEvent::Trigger(RedDotType::Bubble, HasStartedBubbleEvent());
}

// Takes the event off its bearer and ends the bearer's rest. RemoveEvent calls it while the record
// still exists, because area, member and id are read from it. A bearer that is no longer there is
// passed over, and for workers and porters nothing is written then.
void EventHelper::ReleaseWorker(const EventDetailInfo& info) {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::string& area = info.areaID;
    const std::string& sub = info.subID;
    switch (AreaKind(area)) {
        case AreaType::Harvest:
            if (OnMember(save->GetHarvestAreaInfo(area), Workers, sub,
                         [&](Worker& w) { Release(w, info.id, UIWorkState::Relax, UIWorkState::Free); }))
                save->WriteSaveInfo(SaveInfoType::Harveset);
            break;
        case AreaType::Planter:
            if (OnMember(save->GetPlanterAreaInfo(area), Workers, sub,
                         [&](Worker& w) { Release(w, info.id, UIWorkState::Relax, UIWorkState::Free); }))
                save->WriteSaveInfo(SaveInfoType::Planter);
            break;
        case AreaType::Porter:
            if (OnMember(save->PorterInfo_Save() ? save->PorterInfo_Save()->TryGet(area) : nullptr, Porters,
                         sub, [&](Stevedore& s) {
                             Release(s, info.id, UIStevedoreState::Relax, UIStevedoreState::Free);
                         }))
                save->WriteSaveInfo(SaveInfoType::Porter);
            break;
        case AreaType::Peeling: {
            PeelingDetailInfo* machine =
                save->PeelingInfo_Save() ? save->PeelingInfo_Save()->TryGet(area) : nullptr;
            if (!machine || !machine->mOperator) break;
            // Release leaves the operator alone when it already carries another event's id, so
            // ending an old bubble can't cancel a newer one.
            Release(*machine->mOperator, info.id, UIOperatorState::Relax, UIOperatorState::Free);
            save->WriteSaveInfo(SaveInfoType::Peeling);
            break;
        }
        case AreaType::Cutting: {
            CuttingDetailInfo* machine =
                save->CuttingInfo_Save() ? save->CuttingInfo_Save()->TryGet(area) : nullptr;
            if (!machine || !machine->mOperator) break;
            Release(*machine->mOperator, info.id, UIOperatorState::Relax, UIOperatorState::Free);
            save->WriteSaveInfo(SaveInfoType::Cutting);
            break;
        }
        default:
            break;
    }
}

// Frees members and operators whose event id no longer leads to a saved event. Nothing else would
// free them, since RemoveEvent works from the event record and that is gone. Those with no event,
// or with one that still exists, are left as they are.
void EventHelper::ReleaseActorsOfGoneEvents() {
    SaveInfoManager* save = SaveInfoManager::I();
    if (!save) return;
    auto gone = [&](const std::string& area, const std::string& member, const auto& actor) {
        // Reports and answers in one: true means the actor names an event the save does not have,
        // and the warning is logged with it.
        if (actor.eventID.empty() || save->GetEventDetialInfo(actor.eventID)) return false;
        Engine::Log::Warning("Event " + actor.eventID + " of " + area + " " + member +
                             " no longer exists; the actor is freed");
        return true;
    };
    // Works for workers and porters alike; the caller supplies the list to walk and the two states
    // to swap. The part of the save is written once at the end, and only when somebody was freed.
    auto members = [&](auto* set, auto list, SaveInfoType kind, auto relax, auto freeState) {
        if (!set) return;
        bool changed = false;
        for (auto& entry : *set)
            for (auto& member : list(entry.second))
                if (gone(entry.second.areaID, std::to_string(member.ID), member)) {
                    // The member's own id is passed as the event to release, so the ownership test
                    // in Release is met.
                    Release(member, member.eventID, relax, freeState);
                    changed = true;
                }
        if (changed) save->WriteSaveInfo(kind);
    };
    members(save->HarvestInfo_Save(), Workers, SaveInfoType::Harveset, UIWorkState::Relax, UIWorkState::Free);
    members(save->PlanterInfo_Save(), Workers, SaveInfoType::Planter, UIWorkState::Relax, UIWorkState::Free);
    members(save->PorterInfo_Save(), Porters, SaveInfoType::Porter, UIStevedoreState::Relax,
            UIStevedoreState::Free);
    auto operators = [&](auto* set, SaveInfoType kind) {
        if (!set) return;
        bool changed = false;
        for (auto& entry : *set) {
            auto& op = entry.second.mOperator;
            if (op && gone(entry.second.areaID, "operator", *op)) {
                Release(*op, op->eventID, UIOperatorState::Relax, UIOperatorState::Free);
                changed = true;
            }
        }
        if (changed) save->WriteSaveInfo(kind);
    };
    operators(save->PeelingInfo_Save(), SaveInfoType::Peeling);
    operators(save->CuttingInfo_Save(), SaveInfoType::Cutting);
}

// True while a bubble is on show. Those waiting in Enter, and thirsty ones already in Effect, do
// not count, so they do not light the red dot.
bool EventHelper::HasStartedBubbleEvent() {
    EventDetailInfoSet* live = Live();
    if (!live) return false;
    return std::any_of(live->begin(), live->end(), [](const EventDetailInfo& e) {
        return e.randomID == BubbleRandomID && e.state == UIEventState::Start;
    });
}

// Announces the events already in the live list again, so that the display can be built from the
// save. Times and states are not changed.
void EventHelper::CheckEventShow() {
    if (EventDetailInfoSet* live = Live()) {
        // Listeners may change the list; walk a copy of what is shown.
        std::vector<EventDetailInfo> shown(live->begin(), live->end());
        for (const EventDetailInfo& e : shown) {
            if (IsGlobalKind(e.type)) {
                Debuger::LogFormat(1, "事件 overall 初始化事件id:{0} 类型:{1} 状态:{2}", e.id, e.type,
                                   e.state);
                PublishEvent(e.state, e.type, e.id, FirstReceptionAreaID(), "");
            } else if (IsBubbleKind(e.type)) {
                // A bubble in Enter is not announced, since it has not been shown yet. A thirsty
                // one in Effect has no bubble to show any more but needs its speed-up started
                // again.
                if (e.state == UIEventState::Start)
                    PublishEvent(e.state, e.type, e.id, e.areaID, e.subID);
                else if (e.type == UIEventType::thirsty && e.state == UIEventState::Effect)
                    PublishSpeedUp(SpeedUpState::Start, 3.0f, e.areaID, e.subID);
            }
        }
    }
    RefreshBubbleAreaList();
}

// Works out what an event pays; nothing is credited here. Kinds other than the two below give 0,
// and so does an event without a valid row.
BigNum EventHelper::GetEventReward(int eventID) {
    UIEventType type = UIEventType::None;
    const EventConfig* config = EventRow(eventID, type);
    BigNum reward(0, 0);
    if (!config) {
        Debuger::LogError("events: event " + std::to_string(eventID) + " has no valid row; no reward");
        return reward;
    }
    if (type == UIEventType::richsponsor) {
        // The first info value is the number of minutes of income: a revenue of 200 per minute and
        // a value of 5 give 1000.
        reward = PropsHelper::GetRevenuePerMinute() * Entry(config->eventInfos, 0, "eventInfos[0]");
    } else if (type == UIEventType::bossbuyall) {
        SaveInfoManager* save = SaveInfoManager::I();
        if (const std::vector<std::string>* storages = save->AreasOfRegion(UIRegionType::ProductStorage_1)) {
            for (const std::string& areaID : *storages) {
                const StorageDetailInfo* storage =
                    save->StorageInfo_Save() ? save->StorageInfo_Save()->TryGet(areaID) : nullptr;
                if (!storage || storage->props.empty()) continue;
                const StorageProp& prop = storage->props.front();
                // Only strips and planks are bought; a storage whose first prop is something else
                // adds nothing.
                if (prop.id != PropsHelper::PROPID_WOOD_STRIP && prop.id != PropsHelper::PROPID_WOOD_PLANK)
                    continue;
                reward = reward + save->GetCuttingPropPrice(prop.id) * prop.num;
            }
        }
        // The info value multiplies the whole sum: 10 strips at 5 and 4 planks at 20 make 130, and
        // a value of 2 pays 260. If the entry is missing, the factor and so the reward are 0.
        reward = reward * Entry(config->eventInfos, 0, "eventInfos[0]");
    }
    Debuger::LogFormat(1, "事件 获取事件:{0} 的奖励金额:{1}", ToString(type), reward);
    return reward;
}

// Finds a tree to show while instant growth runs: the first growing one in the order of the
// forests, or else the first tree of a forest drawn at random. Both outputs are set together, and
// neither is touched when the result is false.
bool EventHelper::GetInstantGrowFocus(std::string& areaID, std::string& treeKey) {
    ForestInfoSet* forests = SaveInfoManager::I()->ForestInfo_Save();
    if (!forests || forests->empty()) {
        Debuger::LogError("events: instant growth without a forest; nothing to grow");
        return false;
    }
    for (auto& [forestID, forest] : *forests) {
        for (const Tree& tree : forest.trees) {
            if (tree.state != UITreeState::Growing) continue;
            areaID = forest.areaID;
            treeKey = tree.key;
            return true;
        }
    }
    const int pick = Engine::Random::Range(0, static_cast<int>(forests->size()));
    auto it = forests->begin();
    for (int i = 0; i < pick; ++i) ++it;
    const ForestDetailInfo& forest = it->second;
    // The drawn forest may have no trees, and front() on an empty list is not allowed. No other
    // forest is tried.
    if (forest.trees.empty()) {
        Debuger::LogError("events: instant growth drew forest " + forest.areaID.str() +
                          ", which has no tree");
        return false;
    }
    areaID = forest.areaID;
    treeKey = forest.trees.front().key;
    return true;
}

// Creates the tutorial's bubble without the level, count, interval and weight checks of
// CreateBubble. It does so only while no event at all is live, so a running global event also
// prevents it and a second call adds no second bubble.
void EventHelper::CreateTulBubbleEvent() {
    EventDetailInfoSet* live = Live();
    if (!live || !live->empty()) return;
    const ConfigManager* tables = ConfigManager::I();
    const EventRandomConfig* row = nullptr;
    for (const EventRandomConfig& r : tables->EventRandom_Configs)
        if (r.triggerType == "bubbleall") {
            // The first "bubbleall" row owns the bubble, so it counts toward that row's limit like
            // one CreateBubble made.
            row = &r;
            break;
        }
    UIEventType type = UIEventType::None;
    const EventConfig* config = EventRow(TutorialBubbleEventID, type);
    if (!row || !config) {
        Debuger::LogError(
            "events: the tutorial bubble needs a \"bubbleall\" row and event 610015; not created");
        return;
    }
    std::string area;
    std::string sub = GetBubbleEventTarID(*config, area);
    if (area.empty()) return;  // logged by the target search

    // A duration of -1: never counted down.
    AddBubble(*live, NewEventID(Now(), *live), -1, *row, Entry(row->triggerValue, 0, "triggerValue[0]"),
              *config, type, area, sub);
}

}  // namespace Brenlow::UI

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] {
    // These lists and the waits are static and would outlive the runtime. Left filled, they would
    // hold back bearers by the bubbles of the previous one until the next refresh.
    Brenlow::UI::EventHelper::bubbleAreaIDList.clear();
    Brenlow::UI::EventHelper::bubbleSubIDList.clear();
    // Event ids come back with the save, so a bubble loaded again would otherwise go on from its
    // old wait and not start from 0.
    Brenlow::UI::BubbleWaits().clear();
});
}  // namespace
