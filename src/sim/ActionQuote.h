#pragma once

#include "core/BigNum.h"

namespace Brenlow::UI {

// Why an action of the player cannot be done now.
enum class ActionRefusal {
    None = 0,
    NotOffered,  // no such good, or nothing to do
    Owned,       // the player holds it already
    ShortOfGold,
    ShortOfDiamonds,
    ShortOfProp,  // another prop of the price falls short
};

// The answer of an action's query, which changes nothing: what the action costs and whether it can be
// paid, or why not. The action's execute asks the same query first and does nothing when it refuses.
struct ActionQuote {
    int propID = 0;  // the prop the price is paid in; 0 when the action is free
    BigNum price;
    ActionRefusal refusal = ActionRefusal::None;

    bool CanDo() const { return refusal == ActionRefusal::None; }
};

}  // namespace Brenlow::UI
