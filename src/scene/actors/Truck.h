#pragma once

#include "scene/BaseCar.h"

namespace Brenlow::Game {

// A delivery truck of the truck yard, taken from the truck pool; it drives through its turns.
class Truck : public BaseCar {
public:
    std::string GetResName() const override { return "Truck"; }
    bool IsStopRunOnTurn() override { return false; }
    // Shows the cargo empty (true) or loaded (false).
    void SetGoodState(bool isEmpty) { m_isEmpty = isEmpty; }
    bool IsEmpty() const { return m_isEmpty; }

private:
    bool m_isEmpty = true;
};

}  // namespace Brenlow::Game
