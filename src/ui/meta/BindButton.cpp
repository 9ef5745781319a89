/*
 * Looks up a button in a window's template by path and attaches a click handler to it.
 */
#include "ui/meta/BindButton.h"

#include <string>

#include "core/Debuger.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace Brenlow::UI {

void BindButton(Engine::Transform* root, std::string_view window, const char* path,
                std::function<void()> onClick) {
    Engine::Transform* at = root ? root->Find(path) : nullptr;
    Engine::UI::Button* button = at ? at->GetComponent<Engine::UI::Button>() : nullptr;
    // A null root, an unmatched path and an object without a Button all end here.
    if (!button) {
        Debuger::LogError(std::string(window) + ": the template has no button at " + path);
        return;
    }
    button->onClick().AddListener(std::move(onClick));
}

}  // namespace Brenlow::UI
