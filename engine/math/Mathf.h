/*
 * Gathers scalar helpers for clamping, interpolation, wrapping, stepping towards a target and
 * rounding to int. They keep no state; SmoothDamp hands its speed back through a reference that
 * the caller must keep between calls.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Far smaller than the rounding gap around 1, so adding it to 1 changes nothing; Approximately
    // scales its tolerance instead.
    static constexpr float Epsilon = 1.17549435e-38f;

    // A NaN fails both comparisons and is returned as it is.
    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float v) {
        // The equality test avoids dividing by zero. Descending ranges work: InverseLerp(10, 0,
        // 2.5) is 0.75.
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    static float Repeat(float t, float length) {
        // floor rather than truncation keeps negative times in range: Repeat(-1, 3) is 2. The
        // clamp absorbs rounding error. `length` must not be zero.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // Folds the second half of a double period back: PingPong(4, 3) is 3 - |4 - 3| = 2.
        return length - std::fabs(t - length);
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning the target itself prevents stepping past it. A negative maxDelta moves away
        // from the target.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger operand, about 0.001 near 1000; the Epsilon term
        // keeps a usable minimum around zero.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // Moves `current` towards `target` like a critically damped spring reaching it in about `smoothTime`
    // seconds; `velocity` carries the speed between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        // A rational approximation of exp(-x), which stays between 0 and 1 for x >= 0, so long
        // frames do not make the spring blow up.
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float maxChange = maxSpeed * smoothTime;
        // Limiting the distance limits the speed: with smoothTime 0.5 and maxSpeed 10, the spring
        // sees a gap of at most 5. `target` then moves to match, so the real one is kept in `goal`
        // for the overshoot test.
        const float change = Clamp(current - target, -maxChange, maxChange);
        const float goal = target;
        target = current - change;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * decay;
        float out = target + (change + temp) * decay;
        if ((goal - current > 0.0f) == (out > goal)) {  // overshot
            out = goal;
            velocity = deltaTime > 0.0f ? (out - goal) / deltaTime : 0.0f;
        }
        return out;
    }
    // Rounds half to even, as the engine it stands in for does.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    // Rounds down for negatives too: -1.5 gives -2, where a plain cast gives -1. The result must
    // fit an int.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};

}  // namespace Engine
