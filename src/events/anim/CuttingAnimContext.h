#pragma once

#include "core/BigNum.h"
#include "core/RecordRef.h"
#include "events/anim/AnimEventContext.h"
#include "events/anim/FactoryAnimType.h"

// The saved records a request refers to (save/); it holds them through RecordRef.
namespace Brenlow::UI {
struct CuttingDetailInfo;
}  // namespace Brenlow::UI

// A step of a cutting machine. The answer needs `type` and `areaID` (the machine).
class CuttingAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::Cutting;

    FactoryAnimType type = FactoryAnimType::MoveToGetRes;
    Brenlow::UI::RecordRef<Brenlow::UI::CuttingDetailInfo> detailInfo;
    BigNum coin;  // gold to show for the step
};
