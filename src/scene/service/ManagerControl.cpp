/*
 * Places the hired managers' figures in the hall and answers requests and taps about them.
 * InitManagerState walks the save and OnManagerStateChange handles later requests; both get their
 * figure from GetManagerArea, which makes it on first use and registers it in the hall. Taps go
 * through OnClickTarget, which picks a window by the kind of object hit and by whether the slot is
 * occupied. Speed changes take another path: they leave the hall and reach the objects of the area
 * the manager serves.
 */
#include "scene/service/ManagerControl.h"

#include <memory>

#include "config/GameKey.h"
#include "core/Debuger.h"
#include "core/NumberText.h"
#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "events/AnimStartEvent.h"
#include "events/window/CommonTipWindowContextData.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/ManagerDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/Worker.h"
#include "scene/actors/AreaManager.h"
#include "scene/actors/StrollManager.h"
#include "scene/service/CharacterCost.h"
#include "scene/service/ManagerArea.h"
#include "scene/service/ManagerRect.h"
#include "sim/ManagerHelper.h"
#include "sim/ManagerHireAction.h"
#include "sim/PropsHelper.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::Game {

using UI::ManagerHelper;
using UI::PropsHelper;

namespace {

constexpr const char* kComingSoonKey = "0";
constexpr int kAutoOrderTab = 2;

// A decimal text as an int; 0 for anything else.
int ToInt(const std::string& text) {
    int value = 0;
    return NumberText::ParseTrimmed(text, value) ? value : 0;
}

void Open(WindowID id, std::shared_ptr<UI::BaseWindowContextData> context) {
    UI::UIOutManager::I()->OpenWindow(id, std::move(context));
}

}  // namespace

// Two lookups: the manager's row, then the skin in that row's skinDic. Failing either one logs an
// error and gives look 1, so callers always get a number they can pass to SetLevelSkin.
int ManagerControl::GetManagerLook(int managerID, int skinID) {
    auto row = CharacterCost::AreaManagerMap.find(managerID);
    if (row == CharacterCost::AreaManagerMap.end()) {
        Debuger::LogError(
            StringFormat::Format("ManagerControl: manager {0} is not in the character catalogue; "
                                 "it shows look 1",
                                 managerID));
        return 1;
    }
    auto look = row->second.skinDic.find(skinID);
    if (look == row->second.skinDic.end()) {
        Debuger::LogError(StringFormat::Format(
            "ManagerControl: skin {0} is not one of manager {1}'s; it shows look 1", skinID, managerID));
        return 1;
    }
    return look->second;
}

ManagerArea* ManagerControl::GetHall() const {
    GamePresenter* presenter = GetGamePresenter();
    // Null when there is no presenter, when the map has no hall, or when the object under that key
    // is of another kind. Callers then leave out their figure work.
    return presenter ? dynamic_cast<ManagerArea*>(presenter->GetMapObject(GameKey::MANAGER_AREA)) : nullptr;
}

void ManagerControl::ShowOfflineArea(bool show) const {
    GamePresenter* presenter = GetGamePresenter();
    if (BaseVarRes* area = presenter ? presenter->GetMapObject(GameKey::OFFLINE_AREA) : nullptr)
        area->gameObject()->SetActive(show);
}

void ManagerControl::InitData() {
    BaseControl::InitData();
    InitManagerState();
}

void ManagerControl::InitManagerState() {
    // Done before the hall is looked up, so the offline area is shown even when the map has no
    // hall.
    if (PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine)) ShowOfflineArea(true);
    ManagerArea* hall = GetHall();
    if (!hall) return;
    const UI::ManagerInfoSet* managers = UI::SaveInfoManager::I()->ManagerInfo_Save();
    if (!managers) return;
    for (const UI::ManagerDetailInfo& info : *managers) {
        AreaManager* figure = GetManagerArea(hall, info.ID, info.InUseSkinID);
        // One manager that cannot be placed is skipped and the restore goes on with the next.
        if (!figure) continue;
        figure->SetLevelFlag(info.Level);
        figure->gameObject()->SetActive(true);
    }
}

