#include "engine/ui/UIRoles.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"

namespace Engine::UI {

uint32_t RolesOf(const Component* c) {
    if (!c) return 0;
    // By the address of the concrete type's record, which is unique to the type.
    static std::unordered_map<const std::type_info*, uint32_t> known;
    const std::type_info* type = &typeid(*c);
    if (auto it = known.find(type); it != known.end()) return it->second;
    uint32_t roles = 0;
    if (dynamic_cast<const ILayoutElement*>(c)) roles |= kRoleLayoutElement;
    if (dynamic_cast<const ILayoutController*>(c)) roles |= kRoleLayoutController;
    if (dynamic_cast<const ILayoutSelfController*>(c)) roles |= kRoleLayoutSelfController;
    if (dynamic_cast<const ILayoutGroup*>(c)) roles |= kRoleLayoutGroup;
    if (dynamic_cast<const ILayoutIgnorer*>(c)) roles |= kRoleLayoutIgnorer;
    if (dynamic_cast<const ICanvasRaycastFilter*>(c)) roles |= kRoleRaycastFilter;
    if (dynamic_cast<const Canvas*>(c)) roles |= kRoleCanvas;
    if (dynamic_cast<const CanvasGroup*>(c)) roles |= kRoleCanvasGroup;
    if (dynamic_cast<const Graphic*>(c)) roles |= kRoleGraphic;
    if (dynamic_cast<const RectMask2D*>(c)) roles |= kRoleRectMask;
    if (dynamic_cast<const IMeshModifier*>(c)) roles |= kRoleMeshModifier;
    known.emplace(type, roles);
    return roles;
}

}  // namespace Engine::UI
