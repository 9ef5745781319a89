#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Brenlow::UI {

// Adds `onClick` to the button at `path` below `root` ("Container/Close"). A template without that
// button is logged with the window's name and nothing is bound.
void BindButton(Engine::Transform* root, std::string_view window, const char* path,
                std::function<void()> onClick);

}  // namespace Brenlow::UI
