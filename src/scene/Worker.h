#pragma once

#include "scene/BaseRole.h"

namespace Brenlow::Game {

// A lumberjack or planter of the forest; the presenter registers it by its saved worker id.
class Worker : public BaseRole {
public:
    std::string GetResName() const override { return "Worker"; }
};

}  // namespace Brenlow::Game
