#pragma once

#include "core/BigNum.h"
#include "core/RecordRef.h"
#include "events/anim/AnimEventContext.h"
#include "events/anim/FactoryAnimType.h"
#include "events/anim/UIAnimType.h"

// A step of a machine of one family: Info is the family's saved record (save/), held through RecordRef,
// K its kind. The answer needs `type` and `areaID` (the machine).
template <class Info, UIAnimType K>
class MachineAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = K;

    FactoryAnimType type = FactoryAnimType::MoveToGetRes;
    Brenlow::UI::RecordRef<Info> detailInfo;
    BigNum coin;  // gold to show for the step
};
