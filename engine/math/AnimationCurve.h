#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/json/EnumNames.h"

namespace Engine {

// What a curve does outside its first and last keys.
enum class WrapMode { Clamp = 0, Loop = 1, PingPong = 2 };
std::span<const EnumName<WrapMode>> EnumNames(WrapMode);

// One key of a curve: the value at a time and the slopes (value per second) arriving and leaving.
// An infinite tangent makes the segment a step that holds the left value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    template <class V>
    void JsonFields(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
    }
};

// A curve through keyframes, evaluated by cubic Hermite interpolation between neighbouring keys. Before
// the first key and after the last the pre- and post-wrap modes apply.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    // Inserts a key in time order; returns its index, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const {
        EnsureOrdered();
        return keys_;
    }
    size_t length() const { return keys_.size(); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    template <class V>
    void JsonFields(V& v) {
        v("keys", keys_);
        v("preWrapMode", preWrapMode);
        v("postWrapMode", postWrapMode);
        ordered_ = false;  // keys read from data may come in any order
    }

private:
    void EnsureOrdered() const;
    mutable std::vector<Keyframe> keys_;
    mutable bool ordered_ = true;
};

}  // namespace Engine
