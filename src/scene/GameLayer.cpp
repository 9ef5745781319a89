/*
 * Loads the map behind the loading window and turns pointer input into taps on map objects. A load
 * is a chain of callbacks: opening the window, removing the old map, then making the new one,
 * whose GameControl finishes the work. For taps, Update remembers what the press picked, and the
 * tap reaches the scene either from the release in Update or from the object's own report in
 * OnObjectTap; m_pressByLayer decides which.
 */
#include "scene/GameLayer.h"

#include <memory>

#include "core/Debuger.h"
#include "core/LoadUtil.h"
#include "core/PathConstant.h"
#include "core/StartupFailure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gesture/TapRecognizer.h"
#include "engine/render/Camera.h"
#include "events/MMEventManager.h"
#include "platform/NativeBridgeManager.h"
#include "scene/BaseRes.h"
#include "scene/GameControl.h"
#include "scene/TapTarget.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "ui/framework/MapLoadingWindowContextData.h"
#include "ui/framework/UIMapLoadingWindow.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::Game {

using Brenlow::UI::UIWindowGuard;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

namespace {

void HoldProduction(bool hold) {
    // Release goes through Find and does nothing when there is no manager, whereas a hold goes
    // through I().
    if (hold) {
        UI::ProfitManager::I()->StopUpdate(true);
    } else if (auto* profit = UI::ProfitManager::Find()) {
        profit->StopUpdate(false);
    }
}

}  // namespace

void GameLayer::Awake() {
    instance = this;
    if (Engine::Camera* camera = m_Camera_Game.Get()) Engine::TapRecognizer::Get().AddTouchCamera(camera);
    // The handler captures a bare this, so OnDestroy has to clear it before the layer goes.
    BaseRes::m_tapHandler = [this](BaseRes* target, Vector2 screenPos) { OnObjectTap(target, screenPos); };
}

void GameLayer::Start() {
    // Guards only the first load; SwitchMap calls LoadGamePrefab directly, so later maps are not
    // stopped by the flag.
    if (m_inited) return;
    m_inited = true;
    LoadGamePrefab();
}

void GameLayer::OnDestroy() {
    if (Engine::Camera* camera = m_Camera_Game.Get()) Engine::TapRecognizer::Get().RemoveTouchCamera(camera);
    BaseRes::m_tapHandler = {};
    if (instance == this) instance = nullptr;
}

void GameLayer::SwitchMap() {
    LoadGamePrefab();
}

void GameLayer::LoadGamePrefab() {
    // Both holds are taken before the window opens and are released in different places: the bus
    // in GameControl::InitGameDetailView, production in its completion step after the bar is full.
    // OnMapLoadFailed releases both.
    MMEventManager::StopMessage = true;
    HoldProduction(true);
    auto data = std::make_shared<UI::MapLoadingWindowContextData>();
    Engine::Ref<GameLayer> self(this);
    data->ShowAction = [self](UIMapLoadingWindow* window) {
        if (self) self->OnShowLoadingWindow(window);
    };
    data->hideAction = [self] {
        if (self) self->m_loadingWindow = nullptr;
    };
    UIWindowGuard::ForbidEnterWindow(false);
    UI::UIOutManager::I()->OpenWindow(WindowID::WindowID_MapLoading, data);
}

void GameLayer::OnShowLoadingWindow(UIMapLoadingWindow* window) {
    m_loadingWindow = window;
    SetLoadingProgress(0.0f, {});
    if (Engine::GameObject* old = GetMap()) {
        old->SetActive(false);
        // Detaching empties the map parent at once. GetMap takes child 0, so an old map still
        // attached could be mistaken for the new one.
        old->transform()->SetParent(nullptr);
        // A map the asset loader did not make (none in the game) is destroyed all the same.
        if (!Quorvel::Util::LoadUtil::ReleaseInstance(old)) Engine::Object::Destroy(old);
    } else {
        // No old map means the first load, or one after a load that failed, and not a switch.
        UI::PlayerHelper::CheckClearData();
        NativeBridge::NativeBridgeManager::OnGameShowResult();
    }
    ReallyLoadMap();
}

void GameLayer::ReallyLoadMap() {
    SetLoadingProgress(0.4f, {});
    // The level is read here, once the window is showing, so it must already be raised when
    // SwitchMap is called.
    const std::string address = HomeUI::PathConstant::GetMapPath(UI::PlayerHelper::GetProgressionLevel());
    Engine::Ref<GameLayer> self(this);
    Quorvel::Util::LoadUtil::InstantiateAsync(
        address, m_GameTf.Get(),
        [self](Engine::GameObject*) {
            // The last stretch to 1 is left to GameControl::FinishStartUp, because the map still
            // has to start up after it is made.
            if (self) self->SetLoadingProgress(0.8f, {});
        },
        [self, address](const Engine::AssetError& error) {
            if (self) self->OnMapLoadFailed(address, error.message);
        });
}

