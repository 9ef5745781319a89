/*
 * A hut that behaves as its base class does and supplies only its resource name.
 */
#pragma once

#include "scene/Hostel.h"

namespace Brenlow::Game {

// The lumberjacks' hut.
class LumberHostel : public Hostel {
public:
    std::string GetResName() const override { return "LumberHostel"; }

    template <class V>
    void Fields(V& v) {
        Hostel::Fields(v);
    }
};

}  // namespace Brenlow::Game
