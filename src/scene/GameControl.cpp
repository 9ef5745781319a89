/*
 * Takes a loaded map through its start-up, then relays frames, bus events and taps to an ordered
 * list of controls. Start has the presenter read the map; the callback from that runs the data
 * start-up, fills the list, restores each control and ends with the menu and the loading bar.
 * Until the list is filled, frames and events reach nobody. Frames and events go through one loop
 * that catches exceptions per control, while a tap has its own loop because it stops at the first
 * control that takes it.
 */
#include "scene/GameControl.h"

#include <cxxabi.h>
#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

#include "core/LogUtil.h"
#include "core/StateManager.h"
#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "events/EventRegister.h"
#include "events/MMEventManager.h"
#include "scene/AreaControl.h"
#include "scene/BaseControl.h"
#include "scene/ClickControl.h"
#include "scene/CuttingControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePrefabs.h"
#include "scene/GestureControl.h"
#include "scene/LevelLabelSpacing.h"
#include "scene/PeelingControl.h"
#include "scene/PorterControl.h"
#include "scene/SpeedControl.h"
#include "scene/StorageControl.h"
#include "scene/SubCar.h"
#include "scene/SubRole.h"
#include "scene/TreeControl.h"
#include "scene/service/BubbleControl.h"
#include "scene/service/ManagerControl.h"
#include "scene/service/MineControl.h"
#include "scene/service/ReceptionControl.h"
#include "scene/service/SpecialControl.h"
#include "scene/service/TransportControl.h"
#include "sim/ProfitManager.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::Game {

