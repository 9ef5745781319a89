#include "scene/actors/LogTruck.h"

#include "core/SkeletonUtil.h"
#include "engine/anim/Skeleton.h"
#include "scene/actors/PorterLooks.h"

namespace Brenlow::Game {

namespace {

// A bone named by a decimal number from 1 to 25.
bool IsCargoBone(const std::string& name) {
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
    Engine::SkeletonAnimation* b = body();
    const Engine::Skeleton* s = b ? b->skeleton() : nullptr;
    if (!s) return;
    slotsCollected_ = true;
    const auto& slots = s->slots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].hasAttachment() && IsCargoBone(s->boneOf(slots[i]).name()))
            m_slot.push_back(static_cast<int>(i));
    FixGoodCount(m_count);
}

void LogTruck::SetGoodCount(int count) {
    m_count = count;
    InitSlot();
    FixGoodCount(count);
}

void LogTruck::FixGoodCount(int count) {
    Engine::SkeletonAnimation* b = body();
    Engine::Skeleton* s = b ? b->skeleton() : nullptr;
    if (!s) return;
    for (size_t i = 0; i < m_slot.size(); ++i)
        s->slots()[static_cast<size_t>(m_slot[i])].SetAlpha(static_cast<int>(i) < count ? 1.0f : 0.0f);
}

void LogTruck::ChangeGoodDoorState(bool open, Quorvel::Delegate::OnCallback<> onCallback) {
    const int d = static_cast<int>(m_CarDirection);
    Engine::SkeletonAnimation* b = body();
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
    SetCarRunState(m_Is_Runing);
}

}  // namespace Brenlow::Game
