#pragma once

#include <string>

#include "scene/BaseRole.h"

namespace Brenlow::Game {

// A visiting noble guest, one per event area id; tappable by the game layer's own tap test.
class NobleGuest : public BaseRole {
public:
    // The special event it stands for while it can be tapped; empty otherwise.
    std::string uiId;

    std::string GetResName() const override { return "NobleGuest"; }
    void OnAwake() override;
};

}  // namespace Brenlow::Game
