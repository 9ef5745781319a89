/*
 * Turns a request for a window id into a window on the canvas, one template load at a time.
 * ShowWindow notes the request, lets TakesRequest filter it, saves the guard's state, bans further
 * opening and starts the load. Both outcomes, LoadComplete and LoadFailed, go through EndLoading,
 * which restores that state, and ForgetLoad, which returns the manager to idle. currentID is the
 * busy flag and also tells whose load is under way. The back key enters at PopNavigationWindow,
 * which repairs the navigation state before the base class pops an entry.
 */
#include "ui/framework/UIManager.h"

#include "core/Debuger.h"
#include "core/GameUtility.h"
#include "core/LogUtil.h"
#include "core/ResUtility.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIResourceDefine.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

// CanvasTf must be set before the scaler lookup, which dereferences it; a manager without one
// assigned uses its own transform. The mask is hidden last, whatever state it was set up in.
void UIManager::Awake() {
    Singleton::Awake();
    if (!CanvasTf) CanvasTf = transform();
    InitWindowManager();
    // Match 0 scales the UI by the screen's width, match 1 by its height.
    if (Engine::UI::CanvasScaler* scaler = CanvasTf->GetComponent<Engine::UI::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(GameUtility::IsWidthScaler() ? 0.0f : 1.0f);
    ShowLoadingMask(false);
}

// The base call empties the registers before the ids are entered. isNeedWaitHideOver makes the
// base class keep a window in the shown set until its hide has called back. Roots that are already
// assigned are kept.
void UIManager::InitWindowManager() {
    UIManagerBase::InitWindowManager();
    InitWindowControl();
    isNeedWaitHideOver = true;
    if (!UITopWidowRoot) UITopWidowRoot = FindOrMakeRoot("UITopWindowRoot");
    if (!UIMiddleWindowRoot) UIMiddleWindowRoot = FindOrMakeRoot("UIMiddleWindowRoot");
    if (!UIBottomWindowRoot) UIBottomWindowRoot = FindOrMakeRoot("UIBottomWindowRoot");
}

// AddWindowInControl appends without looking for duplicates, so the list is emptied first and a
// second call gives the same list. The test window, when served, comes last, after id 37.
void UIManager::InitWindowControl() {
    managedWindowIds.clear();
    for (int id = 1; id <= 37; ++id)
        if (id != static_cast<int>(WindowID::WindowID_Test)) AddWindowInControl(static_cast<WindowID>(id));
    if (LogUtil::_isDebug) AddWindowInControl(WindowID::WindowID_Test);
}

Engine::Transform* UIManager::FindOrMakeRoot(const char* name) {
    Engine::GameObject* self = gameObject();
    for (size_t i = 0; i < self->childCount(); ++i)
        if (self->child(i)->name() == name) return self->child(i)->transform();
    // A manager without its canvas template (a bare one made on demand) makes the root, stretched over
    // the canvas. The layers stack bottom, middle, top.
    Engine::GameObject* go = Engine::GameObject::Create(name, transform());
    auto* rt = go->AddComponent<Engine::UI::RectTransform>();
    rt->Stretch();
    const std::string n = name;
    // InitWindowManager asks for the top root first and the bottom root last, so creation order
    // alone would stack them the wrong way round. The explicit index 0, 1 or 2 settles the order.
    const int index = n == "UIBottomWindowRoot" ? 0 : n == "UIMiddleWindowRoot" ? 1 : 2;
    rt->SetSiblingIndex(index);
    return rt;
}

Engine::Transform* UIManager::GetTargetRoot(UIWindowSite site) const {
    switch (site) {
        case UIWindowSite::Bottom:
            return UIBottomWindowRoot.Get();
        case UIWindowSite::Middle:
            return UIMiddleWindowRoot.Get();
        case UIWindowSite::Top:
            return UITopWidowRoot.Get();
    }
    return CanvasTf.Get();
}

// Looked up on first use and then kept. While no canvas is found, each call looks again and the
// result is null.
Engine::Camera* UIManager::UIRenderCamera() {
    if (!canvas && CanvasTf) canvas = CanvasTf->GetComponent<Engine::UI::Canvas>();
    return canvas ? canvas->worldCamera() : nullptr;
}

void UIManager::RefreshText() {
    // dicAllWindows also holds hidden windows, so one that is shown again later does not come back
    // with its old texts.
    for (auto& [id, window] : dicAllWindows)
        if (UIWindowBase::IsAlive(window)) window->RefreshText();
}

void UIManager::ShowLoadingMask(bool show) {
    if (Engine::UI::Image* mask = loadingMask.Get()) mask->gameObject()->SetActive(show);
}

void UIManager::ShowWindow(WindowID id, Request showData) {
    requestedWindows.push_back({id, showData});
    if (requestedWindows.size() > RequestMemory) requestedWindows.pop_front();
    // A request without data counts as one that may not pass the ban.
    if (!TakesRequest(id, showData && showData->overForbid)) return;
    const std::string* name = UIResourceDefine::TemplateName(id);
    // The loading state is complete before the load starts, so a callback finds it in place
    // however early it comes.
    currentID = id;
    currentShowData = showData;
    // A notice over the tutorial's ban leaves the ban as it found it.
    forbidBeforeLoad = UIWindowGuard::ForbidEnterWindow();
    // Must be read before the guard is changed below. With no ban in force the back key comes back
    // on after the load; under a ban it returns to what it was, so a ban with EscapeValid false
    // ends as the same ban with EscapeValid false.
    escapeBeforeLoad = !forbidBeforeLoad || UIWindowGuard::EscapeValid;
    ShowLoadingMask(true);
    UIWindowGuard::ForbidEnterWindow(true);
    UIWindowGuard::EscapeValid = false;
    // The callbacks hold a Ref, not the bare pointer, because the manager can be destroyed while
    // the template loads; the result is then dropped.
    Engine::Ref<UIManager> self = this;
    const std::string templateName = *name;
    ResUtility::LoadUIResource<Engine::GameObject>(
        templateName,
        [self, id, showData](std::shared_ptr<Engine::GameObject> prefab) {
            if (UIManager* m = self.Get()) m->LoadComplete(id, showData, prefab);
        },
        [self, id, templateName, showData](const LoadFailure& failure) {
            if (UIManager* m = self.Get()) m->LoadFailed(id, templateName, failure.message, showData);
        });
}

bool UIManager::TakesRequest(WindowID id, bool overForbid) const {
    // A manager made on demand, without its canvas (the game's rules run without a UI in tests), has
    // nowhere to show a window: it keeps the request only.
    if (!CanvasTf || !CanvasTf->GetComponent<Engine::UI::Canvas>()) return false;
    // overForbid passes a ban set from elsewhere, but not the one a running load sets: under a
    // tutorial's ban with nothing loading the request is taken, during a load it is refused. When
    // idle, currentID is WindowID_Invaild, so the last test also refuses that id.
    if ((UIWindowGuard::ForbidEnterWindow() && (!overForbid || IsLoading())) || id == currentID) return false;
    const std::string* name = UIResourceDefine::TemplateName(id);
    // The loader drops a request for a template already on its way without calling back: such a request
    // would never end, so it is not made.
    return name && ResUtility::LoadingKey() != *name;
}

void UIManager::EndLoading() {
    UIWindowGuard::ForbidEnterWindow(forbidBeforeLoad);
    UIWindowGuard::EscapeValid = escapeBeforeLoad;
    forbidBeforeLoad = false;
    escapeBeforeLoad = true;
    ShowLoadingMask(false);
}

// Example: window 5, while being shown, asks for window 7. currentID is then 7, so ForgetLoad(5)
// leaves it alone and the load of 7 goes on.
void UIManager::ForgetLoad(WindowID id) {
    // A request made while the window showed has a load of its own under way: it keeps its state.
    if (currentID != id) return;
    currentID = WindowID::WindowID_Invaild;
    currentShowData.reset();
}

void UIManager::LoadComplete(WindowID id, const Request& showData,
                             const std::shared_ptr<Engine::GameObject>& prefab) {
    // Comes before the window is shown, because the window's own code may open another one and
    // would be refused while this load's ban is in force.
    EndLoading();
    // Null also covers a window that was already open and has just been updated in place; it needs
    // neither a second show nor a new depth.
    if (UIWindowBase* window = ReadyToShowBaseWindow(id, prefab, showData)) {
        RealShowWindow(window, id, showData);
        AdjustWindowDepth(window);
    }
    ForgetLoad(id);
    if (!IsWindowShown(id) && showData && showData->onNotShown) showData->onNotShown();
}

void UIManager::LoadFailed(WindowID id, const std::string& name, const std::string& why,
                           const Request& showData) {
    Debuger::LogError("the window " + ToString(id) + " did not open: its template " +
                      ResUtility::UIResourceAddress(name) + " did not load (" + why + ")");
    // The state is unwound before onNotShown runs, so the callback can ask for the same id again;
    // TakesRequest refuses an id that still equals currentID.
    EndLoading();
    ForgetLoad(id);
    if (showData && showData->onNotShown) showData->onNotShown();
}

UIWindowBase* UIManager::CreateWindow(WindowID id, const Engine::GameObject& prefab) {
    Engine::GameObject* instance = Engine::Object::Instantiate(&prefab);
    if (!instance) return nullptr;
    UIWindowBase* window = instance->GetComponent<UIWindowBase>();
    if (!window) {
        Debuger::LogError("the template of " + ToString(id) + " carries no window");
        Engine::Object::Destroy(instance);
        return nullptr;
    }
    // The registers are keyed by id while IsOnScreen looks a window up by its own windowID, so the
    // two have to agree.
    if (window->windowID != id) {
        Debuger::LogError("<color=cyan>[BaseWindowId :" + ToString(window->windowID) +
                          " != shownWindowId :" + ToString(id) + "]</color>");
        Engine::Object::Destroy(instance);
        return nullptr;
    }
    // The site is read from the new instance, and false keeps its local placement under the layer
    // root. The record below replaces that of an earlier instance which has destroyed itself.
    instance->transform()->SetParent(GetTargetRoot(window->windowData.windowSite), false);
    dicAllWindows[static_cast<int>(id)] = window;
    return window;
}

UIWindowBase* UIManager::ReadyToShowBaseWindow(WindowID id, const std::shared_ptr<Engine::GameObject>& prefab,
                                               const Request& showData) {
    if (!IsWindowInControl(id)) {
        Debuger::Log("## UIManager has no control power of " + ToString(id));
        return nullptr;
    }
    Engine::Ref<UIWindowBase> window = GetGameWindow(id);
    // An open window only receives the new arguments. Null tells the caller not to show it again.
    if (IsWindowShown(id)) {
        if (UIWindowBase::IsAlive(window)) window->UpdataWindow(showData ? showData->contextData : nullptr);
        return nullptr;
    }
    bool isNew = false;
    if (!UIWindowBase::IsAlive(window)) {
        isNew = true;
        if (!prefab) {
            window = nullptr;
        } else {
            window = CreateWindow(id, *prefab);
            if (!window) return nullptr;
        }
    }
    if (!UIWindowBase::IsAlive(window)) {
        Debuger::LogError("[window instance is null.]" + ToString(id));
        return nullptr;
    }
    // A new instance is reset in every case, a reused one only when the request asks for it.
    if (isNew || (showData && showData->forceResetWindow)) window->ResetWindow();
    // Navigation runs unless the request turns it off, and before the caller shows the window, so
    // the windows it hides or notes for the way back do not include this one.
    if (!showData || showData->executeNavLogic) ExecuteNavigationLogic(window.Get(), showData);
    return window.Get();
}

// Loads the template only when no live instance exists. With neither template nor instance, the
// overload gets a null prefab, logs and returns null. The window is prepared here, not shown.
UIWindowBase* UIManager::ReadyToShowBaseWindow(WindowID id, const Request& showData) {
    const std::string* name = UIResourceDefine::TemplateName(id);
    std::shared_ptr<Engine::GameObject> prefab;
    if (name && !UIWindowBase::IsAlive(GetGameWindow(id)))
        prefab = ResUtility::LoadUIResource<Engine::GameObject>(*name);
    return ReadyToShowBaseWindow(id, prefab, showData);
}

bool UIManager::IsOnScreen(const UIWindowBase* window) const {
    if (!UIWindowBase::IsAlive(window)) return false;
    const Engine::Ref<UIWindowBase>* shown = dicShownWindows.TryGet(static_cast<int>(window->windowID));
    return shown && shown->Get() == window;
}

void UIManager::RecoverNavigation() {
    // CloseWindowDirectly has already taken the top window off the shown set when it pops.
    // Cleaning up at that moment would drop the very entry the pop is about to use.
    if (closingDirectly || IsOnScreen(curNavigationWindow.Get())) return;
    // The current window left without its own pop (a mass hide, a close below the top entry): entries
    // for windows gone would be consumed one back key each with nothing to show.
    std::erase_if(backSequence,
                  [this](const NavigationData& e) { return !IsOnScreen(e.hideTargetWindow.Get()); });
    UIWindowBase* next = backSequence.empty() ? GetGameWindow(WindowID::WindowID_Menu).Get()
                                              : backSequence.back().hideTargetWindow.Get();
    if (!IsOnScreen(next) || !next->CanAddedToBackSeq()) return;
    lastNavigationWindow = curNavigationWindow;
    curNavigationWindow = next;
    Debuger::Log("<color=magenta>### current Navigation window back to </color>" + ToString(next->windowID));
}

// The repair comes first so that the window asked for its return logic is one on screen, where one
// can be found. A window that answers the key itself ends the matter; true means that an entry was
// popped.
bool UIManager::PopNavigationWindow() {
    RecoverNavigation();
    UIWindowBase* cur = curNavigationWindow.Get();
    if (UIWindowBase::IsAlive(cur) && cur->ExecuteReturnLogic()) return false;
    return RealPopNavigationWindow();
}

}  // namespace Brenlow::UI

// Matches the extern template declaration in the header: the members are instantiated here, once
// for the whole program. It stands outside the namespace because Singleton is a global template.
template class Singleton<Brenlow::UI::UIManager, Brenlow::UI::UIManagerBase>;
