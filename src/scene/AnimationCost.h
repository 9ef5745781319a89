#pragma once

#include <array>
#include <string>

#include "core/OrderedMap.h"

namespace Brenlow::Game {

// The mood-bubble clips in their three phases (start, loop, end) and, per actor family, which of its
// action types shows which bubble. Keys are the families' action enums as integers; only the six bubble
// actions of a family are keys.
struct AnimationCost {
    static const std::array<std::string, 6> StateStartAnimation;
    static const std::array<std::string, 6> StateLoopAnimation;
    static const std::array<std::string, 6> StateEndAnimation;

    static const OrderedMap<int, int> WorkerState;
    static const OrderedMap<int, int> TrackWorkerState;
    static const OrderedMap<int, int> CutWorkerState;
    static const OrderedMap<int, int> PeelWorkerState;
    static const OrderedMap<int, int> ForkliftState;
    static const OrderedMap<int, int> BubbleState;

    // The clip of a bubble index in a phase: 0 start, 2 end, anything else the loop.
    static const std::string& GetStateAnimation(int index, int phase);
    // The clip for a family's bubble action in a phase; empty for an action that is not a bubble.
    static std::string GetStateAnimation(const OrderedMap<int, int>& family, int action, int phase);
};

}  // namespace Brenlow::Game
