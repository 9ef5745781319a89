#pragma once

#include <cstdint>

namespace Engine {
class Component;
}

namespace Engine::UI {

// What a component is to the UI, worked out once per concrete type: the layout and hit-test walks ask
// this instead of trying every interface on every component.
enum UIRole : uint32_t {
    kRoleLayoutElement = 1u << 0,
    kRoleLayoutController = 1u << 1,
    kRoleLayoutSelfController = 1u << 2,
    kRoleLayoutGroup = 1u << 3,
    kRoleLayoutIgnorer = 1u << 4,
    kRoleRaycastFilter = 1u << 5,
    kRoleCanvas = 1u << 6,
    kRoleCanvasGroup = 1u << 7,
    kRoleGraphic = 1u << 8,
    kRoleRectMask = 1u << 9,
    kRoleMeshModifier = 1u << 10,
};

uint32_t RolesOf(const Component* c);

}  // namespace Engine::UI
