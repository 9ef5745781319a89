/*
 * Finds the clip of a mood bubble in two steps: a family's map turns an action number into a
 * bubble index from 0 to 5, and the index picks a clip from one of three parallel arrays. The
 * arrays must keep the same order, so index 2 is the cafe clip in all three.
 */
#include "scene/AnimationCost.h"

#include "engine/io/Log.h"

namespace Brenlow::Game {

const std::array<std::string, 6> AnimationCost::StateStartAnimation{"sleep_0",  "dream_0",  "cafe_0",
                                                                    "chilun_0", "maohan_0", "koshao_0"};
const std::array<std::string, 6> AnimationCost::StateLoopAnimation{"sleep_1",  "dream_1",  "cafe_1",
                                                                   "chilun_1", "maohan_1", "koshao_1"};
const std::array<std::string, 6> AnimationCost::StateEndAnimation{"sleep_2",  "dream_2",  "cafe_2",
                                                                  "chilun_2", "maohan_2", "koshao_2"};

namespace {

// The six bubble actions of a family start at `first`, in bubble order.
OrderedMap<int, int> From(int first) {
    // From(4) maps 4 to 0, 5 to 1 and so on up to 9 to 5, so a family's six bubble actions must be
    // consecutive.
    OrderedMap<int, int> map;
    for (int i = 0; i < 6; ++i) map[first + i] = i;
    return map;
}

}  // namespace

const OrderedMap<int, int> AnimationCost::WorkerState = From(4);
const OrderedMap<int, int> AnimationCost::TrackWorkerState = From(6);
const OrderedMap<int, int> AnimationCost::CutWorkerState = From(7);
const OrderedMap<int, int> AnimationCost::PeelWorkerState = From(7);
const OrderedMap<int, int> AnimationCost::ForkliftState = From(2);
const OrderedMap<int, int> AnimationCost::BubbleState = From(0);

const std::string& AnimationCost::GetStateAnimation(int index, int phase) {
    const auto& clips = phase == 0   ? StateStartAnimation
                        : phase == 2 ? StateEndAnimation
                                     : StateLoopAnimation;
    // For an index outside 0 to 5, at() throws std::out_of_range instead of reading past the
    // array.
    return clips.at(static_cast<size_t>(index));
}

std::string AnimationCost::GetStateAnimation(const OrderedMap<int, int>& family, int action, int phase) {
    const int* index = family.TryGet(action);
    if (!index) {
        Engine::Log::Error("AnimationCost: action " + std::to_string(action) + " shows no bubble");
        return {};
    }
    return GetStateAnimation(*index, phase);
}

}  // namespace Brenlow::Game
