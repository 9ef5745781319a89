/*
 * Answers the window facade through one file-level reference; the TutorialOverlay object itself
 * holds no state. Only Get, and Open through it, can create a window. The remaining queries and
 * commands on a window go through Current and fall back to false, None or doing nothing when no
 * live window exists. A closing window stays in the reference until Get replaces it, so Made and
 * Current can differ for a while.
 */
#include "tutorial/TutorialOverlay.h"

#include <string>

#include "core/Debuger.h"
#include "core/ResUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "tutorial/TutorialContextData.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::UI {

namespace {

Engine::Ref<UITutorialWindow> made;
const Engine::Runtime::StaticReset kReset([] { made = nullptr; });

// Must stay above kHandedIn: objects in one file are initialized in order of declaration, so the
// facade receives an overlay that is already constructed.
TutorialOverlay facadeSide;
[[maybe_unused]] const bool kHandedIn = (UIOutManager::SetTutorialOverlay(&facadeSide), true);

}  // namespace

UITutorialWindow* TutorialOverlay::Made() {
    return made.Get();
}

UITutorialWindow* TutorialOverlay::Current() {
    UITutorialWindow* window = made.Get();
    // DestoryWindow destroys the game object rather than the component, so the object's state is
    // tested as well as the window's.
    return window && !window->IsDestroying() && !window->gameObject()->IsDestroying() ? window : nullptr;
}

UITutorialWindow* TutorialOverlay::Get() {
    if (UITutorialWindow* window = Current()) return window;
    // Dropped before building, so that a failed attempt leaves null here and not the window that
    // is closing.
    made = nullptr;
    auto prefab = ResUtility::LoadUIResource<Engine::GameObject>("UITutorialWindow");
    Engine::Transform* root = UIManager::I() ? UIManager::I()->UITopWidowRoot.Get() : nullptr;
    if (!prefab || !root) {
        Debuger::LogError(std::string("The tutorial overlay cannot be made: ") +
                          (prefab ? "no top window root" : "no template UIPrefab/UITutorialWindow"));
        return nullptr;
    }
    Engine::GameObject* go = Engine::Object::Instantiate(prefab.get(), root);
    UITutorialWindow* window = go ? go->GetComponent<UITutorialWindow>() : nullptr;
    if (!window) {
        Debuger::LogError("The template UIPrefab/UITutorialWindow has no UITutorialWindow");
        if (go) Engine::Object::Destroy(go);
        return nullptr;
    }
    go->transform()->SetAsLastSibling();
    made = window;
    return window;
}

bool TutorialOverlay::IsUp() const {
    return Current() != nullptr;
}

bool TutorialOverlay::IsShowing() const {
    const UITutorialWindow* window = Current();
    return window && window->OnShow();
}

bool TutorialOverlay::IsStepRunning() const {
    const UITutorialWindow* window = Current();
    return window && window->IsStepRunning();
}

TutorialStep TutorialOverlay::RunningStep() const {
    const UITutorialWindow* window = Current();
    return window ? window->RunningStep() : TutorialStep::None;
}

// Reads the static routine table, so it can answer before any window has been made.
bool TutorialOverlay::HasStepRoutine(TutorialStep step) const {
    return UITutorialWindow::HasStepRoutine(step);
}

// True means there was a window to ask. ShowWindow returns nothing, so whether the step started
// has to be read from IsStepRunning.
bool TutorialOverlay::Open(TutorialStep step) {
    UITutorialWindow* window = Get();
    if (!window) return false;
    window->ShowWindow(TutorialContextData(step, {}, true));
    return true;
}

void TutorialOverlay::SetGameActionState(bool complete) {
    if (UITutorialWindow* window = Current()) window->SetGameActionState(complete);
}

void TutorialOverlay::Close() {
    if (UITutorialWindow* window = Current()) window->DestoryWindow();
}

}  // namespace Brenlow::UI
