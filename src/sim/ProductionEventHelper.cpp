/*
 * Moves a saved event record through its stages, writing the save and then telling the scene
 * through AnimStartEvent. A bubble goes to Start, and the scene's answer comes back through
 * ChangeEvent, which finishes it or opens the drink window. That window's buttons lead either to
 * the Effect stage with its speed-up or to removal. The stages share no variables here: each step
 * finds the record again by its id, and the numbers come from the event row's `eventInfos`, read
 * by position.
 */
#include "sim/ProductionEventHelper.h"

#include <memory>

#include "config/ConfigCheck.h"
#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "events/AnimStartEvent.h"
#include "events/RedDotEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "events/window/BubbleEventWindowContextData.h"
#include "platform/ADDefine.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "sim/EventHelper.h"
#include "sim/ManagerHelper.h"
#include "sim/WindowDoor.h"

namespace Brenlow::UI {

namespace {

using Brenlow::NativeBridge::ADDefine;
using Brenlow::NativeBridge::DKHelper;

// Gives 0 for a missing or non-integer entry, after logging it, so callers must cope with 0.
int InfoInt(const EventConfig& config, size_t i) {
    int value = 0;
    if (i < config.eventInfos.size() && ConfigCheck::ParseInt(config.eventInfos[i], value)) return value;
    Debuger::LogError(
        StringFormat::Format("events: eventInfos[{0}] of event {1} is not an integer", i, config.id));
    return 0;
}

// A missing entry gives an empty string and, unlike InfoInt, logs nothing.
std::string InfoText(const EventConfig& config, size_t i) {
    return i < config.eventInfos.size() ? config.eventInfos[i] : std::string();
}

void WriteEvents() {
    SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::SpecialEvent);
}

// The window's actions run later: by then the event may have ended, so each looks its record up again.
void WithLiveEvent(const std::string& id, int configID,
                   void (*action)(EventDetailInfo&, const EventConfig&)) {
    EventDetailInfo* info = EventHelper::FindEvent(id);
    const EventConfig* config = ConfigManager::I()->GetEventConfig(configID);
    if (!info || !config) {
        Debuger::LogFormat(1, "事件 bubble 事件已结束, 忽略窗口操作 id:{0}", id);
        return;
    }
    action(*info, *config);
}

// Reads three slots of the row: 1 is the prop id, 2 the amount shown for the prop and later
// reported, 3 the effect's length in seconds, put into the description.
void OpenThirstyWindow(const EventDetailInfo& info, const EventConfig& config) {
    IWindowDoor& door = WindowDoor::I();
    auto window = std::make_shared<BubbleEventWindowContextData>();
    const int propID = InfoInt(config, 1);
    // A prop id of 0 or less selects type 1, which is also where a missing or unreadable slot 1
    // ends up; an id of 5 gives type 2.
    window->type = propID < 1 ? 1 : 2;
    window->ADID = ADDefine::ADID_BUBBLEEVENT;
    window->titleStr = door.GetText("Event_title_thirsty");
    window->desStr = StringFormat::Format(door.GetText("Event_text_thirsty"), InfoText(config, 3));
    window->closeStr = door.GetText("Event_btn01_thirsty");
    window->propStr = InfoText(config, 2);
    window->propID = propID;
    // The actions capture copies, since `info` and `config` are references that may no longer be
    // valid when a button is pressed.
    const std::string id = info.id;
    const int configID = config.id;
    window->ADAction = [id, configID] {
        WithLiveEvent(id, configID, &ProductionEventHelper::StartThirstyBubbleEvent);
    };
    // The inner lambda captures nothing because WithLiveEvent takes a plain function pointer. The
    // diamond report is sent only when the event is still live, after the effect has started.
    window->PropAction = [id, configID] {
        WithLiveEvent(id, configID, [](EventDetailInfo& e, const EventConfig& c) {
            ProductionEventHelper::StartThirstyBubbleEvent(e, c);
            DKHelper::SendResUseReport(DKHelper::R_ID_diamond, DKHelper::R_Key_buy_drinks, InfoInt(c, 2), "");
        });
    };
    window->IsLive = [id] { return EventHelper::FindEvent(id) != nullptr; };
    window->CloseAction = [id] {
        // The removal lets the worker go as well.
        EventHelper::RemoveEvent(id, UIEventState::Cancel);
    };
    door.OpenWindow(WindowID::WindowID_BubbleEvent, std::move(window));
}

}  // namespace

