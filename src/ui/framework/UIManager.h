#pragma once

#include "core/Singleton.h"
#include "engine/core/Transform.h"

namespace Brenlow::UI {

// The window manager. For now it holds the top-layer root and the two calls the game manager makes;
// the window framework brings the windows, their back stack and their texts.
class UIManager : public Singleton<UIManager> {
public:
    // Closes the top window of the back stack, or runs the HUD's back action when no other window is open.
    void PopNavigationWindow();
    // Refreshes the texts of every live window after a language change.
    void RefreshText();

    // Parent of the top-layer overlays (tutorial overlay, compensation dialog); made on first use.
    Engine::Transform* UITopWidowRoot();

    int popCount() const { return popCount_; }
    int refreshCount() const { return refreshCount_; }

private:
    Engine::Ref<Engine::GameObject> topRoot_;
    int popCount_ = 0;
    int refreshCount_ = 0;
};

}  // namespace Brenlow::UI
