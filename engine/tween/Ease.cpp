/*
 * Turns a linear progress t into an eased one. EvaluateEase clamps t to [0, 1] and switches on the
 * ease: short polynomial, sine, exponential, circular and back curves are computed in place, while
 * elastic, bounce and flash curves go to the helpers in the unnamed namespace. Nothing here keeps
 * state, so a result depends on the arguments alone. The overshoot argument changes meaning with
 * the ease: overshoot for back, amplitude for elastic, number of swings for flash. The name table
 * serves the conversion between eases and text.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas with their joints at 1/d, 2/d and 2.5/d. Because n equals d squared, each piece
// meets the value 1 at its joints: at t = 1/d the first gives 7.5625 / 7.5625 = 1, and the second,
// half a unit from its centre at 1.5/d, gives 0.25 + 0.75 = 1. Changing one constant alone breaks
// the joints.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase shift of an elastic ease for an amplitude; a smaller amplitude than 1 is raised to 1.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is passed by reference because the callers go on to multiply by the raised
    // value. Raising it also keeps 1 / amplitude within the domain of asin. At exactly 1 both
    // returns agree, since asin(1) is a quarter turn.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float a, float p) {
    // The ends are returned exactly, because the decaying sine still has a small remainder at the
    // far end of its swing.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Zero stands for the default period and must be replaced before the division by p below.
    if (p == 0.0f) p = 0.3f;
    const float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (p == 0.0f) p = 0.3f;
    const float s = ElasticShift(a, p);
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (p == 0.0f) p = 0.45f;
    const float s = ElasticShift(a, p);
    // Progress becomes -1 to 1, with the growing swing before 0 and the decaying one after it. The
    // shift makes the sine term equal -1 at 0, so both halves give 0.5 there.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// Straight swings 0 -> 1 -> dip -> 1 ... over an odd number of segments, so the value ends at 1.
float FlashShape(float t, float flashes, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    int n = static_cast<int>(std::ceil(flashes));
    if (n < 1) n = 1;
    // An odd number of segments is needed to finish on an upward one. The default overshoot of
    // 1.70158 rounds up to 2 and then becomes 3: up, down, up.
    if (n % 2 == 0) ++n;
    const float x = t * static_cast<float>(n);
    int seg = static_cast<int>(x);
    // For t just below 1 the product can round up to n, which would select a segment past the
    // last.
    if (seg >= n) seg = n - 1;
    const float local = x - static_cast<float>(seg);
    if (seg == 0) return local;
    // Segments 2k-1 (down) and 2k (up) share dip k.
    const int dip = (seg + 1) / 2;
    // With 5 segments there are 2 dips: segments 1 and 2 share the first, 3 and 4 the second. A
    // period of 0.5 gives them depths 1 and 1 - 0.5 * 1 / 2 = 0.75, so the second dip turns at
    // 0.25 instead of 0. A single dip keeps its full depth whatever the period.
    const int dips = (n - 1) / 2;
    float depth = 1.0f;
    if (period > 0.0f && dips > 1)
        depth = 1.0f - std::fmin(period, 1.0f) * static_cast<float>(dip - 1) / dips;
    const float base = (seg % 2 == 1) ? 1.0f - local : local;  // 1 at the top of a swing
    return 1.0f - depth * (1.0f - base);
}

// Kept as a function because both the InOutQuad ease and the time warp of InOutFlash use it.
float InOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) * 0.5f;
}

// A new ease needs an entry here and a larger array size.
constexpr std::array<EnumName<Ease>, 36> kNames{{
    {"Unset", Ease::Unset},
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
    {"Flash", Ease::Flash},
    {"InFlash", Ease::InFlash},
    {"OutFlash", Ease::OutFlash},
    {"InOutFlash", Ease::InOutFlash},
}};

}  // namespace

// The unnamed parameter carries no value; its type selects the overload for this enum.
std::span<const EnumName<Ease>> EnumNames(Ease) {
    return kNames;
}

const char* ToString(Ease ease) {
    const char* n = EnumToName(ease);
    return n ? n : "Unset";
}

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    if (t <= 0.0f) t = 0.0f;
    if (t >= 1.0f) t = 1.0f;
    // Remaining progress; the out curves are the in curves applied to u and subtracted from 1.
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Unset:
        // Unset is plain linear here. The tween system's default is substituted earlier, when the
        // ease is set on a tween.
        case Ease::Linear:
            return t;
        case Ease::InSine:
            // In float, the cosine of kHalfPi is not exactly 0, so the end is returned directly.
            return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - u * u * u * u;
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f - u * u * u * u * u;
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - 16.0f * u * u * u * u * u;
        case Ease::InExpo:
            // The exponential is 2^-10 at t = 0, not 0, so both ends are pinned.
            return t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : std::exp2(10.0f * t - 10.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::exp2(10.0f - 20.0f * t)) * 0.5f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - u * u);
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - 4.0f * u * u) + 1.0f) * 0.5f;
        case Ease::InBack:
            // Goes below 0 before rising: at t = 0.5 with the default overshoot it gives 0.25 *
            // (1.35079 - 1.70158), about -0.088.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float v = t - 1.0f;
            return v * v * ((overshoot + 1.0f) * v + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            float v = t * 2.0f;
            // The halves meet at 0.5 for whatever s: v = 1 gives 0.5 * (s + 1 - s) here, and v =
            // -1 gives 0.5 * (-1 + 2) below.
            if (v < 1.0f) return 0.5f * (v * v * ((s + 1.0f) * v - s));
            v -= 2.0f;
            return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
        }
        case Ease::InElastic:
            return InElastic(t, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case Ease::InBounce:
            return 1.0f - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
        case Ease::Flash:
            return FlashShape(t, overshoot, period);
        case Ease::InFlash:
            // The eased flashes warp the time fed to the same shape, so the swings keep their
            // height and change only in width.
            return FlashShape(t * t, overshoot, period);
        case Ease::OutFlash:
            return FlashShape(1.0f - u * u, overshoot, period);
        case Ease::InOutFlash:
            return FlashShape(InOutQuad(t), overshoot, period);
    }
    // Reached when the value matches no enumerator; it then behaves as linear.
    return t;
}

}  // namespace Engine
