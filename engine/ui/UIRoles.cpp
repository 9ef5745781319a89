/*
 * Answers what a component is to the UI as a bit mask, so that the hierarchy walks test bits and
 * not interfaces. RolesOf looks in a table of 64 slots, then in a map, and only when both miss
 * does RolesOfType try the casts. The map keeps its answer for the rest of the process, while a
 * slot holds the last type that landed on it.
 */
#include "engine/ui/private/UIRoles.h"

#include <cstdint>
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

namespace {
// Each interface is tested on its own, so one component can carry several bits or none.
uint32_t RolesOfType(const Component* c) {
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
    return roles;
}
}  // namespace

uint32_t RolesOf(const Component* c) {
    if (!c) return 0;
    // By the address of the concrete type's record, which is unique to the type. The walks over the
    // hierarchy ask for every component they pass, so a small table by address answers first.
    const std::type_info* type = &typeid(*c);
    static std::pair<const std::type_info*, uint32_t> recent[64];
    // Drops the low four bits of the address and keeps the next six: 0x1230 gives 0x123, slot 35.
    // Records 1024 bytes apart share a slot, hence the comparison of the whole pointer below.
    auto& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
    if (slot.first == type) return slot.second;
    static std::unordered_map<const std::type_info*, uint32_t> known;
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, RolesOfType(c)).first;
    slot = {type, it->second};
    return it->second;
}

}  // namespace Engine::UI
