#pragma once

#include "engine/math/Vector2.h"

namespace Brenlow::Game {

class BaseRes;

// Which map object a finger on the map reaches. Everything tappable under the point counts: the actors
// that take their taps from the game layer, the fixed objects with a tap component of their own, and the
// bearers of the mood bubbles drawn there (a tap on a bubble is a tap on its bearer). Where several lie
// under the finger (a guest in the reception's doorway, a porter in front of a machine) the one drawn in
// front takes the tap; while a guided tutorial step waits for a tap, the object it waits for takes it.
//
//   const TapTarget::Hit hit = TapTarget::At(world);
//   if (hit.res && hit.byLayer) /* the game layer hands it on at the release */;
class TapTarget {
public:
    struct Hit {
        BaseRes* res = nullptr;
        // The game layer hands the tap on itself (an actor, or a bubble's bearer), rather than the
        // object's own tap component.
        bool byLayer = false;
    };

    static Hit At(Engine::Vector2 world);
    // The running guided step waits for a tap on the object.
    static bool IsGuidedTarget(const BaseRes& res);
};

}  // namespace Brenlow::Game
