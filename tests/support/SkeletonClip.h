#pragma once

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"

namespace TestSupport {

// The clip a skeleton plays on track 0 ("" for none), and whether it loops.
inline std::string Clip(Engine::SkeletonAnimation* s) {
    Engine::TrackEntry* e = s && s->state() ? s->state()->GetCurrent(0) : nullptr;
    return e && !e->isEmpty() ? e->animationName() : std::string();
}

inline bool Loops(Engine::SkeletonAnimation* s) {
    Engine::TrackEntry* e = s && s->state() ? s->state()->GetCurrent(0) : nullptr;
    return e && e->loop();
}

}  // namespace TestSupport
