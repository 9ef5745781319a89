/*
 * Publishes area changes and requests through one shared record. A trigger clears that record,
 * fills in the fields of its kind and hands it to the bus, which calls the listeners before the
 * trigger returns. The bus delivers a copy, so a listener may trigger another area event without
 * changing the record the remaining listeners receive.
 */
#include "events/AreaEvent.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/Runtime.h"
#include "events/MMEventManager.h"

AreaEvent AreaEvent::e;

namespace {

// Every trigger starts from an empty record: a field its kind does not set never carries the value of
// the area event before it (a cave's short level-up would take a hut's tool and another area's speed).
AreaEvent& Fresh() {
    // This empties the strings of e before the trigger copies its arguments, so an argument passed
    // by reference must not refer to a string inside e.
    AreaEvent::e = AreaEvent{};
    return AreaEvent::e;
}

}  // namespace

void AreaEvent::ExtensionTrigger(int level) {
    Fresh();
    e.level = level;
    e.type = CommonEventType::Extension;
    MMEventManager::TriggerEvent(e);
}

// The caller picks the kind here, so the record may carry one other than LvUp.
void AreaEvent::LvUpTrigger(const std::string& areaID, int level, int skinID, int toolID,
                            CommonEventType type, bool changedSkin, bool changedTool, double speedRatio) {
    Fresh();
    e.areaID = areaID;
    e.level = level;
    e.skinID = skinID;
    e.toolID = toolID;
    e.type = type;
    e.changedSkin = changedSkin;
    e.changedTool = changedTool;
    e.speedRatio = speedRatio;
    MMEventManager::TriggerEvent(e);
}

// With level 4, listeners get level 4, skinID, toolID and speedRatio 0, and both change flags
// false.
void AreaEvent::LvUpTrigger(const std::string& areaID, int level) {
    Fresh();
    e.areaID = areaID;
    e.level = level;
    e.type = CommonEventType::LvUp;
    MMEventManager::TriggerEvent(e);
}

void AreaEvent::BuildTrigger(const std::string& areaID, int level, int64_t buildOverTime, int buildTotalTime,
                             int skinID) {
    Fresh();
    e.areaID = areaID;
    e.level = level;
    e.buildOverTime = buildOverTime;
    e.buildTotalTime = buildTotalTime;
    e.skinID = skinID;
    e.type = CommonEventType::Building;
    MMEventManager::TriggerEvent(e);
}

void AreaEvent::UnlockTrigger(const std::string& areaID, int level, int skinID, double speedRatio) {
    Fresh();
    e.areaID = areaID;
    e.level = level;
    e.skinID = skinID;
    e.speedRatio = speedRatio;
    e.type = CommonEventType::Unlock;
    // Logged before delivery, so with debugging on the line appears even when StopMessage makes
    // the bus drop the event.
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("解锁 区域ID:{0} 等级:{1} 速度:{2}", areaID, level, speedRatio), 1);
    MMEventManager::TriggerEvent(e);
}

void AreaEvent::FocusTrigger(const std::string& areaID, const std::string& subID) {
    Fresh();
    e.areaID = areaID;
    e.subID = subID;
    e.type = CommonEventType::Focus;
    MMEventManager::TriggerEvent(e);
}

void AreaEvent::ShowObj(const std::string& areaID) {
    Fresh();
    e.areaID = areaID;
    e.type = CommonEventType::ShowGameObj;
    MMEventManager::TriggerEvent(e);
}

void AreaEvent::ChangeSkin(const std::string& areaID, int skinID, const std::string& subSkinID) {
    Fresh();
    e.areaID = areaID;
    e.skinID = skinID;
    e.subSkinID = subSkinID;
    // changedSkin stays false for this kind; the change is told by type, skinID and subSkinID.
    e.type = CommonEventType::ChangeSkin;
    MMEventManager::TriggerEvent(e);
}

void AreaEvent::ShowUnlockTip(const std::string& areaID, const std::string& cur, const std::string& tar,
                              int type) {
    Fresh();
    e.areaID = areaID;
    e.unlockTipCur = cur;
    e.unlockTipTar = tar;
    // The type parameter is the tip's own number; the event's kind goes into e.type below.
    e.unlockTipType = type;
    e.type = CommonEventType::ShowUnlockTip;
    MMEventManager::TriggerEvent(e);
}

namespace {
// The reused record lets go of what the last trigger put in it.
const Engine::Runtime::StaticReset kReset([] { AreaEvent::e = AreaEvent{}; });
}  // namespace
