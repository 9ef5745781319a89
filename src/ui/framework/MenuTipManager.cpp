#include "ui/framework/MenuTipManager.h"

namespace {

std::deque<MenuTipManager::Tip>& Queue() {
    static std::deque<MenuTipManager::Tip> queue;
    return queue;
}

}  // namespace

void MenuTipManager::AddTip(const std::string& desc, const std::string& amount, const Engine::Color& color) {
    Queue().push_back({desc, amount, color});
}

const std::deque<MenuTipManager::Tip>& MenuTipManager::Tips() {
    return Queue();
}

std::optional<MenuTipManager::Tip> MenuTipManager::TakeTip() {
    if (Queue().empty()) return std::nullopt;
    Tip tip = std::move(Queue().front());
    Queue().pop_front();
    return tip;
}

void MenuTipManager::Clear() {
    Queue().clear();
}
