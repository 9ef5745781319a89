#pragma once

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "scene/actors/PorterCar.h"

namespace Brenlow::Game {

// The porter vehicle of the log-truck areas: drives through its turns, opens and closes its cargo door
// and shows up to 25 logs on the cargo slots whose bones are named "1" to "25".
class LogTruck : public PorterCar {
public:
    std::string GetResName() const override { return "LogTruck"; }
    void Start() override { InitSlot(); }
    void OnDestroy() override;
    bool IsStopRunOnTurn() override { return false; }

    // Collects the cargo slots once: in skeleton order, those with an attachment on a bone "1" to "25".
    void InitSlot();
    void SetGoodCount(int count);
    // The first `count` collected slots show, the others hide; each keeps its colour.
    void FixGoodCount(int count);
    // Plays the door clip of the facing once (open: unloading, else loading), then calls back.
    void ChangeGoodDoorState(bool open, Quorvel::Delegate::OnCallback<> onCallback);
    // Takes the direction at once, without a turn clip.
    void SetCarOrientation(CarDirection direction);

    int level() const { return m_Level; }
    void level(int value) { m_Level = value; }
    int goodCount() const { return m_count; }
    // The collected slots, by index into the body skeleton's slots.
    const std::vector<int>& cargoSlots() const { return m_slot; }

protected:
    float BaseSpeed() const override { return GameConfig::LOGTRUCK_BASE_SPEED; }
    float TurnClipFactor() const override { return 0.9f; }

private:
    std::vector<int> m_slot;
    bool slotsCollected_ = false;
    int m_count = 0;
    int DoorKey() const { return SkeletonUtil::OwnerKey(&m_slot); }
};

}  // namespace Brenlow::Game
