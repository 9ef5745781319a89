#pragma once

#include "scene/BaseRes.h"

namespace Brenlow::Game {

// A grouping node of the hand-placed map.
class AreaGroup : public BaseRes {
public:
    std::string GetResName() const override;
};

}  // namespace Brenlow::Game
