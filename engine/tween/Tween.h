#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/json/EnumNames.h"
#include "engine/tween/Ease.h"

namespace Engine {

class AnimationCurve;
class Object;
struct TweenCore;
class TweenManager;

// How a tween with several loops starts each new loop: from the start again, backwards, or from where the
// previous loop ended (the change added once more per loop).
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };
std::span<const EnumName<LoopType>> EnumNames(LoopType);

// A safe reference to a tween or sequence of the running engine. Every call on a handle whose tween has
// died (killed, completed with auto-kill, its target destroyed) or that was never set does nothing.
class TweenRef {
public:
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Stops where it stands: no completion callback, only OnKill. With `complete` it jumps to the end first.
    void Kill(bool complete = false);
    // Jumps to the end with the update, step and complete callbacks, then dies unless auto-kill is off.
    // No effect on infinite loops.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values, delay included, and playing.
    void Restart();
    // Seconds of one loop, or of every loop (-1 when infinite); without the delay.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenRef&) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    TweenCore* Core() const;  // none when dead or nested in a sequence (where only its sequence drives it)
    TweenCore* AnyCore() const;

    void SetEaseImpl(Ease ease, float overshoot, float period);
    void SetCurveImpl(const AnimationCurve& curve);
    void SetDelayImpl(float seconds);
    void SetLoopsImpl(int loops, LoopType type);
    void SetRelativeImpl(bool relative);
    void SetIgnoreTimeScaleImpl(bool ignore);
    void SetAutoKillImpl(bool autoKill);
    void SetTargetImpl(const Object* target);
    enum class Callback { Start, Update, StepComplete, Complete, Kill };
    void SetCallbackImpl(Callback which, std::function<void()> fn);

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    uint32_t owner_ = 0;  // which tween system made it; 0: none
};

// The fluent settings shared by tweens and sequences. Timing settings (delay, loops) must be made before
// the tween goes into a sequence.
template <class Self>
class TweenSettings : public TweenRef {
public:
    Self& SetEase(Ease ease, float overshootOrAmplitude = EaseDefaults::kOvershoot,
                  float period = EaseDefaults::kPeriod) {
        SetEaseImpl(ease, overshootOrAmplitude, period);
        return self();
    }
    // Eases by a curve over [0, last key time], mapped onto the tween's duration.
    Self& SetEase(const AnimationCurve& curve) {
        SetCurveImpl(curve);
        return self();
    }
    Self& SetDelay(float seconds) {
        SetDelayImpl(seconds);
        return self();
    }
    // -1: infinite.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsImpl(loops, type);
        return self();
    }
    // The end value is taken as an offset from the value at the start.
    Self& SetRelative(bool relative = true) {
        SetRelativeImpl(relative);
        return self();
    }
    // Runs on real time, unaffected by the time scale.
    Self& SetIgnoreTimeScale(bool ignore = true) {
        SetIgnoreTimeScaleImpl(ignore);
        return self();
    }
    // Off: a completed tween stays alive (it can be restarted) until killed.
    Self& SetAutoKill(bool autoKill) {
        SetAutoKillImpl(autoKill);
        return self();
    }
    // The object the tween belongs to: Tweens::Kill(target) finds it, and it dies with the object.
    Self& SetTarget(const Object* target) {
        SetTargetImpl(target);
        return self();
    }
    Self& OnStart(std::function<void()> fn) { return On(Callback::Start, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return On(Callback::Update, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) { return On(Callback::StepComplete, std::move(fn)); }
    Self& OnComplete(std::function<void()> fn) { return On(Callback::Complete, std::move(fn)); }
    Self& OnKill(std::function<void()> fn) { return On(Callback::Kill, std::move(fn)); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& On(Callback which, std::function<void()> fn) {
        SetCallbackImpl(which, std::move(fn));
        return self();
    }
};

// A tween of one value.
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    // Turns it into a tween from the given end value (an offset from the current value when relative) to
    // the current value, and puts the target at the from value at once.
    Tween& From(bool relative = false);

private:
    friend class TweenManager;
    friend class Sequence;
};

// A timeline of tweens, intervals and callbacks. Its parts are laid out when added and played by the
// sequence only; a sequence cannot change once it has started or once it is itself nested.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    // At the current end.
    Sequence& Append(const TweenRef& tween);
    // At the start of the part added last.
    Sequence& Join(const TweenRef& tween);
    // At a time from the start.
    Sequence& Insert(float atSeconds, const TweenRef& tween);
    // At the start, moving everything else later.
    Sequence& Prepend(const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& JoinCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

    operator Tween() const {  // NOLINT: a sequence is a tween wherever one is wanted
        Tween t;
        static_cast<TweenRef&>(t) = *this;
        return t;
    }

private:
    friend class TweenManager;
};

}  // namespace Engine
