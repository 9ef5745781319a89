#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/IWindowDoor.h"

namespace Brenlow::UI {

// The door of headless rule tests: no window manager, no language tables. It records what the rules
// asked and answers with its switches. A text is the one `texts` holds for its key, else the key.
class NullWindowDoor : public IWindowDoor {
public:
    struct Opened {
        WindowID id;
        std::shared_ptr<BaseWindowContextData> context;
    };
    struct MenuTip {
        std::string desc;
        std::string amount;
        Engine::Color color;
    };

    std::vector<Opened> opened;
    std::vector<std::string> tips;  // text keys
    std::vector<MenuTip> menuTips;
    int tutorialChecks = 0;

    std::map<std::string, std::string> texts;
    bool canEnterWindow = true;
    bool anyWindowShowed = false;
    bool inTutorial = false;

    void OpenWindow(WindowID id, std::shared_ptr<BaseWindowContextData> context) override;
    void ShowTip(const std::string& textKey) override { tips.push_back(textKey); }
    void AddMenuTip(const std::string& desc, const std::string& amount, const Engine::Color& color) override {
        menuTips.push_back({desc, amount, color});
    }
    std::string GetText(const std::string& textKey) const override;
    bool CanEnterWindow() override { return canEnterWindow; }
    bool IsAnyWindowShowed() const override { return anyWindowShowed; }
    bool IsInTutorial() const override { return inTutorial; }
    void CheckTutorial() override { ++tutorialChecks; }

    // The ids opened, oldest first.
    std::vector<WindowID> OpenedIDs() const;
    // The record of the last opening of the id, as its type; null when none was opened or it is another.
    template <class T>
    const T* LastContext(WindowID id) const {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            if (it->id == id) return dynamic_cast<const T*>(it->context.get());
        return nullptr;
    }
};

}  // namespace Brenlow::UI
