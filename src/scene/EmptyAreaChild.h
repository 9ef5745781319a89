#pragma once

#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The tappable part of an empty plot: it takes the plot's key, so a tap on it is a tap on the plot.
class EmptyAreaChild : public BaseVarRes {
public:
    std::string GetResName() const override { return "EmptyArea"; }
    int GetConfigId() const override { return 0; }
    void OnAwake() override;
};

}  // namespace Brenlow::Game
