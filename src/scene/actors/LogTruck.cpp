/*
 * Shows a number of logs on a truck's cargo slots and plays its door clips. InitSlot collects the
 * slot indices once and FixGoodCount shows the first of them. Door clips run under DoorKey(),
 * which OnDestroy clears before the base cleans up.
 */
#include "scene/actors/LogTruck.h"

#include "engine/anim/Skeleton.h"
#include "scene/SkeletonUtil.h"
#include "scene/actors/PorterLooks.h"

namespace Brenlow::Game {

namespace {

// A bone named by a decimal number from 1 to 25.
bool IsCargoBone(const std::string& name) {
    // The two-character limit also keeps stoi within range. "07" fails here, while "26" passes and
    // fails the range test below.
    if (name.empty() || name.size() > 2 || name[0] == '0') return false;
    for (char c : name)
        if (c < '0' || c > '9') return false;
    const int n = std::stoi(name);
    return n >= 1 && n <= 25;
}

}  // namespace

void LogTruck::OnDestroy() {
    SkeletonUtil::UnRegisterAll(DoorKey());
    PorterCar::OnDestroy();
}

void LogTruck::InitSlot() {
    if (slotsCollected_) return;
    slotsCollected_ = VisitAttachedSlots([this](int index, const Engine::Slot&, const std::string& bone) {
        if (IsCargoBone(bone)) m_slot.push_back(index);
    });
    // Applies a count that SetGoodCount stored before the slots could be collected.
    if (slotsCollected_) FixGoodCount(m_count);
}

void LogTruck::SetGoodCount(int count) {
    m_count = count;
    InitSlot();
    FixGoodCount(count);
}

void LogTruck::FixGoodCount(int count) {
    ShowSlots(m_slot, [count](size_t k, const Engine::Slot&) { return static_cast<int>(k) < count; });
}

void LogTruck::ChangeGoodDoorState(bool open, Quorvel::Delegate::OnCallback<> onCallback) {
    const int d = static_cast<int>(m_CarDirection);
    Engine::SkeletonAnimation* b = body();
    // Without a valid facing or a body no clip can play, so the callback runs at once and the
    // caller's sequence goes on.
    if (d < 0 || d > 3 || !b || !b->state()) {
        if (onCallback) onCallback();
        return;
    }
    const std::string clip = std::string(1, Letter(m_CarDirection)) + (open ? "_xiehuo" : "_zhuanghuo");
    SkeletonUtil::PlayAnimation(DoorKey(), b, GetSkinName(), clip, false, std::move(onCallback));
}

void LogTruck::SetCarOrientation(CarDirection direction) {
    if (direction == m_CarDirection) return;
    m_CarDirection = direction;
    // Passes on the present run state instead of forcing the truck to stand.
    SetCarRunState(m_Is_Runing);
}

}  // namespace Brenlow::Game
