/*
 * Publishes the tutorial's requests through one reused record. Each overload writes the operation
 * and the arguments it was given, logs them when debugging is on, then delivers synchronously. A
 * trigger does not clear the record first, so the other fields keep their earlier values.
 */
#include "events/TutorialEvent.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/Runtime.h"
#include "events/MMEventManager.h"

TutorialEvent TutorialEvent::e;

void TutorialEvent::Trigger(TutorialOperate operateID) {
    e.operateID = operateID;
    // The log comes before delivery, so a request is logged even if the bus drops it, and ahead of
    // anything its listeners log.
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("教程 开始请求游戏端操作id:{0}", operateID), 4);
    MMEventManager::TriggerEvent(e);
}

void TutorialEvent::Trigger(TutorialOperate operateID, const std::string& areaID) {
    e.operateID = operateID;
    e.areaID = areaID;
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("教程 开始请求游戏端操作id:{0},areaID:{1}", operateID, areaID), 4);
    MMEventManager::TriggerEvent(e);
}

// The type of the third argument chooses the field: an int such as 7 goes to tarID, a string to
// subID.
void TutorialEvent::Trigger(TutorialOperate operateID, const std::string& areaID, int tarID) {
    e.operateID = operateID;
    e.areaID = areaID;
    e.tarID = tarID;
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("教程 开始请求游戏端操作id:{0},areaID:{1},tarID:{2}", operateID,
                                          areaID, tarID),
                     4);
    MMEventManager::TriggerEvent(e);
}

void TutorialEvent::Trigger(TutorialOperate operateID, const std::string& areaID, const std::string& subID) {
    e.operateID = operateID;
    e.areaID = areaID;
    e.subID = subID;
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("教程 开始请求游戏端操作id:{0},areaID:{1},subID:{2}", operateID,
                                          areaID, subID),
                     4);
    MMEventManager::TriggerEvent(e);
}

namespace {
// The reused record lets go of what the last trigger put in it.
const Engine::Runtime::StaticReset kReset([] { TutorialEvent::e = TutorialEvent{}; });
}  // namespace
