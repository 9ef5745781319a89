#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "events/window/WindowID.h"
#include "save/AreaType.h"
#include "save/TutorialStep.h"
#include "ui/framework/UIManager.h"

namespace Engine {
class Component;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace Brenlow::UI {

class UITutorialWindow;

// What the step routines share: their start and end, the waits they poll once a frame, dialogs, the
// guarded highlight over one button, and the way to one area's window. Every wait is a NextFrame loop.
//
//   co_await StepKit::Frames(1);
//   StepKit::Begin("教程 开始执行教程13——全局加速");
//   co_await StepKit::Dialog(w, LangTextKey::ui_tutorial_speedup_01);
//   auto clicked = StepKit::PointAt(w, button, {-15, -10}, -1);
//   while (!*clicked) co_await Engine::NextFrame{};
//   StepKit::Unpoint(w);
struct StepKit {
    // How long a step waits for the window a HUD button opens before it points at the button again: a
    // click the throttle refused opens nothing.
    static constexpr float WindowGraceSeconds = 1.5f;
    // The least room, in canvas units, between the second tip box and the screen's edges.
    static constexpr float TipMargin = 16.0f;

    static Engine::Routine Frames(int frames);
    // Game time, polled once a frame.
    static Engine::Routine Seconds(float seconds);

    // Hides the shown windows (bottom-site and fixed ones stay), logs the start line at level 4 and bans
    // window openings.
    static void Begin(const std::string& startLine);
    static void ForbidWindows(bool forbid);
    static void InTutorial(bool on);
    static int Level();
    // Whether the HUD's top, bottom and side parts take touches (while the HUD is shown).
    static void MenuRaycasts(bool enable);

    // Shows the dialog of the keys' texts and waits until it has been read and has slid away. (Keys as
    // arguments: a braced list inside a routine is miscompiled.)
    template <class... Keys>
    static Engine::Routine Dialog(UITutorialWindow& w, Keys... keys) {
        ShowDialog(w, std::vector<std::string>{keys...});
        return DialogOver(w);
    }
    // Starts the dialog without waiting.
    template <class... Keys>
    static void ShowDialogOf(UITutorialWindow& w, Keys... keys) {
        ShowDialog(w, std::vector<std::string>{keys...});
    }
    static void ShowDialog(UITutorialWindow& w, const std::vector<std::string>& keys);
    static Engine::Routine DialogOver(UITutorialWindow& w);
    // Waits for the scene's report of the operation the step raised.
    static Engine::Routine GameAction(UITutorialWindow& w);

    // Lets the player open the window of one area: registers the kind, lists the area in the facade's
    // filter and lifts the ban.
    static void OpenWayTo(UITutorialWindow& w, AreaType kind, const std::string& areaID);
    static Engine::Routine WindowShown(UITutorialWindow& w, AreaType kind);

    // The shown window of `id`, waited for frame by frame.
    template <class T>
    static Engine::Routine FindWindow(WindowID id, T*& out) {
        out = nullptr;
        while (!(out = Shown<T>(id))) co_await Engine::NextFrame{};
    }
    template <class T>
    static T* Shown(WindowID id) {
        UIManager* ui = UIManager::Find();
        return ui ? ui->GetGameWindowScript<T>(id) : nullptr;
    }

    // The invisible guard on `button` with the click hand over it; the flag is set by the button's click
    // (which also runs `also`).
    static std::shared_ptr<bool> PointAt(UITutorialWindow& w, Engine::UI::Button* button,
                                         Engine::Vector2 offset, int toward, std::function<void()> also = {});
    // Hides the click hand and the highlight.
    static void Unpoint(UITutorialWindow& w);
    // The dimmed rectangular hole shrinking onto the middle of `target` (from twice its size to `endFactor`
    // of it), with the second tip box showing `tipKey` above it once the hole has settled (`tipGap` more
    // above), moved in where it would leave the screen.
    static void Spotlight(UITutorialWindow& w, Engine::UI::RectTransform* target, Engine::Vector2 endFactor,
                          float seconds, const char* tipKey, float tipGap);
    // A press of the primary pointer in this frame.
    static bool PointerPressed();

    static void SetActive(Engine::Component* part, bool active);
    static Engine::UI::RectTransform* RectOf(Engine::Component* c);

    // Marks the step done (and sends its analytics report, when it has one), then closes.
    static void Finish(UITutorialWindow& w, TutorialStep step, const char* report = nullptr);
    // Lifts the ban, hides the world hand and closes the overlay.
    static void Close(UITutorialWindow& w);
    // The level skip: from progression level `level` on, the ban is lifted, the step marked done unseen
    // (with its report, when it has one) and the overlay closed. Whether it skipped.
    static bool SkippedFrom(UITutorialWindow& w, TutorialStep step, int level, const char* report = nullptr);
    // The end-of-tutorial report once no step is left.
    static void ReportIfAllDone();
};

}  // namespace Brenlow::UI