// Can be called repeatedly: an event already in Start returns true at once, with no second save or
// scene request.
bool ProductionEventHelper::StartBubbleEvent(const std::string& eventID) {
    EventDetailInfo* info = EventHelper::FindEvent(eventID);
    if (!info) return false;
    if (info->state == UIEventState::Start) return true;
    const EventConfig* config = ConfigManager::I()->GetEventConfig(info->eventID);
    // An event without a row counts as not pausing, so it still starts, even in a managed area.
    const bool pause = config && config->isPause == 1;
    if (!config)
        Debuger::LogError("events: event " + std::to_string(info->eventID) +
                          " has no row; it does not pause");
    if (pause && ManagerHelper::HasManager(info->areaID.str())) {
        // A managed area never pauses: the bubble goes, and its target with it.
        EventHelper::ReleaseWorker(*info);
        // The worker is released first because that needs the record; `info` must not be used
        // after the removal.
        SaveInfoManager::I()->EventDetailInfo_Save()->Remove(info);
        WriteEvents();
        EventHelper::RefreshBubbleAreaList();
        return false;
    }
    // The state is set before both the save and the context, so the two carry Start.
    info->state = UIEventState::Start;
    WriteEvents();
    auto context = std::make_shared<SpecialEventAnimContext>();
    context->state = info->state;
    context->eventType = info->type;
    context->id = info->id;
    context->areaID = info->areaID;
    context->subID = info->subID;
    context->isPause = pause;
    AnimStartEvent::Trigger(UIAnimType::SpecialEvent, context);
    RedDotEvent::Trigger(RedDotType::Bubble, true);
    return true;
}

void ProductionEventHelper::ChangeEvent(const SpecialEventAnimContext& context) {
    if (EventHelper::IsGlobalKind(context.eventType)) {
        if (context.state == UIEventState::Enter) EventHelper::StartEvent(context.id);
        return;
    }
    if (!EventHelper::IsBubbleKind(context.eventType)) return;
    EventDetailInfo* info = EventHelper::FindEvent(context.id);
    if (!info) return;
    const EventConfig* config = ConfigManager::I()->GetEventConfig(info->eventID);
    if (!config) {
        Debuger::LogError("events: event " + std::to_string(info->eventID) + " has no row; the bubble stays");
        return;
    }
    // Tested before the type: a row with a single entry has nothing to offer, so the bubble
    // completes at once, even a thirsty one.
    if (config->eventInfos.size() == 1) {
        EventHelper::RemoveEvent(info->id, UIEventState::Complete);
        return;
    }
    // When no window may open now, nothing changes and the event keeps its state.
    if (info->type == UIEventType::thirsty && WindowDoor::I().CanEnterWindow())
        OpenThirstyWindow(*info, *config);
}

// Slot 3 fills both times: "60" gives `duration` 60 and `endTime` 60. An unreadable slot gives 0
// for both.
void ProductionEventHelper::StartThirstyBubbleEvent(EventDetailInfo& info, const EventConfig& config) {
    const int seconds = InfoInt(config, 3);
    info.state = UIEventState::Effect;
    info.duration = seconds;
    info.endTime = seconds;
    WriteEvents();
    EventHelper::ReleaseWorker(info);

    auto event = std::make_shared<SpecialEventAnimContext>();
    event->state = UIEventState::Effect;
    event->eventType = info.type;
    event->id = info.id;
    event->areaID = info.areaID;
    event->subID = info.subID;
    AnimStartEvent::Trigger(UIAnimType::SpecialEvent, event);

    // The speed-up is a separate request, aimed at the same area and worker as the event.
    auto speed = std::make_shared<SpeedUpAnimContext>();
    speed->areaID = info.areaID;
    speed->subID = info.subID;
    speed->state = SpeedUpState::Start;
    speed->ratio = ThirstyRatio;
    AnimStartEvent::Trigger(UIAnimType::SpeedUp, speed);
    // Asked again after this event has left Start, because another bubble may still need the dot.
    RedDotEvent::Trigger(RedDotType::Bubble, EventHelper::HasStartedBubbleEvent());
}

}  // namespace Brenlow::UI
