#pragma once

#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The truck yard where sold goods are loaded.
class TransportArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "TransportArea"; }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
    }
};

}  // namespace Brenlow::Game
