#pragma once

#include "scene/BaseRes.h"

namespace Brenlow::Game {

// The coin pop-up over the reception and the machines, taken from the gold pool.
class Golds : public BaseRes {
public:
    std::string GetResName() const override { return "gold"; }
};

}  // namespace Brenlow::Game
