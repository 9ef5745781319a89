#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "events/anim/FactoryAnimType.h"
#include "save/Operator.h"

namespace Brenlow::UI {

// What a harness machine panel shows and answers for its operator's state: the button colour (none: as
// it was) and the step it reports done (none: no answer).
struct TestOperatorStep {
    std::optional<Engine::Color> colour;
    std::optional<FactoryAnimType> step;

    static TestOperatorStep Of(UIOperatorState state);
};

}  // namespace Brenlow::UI
