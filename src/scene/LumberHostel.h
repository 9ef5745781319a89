#pragma once

#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The lumberjacks' hut: its level is the forest's tool level, its door the workers' spawn point.
class LumberHostel : public BaseVarRes {
public:
    std::string GetResName() const override { return "LumberHostel"; }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
    }
};

}  // namespace Brenlow::Game
