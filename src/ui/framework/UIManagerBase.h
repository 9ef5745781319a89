#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Debuger.h"
#include "core/OrderedMap.h"
#include "engine/core/Component.h"
#include "events/window/ShowWindowData.h"
#include "events/window/WindowID.h"
#include "ui/framework/NavigationData.h"
#include "ui/framework/UIWindowBase.h"

namespace Engine {
class GameObject;
}

namespace Brenlow::UI {

// The window stack: every window created so far and the ones shown now, the back stack, hiding and
// closing, and the depth order within a layer. Brenlow::UI::UIManager adds the loading of templates.
//
// Windows destroy themselves when they finish hiding while the maps and the back stack keep their
// handles; every use of a recorded window tests that it is still alive.
class UIManagerBase : public Engine::Component {
public:
    using Request = std::optional<ShowWindowData>;

    // Depth order: by site, then sortID, both ascending (the last one draws on top).
    struct WindowDepthComparer {
        int Compare(const UIWindowBase& x, const UIWindowBase& y) const;
        bool operator()(const UIWindowBase* x, const UIWindowBase* y) const { return Compare(*x, *y) < 0; }
    };

    UIManagerBase();
    UIManagerBase(const UIManagerBase& other);
    ~UIManagerBase() override;

    // The creation hook: starts with empty maps and stack.
    void Awake() override;

    // The recorded instance of a managed id; reads empty when there is none or it was destroyed.
    virtual Engine::Ref<UIWindowBase> GetGameWindow(WindowID id) const;
    // The live instance of the id as a T; null when none lives (an instance of another type is logged).
    template <class T>
    T* GetGameWindowScript(WindowID id) const;

    virtual void InitWindowManager();
    // Opens a window; the manager of the game loads its template first.
    virtual void ShowWindow(WindowID /*id*/, Request /*showData*/ = std::nullopt) {}
    // ShowWindow after `delayTime` seconds of game time.
    virtual void ShowWindowDelay(float delayTime, WindowID id, Request showData = std::nullopt);
    // The synchronous variant of the game's preparation, from a built-in template; none here.
    virtual UIWindowBase* ReadyToShowBaseWindow(WindowID id, const Request& showData);
    // Shows a prepared window: its ShowWindow, the shown set, the current navigation window.
    virtual void RealShowWindow(UIWindowBase* baseWindow, WindowID id, const Request& showData);
    // Animated hide of a shown window; onCompleted runs when it has finished hiding.
    virtual void HideWindow(WindowID id, std::function<void()> onCompleted = {});
    // The back key; true when a back-stack entry was consumed.
    virtual bool PopNavigationWindow() { return false; }
    // Destroys every live window and empties the maps and the back stack.
    virtual void ClearAllWindow();
    virtual void InitWindowControl() = 0;
    virtual void ResetAllInControlWindows() {}
    // Pushes an entry for the first shown navigation window (in managed order).
    virtual void DealWithNavigationWhenPopWindow();

    bool IsWindowInControl(WindowID id) const;
    void AddWindowInControl(WindowID id);
    const std::vector<int>& ManagedWindowIds() const { return managedWindowIds; }

    // More than one window shown, or one that is not the HUD.
    bool IsAnyWindowShowed() const;
    bool IsWindowShown(WindowID id) const { return dicShownWindows.contains(static_cast<int>(id)); }
    // The shown windows' ids, in the order they were shown.
    std::vector<WindowID> ShownWindowIds() const;
    const std::vector<NavigationData>& BackSequence() const { return backSequence; }
    UIWindowBase* CurNavigationWindow() const { return curNavigationWindow.Get(); }
    UIWindowBase* LastNavigationWindow() const { return lastNavigationWindow.Get(); }

    // Closes a window as the player does: a pop when it is the top entry's window, else an animated hide.
    void CloseWindow(WindowID wndId);
    // The same without animation.
    void CloseWindowDirectly(WindowID wndId);
    void HideWindowDirectly(WindowID id) { CheckDirectlyHide(id); }
    // Hides at once every shown window except the Bottom ones and, unless includeFix, the fixed ones.
    // The back stack is left as it is.
    void HideAllShownWindow(bool includeFix);
    void ClearBackSequence() { backSequence.clear(); }
    void ClearTopBackSequence();
    // The navigation step's push: hides others by the target's show mode and records the shown ones.
    void RefreshBackSequenceData(UIWindowBase* targetWindow, const Request& showData);
    // Empties the back stack when its top entry belongs to another window.
    void CheckBackSequenceData(UIWindowBase* baseWindow);
    // Shows a recorded window again for a pop (no navigation step, no depth order).
    void ShowWindowForNavigation(WindowID id);
    // Destroys the window of a managed id and forgets it; false when none was recorded.
    bool DestroyWindow(WindowID id);
    void ShowWindowForOtherWindowManager(WindowID id, const Request& showData);

protected:
    // The navigation step of an opening.
    void ExecuteNavigationLogic(UIWindowBase* window, const Request& showData);
    // Orders the shown windows of the window's site: sibling index by depth order.
    void AdjustWindowDepth(UIWindowBase* baseWindow);
    bool RealPopNavigationWindow();
    void CheckDirectlyHide(WindowID id, std::function<void()> onComplete);
    void CheckDirectlyHide(WindowID id);
    void LogNoControl(WindowID id) const;
    // The shown window a hide asks for (an unmanaged id is logged); null when it is not shown.
    const Engine::Ref<UIWindowBase>* ShownToHide(WindowID id) const;
    // The shown window a close asks for (an unmanaged id is logged), and whether it is the top entry's.
    const Engine::Ref<UIWindowBase>* ShownToClose(WindowID wndId, bool& isTopEntry) const;

    OrderedMap<int, Engine::Ref<UIWindowBase>> dicAllWindows;
    OrderedMap<int, Engine::Ref<UIWindowBase>> dicShownWindows;
    std::vector<NavigationData> backSequence;  // the top entry is the last
    Engine::Ref<UIWindowBase> curNavigationWindow;
    Engine::Ref<UIWindowBase> lastNavigationWindow;
    bool isNeedWaitHideOver = false;
    // The pop of CloseWindowDirectly, which runs after its window has gone: that window's entry is its own.
    bool closingDirectly = false;
    std::vector<int> managedWindowIds;
    std::vector<WindowID> listCached;
    WindowDepthComparer windowDepthComparer;
};

template <class T>
T* UIManagerBase::GetGameWindowScript(WindowID id) const {
    UIWindowBase* window = GetGameWindow(id).Get();
    if (!UIWindowBase::IsAlive(window)) return nullptr;
    T* typed = dynamic_cast<T*>(window);
    if (!typed) Debuger::LogError("the window " + ToString(id) + " is of another type than asked");
    return typed;
}

}  // namespace Brenlow::UI
