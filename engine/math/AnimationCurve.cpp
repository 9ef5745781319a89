/*
 * Evaluates a curve through timed keys by cubic Hermite interpolation, each segment shaped by the
 * tangents of its two keys. Constructors take keys in any order and leave them unsorted; AddKey
 * and Evaluate sort them on first use, since both search by binary search. Times outside the keys
 * are first mapped into their range by the wrap mode of that side.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

std::span<const EnumName<WrapMode>> EnumNames(WrapMode) {
    // Static, because the returned span only points at the array.
    static constexpr std::array<EnumName<WrapMode>, 3> names{
        {{"Clamp", WrapMode::Clamp}, {"Loop", WrapMode::Loop}, {"PingPong", WrapMode::PingPong}}};
    return names;
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)), ordered_(false) {}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time get slope 0 instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Flat tangents at both ends reduce the Hermite sum to v0 + (v1 - v0) * (3s² - 2s³): a quarter
    // of the way in time covers about 0.156 of the change.
    return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}};
}

void AnimationCurve::EnsureOrdered() const {
    if (ordered_) return;
    // Stable, so keys sharing a time keep their given order, which decides the value on each side
    // of that step.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    ordered_ = true;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    EnsureOrdered();
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // A time already taken is refused with -1 and the curve stays as it was; otherwise the result
    // is the new key's index.
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

namespace {
float Wrap(WrapMode mode, float t, float start, float length) {
    switch (mode) {
        case WrapMode::Loop:
            // Wrapping works relative to the first key: with keys from 2 to 6, time 7 is passed as
            // 5 with length 4, and 2 is added back.
            return start + Mathf::Repeat(t - start, length);
        case WrapMode::PingPong:
            return start + Mathf::PingPong(t - start, length);
        case WrapMode::Clamp:
            break;
    }
    return Mathf::Clamp(t, start, start + length);
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
    EnsureOrdered();
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_[0].value;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    const float length = last.time - first.time;
    // With all keys at one time there is no segment to interpolate, only a step from first to last
    // value.
    if (length <= 0.0f) return time < first.time ? first.value : last.value;
    if (time < first.time) time = Wrap(preWrapMode, time, first.time, length);
    if (time > last.time) time = Wrap(postWrapMode, time, first.time, length);
    // NaN fails both comparisons above and arrives here unwrapped.
    if (!std::isfinite(time)) return first.value;

    // The segment [k0, k1] holding the time.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (it == keys_.end()) return last.value;
    if (it == keys_.begin()) return first.value;
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    // An infinite tangent on either side makes the segment a step, holding k0's value until k1.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt.
    // Linear(0, 0, 2, 4) at time 1 has s = 0.5 and slope 2: 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace Engine
