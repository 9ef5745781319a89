#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace TestSupport {

// A window of any id for tests of the window framework, standing in for a window a later part of the
// game brings. Its template fields give its id and placement; it slides in and out over `slideSeconds`
// (at once when 0) and destroys itself once hidden unless `keepWhenHidden` (as the HUD). Every hook it
// gets is written to Journal() as "<id>:<hook>", e.g. "WindowID_Harvest:Show".
class StandInWindow : public Brenlow::UI::UIWindowBase, public Brenlow::UI::IWindowAnimation {
public:
    WindowID id = WindowID::WindowID_Invaild;
    int order = 1;
    Brenlow::UI::UIWindowSite site = Brenlow::UI::UIWindowSite::Middle;
    Brenlow::UI::UIWindowShowMode showMode = Brenlow::UI::UIWindowShowMode::DoNothing;
    Brenlow::UI::UIWindowNavigationMode navigationMode =
        Brenlow::UI::UIWindowNavigationMode::NormalNavigation;
    bool fixed = false;
    bool clearNavigation = false;
    float slideSeconds = 0.0f;
    bool keepWhenHidden = false;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("id", id);
        v("order", order);
        v("site", site);
        v("showMode", showMode);
        v("navigationMode", navigationMode);
        v("fixed", fixed);
        v("clearNavigation", clearNavigation);
        v("slideSeconds", slideSeconds);
        v("keepWhenHidden", keepWhenHidden);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ResetWindow() override;
    void UpdataWindow(std::shared_ptr<Brenlow::UI::BaseWindowContextData> contextData) override;
    void ShowWindow(std::shared_ptr<Brenlow::UI::BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void RefreshText() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;

    // The record the window was last shown or updated with.
    std::shared_ptr<Brenlow::UI::BaseWindowContextData> lastContext;

    static std::vector<std::string>& Journal();
    // Registers the type for templates (as "StandInWindow").
    static void Register();
    // A stand-in made in code (no template) with the given placement, not yet shown.
    static StandInWindow* Make(WindowID id, Brenlow::UI::UIWindowSite site, int order);

private:
    void Note(const char* hook) const;
    // Waits slideSeconds with the back key off, then calls back.
    void Slide(std::function<void()> onComplete);
    Engine::TweenRef slide;
};

// Puts a stand-in of that id into the window manager's shown set, as if it had opened (for rules that
// ask whether a window is shown).
StandInWindow* ShowStandInWindow(WindowID id);

}  // namespace TestSupport