AreaManager* ManagerControl::GetManagerArea(ManagerArea* area, int id, int skinId) {
    const std::string key = std::to_string(id);
    // A figure that already stands is returned as it is and skinId is not applied to it. That is
    // why the ChangeSkin request sets the look itself afterwards.
    if (AreaManager* figure = area->GetAreaManager(key)) return figure;
    const ManagerInfo* slot = area->GetManagerInfo(key);
    if (!slot) {
        Debuger::LogError("ManagerControl: the hall has no slot for manager " + key +
                          "; no figure is placed");
        return nullptr;
    }
    GamePrefabs* prefabs = GetGamePrefabs();
    auto* figure = prefabs ? prefabs->AddRole<AreaManager>("AreaManager", area->transform(),
                                                           area->GetManagerWorldPos(key))
                           : nullptr;
    if (!figure) {
        Debuger::LogError("ManagerControl: no figure could be made for manager " + key);
        return nullptr;
    }
    // Only done once the figure exists. If making it failed above, the place keeps its decoration
    // and a tap on it still leads to the hire window.
    if (ManagerRect* rect = slot->m_managerRect.Get()) rect->SetManagerState(true);
    // The figure carries the hall's key, not that of the area it serves. OnClickTarget hands this
    // key on to the manager window.
    figure->areaId = area->key();
    figure->key(key);
    figure->SetManagerInfo(area, *slot);
    figure->SetLevelSkin(GetManagerLook(id, skinId));
    figure->SetCharacterID(id);
    // From here on GetManagerArea finds the figure under its id, so a later request does not make
    // a second one.
    area->AddAreaManager(key, figure);
    return figure;
}

void ManagerControl::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Manager) return;
    if (auto* context = AnimContextAs<ManagerAnimContext>(e.context, "manager request"))
        OnManagerStateChange(*context);
}

void ManagerControl::OnManagerStateChange(const ManagerAnimContext& c) {
    switch (c.type) {
        // Leaves the switch and goes on to the figure work below. The offline manager is finished
        // within the switch and gets no figure here.
        case ManagerType::NormalManager:
            break;
        case ManagerType::Offline:
            ShowOfflineArea(c.state == ManagerState::Show);
            return;
        default:
            return;
    }
    ManagerArea* hall = GetHall();
    if (!hall) return;
    // Makes the figure when it is missing, whatever the state asks for, so a LevelUp that comes
    // before a Show still has a figure to play on.
    AreaManager* figure = GetManagerArea(hall, c.ID, c.skinID);
    if (!figure) return;
    // The level comes from the save and not from the request, and is refreshed before the state is
    // handled, so a Show or LevelUp starts with the current flag.
    if (const UI::ManagerDetailInfo* owned = ManagerHelper::GetManager(c.ID))
        figure->SetLevelFlag(owned->Level);
    switch (c.state) {
        case ManagerState::Show:
            figure->gameObject()->SetActive(true);
            break;
        case ManagerState::LevelUp:
            figure->ShowLvUpAnimation({});
            break;
        case ManagerState::ChangeSkin:
            figure->SetLevelSkin(GetManagerLook(c.ID, c.skinID));
            break;
        case ManagerState::SpeedChange:
            // The addition is a percentage: 50 becomes a ratio of 0.5. c.areaID is the area being
            // served, while the figure came from the manager's id.
            OnSpeedChange(c.areaID, static_cast<float>(c.speedAddition) / 100.0f);
            break;
        case ManagerState::None:
            break;
    }
}

void ManagerControl::OnSpeedChange(const std::string& areaId, float speedRatio) {
    GamePresenter* presenter = GetGamePresenter();
    if (!presenter) return;
    // The ratio has to be stored before RefreshSpeed is called, so that the refresh can take it
    // up.
    auto apply = [speedRatio](BaseVarRes* res) {
        res->SetSkinSpeedRatio(speedRatio);
        res->RefreshSpeed();
    };
    // An area found on the map ends the search here. The porter keys below are tried only for an
    // id that has no map object.
    if (BaseVarRes* area = presenter->GetMapObject(areaId)) {
        // These two hostels have workers of their own in the worker map, so those whose areaId
        // matches get the ratio along with the building.
        const std::string tag = area->GetResName();
        if (tag == "LumberHostel" || tag == "PlantHostel")
            for (const auto& [id, worker] : presenter->GetWorkerMap())
                if (worker && worker->areaId == areaId) apply(worker);
        apply(area);
        return;
    }
    if (!GamePresenter::IsPorterAreaKey(areaId)) return;
    for (const auto& [id, porter] : presenter->GetPorterMap()) {
        // The area id is read through WaypointWalker, so a porter of another kind fails the cast
        // and is passed over.
        auto* walker = dynamic_cast<WaypointWalker*>(porter);
        if (walker && walker->areaId == areaId) apply(porter);
    }
}

