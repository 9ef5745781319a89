#pragma once

#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The mineral train's station.
class TrainArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "TrainArea"; }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
    }
};

}  // namespace Brenlow::Game
