#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;

// The state every tween and sequence shares. Positions are seconds on the tween's own timeline, delay
// excluded: 0 .. duration * loops.
struct TweenCore {
    enum class Kind : uint8_t { Value, Sequence };

    explicit TweenCore(Kind k) : kind(k) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Reads start values (tweens) or settles the layout (sequences), once, when first played.
    virtual void Startup() = 0;
    // Moves the tween within loop `loop` from local time `from` to `to` and applies the result.
    virtual void Seek(int loop, float from, float to, bool callbacks) = 0;
    // Back to the start of a loop before the next one (sequences rewind their parts).
    virtual void Rewind() {}
    // Makes a value tween run from its end value to the current one; false for other kinds.
    virtual bool MakeFrom(bool /*relative*/) { return false; }

    bool Infinite() const { return loops < 0; }
    float FullDuration() const {
        return Infinite() ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    }
    bool TargetGone() const { return targetLife && !targetLife->alive; }
    // Eased progress of a normalised time.
    float Eased(float t) const;

    uint32_t slot = 0;
    uint32_t generation = 0;
    Kind kind;
    bool alive = true;
    bool playing = true;
    bool started = false;
    bool delayDone = false;
    bool complete = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool nested = false;          // a part of a sequence
    TweenCore* parent = nullptr;  // the sequence it is part of
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int completedLoops = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    double position = 0.0;  // double: infinite loops run for hours
    Ease ease = Ease::Linear;
    float overshoot = EaseDefaults::kOvershoot;
    float period = EaseDefaults::kPeriod;
    std::shared_ptr<const AnimationCurve> curve;
    float curveEnd = 1.0f;  // the curve's last key time, which the end of the tween maps onto
    int64_t createdFrame = 0;
    const Object* target = nullptr;
    std::shared_ptr<detail::Life> targetLife;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

// Runs every tween of a runtime, once per frame after the components' Update. A tween made during a frame
// first moves on the next one, by that frame's delta time (real time when it ignores the time scale).
class TweenManager final : public RuntimeService {
public:
    TweenManager();
    ~TweenManager() override;

    // Creates a value tween of the kinds the tween system knows.
    template <class T>
    Tween CreateValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
    // A vector tween that adds its change to whatever the value is, so several can move one value at once.
    Tween CreateAdditive(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 by,
                         float duration);
    // An angle in degrees; `shortestWay` turns at most half a turn towards the end angle.
    Tween CreateAngle(std::function<float()> getter, std::function<void(float)> setter, float end,
                      float duration, bool shortestWay);
    Sequence CreateSequence();

    void Update(float deltaTime, float unscaledDeltaTime);

    TweenCore* Resolve(const TweenRef& ref) const;
    // Moves a tween to a point of its timeline; runs callbacks when asked.
    void Goto(TweenCore& t, double to, bool callbacks);
    void Kill(TweenCore& t, bool complete);
    void Complete(TweenCore& t);
    void Restart(TweenCore& t);
    // Adds `part` to `sequence` at `at` (< 0: at the end); `join`: at the start of the part added last.
    bool AddToSequence(TweenCore& sequence, TweenCore& part, float at, bool join, bool prepend);
    bool AddCallbackToSequence(TweenCore& sequence, std::function<void()> fn, float at, bool join);
    bool AddIntervalToSequence(TweenCore& sequence, float seconds, bool prepend);

    int KillTarget(const Object* target, bool complete);
    int CompleteTarget(const Object* target);
    void KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    std::vector<TweenRef> FiniteWithin(const Transform* root) const;
    // Live top-level tweens and sequences (playing or paused).
    int ActiveCount() const;

    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;
    uint32_t serial() const { return serial_; }

private:
    friend class TweenRef;
    struct Slot {
        std::unique_ptr<TweenCore> core;
        uint32_t generation = 1;
    };
    template <class H>
    H Register(std::unique_ptr<TweenCore> core);
    void Advance(TweenCore& t, float dt);
    void Free(TweenCore& t);
    void Compact();

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<TweenCore*> active_;  // top-level tweens in creation order; killed ones are dropped later
    bool dirty_ = false;
    uint32_t serial_;
    int systemToken_ = 0;
};

}  // namespace Engine
