#pragma once

#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The planters' hut: its level and the door its planters come out of.
class PlantHostel : public BaseVarRes {
public:
    std::string GetResName() const override { return "PlantHostel"; }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
    }
};

}  // namespace Brenlow::Game