namespace {

using Modules::Core::touch::GestureControl;

// The control's class name, for the log of a failure.
std::string NameOf(const BaseControl& control) {
    // typeid looks through the reference to the object's real class, so a failing TreeControl is
    // logged under that name and not as BaseControl.
    const char* mangled = typeid(control).name();
    int status = 0;
    // Given a null buffer, __cxa_demangle allocates the result with malloc and the caller owns it,
    // so the text is copied into a string before the free. On failure the result is null: the raw
    // name is used and free(nullptr) does nothing.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

void LogFailure(const BaseControl& control, const char* what, const char* why) {
    Engine::Log::Exception(NameOf(control) + " failed in " + what + ": " + why, "GameControl fan-out");
}

// Once the loading window has closed at the end of a map load: production runs again and the after-load
// checks follow.
void OnLoadingComplete() {
    // Undoes the StopUpdate(true) that GameLayer made when the load began.
    if (auto* profit = Brenlow::UI::ProfitManager::Find()) profit->StopUpdate(false);
    Brenlow::UI::UIOutManager::I()->GetGameState();
}

}  // namespace

// The constructors and the destructor are defined here because the header only forward-declares
// BaseControl, and destroying the list of unique_ptr needs the complete type.
GameControl::GameControl() = default;

// The start-up flag, control list, presenter and tap stamp begin at their defaults, so the copy
// goes through its own start-up. A new scene field has to be added here too, or the map's instance
// will have it at its default.
GameControl::GameControl(const GameControl& other)
    : Engine::Component(other),
      MMEventListener<AreaEvent>(other),
      MMEventListener<TutorialEvent>(other),
      MMEventListener<AnimStartEvent>(other),
      LTPos(other.LTPos),
      RBPos(other.RBPos),
      m_Grid_Road(other.m_Grid_Road),
      m_Roads(other.m_Roads),
      m_Decorations_Lock(other.m_Decorations_Lock),
      m_GamePrefabs(other.m_GamePrefabs) {}
GameControl::~GameControl() = default;

// The try sits inside the loop, so an exception costs one control its turn and not the rest of the
// list. The loop walks the live list: a handler must not add or remove controls, as that would
// invalidate the iteration.
template <class F>
void GameControl::ForEachControl(const char* what, F&& handle) {
    for (const auto& control : m_controlList) {
        try {
            handle(*control);
        } catch (const std::exception& e) {
            LogFailure(*control, what, e.what());
        } catch (...) {
            LogFailure(*control, what, "an unknown failure");
        }
    }
}

void GameControl::Awake() {
    EventRegister::MMEventStartListening<AreaEvent>(this);
    EventRegister::MMEventStartListening<TutorialEvent>(this);
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
    if (m_Roads) m_Roads->gameObject()->SetActive(false);
    if (m_Grid_Road) m_Grid_Road->SetActive(false);
    instance = this;
}

void GameControl::Start() {
    // Set before the presenter is called, so a repeated Start cannot build a second set of
    // controls. LateUpdate reads the same flag.
    if (m_init) return;
    m_init = true;
    Engine::Transform* root = m_Decorations_Lock ? m_Decorations_Lock.Get() : transform();
    // The callbacks below may run after the map is gone, so they hold a Ref and test it at each
    // stage instead of capturing a bare pointer.
    Engine::Ref<GameControl> self(this);
    m_GamePresenter.InitMap(m_GamePrefabs.Get(), root, [self](const UI::UIContextData& data) {
        if (!self) return;
        self->InitGameDetailView(data, [self] {
            if (self) self->FinishStartUp();
        });
    });
}

void GameControl::InitGameDetailView(const UI::UIContextData& data,
                                     Quorvel::Delegate::OnCallback<> onCallback) {
    UI::UIOutManager* facade = UI::UIOutManager::I();
    facade->ReadSaveInfo(data);
    // Releases the bus that GameLayer stopped for the load. It comes before the check below, so
    // the bus also delivers again when the start-up did not succeed; in that case no control is
    // made and onCallback does not run.
    MMEventManager::StopMessage = false;
    if (!facade->InitializeOver()) return;  // reported by the start-up itself; nothing to restore
    CreateControls();
    // All controls exist before the first InitData, so one control can already find another
    // through GetControlList. A control that throws here stays in the list and still gets later
    // frames and events.
    ForEachControl("InitData", [](BaseControl& c) { c.InitData(); });
    if (onCallback) onCallback();
}

// The order matters twice: it is the order of each fan-out and the priority for taps, with the
// trees asked first and ClickControl last. Without a tutorial maker the list has fourteen entries.
void GameControl::CreateControls() {
    m_controlList.push_back(std::make_unique<TreeControl>(this));
    m_controlList.push_back(std::make_unique<StorageControl>(this));
    m_controlList.push_back(std::make_unique<PorterControl>(this));
    m_controlList.push_back(std::make_unique<CuttingControl>(this));
    m_controlList.push_back(std::make_unique<PeelingControl>(this));
    m_controlList.push_back(std::make_unique<TransportControl>(this));
    m_controlList.push_back(std::make_unique<ReceptionControl>(this));
    m_controlList.push_back(std::make_unique<ManagerControl>(this));
    m_controlList.push_back(std::make_unique<MineControl>(this));
    m_controlList.push_back(std::make_unique<SpeedControl>(this));
    m_controlList.push_back(std::make_unique<SpecialControl>(this));
    m_controlList.push_back(std::make_unique<BubbleControl>(this));
    if (tutorialControlMaker) m_controlList.push_back(tutorialControlMaker(this));
    m_controlList.push_back(std::make_unique<AreaControl>(this));
    m_controlList.push_back(std::make_unique<ClickControl>(this));
}

void GameControl::FinishStartUp() {
    UI::UIOutManager::I()->ShowMenu();
    if (GestureControl* gesture = GestureControl::m_Instance) {
        gesture->SetCameraRect(LTPos, RBPos);
        Engine::Ref<GameControl> self(this);
        gesture->SetEventCallback([self](bool single, bool scale) {
            if (self) self->OnGestureEventCallback(single, scale);
        });
        // Called once by hand so that the zoom listeners get the starting ratio without waiting
        // for a gesture.
        OnGestureEventCallback(false, false);
    }
    // With a layer, the completion waits until the bar has reached 1 and the window has closed;
    // without one there is nothing to wait for.
    if (GameLayer* layer = GameLayer::instance)
        layer->SetLoadingProgress(1.0f, &OnLoadingComplete);
    else
        OnLoadingComplete();
}

void GameControl::OnGestureEventCallback(bool /*single*/, bool /*scale*/) {
    GestureControl* gesture = GestureControl::m_Instance;
    Engine::Camera* camera = gesture ? gesture->GetGesTureCamera() : nullptr;
    if (!camera) return;
    // Maps the camera size to a ratio, 0 at the smallest and 1 at the largest: with limits 5 and
    // 15, a size of 10 gives (10 - 5) / 10 = 0.5. Equal limits give 0 instead of a division by
    // zero.
    const float range = gesture->GetMaxOrthographicSize() - gesture->GetMinOrthographicSize();
    const float r =
        range > 0.0f ? (camera->orthographicSize() - gesture->GetMinOrthographicSize()) / range : 0.0f;
    StateManager::OnCallBackICameraState(camera, r);
}

bool GameControl::IsClickTime() {
    const int64_t now = Quorvel::Util::TimeUtil::GetCurTimeM();
    // A refused tap leaves the stamp alone: after a tap accepted at 1000, one at 1050 is refused
    // and one at 1080 passes. Because the difference is absolute, a clock that jumps far back does
    // not block taps until it catches up.
    if (std::llabs(now - m_clickTime) < ClickInterval) return false;
    m_clickTime = now;
    return true;
}

void GameControl::ClickResTarget(BaseRes* target, Engine::Vector2 worldPos) {
    // Tested before the throttle, so a tap dropped while clicks are off does not use up the
    // interval.
    if (!BaseControl::canClickEvent) return;
    if (!IsClickTime()) return;
    if (!target) return;
    // A sub-body without a main actor stays the target itself.
    if (auto* sub = dynamic_cast<SubRole*>(target)) {
        if (BaseRole* main = sub->GetMainRole()) target = main;
    } else if (auto* car = dynamic_cast<SubCar*>(target)) {
        if (BaseCar* main = car->GetMainCar()) target = main;
    }
    if (LogUtil::_isDebug)
        LogUtil::LogInfo("ClickResTarget",
                         {target->gameObject()->name(), ToString(BaseControl::m_curTutorialID)});
    // A control may destroy the target and still not take the tap, so the target is held by a Ref
    // that is tested before each control. A control that throws counts as not having taken it, and
    // the next one is asked.
    Engine::Ref<BaseRes> tapped(target);
    for (const auto& control : m_controlList) {
        if (!tapped) return;  // a control destroyed it
        try {
            if (control->OnClickTarget(tapped.Get(), worldPos)) return;
        } catch (const std::exception& e) {
            LogFailure(*control, "OnClickTarget", e.what());
        } catch (...) {
            LogFailure(*control, "OnClickTarget", "an unknown failure");
        }
    }
}

void GameControl::OnMMEvent(const AreaEvent& e) {
    ForEachControl("OnMMEvent(AreaEvent)", [&e](BaseControl& c) { c.OnMMEvent(e); });
}

void GameControl::OnMMEvent(const TutorialEvent& e) {
    ForEachControl("OnMMEvent(TutorialEvent)", [&e](BaseControl& c) { c.OnMMEvent(e); });
}

void GameControl::OnMMEvent(const AnimStartEvent& e) {
    ForEachControl("OnMMEvent(AnimStartEvent)", [&e](BaseControl& c) { c.OnMMEvent(e); });
}

void GameControl::Update() {
    ForEachControl("OnUpdate", [](BaseControl& c) { c.OnUpdate(); });
}

void GameControl::LateUpdate() {
    if (!m_init) return;
    const GestureControl* gesture = GestureControl::m_Instance;
    m_labelSpacing.Space(LevelLabelSpacing::WalkingLabels(m_GamePresenter),
                         LevelLabelSpacing::HudCover(gesture ? gesture->GetGesTureCamera() : nullptr));
}

void GameControl::OnDestroy() {
    // Unregistering comes first, so no bus event reaches the controls while they are being torn
    // down.
    EventRegister::MMEventStopListening<AreaEvent>(this);
    EventRegister::MMEventStopListening<TutorialEvent>(this);
    EventRegister::MMEventStopListening<AnimStartEvent>(this);
    // These statics outlive the map; without the reset, a tap block or a focus from this map would
    // carry over to the next.
    BaseControl::canClickEvent = true;
    BaseControl::m_Camera_focus = nullptr;
    // Each control gets its OnDestroy before the first is deleted, so they can still reach one
    // another while cleaning up.
    ForEachControl("OnDestroy", [](BaseControl& c) { c.OnDestroy(); });
    m_controlList.clear();
    if (GestureControl* gesture = GestureControl::m_Instance) gesture->SetEventCallback({});
    // A following map may already have put itself here in its Awake; its pointer must not be
    // cleared.
    if (instance == this) instance = nullptr;
}

}  // namespace Brenlow::Game
