/*
 * A hostel that differs from its base class in the resource name it reports.
 */
#pragma once

#include "scene/Hostel.h"

namespace Brenlow::Game {

// The planters' hut.
class PlantHostel : public Hostel {
public:
    std::string GetResName() const override { return "PlantHostel"; }

    template <class V>
    void Fields(V& v) {
        Hostel::Fields(v);
    }
};

}  // namespace Brenlow::Game
