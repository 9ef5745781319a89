/*
 * Forwards each request from the rules to the class that handles it and keeps no state of its own.
 * OpenWindow is the one path to the window manager: ShowTip builds a context and goes through it
 * too, while menu tips go to MenuTipManager instead.
 */
#include "ui/framework/UIWindowDoor.h"

#include <optional>
#include <utility>

#include "core/Debuger.h"
#include "lang/LangTextManager.h"
#include "sim/WindowDoor.h"
#include "ui/framework/MenuTipManager.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

namespace {

UIWindowDoor door;
// Must stay below door: objects in one file are constructed in order, and this one is built from
// it.
const WindowDoor::Default kDefault(door);

}  // namespace

void UIWindowDoor::OpenWindow(WindowID id, std::shared_ptr<BaseWindowContextData> context) {
    UIManager* ui = UIManager::I();
    if (!ui) {
        Debuger::LogError("no window manager for window " + ToString(id));
        return;
    }
    std::optional<ShowWindowData> data;
    // Without a context, data stays empty, so the manager gets no data rather than data holding a
    // null context.
    if (context) data = ShowWindowData{.contextData = std::move(context)};
    ui->ShowWindow(id, std::move(data));
}

void UIWindowDoor::ShowTip(const std::string& textKey) {
    auto tip = std::make_shared<NormalTipWindowContextData>();
    tip->tipStr = LangTextManager::GetText(textKey);
    OpenWindow(WindowID::WindowID_NormalTip, std::move(tip));
}

void UIWindowDoor::AddMenuTip(const std::string& desc, const std::string& amount,
                              const Engine::Color& color) {
    MenuTipManager::AddTip(desc, amount, color);
}

std::string UIWindowDoor::GetText(const std::string& textKey) const {
    return LangTextManager::GetText(textKey);
}

// Not a pure query: a true answer stamps the opening time and plays the click, so asking again
// right after gives false.
bool UIWindowDoor::CanEnterWindow() {
    return UIWindowGuard::CanEnterWindow();
}

bool UIWindowDoor::IsAnyWindowShowed() const {
    return UIOutManager::IsAnyWindowShowed();
}

bool UIWindowDoor::IsInTutorial() const {
    return UIWindowGuard::IsInTutorial;
}

void UIWindowDoor::CheckTutorial() {
    if (UIOutManager* ui = UIOutManager::I()) ui->CheckTutorial();
}

}  // namespace Brenlow::UI
