#pragma once

#include "events/anim/AnimEventContext.h"
#include "save/TrainDetailInfo.h"

// A train's new state. The answer needs `state` and `areaID` (the train).
class TrainAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::Train;

    Brenlow::UI::TrainAnimState state = Brenlow::UI::TrainAnimState::Free;
};
