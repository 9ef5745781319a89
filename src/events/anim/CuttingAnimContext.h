#pragma once

#include "core/BigNum.h"
#include "core/RecordRef.h"
#include "events/anim/AnimEventContext.h"
#include "events/anim/FactoryAnimType.h"
#include "save/CuttingDetailInfo.h"

// A step of a cutting machine. The answer needs `type` and `areaID` (the machine).
class CuttingAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::Cutting;

    FactoryAnimType type = FactoryAnimType::MoveToGetRes;
    Brenlow::UI::RecordRef<Brenlow::UI::CuttingDetailInfo> detailInfo;
    BigNum coin;  // gold to show for the step
};
