#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "events/window/ShowWindowData.h"
#include "events/window/WindowID.h"
#include "ui/framework/WindowCoreData.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Brenlow::UI {

// Back-key logic of a window: true when it handled the key.
using BoolDelegate = std::function<bool()>;

// Base of every window: a component on the root of the window's template. The window manager creates
// it from the template, shows and hides it through the hooks below and relies on this contract:
//
//   class UIShopWindow : public UIWindowBase, public IWindowAnimation {
//       void SetWindowId() override { windowID = WindowID::WindowID_Shop; sortID = 10; }
//       void InitWindowCoreData() override { UIWindowBase::InitWindowCoreData(); /* site, modes */ }
//       void InitWindowOnAwake() override { UIWindowBase::InitWindowOnAwake(); /* bind buttons */ }
//       void ShowWindow(std::shared_ptr<BaseWindowContextData> data) override {
//           UIWindowBase::ShowWindow(data);   // first
//           ... fill the controls, EnterAnimation(...)
//       }
//       void HideWindow(std::function<void()> action) override {
//           QuitAnimation([this, action] { UIWindowBase::HideWindow(action); DestroyWindow(); });
//       }
//       void HideWindowDirectly() override { UIWindowBase::HideWindowDirectly(); DestroyWindow(); }
//   };
//
// Creation (Awake): caches the transform, defaults the canvas-group object to the window's own, then
// SetWindowId and InitWindowOnAwake (which runs InitWindowCoreData). While shown, a further request for
// the window only calls UpdataWindow. Every window but the HUD destroys itself when it has hidden; the
// manager keeps its handle and makes a new instance at the next opening.
class UIWindowBase : public Engine::Component {
public:
    UIWindowBase();
    UIWindowBase(const UIWindowBase& other);
    ~UIWindowBase() override;

    bool isShown = false;
    WindowID windowID = WindowID::WindowID_Invaild;
    // Opened when this window is popped from an empty back stack; nothing in the game sets it.
    WindowID preWindowID = WindowID::WindowID_Invaild;
    WindowCoreData windowData;
    // Depth within the site: a higher value draws above a lower one.
    int sortID = 1000;
    bool PopUp = false;  // template value; read by nothing
    Engine::Ref<Engine::GameObject> mCanvasGroupObject;
    bool forceClick = false;
    Engine::Ref<Engine::Transform> mTrs;

    // The window's id; logs a warning while it is still WindowID_Invaild.
    WindowID ID() const;
    void ID(WindowID id) { windowID = id; }
    WindowID PreWindowID() const { return preWindowID; }
    void PreWindowID(WindowID id) { preWindowID = id; }
    int MinDepth() const { return minDepth; }
    void MinDepth(int depth) { minDepth = depth; }
    // Both true exactly when the window takes part in navigation.
    bool CanAddedToBackSeq() const;
    bool RefreshBackSeqData() const { return CanAddedToBackSeq(); }
    // The canvas group on mCanvasGroupObject, added on first use.
    Engine::UI::CanvasGroup* m_CanvasGroup();

    // The creation hook.
    void Awake() override;

    virtual void SetWindowId() = 0;
    virtual void InitWindowCoreData() {}
    virtual void InitWindowOnAwake();
    virtual void ResetWindow() {}
    virtual void UpdataWindow(std::shared_ptr<BaseWindowContextData> contextData);
    // Base: marks the window shown and activates it.
    virtual void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData);
    // Base: marks it hidden, deactivates it, sets EscapeValid, then runs `action` (when given).
    virtual void HideWindow(std::function<void()> action);
    virtual void HideWindowDirectly();
    // BeforeDestroyWindow while still alive, then destroys the window's object.
    virtual void DestroyWindow();
    // Re-reads every language text of the window.
    virtual void RefreshText() {}
    // Fades the canvas group to 0 (transparent) or 1 at once after `delayTime` seconds; a new call
    // cancels the one before.
    virtual void TransparencyWindow(bool transparent, float delayTime);
    // Where a window unregisters what it registered.
    virtual void BeforeDestroyWindow() {}

    // Replaces the back-key logic.
    void RegisterReturnLogic(BoolDelegate newLogic);
    // Adds a handler after the registered ones; the token removes it again.
    int AddReturnLogic(BoolDelegate logic);
    void RemoveReturnLogic(int token);
    // False without logic; otherwise runs every handler in order and answers the last one's result.
    bool ExecuteReturnLogic();

    // The template fields of the base; a window's own Fields calls it first.
    template <class V>
    void WindowFields(V& v) {
        v("PopUp", PopUp);
        v("mCanvasGroupObject", mCanvasGroupObject);
    }

    // True while the window's instance exists and is not being destroyed.
    static bool IsAlive(const UIWindowBase* window);
    static bool IsAlive(const Engine::Ref<UIWindowBase>& window) { return IsAlive(window.Get()); }

protected:
    // Sets the window guard's EscapeValid (the back key acts only while it is set).
    static void SetEscapeValid(bool valid);
    // Moves a window's top block down by the screen's unsafe top strip (a notch), when there is one; a
    // window calls it once, when it is made.
    static void PlaceBelowNotch(Engine::UI::RectTransform* top);

private:
    struct ReturnLogic {
        int token;
        BoolDelegate logic;
    };
    std::vector<ReturnLogic> returnPreLogic;
    int nextReturnToken = 1;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    int minDepth = 1;
    Engine::TweenRef transparentTweener;
};

}  // namespace Brenlow::UI
