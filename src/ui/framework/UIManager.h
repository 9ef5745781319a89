#pragma once

#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Transform.h"
#include "ui/framework/ShowWindowData.h"
#include "ui/framework/WindowID.h"

namespace Brenlow::UI {

// The window manager. For now it holds the top-layer root and the two calls the game manager makes;
// the window framework brings the windows, their back stack and their texts.
class UIManager : public Singleton<UIManager> {
public:
    // Closes the top window of the back stack, or runs the HUD's back action when no other window is open.
    void PopNavigationWindow();
    // Refreshes the texts of every live window after a language change.
    void RefreshText();
    // Asks for the window of that id with its open arguments. Until the window framework opens them, the
    // requests are kept in order (RequestedWindows).
    void ShowWindow(WindowID id, std::optional<ShowWindowData> data = std::nullopt);
    // True while a window other than the HUD is shown.
    bool IsAnyWindowShowed() const { return anyWindowShowed_; }
    void IsAnyWindowShowed(bool value) { anyWindowShowed_ = value; }

    struct WindowRequest {
        WindowID id;
        std::optional<ShowWindowData> data;
    };
    const std::vector<WindowRequest>& RequestedWindows() const { return requestedWindows_; }

    // Parent of the top-layer overlays (tutorial overlay, compensation dialog); made on first use.
    Engine::Transform* UITopWidowRoot();

    int popCount() const { return popCount_; }
    int refreshCount() const { return refreshCount_; }

private:
    Engine::Ref<Engine::GameObject> topRoot_;
    int popCount_ = 0;
    int refreshCount_ = 0;
    bool anyWindowShowed_ = false;
    std::vector<WindowRequest> requestedWindows_;
};

}  // namespace Brenlow::UI
