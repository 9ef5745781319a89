/*
 * Gives every window its default life cycle, from Awake through showing and hiding to destruction,
 * plus fading and back-key handlers. Derived windows override the hooks and call these versions
 * for the shared state. Hiding only deactivates the object; destroying it is a separate step.
 */
#include "ui/framework/UIWindowBase.h"

#include <algorithm>

#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/NativeBridgeManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

UIWindowBase::UIWindowBase() = default;
UIWindowBase::UIWindowBase(const UIWindowBase& other) = default;
UIWindowBase::~UIWindowBase() = default;

WindowID UIWindowBase::ID() const {
    if (windowID == WindowID::WindowID_Invaild) Debuger::LogWarning("window id is " + ToString(windowID));
    return windowID;
}

bool UIWindowBase::CanAddedToBackSeq() const {
    return windowData.navigationMode == UIWindowNavigationMode::NormalNavigation;
}

// The cached group is checked again on each call, because it may have been destroyed since; then a
// new one is added.
Engine::UI::CanvasGroup* UIWindowBase::m_CanvasGroup() {
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get(); group && !group->IsDestroying()) return group;
    Engine::GameObject* holder = mCanvasGroupObject.Get();
    if (!holder) holder = gameObject();
    canvasGroup = holder->AddComponent<Engine::UI::CanvasGroup>();
    return canvasGroup.Get();
}

void UIWindowBase::Awake() {
    gameObject()->SetActive(true);
    mTrs = transform();
    // The default is set before the hooks run, so they can already use m_CanvasGroup. The id comes
    // next, ahead of InitWindowOnAwake.
    if (!mCanvasGroupObject) mCanvasGroupObject = gameObject();
    SetWindowId();
    InitWindowOnAwake();
}

void UIWindowBase::InitWindowOnAwake() {
    InitWindowCoreData();
}

void UIWindowBase::UpdataWindow(std::shared_ptr<BaseWindowContextData>) {}

void UIWindowBase::ShowWindow(std::shared_ptr<BaseWindowContextData>) {
    isShown = true;
    gameObject()->SetActive(true);
}

void UIWindowBase::HideWindow(std::function<void()> action) {
    isShown = false;
    gameObject()->SetActive(false);
    SetEscapeValid(true);
    // Runs last, so the action finds the window already hidden and the back key enabled again.
    if (action) action();
}

void UIWindowBase::HideWindowDirectly() {
    HideWindow({});
}

void UIWindowBase::DestroyWindow() {
    if (!IsAlive(this)) return;
    BeforeDestroyWindow();
    Engine::Object::Destroy(gameObject());
}

void UIWindowBase::TransparencyWindow(bool transparent, float delayTime) {
    // Drops a fade still waiting for its delay. Otherwise a request to hide in 1 second, followed
    // by one to show now, would still end transparent.
    transparentTweener.Kill();
    Engine::UI::CanvasGroup* group = m_CanvasGroup();
    transparentTweener = Engine::Tweens::Fade(group, transparent ? 0.0f : 1.0f, 0.0f).SetDelay(delayTime);
}

// Tokens handed out earlier no longer match anything after this, and an empty function just clears
// the list.
void UIWindowBase::RegisterReturnLogic(BoolDelegate newLogic) {
    returnPreLogic.clear();
    if (newLogic) returnPreLogic.push_back({nextReturnToken++, std::move(newLogic)});
}

int UIWindowBase::AddReturnLogic(BoolDelegate logic) {
    // Tokens start at 1, so 0 means nothing was added and removing it has no effect.
    if (!logic) return 0;
    returnPreLogic.push_back({nextReturnToken, std::move(logic)});
    return nextReturnToken++;
}

void UIWindowBase::RemoveReturnLogic(int token) {
    std::erase_if(returnPreLogic, [token](const ReturnLogic& r) { return r.token == token; });
}

bool UIWindowBase::ExecuteReturnLogic() {
    if (returnPreLogic.empty()) return false;
    bool handled = false;
    // A handler may change the list (a window that closes itself): walk a copy.
    const std::vector<ReturnLogic> handlers = returnPreLogic;
    // The last result wins: handlers answering true and then false give false. One removed during
    // the walk still runs this time, and one added waits for the next call.
    for (const ReturnLogic& r : handlers) handled = r.logic();
    return handled;
}

bool UIWindowBase::IsAlive(const UIWindowBase* window) {
    return window && !window->IsDestroying() && window->gameObject() && !window->gameObject()->IsDestroying();
}

void UIWindowBase::SetEscapeValid(bool valid) {
    UIWindowGuard::EscapeValid = valid;
}

// Each call shifts the block again: with a notch of 40, y = -10 becomes -50, and a second call
// would make it -90.
void UIWindowBase::PlaceBelowNotch(Engine::UI::RectTransform* top) {
    const float notch = static_cast<float>(NativeBridge::NativeBridgeManager::GetSafeHeight());
    if (!top || notch <= 0.0f) return;
    Engine::Vector2 at = top->anchoredPosition();
    at.y -= notch;
    top->SetAnchoredPosition(at);
}

}  // namespace Brenlow::UI
