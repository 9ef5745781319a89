/*
 * Keeps the back-key handlers as a stack of raw pointers it does not own, so a handler must be
 * removed before it is destroyed.
 */
#include "ui/framework/homeui/UIManager.h"

#include <algorithm>

namespace Brenlow::HomeUI {

void UIManager::AddEscapeCallback(IEscapeCallback* callback) {
    if (!callback) return;
    // Adding a listed handler again does not move it to the top.
    if (std::find(_onEscapeCallback.begin(), _onEscapeCallback.end(), callback) == _onEscapeCallback.end())
        _onEscapeCallback.push_back(callback);
}

void UIManager::RemoveEscapeCallback(IEscapeCallback* callback) {
    std::erase(_onEscapeCallback, callback);
}

bool UIManager::OnEscapeCallback() {
    if (_onEscapeCallback.empty()) return false;
    _onEscapeCallback.back()->OnEscapeCallback();
    return true;
}

}  // namespace Brenlow::HomeUI