bool ManagerControl::OnClickTarget(BaseRes* res, Engine::Vector2 worldPos) {
    // A figure hit directly is handled before the floor places, so it opens its own manager and
    // not the slot it happens to stand over.
    if (auto* figure = dynamic_cast<AreaManager*>(res)) {
        ClickAreaManager(figure->areaId, figure->GetCharacterId());
        return true;
    }
    if (dynamic_cast<MarketManager*>(res)) {
        auto context = std::make_shared<UI::ReceptionWindowContextData>();
        context->areaID = GameKey::Reception_AREA;
        context->openIndex = kAutoOrderTab;
        Open(WindowID::WindowID_Reception, context);
        return true;
    }
    if (auto* rect = dynamic_cast<ManagerRect*>(res)) {
        // A figure walking its round over another desk is what the player tapped, not the desk beneath.
        if (AreaManager* figure = FigureAt(rect->areaId(), worldPos)) {
            ClickAreaManager(figure->areaId, figure->GetCharacterId());
            return true;
        }
        // An occupied place opens the manager whose id is its key. This has to be asked before the
        // key is compared, since a free place uses the same key for the hire.
        if (rect->IsShowManager()) {
            ClickAreaManager(rect->areaId(), ToInt(rect->key()));
        } else if (rect->key() == kComingSoonKey) {
            auto tip = std::make_shared<UI::NormalTipWindowContextData>();
            tip->tipStr = LangTextManager::GetText(LangTextKey::ui_GE_tip_coming_soon);
            Open(WindowID::WindowID_NormalTip, tip);
        } else {
            ShowBuyWindow(rect->key());
        }
        return true;
    }
    return BaseControl::OnClickTarget(res, worldPos);
}

AreaManager* ManagerControl::FigureAt(const std::string& hallID, Engine::Vector2 worldPos) {
    GamePresenter* presenter = GetGamePresenter();
    auto* hall = dynamic_cast<ManagerArea*>(presenter ? presenter->GetMapObject(hallID) : nullptr);
    if (!hall) return nullptr;
    // The map is sorted by id text, so where two figures overlap at the point the lower text wins:
    // "10" comes before "9".
    for (const auto& [id, ref] : hall->areaManagers())
        if (AreaManager* figure = ref.Get(); figure && figure->Covers(worldPos)) return figure;
    return nullptr;
}

void ManagerControl::ClickAreaManager(const std::string& areaId, int managerId) {
    // The step is cleared first, so the gesture and the game actions are given back once, on the
    // first manager tap during this step. Later taps go straight to the window.
    if (m_curTutorialID == TutorialOperate::Opt_T20) {
        m_curTutorialID = TutorialOperate::None;
        FixGestureState(true);
        UI::UIOutManager::I()->ChangeGameActionState(true);
    }
    UI::BaseAreaContextData context(areaId);
    context.managerID = managerId;
    UI::UIOutManager::I()->ShowAreaWindow(UI::AreaType::Manager, context);
}

void ManagerControl::ShowBuyWindow(const std::string& managerId) {
    const std::string name = LangTextManager::GetText("ManagerName_" + managerId);
    const int id = ToInt(managerId);
    auto tip = std::make_shared<UI::CommonTipWindowContextData>();
    tip->commonTipStyle = UI::CommonTipStyle::Diamond;
    tip->title = StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_GE_title_manager_hire), name);
    tip->content = StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_GE_text_manager_hire), name);
    tip->buttonText = UI::ManagerHireAction::Query(id).price.ToString();
    // The id is captured by value, because the action can run after this function and its
    // managerId reference are gone.
    tip->confirmAction = [id] {
        // The price and the balance are asked for again on confirming, since the diamonds may have
        // changed while the window was open. Only a shortage is answered here; other results go on
        // to Execute.
        if (UI::ManagerHireAction::Query(id).refusal == UI::ActionRefusal::ShortOfDiamonds) {
            auto shortfall = std::make_shared<UI::CommonTipWindowContextData>();
            shortfall->commonTipStyle = UI::CommonTipStyle::Default;
            shortfall->title = LangTextManager::GetText(LangTextKey::ui_GE_title_tip);
            shortfall->content = LangTextManager::GetText(LangTextKey::ui_GE_text_insufficient_gem);
            shortfall->buttonText = LangTextManager::GetText(LangTextKey::ui_GE_text_confirm);
            Open(WindowID::WindowID_CommonTip, shortfall);
            return;
        }
        UI::ManagerHireAction::Execute(id);
    };
    Open(WindowID::WindowID_CommonTip, tip);
}

}  // namespace Brenlow::Game
