#pragma once

#include <span>

#include "engine/json/EnumNames.h"

namespace Engine {

// Shapes of a tween's progress over its duration. Unset takes the default ease of the tween system.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Swings between start and end: the overshoot gives the number of swings (rounded up to an odd count,
    // so the value always ends at the end), a period in (0, 1] makes the later swings shallower.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

struct EaseDefaults {
    static constexpr float kOvershoot = 1.70158f;  // back overshoot, elastic amplitude, flash count
    static constexpr float kPeriod = 0.0f;         // elastic: 0 picks the classic period
};

// Eased progress of a normalised time t in [0, 1]. 0 maps to 0 and 1 to 1 for every ease.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = EaseDefaults::kOvershoot,
                   float period = EaseDefaults::kPeriod);

// Names as written in data ("OutBack").
std::span<const EnumName<Ease>> EnumNames(Ease);
const char* ToString(Ease ease);

}  // namespace Engine
