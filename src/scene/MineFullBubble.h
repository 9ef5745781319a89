#pragma once

#include <string>

#include "scene/BaseRes.h"

namespace Brenlow::Game {

// The bubble over a cave whose store is full; it carries its cave's key, and a tap on it sends the cart.
class MineFullBubble : public BaseRes {
public:
    std::string GetResName() const override { return "MineFullBubble"; }
    void OnAwake() override;
};

}  // namespace Brenlow::Game
