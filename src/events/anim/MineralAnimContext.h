#pragma once

#include <string>

#include "events/anim/AnimEventContext.h"
#include "save/MineralCaveDetailInfo.h"

// A cave cart's new state. The answer needs `state`, `areaID` (the cave) and `trainAreaID`.
class MineralAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::Mineral;

    int mineralID = 0;        // the mineral the cart carries
    std::string trainAreaID;  // the train area that receives it
    Brenlow::UI::MineralCaveAnimState state = Brenlow::UI::MineralCaveAnimState::Free;
};