void GameLayer::OnMapLoadFailed(const std::string& address, const std::string& why) {
    const std::string text = "GameLayer: the map " + address + " could not be made: " + why;
    Debuger::LogError(text);
    NativeBridge::NativeBridgeManager::SendLogException(text);
    // Nothing is left held: the bus delivers, production may run and the loading window goes.
    MMEventManager::StopMessage = false;
    HoldProduction(false);
    // The bar stands at 0.4 here and will not reach 1, which is what normally closes the window,
    // so it is closed directly.
    if (GetLoadingWindow()) UI::UIOutManager::I()->CloseWindowDirectly(WindowID::WindowID_MapLoading);
    m_loadingWindow = nullptr;
    StartupFailure::Report("the map of progression level " +
                           std::to_string(UI::PlayerHelper::GetProgressionLevel()) + " (" + address +
                           ") could not be loaded");
}

void GameLayer::SetLoadingProgress(float progress, Quorvel::Delegate::OnCallback<> onCallback) {
    m_progress = progress;
    UIMapLoadingWindow::SetProgressOf(GetLoadingWindow(), progress, std::move(onCallback));
}

UIMapLoadingWindow* GameLayer::GetLoadingWindow() const {
    UIMapLoadingWindow* window = m_loadingWindow.Get();
    // The Ref may still hold a window that the UI no longer counts as alive; callers get null for
    // that as well.
    return UI::UIWindowBase::IsAlive(window) ? window : nullptr;
}

Engine::GameObject* GameLayer::GetMap() const {
    Engine::Transform* parent = m_GameTf.Get();
    // The map is taken to be the first child, so nothing else may be placed ahead of it under this
    // parent.
    if (!parent || parent->childCount() == 0) return nullptr;
    return parent->GetChild(0)->gameObject();
}

Vector3 GameLayer::GetWorldPosition(Vector3 screenPos) const {
    const Engine::Camera* camera = m_Camera_Game.Get();
    // Without a camera the point comes back unchanged, here and in GetScreenPosition.
    return camera ? camera->ScreenToWorldPoint(screenPos) : screenPos;
}

Vector3 GameLayer::GetScreenPosition(Vector3 worldPos) const {
    const Engine::Camera* camera = m_Camera_Game.Get();
    return camera ? camera->WorldToScreenPoint(worldPos) : worldPos;
}

void GameLayer::HandTapToScene(BaseRes* target, Vector2 screenPos) const {
    GameControl* root = GameControl::instance;
    if (!root) return;
    const Vector3 world = GetWorldPosition({screenPos.x, screenPos.y, 0.0f});
    root->ClickResTarget(target, {world.x, world.y});
}

void GameLayer::OnObjectTap(BaseRes* tapped, Vector2 screenPos) const {
    // If the press picked nothing, or its object has since been destroyed, the object that
    // reported the tap is used as it is.
    if (BaseRes* picked = m_pressTarget.Get()) {
        if (m_pressByLayer) return;  // handed on at the release
        tapped = picked;
    }
    HandTapToScene(tapped, screenPos);
}

void GameLayer::Update() {
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);
    const float dt = Engine::Time::deltaTime();
    // Idle frames only time the press. The press frame's own dt counts too: at 0.125 s a frame the
    // time reads 0.125, 0.25, then 0.375, which is over 0.3, so the code goes to -1 and a later
    // release gives no tap.
    if (!pressed && !released) {
        if (m_clickHashCode != -1) {
            m_clickTime += dt;
            if (m_clickTime > MaxClickTime) m_clickHashCode = -1;
        }
        return;
    }
    const Vector2 pointer = Input::mousePosition();
    if (pressed) {
        m_clickDownPos = pointer;
        m_clickTime = 0.0f;
        const Vector3 world = GetWorldPosition({pointer.x, pointer.y, 0.0f});
        // A press on the UI gives an empty hit, which also overwrites the target of the previous
        // press.
        const TapTarget::Hit hit =
            IsClickUITarget(pointer) ? TapTarget::Hit{} : TapTarget::At({world.x, world.y});
        m_pressTarget = hit.res;
        m_pressByLayer = hit.byLayer;
        // The code is set only for objects whose tap this layer hands on. For a fixed object it
        // stays -1, so the release below is ignored and OnObjectTap does the work.
        m_clickHashCode = hit.res && hit.byLayer ? hit.res->GetHashCode() : -1;
    }
    // Not an else branch: a press and release within one frame run through both parts and can
    // still make a tap.
    if (m_clickHashCode != -1) m_clickTime += dt;
    if (!released || m_clickHashCode == -1) return;
    if (Vector2::Distance(pointer, m_clickDownPos) >= MaxClickDistance) return;
    const int pressedCode = m_clickHashCode;
    // Cleared before the remaining checks, so a release that gets this far is used up whether or
    // not it becomes a tap.
    m_clickHashCode = -1;
    if (m_clickTime > MaxClickTime) return;
    m_clickTime = 0.0f;
    // The pressed figure, wherever it walked meanwhile, unless it left the map or a window now covers
    // the finger.
    BaseRes* target = m_pressTarget.Get();
    if (!target || target->GetHashCode() != pressedCode || !target->gameObject()->activeInHierarchy() ||
        IsClickUITarget(pointer))
        return;
    HandTapToScene(target, pointer);
}

bool GameLayer::IsClickUITarget(Vector2 screenPos) {
    return Engine::TapRecognizer::IsOverUI(screenPos);
}

}  // namespace Brenlow::Game
