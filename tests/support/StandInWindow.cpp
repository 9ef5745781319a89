/*
 * A window that draws nothing of its own but notes its framework hooks in a shared journal, so a
 * test can check which were called and in what order. Its public fields, set by a template or by
 * Make, are copied into the framework's window data when the window initialises. Showing and
 * hiding both pass through Slide, which completes at once or after a tween, and hiding ends in
 * destruction unless keepWhenHidden is set.
 */
#include "support/StandInWindow.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/UIManager.h"

namespace TestSupport {

using namespace Brenlow::UI;

std::vector<std::string>& StandInWindow::Journal() {
    // One list for all windows in the process; entries stay until a test clears them through the
    // returned reference.
    static std::vector<std::string> journal;
    return journal;
}

void StandInWindow::Register() {
    Engine::ComponentRegistry::Register<StandInWindow>("StandInWindow");
}

StandInWindow* StandInWindow::Make(WindowID windowId, UIWindowSite windowSite, int sortOrder) {
    Engine::GameObject* go = Engine::GameObject::Create(ToString(windowId));
    go->SetActive(false);  // Awake waits for the placement below
    auto* w = go->AddComponent<StandInWindow>();
    w->id = windowId;
    w->site = windowSite;
    w->order = sortOrder;
    go->SetActive(true);
    return w;
}

void StandInWindow::Note(const char* hook) const {
    // An entry is the id's text, a colon and the hook, such as the id followed by ":Show".
    Journal().push_back(ToString(id) + ":" + hook);
}

void StandInWindow::SetWindowId() {
    windowID = id;
    sortID = order;
}

void StandInWindow::InitWindowCoreData() {
    // The base fills the data first; the fields then override its values.
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = site;
    windowData.showMode = showMode;
    windowData.navigationMode = navigationMode;
    windowData.fixedWindow = fixed;
    windowData.forceClearNavigation = clearNavigation;
}

void StandInWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    Note("Awake");
}

void StandInWindow::ResetWindow() {
    Note("Reset");
}

void StandInWindow::UpdataWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    lastContext = std::move(contextData);
    Note("Updata");
}

void StandInWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    // The base gets its own copy of the pointer, so the one held here can still be moved into
    // lastContext.
    UIWindowBase::ShowWindow(contextData);
    lastContext = std::move(contextData);
    Note("Show");
    EnterAnimation({});
}

void StandInWindow::HideWindow(std::function<void()> action) {
    Note("Hide");
    // The base hide, and with it `action`, waits for the slide to end; with slideSeconds at 0 it
    // all happens within this call.
    QuitAnimation([this, action] {
        UIWindowBase::HideWindow(action);
        if (!keepWhenHidden) DestroyWindow();
    });
}

void StandInWindow::HideWindowDirectly() {
    Note("HideDirectly");
    // A slide still running is stopped first, as its target may be destroyed below.
    slide.Kill();
    UIWindowBase::HideWindowDirectly();
    if (!keepWhenHidden) DestroyWindow();
}

void StandInWindow::RefreshText() {
    Note("RefreshText");
}

void StandInWindow::BeforeDestroyWindow() {
    Note("Destroy");
}

void StandInWindow::EnterAnimation(std::function<void()> onComplete) {
    Slide(std::move(onComplete));
}

void StandInWindow::QuitAnimation(std::function<void()> onComplete) {
    Slide(std::move(onComplete));
}

void StandInWindow::Slide(std::function<void()> onComplete) {
    if (slideSeconds <= 0.0f) {
        if (onComplete) onComplete();
        return;
    }
    // Escape is off for the length of the slide; an instant one never touches it.
    SetEscapeValid(false);
    slide.Kill();
    slide = Engine::Tweens::Float(0.0f, 1.0f, slideSeconds, [](float) {})
                .SetTarget(this)
                .OnComplete([onComplete = std::move(onComplete)] {
                    // Escape comes back before the callback, because after a hide the callback may
                    // destroy this window.
                    SetEscapeValid(true);
                    if (onComplete) onComplete();
                });
}

StandInWindow* ShowStandInWindow(WindowID windowId) {
    UIManager* manager = UIManager::I();
    StandInWindow* w = StandInWindow::Make(windowId, UIWindowSite::Middle, 1);
    // False keeps the local placement instead of the world one when the window moves under the
    // site's root.
    w->transform()->SetParent(manager->GetTargetRoot(UIWindowSite::Middle), false);
    manager->RealShowWindow(w, windowId, std::nullopt);
    return w;
}

}  // namespace TestSupport
