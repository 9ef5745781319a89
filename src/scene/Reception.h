#pragma once

#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The guests' desk; its service arrives with the reception control.
class Reception : public BaseVarRes {
public:
    std::string GetResName() const override { return "Reception"; }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
    }
};

}  // namespace Brenlow::Game
