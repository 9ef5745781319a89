/*
 * Links the game with its windows: it runs the start-up steps, picks the window and record for an
 * area, and decides which tutorial step may start. GetGameState stops profit, which starts again
 * at once or after the compensation is granted. Area requests pass the gates of ShowAreaWindow,
 * where TarAreaDic can narrow them to awaited targets, before OpenAreaWindow builds the record. A
 * tutorial check goes from CheckTutorial through ConditionOf and ShowTutorialWindow to
 * StartTutorialFromWindow, which opens the overlay; EndTutorialStep is the way out of a step that
 * cannot go on.
 */
#include "ui/framework/UIOutManager.h"

#include <memory>
#include <utility>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/AnimStartEvent.h"
#include "events/anim/PorterAnimContext.h"
#include "game/GameManager.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/EventHelper.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/SaveHelper.h"
#include "sim/TrainHelper.h"
#include "ui/area/ADSKipWindowContextData.h"
#include "ui/area/CuttingWindowContextData.h"
#include "ui/area/HarvestWindowContextData.h"
#include "ui/area/PeelingWindowContextData.h"
#include "ui/area/PlanterWindowContextData.h"
#include "ui/area/PorterWindowContextData.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/area/SkipOrderWaitWindowContextData.h"
#include "ui/area/TrainWindowContextData.h"
#include "ui/framework/UICompensationWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/EventWindowContextData.h"
#include "ui/meta/ManagerWindowContextData.h"
#include "ui/meta/MineralCaveWindowContextData.h"

