#pragma once

#include <memory>

#include "events/anim/AnimEventContext.h"
#include "events/anim/UIAnimType.h"

// The scene's report that a step ended.
struct AnimEndEvent {
    UIAnimType animType = UIAnimType::Forest;
    std::shared_ptr<AnimEventContext> context;

    static AnimEndEvent e;
    static void Trigger(UIAnimType animType, std::shared_ptr<AnimEventContext> context);
};
