#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "scene/actors/PorterCar.h"

namespace Brenlow::Game {

// The porter vehicle of the forklift areas: wears its area's colour skin, shows one kind of goods on the
// cargo slots of that kind, and stands still at each corner while its turn clips play.
class Forklift : public PorterCar {
public:
    static const std::array<std::string, 4> CAR_SKIN;

    std::string GetResName() const override { return "Forklift"; }
    void Start() override { InitSlot(); }
    bool IsWaitCallback() override { return true; }

    std::string GetSkinName() const override;
    // Stores the colour skin (an index outside 0 to 3 is logged and clamped) and puts it on the body.
    void SetSkinIndex(int index);
    int skinIndex() const { return m_skinIndex; }
    // Takes the direction at once and plays its idle clip.
    void SetCarOrientation(CarDirection direction);

    // Collects the cargo slots once, by bone, each list sorted by the number in the slot's name.
    void InitSlot();
    // Shows `num` goods of the kind (Empty hides everything).
    void SetLoadType(LoadType loadType, int num);
    LoadType loadType() const { return m_loadType; }
    int curNum() const { return m_curNum; }
    // The collected slots of a kind, by index into the body skeleton's slots.
    const std::vector<int>& cargoSlots(LoadType kind) const;

    // The number a cargo slot's name carries once every occurrence of the prefix is gone; an empty rest
    // reads 0, and so does a rest that is not a decimal number, which is logged.
    static int SlotNumber(const std::string& slotName, const std::string& prefix);

    int level() const { return m_Level; }
    void level(int value);

protected:
    float BaseSpeed() const override { return GameConfig::FORKLIFT_BASE_SPEED; }
    void OnTurnClipStart(CarDirection reaches, CarDirection final) override;

private:
    void SortSlotList(std::vector<int>& list, const std::string& prefix);
    void FixSlotActive();

    std::vector<int> m_logSlot, m_woodSlot, m_stripSlot, m_plankSlot;
    bool slotsCollected_ = false;
    LoadType m_loadType = LoadType::Empty;
    int m_curNum = 0;
    int m_skinIndex = 0;
};

}  // namespace Brenlow::Game
