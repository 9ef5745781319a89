/*
 * Shows a truck's cargo covers to match a stored empty flag, and sets its facing and drawing
 * order. Cargo slots are picked out of the body skeleton once, by bone and slot name, and are then
 * addressed by index. SetGoodState stores the flag first, because the collecting step shows
 * whatever is stored.
 */
#include "scene/actors/Truck.h"

#include <array>
#include <string_view>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Brenlow::Game {

namespace {

constexpr std::array<std::string_view, 4> kLoadedCovers{"bu_man", "hbu_man", "bu_mu", "hbu_mu"};
constexpr std::array<std::string_view, 2> kEmptyCovers{"bu_kong", "hbu_kong"};

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& names, const std::string& name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

}  // namespace

bool Truck::IsLoadedCover(const std::string& slotName) {
    return OneOf(kLoadedCovers, slotName);
}

bool Truck::IsCargoSlot(const std::string& slotName, const std::string& boneName) {
    return (boneName == "qian" || boneName == "hou") &&
           (IsLoadedCover(slotName) || OneOf(kEmptyCovers, slotName));
}

void Truck::SetCarOrientation(CarDirection orientation) {
    if (orientation == m_CarDirection) return;
    m_CarDirection = orientation;
    SetCarRunState(false);
}

void Truck::SetGoodState(bool isEmpty) {
    m_isEmpty = isEmpty;
    InitSlot();
    FixGoodState(isEmpty);
}

void Truck::FixGoodState(bool isEmpty) {
    // A cover shows when its kind matches the state: for an empty truck "bu_man" gives true !=
    // true and hides, while "bu_kong" gives false != true and shows.
    ShowSlots(m_slot,
              [isEmpty](size_t, const Engine::Slot& slot) { return IsLoadedCover(slot.name()) != isEmpty; });
}

void Truck::InitSlot() {
    if (slotsCollected_) return;
    // The flag stays false when the visit reports failure, so a later call tries again.
    slotsCollected_ =
        VisitAttachedSlots([this](int index, const Engine::Slot& slot, const std::string& bone) {
            if (IsCargoSlot(slot.name(), bone)) m_slot.push_back(index);
        });
    if (slotsCollected_) FixGoodState(m_isEmpty);
}

void Truck::SetSortingOrder(int index) {
    if (Engine::SkeletonAnimation* b = body())
        if (auto* group = b->gameObject()->GetComponent<Engine::SortingGroup>())
            group->SetSortingOrder(index);
}

void Truck::LateUpdate() {
    // A lower y draws in front: y = 12.34 gives 376.6, cut to 376, plus 1 = 377.
    if (auto* group = GetComponent<Engine::SortingGroup>())
        group->SetSortingOrder(static_cast<int>(500.0f - transform()->localPosition().y * 10.0f) + 1);
}

}  // namespace Brenlow::Game
