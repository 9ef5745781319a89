#pragma once

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "scene/actors/FacingCar.h"

namespace Brenlow::Game {

// The delivery truck of the truck yard, taken from the truck pool: it drives through its turns at the
// game's boosted truck speed, shows its cargo covers loaded or empty, and keeps its facing and collected
// cargo slots when it is reused.
class Truck : public FacingCar {
public:
    // The cargo covers a loaded truck shows; the empty ones are their "_kong" pair.
    static bool IsLoadedCover(const std::string& slotName);
    // Whether a skeleton slot is a cargo cover: on bone "qian" or "hou", one of the six cover names.
    static bool IsCargoSlot(const std::string& slotName, const std::string& boneName);

    std::string GetResName() const override { return "Truck"; }
    void Start() override { InitSlot(); }
    bool IsStopRunOnTurn() override { return false; }

    using FacingCar::FixOrientation;
    // Turns to a facing with turn clips: true after the turn, false at once when it already faces it.
    void FixOrientation(CarDirection orientation, Quorvel::Delegate::OnCallback<bool> onCallback) {
        TurnTo(orientation, std::move(onCallback));
    }
    // Snaps to a facing without a turn clip and plays its idle clip; nothing when it already faces it.
    void SetCarOrientation(CarDirection orientation);
    // Drives along a found path; calls back on arrival, or at once without moving when there is none.
    void RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback) {
        MoveToTarget(worldPos, std::move(onCallback));
    }

    // Stores the cargo state and shows it.
    void SetGoodState(bool isEmpty);
    // Shows the covers of the state without storing it; each keeps its colour.
    void FixGoodState(bool isEmpty);
    // Collects the cargo slots once, then shows the cargo of the stored state.
    void InitSlot();
    bool IsEmpty() const { return m_isEmpty; }
    // The collected slots, by index into the body skeleton's slots.
    const std::vector<int>& cargoSlots() const { return m_slot; }

    // The drawing order inside the truck (the tutorial lifts a followed truck to 1).
    void SetSortingOrder(int index);
    // Trucks draw by their height in the map's own space, as the floor's objects do.
    void LateUpdate() override;

    int level() const { return m_Level; }
    void level(int value) { m_Level = value; }

protected:
    float BaseSpeed() const override { return GameConfig::TRUCK_BASE_SPEED; }
    float TurnClipFactor() const override { return 0.7f; }

private:
    std::vector<int> m_slot;
    bool slotsCollected_ = false;
    bool m_isEmpty = true;
};

}  // namespace Brenlow::Game
