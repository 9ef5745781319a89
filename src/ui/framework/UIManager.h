#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "events/window/ShowWindowData.h"
#include "events/window/WindowID.h"
#include "ui/framework/UIManagerBase.h"
#include "ui/framework/WindowCoreData.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
}  // namespace Engine::UI

namespace Brenlow::UI {

// The game's window manager, on the UI canvas (the template "UIPrefab/UIRoot"). It opens windows by id:
// loads the window's template "UI_Prefab/{name}.prefab" asynchronously, makes the window once (again
// after it destroyed itself), places it under the layer root of its site, runs the navigation step,
// shows it with the request's arguments and orders the depth of its layer.
//
//   UIManager::I()->ShowWindow(WindowID::WindowID_Shop);
//   ShowWindowData data;
//   data.contextData = tip;   // the window's own record
//   UIManager::I()->ShowWindow(WindowID::WindowID_NormalTip, data);
//
// One template load is pending at most: while it loads the loading mask blocks touches, window opening
// is forbidden and the back key does nothing; other requests meanwhile are dropped, not queued. A load
// that fails returns the manager to idle, logs the address and runs the request's onNotShown. A manager made
// on demand without its canvas (the rules' tests run without a UI) keeps the requests in RequestedWindows and
// opens nothing.
class UIManager : public Singleton<UIManager, UIManagerBase> {
public:
    Engine::Ref<Engine::Transform> CanvasTf;
    Engine::Ref<Engine::Transform> UIBottomWindowRoot;
    Engine::Ref<Engine::Transform> UIMiddleWindowRoot;
    Engine::Ref<Engine::Transform> UITopWidowRoot;
    // A full-screen touch blocker, shown while a template loads.
    Engine::Ref<Engine::UI::Image> loadingMask;

    template <class V>
    void Fields(V& v) {
        v("CanvasTf", CanvasTf);
        v("UIBottomWindowRoot", UIBottomWindowRoot);
        v("UIMiddleWindowRoot", UIMiddleWindowRoot);
        v("UITopWidowRoot", UITopWidowRoot);
        v("loadingMask", loadingMask);
    }

    // Set-up: registers the instance, serves ids 1 to 37 (31, the developer window, only while the debug
    // flag is on), finds the layer roots (made when the canvas has none) and matches the canvas scaler
    // to the screen.
    void Awake() override;

    void InitWindowManager() override;
    void InitWindowControl() override;
    void ShowWindow(WindowID id, Request showData = std::nullopt) override;
    // Whether ShowWindow would take a request for `id` now, not drop it (another window loading, opening
    // forbidden unless `overForbid`, no canvas): a request that must not be lost waits for it.
    bool TakesRequest(WindowID id, bool overForbid = false) const;
    // The synchronous variant, from the built-in template "UIPrefab/{name}".
    UIWindowBase* ReadyToShowBaseWindow(WindowID id, const Request& showData) override;
    // Prepares the window of a loaded template; none when nothing is to be shown.
    UIWindowBase* ReadyToShowBaseWindow(WindowID id, const std::shared_ptr<Engine::GameObject>& prefab,
                                        const Request& showData);
    // The back key. When the current navigation window has gone without its own pop, the entries of
    // windows no longer shown are dropped first and the top entry's window, or else the HUD, becomes
    // current: its return logic answers (the HUD's asks whether to quit).
    bool PopNavigationWindow() override;

    // Bottom, Middle and Top give their layer roots; any other value the canvas.
    Engine::Transform* GetTargetRoot(UIWindowSite site) const;
    // The world camera of the canvas.
    Engine::Camera* UIRenderCamera();
    // Refreshes the texts of every live window (after a language change).
    void RefreshText();
    void PauseGame() {}

    // The id whose template is loading; WindowID_Invaild when idle.
    WindowID CurrentID() const { return currentID; }
    bool IsLoading() const { return currentID != WindowID::WindowID_Invaild; }

    // The last open requests asked of the manager, oldest first, whether they opened a window or were
    // dropped: what the game asked for, for developer tools and tests.
    struct WindowRequest {
        WindowID id;
        Request data;
    };
    static constexpr size_t RequestMemory = 64;
    const std::deque<WindowRequest>& RequestedWindows() const { return requestedWindows; }

private:
    void LoadComplete(WindowID id, const Request& showData,
                      const std::shared_ptr<Engine::GameObject>& prefab);
    void LoadFailed(WindowID id, const std::string& name, const std::string& why, const Request& showData);
    // Leaves the loading state: mask hidden, opening allowed, back key on.
    void EndLoading();
    // Back to idle, unless another load has started since `id`'s.
    void ForgetLoad(WindowID id);
    void ShowLoadingMask(bool show);
    // Alive and the instance the shown set holds for its id.
    bool IsOnScreen(const UIWindowBase* window) const;
    void RecoverNavigation();
    Engine::Transform* FindOrMakeRoot(const char* name);
    // Places and records a new instance of the template; none (logged, the instance destroyed) when it
    // carries no window or a window of another id.
    UIWindowBase* CreateWindow(WindowID id, const Engine::GameObject& prefab);

    Engine::Ref<Engine::UI::Canvas> canvas;
    WindowID currentID = WindowID::WindowID_Invaild;
    // The ban on opening windows and the back key's state before the load under way.
    bool forbidBeforeLoad = false;
    bool escapeBeforeLoad = true;
    Request currentShowData;
    std::deque<WindowRequest> requestedWindows;
};

}  // namespace Brenlow::UI

extern template class Singleton<Brenlow::UI::UIManager, Brenlow::UI::UIManagerBase>;
