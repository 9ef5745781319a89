#pragma once

#include "scene/BaseRes.h"

namespace Brenlow::Game {

// A grouping node of a forest's trees.
class TreeGroup : public BaseRes {
public:
    std::string GetResName() const override { return "TreeGroup"; }

    template <class V>
    void Fields(V& v) {
        BaseRes::Fields(v);
    }
};

}  // namespace Brenlow::Game
