#pragma once

#include "sim/IWindowDoor.h"

namespace Brenlow::UI {

// The rules' door into the game's windows, beside the window facade: the window manager opens, the
// language tables give the texts, the window guard answers, the facade runs the tutorial's second. It
// is the door the rules hold unless a test puts another in (WindowDoor).
class UIWindowDoor : public IWindowDoor {
public:
    // Opened on the window manager, made on demand; logged when there is none.
    void OpenWindow(WindowID id, std::shared_ptr<BaseWindowContextData> context) override;
    void ShowTip(const std::string& textKey) override;
    void AddMenuTip(const std::string& desc, const std::string& amount, const Engine::Color& color) override;
    std::string GetText(const std::string& textKey) const override;
    bool CanEnterWindow() override;
    bool IsAnyWindowShowed() const override;
    bool IsInTutorial() const override;
    void CheckTutorial() override;
};

}  // namespace Brenlow::UI