namespace Brenlow::UI {

namespace {

void Open(WindowID id, std::shared_ptr<BaseWindowContextData> record = nullptr) {
    UIManager* ui = UIManager::I();
    if (!ui) {
        Debuger::LogError("No window manager to open " + ToString(id));
        return;
    }
    // Without a record the request keeps its default instead of becoming a ShowWindowData with an
    // empty contextData.
    if (!record) {
        ui->ShowWindow(id);
        return;
    }
    ShowWindowData data;
    data.contextData = std::move(record);
    ui->ShowWindow(id, data);
}

std::shared_ptr<ADSKipWindowContextData> BuildSkip(AreaType type, const std::string& areaID) {
    auto record = std::make_shared<ADSKipWindowContextData>();
    record->type = 2;
    record->areaType = type;
    record->areaID = areaID;
    return record;
}

// A machine under construction offers the build skip; otherwise its own window opens.
bool OpenMachineWindow(AreaType type, const BaseDetailInfo* info, WindowID id,
                       std::shared_ptr<BaseWindowContextData> record) {
    // An area with no saved record is refused, and the false travels back through OpenAreaWindow
    // to the caller of ShowAreaWindow.
    if (!info) return false;
    if (info->state == UIBuildingState::Build)
        Open(WindowID::WindowID_ADSkip, BuildSkip(type, info->areaID));
    else
        Open(id, std::move(record));
    // True for the skip offer as well: the request was answered, though by another window than
    // `id`. The record built for the machine's own window is then simply dropped.
    return true;
}

// Looks an area up without inserting it, so asking for an unknown area does not add an empty entry
// to the save. A missing set and a missing entry both give null, which leaves callers one test.
// The pointer aims into the set itself: writes through it change the saved data, and it is valid
// only while the entry exists.
template <class Set>
auto* Record(Set* set, const std::string& areaID) {
    using Info = typename Set::mapped_type;
    if (!set) return static_cast<Info*>(nullptr);
    auto it = set->find(areaID);
    return it == set->end() ? static_cast<Info*>(nullptr) : &it->second;
}

}  // namespace

bool UIOutManager::ReadConfig() {
    return ConfigManager::I()->Initialize();
}

void UIOutManager::ReadSaveInfo(const UIContextData& data) {
    // Cleared first, so that a missing GameManager leaves false here and not the result of an
    // earlier read.
    iniOver = false;
    GameManager* gm = GameManager::I();
    if (!gm) return;
    gm->Initialize(data);
    iniOver = gm->InitializeOver();
}

void UIOutManager::ShowMenu() {
    Open(WindowID::WindowID_Menu);
}

// Profit is stopped first and must be started again on every way out. There are three: nothing is
// due, the popup cannot be built and the grant is made directly, or the popup's callback runs
// GrantCompensation. A new early return needs its own StopUpdate(false), or profit stays halted.
void UIOutManager::GetGameState() {
    ProfitManager* profit = ProfitManager::I();
    profit->StopUpdate(true);
    profit->CheckAfterInitialize();
    TrainHelper::CheckAllTrainOrderCreate();
    const GrantQuote compensation = GrantAction::Query(GrantKind::Compensation);
    if (compensation.refusal == ActionRefusal::NotOffered) {
        // Nothing to make up for, now or at any later start.
        GrantAction::Waive(GrantKind::Compensation);
    }
    if (!compensation.Due()) {
        profit->StopUpdate(false);
        return;
    }
    // The marker is stored only once the diamonds are paid: a game killed while the popup is up shows it
    // again at the next start instead of losing the grant.
    auto prefab = Engine::Resources::Load<Engine::GameObject>(CompensationTemplate);
    UIManager* ui = UIManager::I();
    // Each step below gives null when the one before it did, so the single test of `window` covers
    // a missing manager, template, root or component.
    Engine::Transform* root = ui ? ui->GetTargetRoot(UIWindowSite::Top) : nullptr;
    Engine::GameObject* popup = prefab && root ? Engine::Object::Instantiate(prefab.get(), root) : nullptr;
    UICompensationWindow* window = popup ? popup->GetComponent<UICompensationWindow>() : nullptr;
    if (!window) {
        Debuger::LogError(std::string("The compensation popup could not be shown (") + CompensationTemplate +
                          "); the compensation is granted without it");
        // A template without the UICompensationWindow component has been instantiated by now; left
        // alone, it would stay under the Top root with nothing to close it.
        if (popup) Engine::Object::Destroy(popup);
        GrantCompensation();
        return;
    }
    window->ShowWindow(&UIOutManager::GrantCompensation);
}

// Common end of the popup and of the fallback without one. Restarting profit here, after the
// grant, means neither path has to do it.
void UIOutManager::GrantCompensation() {
    GrantAction::Execute(GrantKind::Compensation);
    if (ProfitManager* profit = ProfitManager::I()) profit->StopUpdate(false);
}

// Returns false when a gate refuses the request: entry is forbidden, another window is up, the
// area is not the awaited one, or the type has no handling.
bool UIOutManager::ShowAreaWindow(AreaType type, const BaseAreaContextData& contextData) {
    if (!UIWindowGuard::CanEnterWindow()) return false;
    if (IsAnyWindowShowed()) return false;
    // An empty TarAreaDic lets any area through. With the single entry Planter and "A1", a request
    // for Harvest, or for Planter with "A2", is refused; Planter with "A1" passes and uses the
    // entry up, so it admits one request.
    if (!TarAreaDic.empty()) {
        auto it = TarAreaDic.find(type);
        if (it == TarAreaDic.end() || it->second != contextData.areaID) return false;
        TarAreaDic.erase(type);
    }
    // Relies on the declaration order of AreaType: a type placed before Harvest or after Train is
    // turned away here, even if the switch in OpenAreaWindow has a case for it.
    if (type < AreaType::Harvest || type > AreaType::Train) return false;
    return OpenAreaWindow(type, contextData);
}

// The result tells whether the request was dealt with, not whether a window is up: Open reports
// nothing back, and areas without a window also give true.
bool UIOutManager::OpenAreaWindow(AreaType type, const BaseAreaContextData& contextData) {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::string& areaID = contextData.areaID;
    // There is no default, so a compiler that warns about unhandled enumerators can point out an
    // AreaType added without a case.
    switch (type) {
        case AreaType::Harvest:
            Open(WindowID::WindowID_Harvest, std::make_shared<HarvestWindowContextData>(contextData));
            return true;
        case AreaType::Planter:
            Open(WindowID::WindowID_Planter, std::make_shared<PlanterWindowContextData>(contextData));
            return true;
        case AreaType::Peeling:
            return OpenMachineWindow(type, Record(save->PeelingInfo_Save(), areaID),
                                     WindowID::WindowID_Peeling,
                                     std::make_shared<PeelingWindowContextData>(contextData));
        case AreaType::Cutting:
            return OpenMachineWindow(type, Record(save->CuttingInfo_Save(), areaID),
                                     WindowID::WindowID_Cutting,
                                     std::make_shared<CuttingWindowContextData>(contextData));
        case AreaType::Reception: {
            ReceptionDetailInfo* info = save->GetReceptionAreaInfo();
            // Level 0 still opens the reception window; only a missing record or a negative level
            // refuses. NeedShowSkipOrderWait is stricter and asks for level 1.
            if (!info || info->level < 0) return false;
            auto record = std::make_shared<ReceptionWindowContextData>();
            record->areaID = areaID;
            record->openIndex = 1;
            Open(WindowID::WindowID_Reception, record);
            return true;
        }
        case AreaType::Porter: {
            PorterDetailInfo* info = Record(save->PorterInfo_Save(), areaID);
            // A route with no saved record is refused, whereas a known route of a kind without a
            // window is logged and counts as handled.
            if (!info) return false;
            if (info->type != UIPorterType::Stevedore && info->type != UIPorterType::Forklift &&
                info->type != UIPorterType::LogTruck) {
                // Kinds without level rows have no window to show.
                Debuger::LogError(info->type == UIPorterType::None
                                      ? "无此选项 " + areaID
                                      : areaID + ": porter routes of this kind have no level window");
                return true;
            }
            Open(WindowID::WindowID_Porter, std::make_shared<PorterWindowContextData>(contextData));
            return true;
        }
        case AreaType::Manager: {
            auto record = std::make_shared<ManagerWindowContextData>();
            record->ID = contextData.managerID;
            record->areaID = areaID;
            Open(WindowID::WindowID_Manager, record);
            return true;
        }
        case AreaType::MineralCave: {
            auto record = std::make_shared<MineralCaveWindowContextData>();
            record->areaID = areaID;
            Open(WindowID::WindowID_MineralCave, record);
            return true;
        }
        case AreaType::Train: {
            auto record = std::make_shared<TrainWindowContextData>();
            record->areaID = areaID;
            Open(WindowID::WindowID_Train, record);
            return true;
        }
        case AreaType::Forest:
        case AreaType::Machine:
        case AreaType::Marketint:
        case AreaType::Storage:
            return true;  // these areas have no window of their own
        case AreaType::Invaild:
            break;
    }
    return false;
}

void UIOutManager::OpenWindow(WindowID id, std::shared_ptr<BaseWindowContextData> record) {
    Open(id, std::move(record));
}

void UIOutManager::CloseWindowDirectly(WindowID id) {
    if (UIManager* ui = UIManager::I()) ui->CloseWindowDirectly(id);
}

void UIOutManager::ShowSpecialEventWindow(const std::string& id) {
    EventDetailInfo* info = SaveInfoManager::I()->GetEventDetialInfo(id);
    if (!info) {
        Debuger::LogError("No saved special event " + id + " to show");
        return;
    }
    UIManager* ui = UIManager::I();
    if (!ui) {
        Debuger::LogError("No window manager to open " + ToString(WindowID::WindowID_Event));
        return;
    }
    // Only this event type stops the porters, so only it needs the matching restart when the
    // window does not appear.
    const bool boss = info->type == UIEventType::bossbuyall;
    ShowWindowData data;
    auto record = std::make_shared<EventWindowContextData>();
    record->type = info->type;
    record->coinNum = EventHelper::GetEventReward(info->eventID);
    record->id = id;
    data.contextData = record;
    // The window's close starts the porters again; a load that shows no window must do it instead.
    if (boss) data.onNotShown = [] { MoveEveryPorter(PorterAnimType::StartMove); };
    ui->ShowWindow(WindowID::WindowID_Event, data);
    // The porters stop only for an event window that is up or on its way: stopping them for a refused
    // window would hold them for good.
    if (!boss) return;
    // Must come after ShowWindow, since only then is it known whether the request was taken.
    // IsWindowShown covers a window that is already up, CurrentID one that is still on its way.
    if (!ui->IsWindowShown(WindowID::WindowID_Event) && ui->CurrentID() != WindowID::WindowID_Event) return;
    Debuger::Log("搬运 所有搬运工移动停止");
    MoveEveryPorter(PorterAnimType::StopMove);
}

// Triggers one animation event per saved porter. The context carries a raw pointer to the saved
// entry, so a listener must not use it after that entry has been removed from the set.
void UIOutManager::MoveEveryPorter(PorterAnimType type) {
    PorterInfoSet* porters = SaveInfoManager::I()->PorterInfo_Save();
    if (!porters) return;
    for (auto& [areaID, porter] : *porters) {
        auto context = std::make_shared<PorterAnimContext>();
        context->type = type;
        context->detailInfo = &porter;
        context->areaID = porter.areaID;
        AnimStartEvent::Trigger(UIAnimType::Porter, context);
    }
}

void UIOutManager::ShowSkipOrderWaitWindow(const std::string& areaID) {
    auto record = std::make_shared<SkipOrderWaitWindowContextData>();
    record->areaID = areaID;
    Open(WindowID::WindowID_SkipOrderWait, record);
}

bool UIOutManager::IsSpeedUp() {
    return SaveHelper::IsSpeedUp();
}

float UIOutManager::GetSpeedUpRatio() {
    return IsSpeedUp() ? ConfigManager::I()->GetGlobalFloat(1, 1.0f) : 1.0f;
}

bool UIOutManager::IsAnyWindowShowed() {
    UIManager* ui = UIManager::I();
    return ui && ui->IsAnyWindowShowed();
}

// Creation time minus the present: an order due at 1060 asked about at 1000 gives 60. Once the
// moment has passed the result is negative, 1000 minus 1010 being -10, so a caller must expect
// values below 0.
int64_t UIOutManager::GetOrderWaitTime() {
    return OrderHelper::GetNextOrderCreateTime("NextOrder_CreateTime") - TimeUtility::GetCurrentTimestamp();
}

// Gives 0 when there is no reception record or no config row for its level; a caller that divides
// by the total has to test for that.
int UIOutManager::GetOrderWaitTotalTime() {
    ReceptionDetailInfo* info = SaveInfoManager::I()->GetReceptionAreaInfo();
    const ReceptionConfig* config = info ? ConfigManager::I()->GetReceptionConfig(info->level) : nullptr;
    return config ? config->cooldown : 0;
}

bool UIOutManager::NeedShowSkipOrderWait() {
    SaveInfoManager* save = SaveInfoManager::I();
    ReceptionDetailInfo* info = save->GetReceptionAreaInfo();
    OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    // A waiting set that does not exist counts as an empty one.
    return info && info->level >= 1 && (!waiting || waiting->empty());
}

// The pointer refers to a member list of this object, so callers must copy it before changing
// anything. Levels outside 1 to 4 give null. CheckTutorial accepts only 1 to 3, so the list of
// level 4 does not come up there.
const std::vector<TutorialStep>* UIOutManager::LevelSteps(int level) const {
    switch (level) {
        case 1:
            return &Tul_lv1;
        case 2:
            return &Tul_lv2;
        case 3:
            return &Tul_lv3;
        case 4:
            return &Tul_lv4;
        default:
            return nullptr;
    }
}

// HasTutorial is true for a step that is still to be done, the same reading CheckTutorial uses to
// find the next one. Steps already written are therefore skipped, and a second call for the same
// level writes nothing new.
void UIOutManager::CompleteLvTul(int level) {
    const std::vector<TutorialStep>* steps = LevelSteps(level);
    if (!steps) return;
    for (TutorialStep step : *steps)
        if (SystemDefine::HasTutorial(step)) SystemDefine::WriteTutorial(step);
}

// Sets the porter mark once Tul_14 is no longer pending. Testing the mark first keeps repeated
// calls from writing it again, which matters because CheckTutorial comes through here on its
// regular checks.
void UIOutManager::CheckTulSaveKey() {
    if (!SystemDefine::HasTutorial(TutorialStep::Tul_14) && !SystemDefine::PorterStepMarked())
        SystemDefine::MarkPorterStep();
}

void UIOutManager::ChangeGameActionState(bool complete) {
    if (tutorialOverlay) tutorialOverlay->SetGameActionState(complete);
}

// Releases the player from a step that cannot continue. The awaited areas are cleared even when
// there is no GameManager, since leftover entries would go on blocking other areas in
// ShowAreaWindow. The window ban is lifted before the overlay is looked at, so it also ends when
// no overlay is up.
void UIOutManager::EndTutorialStep(const std::string& why) {
    Debuger::LogError("教程 " + why + "; the step ends here");
    TarAreaDic.clear();
    GameManager* gm = GameManager::Find();
    if (!gm) return;
    UIWindowGuard::ForbidEnterWindow(false);
    if (!IsTutorialOverlayUp()) return;
    // Read while the overlay is still open. Writing the step marks it as done, so CheckTutorial
    // does not pick it again and run into the same failure.
    if (const TutorialStep step = tutorialOverlay->RunningStep(); step != TutorialStep::None)
        SystemDefine::WriteTutorial(step);
    tutorialOverlay->SetGameActionState(true);
    tutorialOverlay->Close();
}

namespace {

// A storage of the region holds goods: the first goods entry of one of its areas is above 0.
bool RegionHoldsGoods(UIRegionType region) {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<std::string>* areas = save->RegionToAreaDic().TryGet(region);
    StorageInfoSet* storages = save->StorageInfo_Save();
    if (!areas || !storages) return false;
    for (const std::string& areaID : *areas) {
        const StorageDetailInfo* info = storages->TryGet(areaID);
        // Only the first goods entry counts: amounts of 0 and 5 leave the area empty for this
        // test, while 1 and 0 make it pass.
        if (info && !info->props.empty() && info->props.front().num > 0) return true;
    }
    return false;
}

}  // namespace

// An empty function means the step has no condition, and ShowTutorialWindow takes that as
// permission. The lambdas capture nothing and fetch the managers when called, so they judge the
// state at that moment.
UIOutManager::CheckTutoralAction UIOutManager::ConditionOf(TutorialStep step) const {
    switch (step) {
        case TutorialStep::Tul_4:
            return [] { return RegionHoldsGoods(UIRegionType::ForeastPro_1); };
        case TutorialStep::Tul_6:
            return [] { return RegionHoldsGoods(UIRegionType::LogStorage_1); };
        case TutorialStep::Tul_18:
            return [] { return EventHelper::HasStartedBubbleEvent(); };
        case TutorialStep::Tul_15:
            return [] { return PlayerHelper::CheckPlayerCouldExtension(); };
        case TutorialStep::Tul_11:
            return [] {
                OrderInfoSet* done = SaveInfoManager::I()->CompleteOrderInfo_Save();
                return done && !done->empty();
            };
        // This one acts instead of testing: it clears the shown windows away for the step and then
        // always agrees. Passing false leaves the fixed windows up.
        case TutorialStep::Tul_19:
            return [] {
                if (UIManager* ui = UIManager::I()) ui->HideAllShownWindow(false);
                return true;
            };
        // Needs at least one saved manager and the shop out of the way; with no UIManager the shop
        // counts as closed.
        case TutorialStep::Tul_20:
            return [] {
                ManagerInfoSet* managers = SaveInfoManager::I()->ManagerInfo_Save();
                UIManager* ui = UIManager::I();
                return managers && !managers->empty() && !(ui && ui->IsWindowShown(WindowID::WindowID_Shop));
            };
        case TutorialStep::Tul_22:
            // A train on its way: leaving, or already away (a restart during its leaving, or a step or
            // window that held the scheduler while it left, finds it away).
            return [] {
                TrainDetailInfoSet* trains = SaveInfoManager::I()->TrainDetailInfo_Save();
                if (!trains) return false;
                for (const TrainDetailInfo& t : *trains)
                    if (t.animState == TrainAnimState::Leave || t.animState == TrainAnimState::WaitForback)
                        return true;
                return false;
            };
        default:
            return {};
    }
}

// True only when this call has opened a step. Each false on the way leaves the pending steps as
// they are, so the same step can be found again by a later check.
bool UIOutManager::CheckTutorial() {
    if (!SystemDefine::HasAnyTutorial()) {
        CheckTulSaveKey();
        return false;
    }
    if (tutorialOverlay && tutorialOverlay->IsShowing()) return false;
    CheckTulSaveKey();
    if (ProfitManager* profit = ProfitManager::Find(); profit && profit->offlineWindowShowed) return false;
    // A window on its way would show over the step's overlay and cover what it points at; the step
    // waits for a later check.
    if (UIManager* ui = UIManager::Find(); ui && ui->IsLoading()) return false;
    const int level = PlayerHelper::GetProgressionLevel();
    if (level < 1 || level > 3) return false;
    // A copy, because level 3 gets an extra step: appending to the member list itself would make
    // it longer with each check. LevelSteps cannot give null here, as the level is already known
    // to be 1 to 3.
    std::vector<TutorialStep> order = *LevelSteps(level);
    if (level == 3) order.push_back(TutorialStep::Tul_22);
    // The first pending step decides alone. With two steps done and the third still waiting for
    // its condition, the function returns false without trying the fourth, which keeps the steps
    // in list order.
    for (TutorialStep step : order)
        if (SystemDefine::HasTutorial(step)) return ShowTutorialWindow(step, ConditionOf(step));
    return false;
}

bool UIOutManager::ShowTutorialWindow(TutorialStep step, const CheckTutoralAction& condition) {
    Debuger::Log(StringFormat::Format("教程 开始判定教程{0}可否执行", ToString(step)), 4);
    // The condition is evaluated at each check and nothing is remembered, so a refused step simply
    // stays pending.
    if (condition && !condition()) return false;
    return StartTutorialFromWindow(step);
}

bool UIOutManager::StartTutorialFromWindow(TutorialStep step) {
    GameManager* gm = GameManager::Find();
    if (!gm) return false;
    // An overlay without the step's routine would hold the window ban with nothing to lift it.
    if (!tutorialOverlay || !tutorialOverlay->HasStepRoutine(step)) return false;
    if (tutorialOverlay->IsShowing() || tutorialOverlay->IsStepRunning()) return false;
    // Raised before Open so that code run during the opening already sees the tutorial state. If
    // Open refuses, the flag has to come down again, or it would stay set with no overlay showing.
    UIWindowGuard::IsInTutorial = true;
    if (!tutorialOverlay->Open(step)) {
        UIWindowGuard::IsInTutorial = false;
        return false;
    }
    return true;
}

}  // namespace Brenlow::UI

// Emits the members of Singleton for this class here. An explicit instantiation must stand in a
// namespace that encloses the template, hence its place outside Brenlow::UI.
template class Singleton<Brenlow::UI::UIOutManager>;
