#pragma once

#include <memory>

#include "events/anim/AnimEventContext.h"
#include "events/anim/UIAnimType.h"

// A request to the scene to play one step.
struct AnimStartEvent {
    UIAnimType animType = UIAnimType::Forest;
    std::shared_ptr<AnimEventContext> context;

    static AnimStartEvent e;
    static void Trigger(UIAnimType animType, std::shared_ptr<AnimEventContext> context);
};
