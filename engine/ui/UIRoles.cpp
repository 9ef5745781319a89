#include "engine/ui/UIRoles.h"

#include <typeinfo>
#include <utility>
#include <vector>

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
    // Few concrete types exist; their type records are unique, so a scan by address is quick.
    static std::vector<std::pair<const std::type_info*, uint32_t>> known;
    const std::type_info* type = &typeid(*c);
    for (const auto& [t, roles] : known)
        if (t == type) return roles;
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
    known.emplace_back(type, roles);
    return roles;
}

}  // namespace Engine::UI
