#include "ui/framework/UIManager.h"

namespace Brenlow::UI {

void UIManager::PopNavigationWindow() {
    // No window is open until the window framework exists.
    ++popCount_;
}

void UIManager::RefreshText() {
    ++refreshCount_;
}

void UIManager::ShowWindow(WindowID id, std::optional<ShowWindowData> data) {
    requestedWindows_.push_back({id, std::move(data)});
}

Engine::Transform* UIManager::UITopWidowRoot() {
    if (!topRoot_) topRoot_ = Engine::GameObject::Create("UITopWidowRoot", transform());
    return topRoot_ ? topRoot_->transform() : nullptr;
}

}  // namespace Brenlow::UI
