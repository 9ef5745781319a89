/*
 * Runs the tweens of the engine: it stores them in slots, advances them every frame and implements
 * the handles that user code holds. Update passes each running top-level tween to Advance, which
 * uses up the delay and calls Goto; Goto finds the loop and local time, lets the tween's Seek
 * write values, then runs the callbacks. A sequence's Seek sweeps its timeline and calls Goto
 * again for its parts, so nested tweens are driven by their parent alone. Killing only marks a
 * tween dead; Compact later frees it and bumps its slot's generation, which makes old handles
 * resolve to nothing. Sequences are laid out through the Sequence methods before they start and
 * are fixed from then on.
 */
#include "engine/tween/private/TweenManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

namespace {

constexpr std::array<EnumName<LoopType>, 3> kLoopNames{{
    {"Restart", LoopType::Restart},
    {"Yoyo", LoopType::Yoyo},
    {"Incremental", LoopType::Incremental},
}};

// Starts at 1 because an owner of 0 marks a handle that no manager made. A new serial per manager
// also keeps handles from an earlier manager from resolving in a later one.
uint32_t g_nextSerial = 1;

// Where a timeline position falls: the loop it is in, the time within that loop, and how many loop ends
// lie behind it.
struct Where {
    int loop;
    float local;
    int crossed;
};

// With a duration of 2 and 3 loops, position 4.5 gives loop 2, local 0.5 and 2 loop ends crossed.
// Position 6 is the end and gives loop 2, local 2, crossed 3; plain division would place it at the
// start of a fourth loop.
Where Locate(const TweenCore& t, double p) {
    // A zero-length finite tween counts as past all its loops at once. An infinite one stays in
    // loop 0, since it has no end to reach.
    if (t.duration <= 0.0f) return t.Infinite() ? Where{0, 0.0f, 0} : Where{t.loops - 1, 0.0f, t.loops};
    if (!t.Infinite() && p >= static_cast<double>(t.FullDuration()))
        return {t.loops - 1, t.duration, t.loops};
    const double d = t.duration;
    const int loop = static_cast<int>(std::floor(p / d));
    // Rounding can push the remainder slightly outside the loop, hence the clamp.
    const float local = std::clamp(static_cast<float>(p - loop * d), 0.0f, t.duration);
    return {loop, local, loop};
}

template <class T>
T Zero() {
    return T{} * 0.0f;  // Color{} is white, not zero
}
template <>
float Zero<float>() {
    return 0.0f;
}

// A tween of one value through a getter and a setter.
template <class T>
struct ValueTween final : TweenCore {
    ValueTween() : TweenCore(Kind::Value) {}

    // Goto calls this on its first run, after the delay, so the start value is what the getter
    // returns then and not what it was at creation.
    void Startup() override {
        if (additive) {
            start = Zero<T>();
            change = endValue;
            applied = Zero<T>();
            return;
        }
        // MakeFrom has already fixed start and change; reading the getter now would return the
        // from value it wrote.
        if (fromSet) return;
        start = getter();
        T end = relative ? start + endValue : endValue;
        // Runs after a relative end has been made absolute, since it compares the two absolute
        // values and may move the end.
        if (adjust) adjust(start, end);
        change = end - start;
    }

    // Swaps the roles of the two values. With a current value of 10 and an end value of 3, the
    // tween runs from 3 to 10; when relative, it runs from 13 to 10. The setter is called right
    // away so that the from value shows even during a delay.
    bool MakeFrom(bool fromRelative) override {
        if (additive || !getter) return false;
        const T current = getter();
        start = fromRelative ? current + endValue : endValue;
        T end = current;
        if (adjust) adjust(start, end);
        change = end - start;
        fromSet = true;
        setter(start);
        return true;
    }

    // The result follows from the loop and the local time, without the previous position, which is
    // why Goto can jump over whole loops.
    void Seek(int loop, float /*from*/, float to, bool /*callbacks*/) override {
        const float t = duration > 0.0f ? to / duration : 1.0f;
        // Odd loops of a yoyo play the same curve from its end to its start.
        const bool backward = loopType == LoopType::Yoyo && (loop & 1);
        const float eased = Eased(backward ? 1.0f - t : t);
        // Each finished loop adds the full change once more: loop 2 at eased 0.5 with a change of
        // 10 gives an offset of 25.
        const float k = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        const T offset = change * (eased + k);
        if (additive) {
            // Adds just the difference from the offset applied last, so movement from other
            // sources is kept. If 2 was applied and the offset is now 5, it adds 3 to whatever the
            // getter returns.
            setter(getter() + (offset - applied));
            applied = offset;
        } else {
            setter(start + offset);
        }
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue{};
    T start{};
    T change{};
    T applied{};
    bool additive = false;
    bool fromSet = false;
    void (*adjust)(const T& start, T& end) = nullptr;
};

// A timeline of parts. A part is a tween (its delay counted in its length), an interval or a callback.
struct SequenceTween final : TweenCore {
    struct Part {
        float at = 0.0f;
        float length = 0.0f;
        // Not owned: the part stays in its own slot, and Free releases it together with the
        // sequence.
        TweenCore* tween = nullptr;
        std::function<void()> callback;
        // The pass in which the callback last ran. Passes count from 1, so 0 means it has not run
        // yet.
        uint32_t firedPass = 0;
    };

    explicit SequenceTween(TweenManager& m) : TweenCore(Kind::Sequence), manager(m) {}

    // Sweep stops at the first part that starts too late, so it needs this order. The sort is
    // stable to keep parts with equal start times in the order they were added. Sorting once is
    // enough, as Editable refuses changes after the start.
    void Startup() override {
        std::stable_sort(parts.begin(), parts.end(),
                         [](const Part& a, const Part& b) { return a.at < b.at; });
    }

    void Seek(int loop, float from, float to, bool callbacks) override {
        const bool backward = loopType == LoopType::Yoyo && (loop & 1);
        const float a = Timeline(backward ? duration - from : from);
        const float b = Timeline(backward ? duration - to : to);
        // Callbacks stay silent on the backward loops of a yoyo.
        Sweep(a, b, callbacks && !backward);
    }

    // Prepares the next loop: the parts go back to their start states without callbacks, and a new
    // pass lets each callback fire again. A yoyo skips the sweep because its next loop travels
    // back from the end anyway.
    void Rewind() override {
        if (loopType != LoopType::Yoyo) Sweep(duration, 0.0f, false);
        ++pass;
    }

    // Maps sequence time through the sequence's own ease. An ease that overshoots or bounces can
    // make this time run backwards within a loop; firedPass then keeps a callback from running
    // twice.
    float Timeline(float x) const {
        if (duration <= 0.0f || (ease == Ease::Linear && !curve)) return x;
        return duration * Eased(x / duration);
    }

    // Brings every part whose span meets [a, b] to its state at b, in the direction of travel.
    void Sweep(float a, float b, bool callbacks) {
        if (b >= a) {
            // Alive is tested at every step because a callback may kill this sequence in the
            // middle of the sweep.
            for (size_t i = 0; i < parts.size() && alive; ++i) {
                Part& p = parts[i];
                if (p.at > b) break;
                // Parts that ended before a are at their end state already. One ending exactly at
                // a is still driven.
                if (p.at + p.length < a) continue;
                if (p.tween) {
                    // The clamp lands a part that is passed over exactly on its end: with a start
                    // of 1 and a length of 2, a sweep from 0 to 5 drives it to 2.
                    Drive(*p.tween, std::clamp(b - p.at, 0.0f, p.length), callbacks);
                } else if (p.callback && callbacks && p.at >= a && p.firedPass != pass) {
                    p.firedPass = pass;
                    auto fn = p.callback;  // the callback may kill this sequence
                    fn();
                }
            }
        } else {
            // Undone in reverse order, so where parts drive the same value, the earliest one
            // writes last and its start value remains.
            for (size_t i = parts.size(); i-- > 0 && alive;) {
                Part& p = parts[i];
                if (p.at > a) continue;
                if (p.at + p.length < b) continue;
                if (p.tween) Drive(*p.tween, std::clamp(b - p.at, 0.0f, p.length), false);
            }
        }
    }

    void Drive(TweenCore& part, float local, bool callbacks) {
        if (!part.alive) return;
        if (part.TargetGone()) {
            part.alive = false;  // dies quietly; the sequence goes on without it
            return;
        }
        // Local time still contains the part's own delay, since the part's length was laid out
        // with it.
        const float inner = local - part.delay;
        if (inner < 0.0f) {
            // Inside the delay, a part that has run is put back to its start. One that has not is
            // left alone, because Goto would read its start value too early.
            if (part.started) manager.Goto(part, 0.0, false);
            return;
        }
        manager.Goto(part, inner, callbacks);
    }

    TweenManager& manager;
    std::vector<Part> parts;
    // Start of the part added last, which is where a joined part goes.
    float lastAt = 0.0f;
    uint32_t pass = 1;
};

}  // namespace

std::span<const EnumName<LoopType>> EnumNames(LoopType) {
    return kLoopNames;
}

float TweenCore::Eased(float t) const {
    // A curve takes precedence over the ease. Progress is stretched to the curve's key times, so
    // 0.5 on a curve ending at 2 reads it at time 1.
    if (curve) return curve->Evaluate(t * curveEnd);
    return EvaluateEase(ease, t, overshoot, period);
}

// ---- manager ----

TweenManager::TweenManager() : serial_(g_nextSerial++) {
    slots_.emplace_back();  // slot 0 is never used, so a default handle resolves to nothing
    systemToken_ = Runtime::Current().AddSystem(
        FramePhase::Update, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
    // The registered lambda holds this manager's address, so it must be removed before the manager
    // goes away, provided the runtime still exists.
    if (Runtime::Exists()) Runtime::Current().RemoveSystem(systemToken_);
}

// Reuses a freed slot when there is one, otherwise adds one. The handle copies the slot's current
// generation, which Free bumps, so handles from the slot's former tween do not match the new one.
// The raw pointer in active_ stays valid when slots_ grows, because each core is a separate
// allocation.
template <class H>
H TweenManager::Register(std::unique_ptr<TweenCore> core) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    core->slot = index;
    core->generation = s.generation;
    // Update skips tweens created in the current frame, which leaves the caller time to finish the
    // settings before the first step.
    core->createdFrame = Time::frameCount();
    core->autoKill = defaultAutoKill;
    active_.push_back(core.get());
    s.core = std::move(core);
    H h;
    h.slot_ = index;
    h.generation_ = s.generation;
    h.owner_ = serial_;
    return h;
}

template <class T>
Tween TweenManager::CreateValue(std::function<T()> getter, std::function<void(T)> setter, T end,
                                float duration) {
    auto t = std::make_unique<ValueTween<T>>();
    t->getter = std::move(getter);
    t->setter = std::move(setter);
    t->endValue = end;
    // A negative duration becomes zero, and Goto then applies the end state at once.
    t->duration = std::max(0.0f, duration);
    t->ease = defaultEase;
    return Register<Tween>(std::move(t));
}

// The template body lives in this source file, so other source files can link only against the
// types instantiated here. A new value type needs its own line.
template Tween TweenManager::CreateValue<float>(std::function<float()>, std::function<void(float)>, float,
                                                float);
template Tween TweenManager::CreateValue<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>,
                                                  Vector2, float);
template Tween TweenManager::CreateValue<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>,
                                                  Vector3, float);
template Tween TweenManager::CreateValue<Color>(std::function<Color()>, std::function<void(Color)>, Color,
                                                float);

Tween TweenManager::CreateAdditive(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                   Vector3 by, float duration) {
    Tween h = CreateValue<Vector3>(std::move(getter), std::move(setter), by, duration);
    // The handle was made on the line above, so it resolves, and the cast matches the type just
    // created. The flag must be set before Startup reads it.
    static_cast<ValueTween<Vector3>*>(Resolve(h))->additive = true;
    return h;
}

Tween TweenManager::CreateAngle(std::function<float()> getter, std::function<void(float)> setter, float end,
                                float duration, bool shortestWay) {
    Tween h = CreateValue<float>(std::move(getter), std::move(setter), end, duration);
    if (shortestWay) {
        static_cast<ValueTween<float>*>(Resolve(h))->adjust = [](const float& start, float& to) {
            // Finds the equivalent end within half a turn. From 350 to 10 the difference is -340,
            // which becomes 20, so the tween runs to 370. A half turn in either direction comes
            // out as +180.
            float delta = std::fmod(to - start, 360.0f);
            if (delta > 180.0f) delta -= 360.0f;
            if (delta <= -180.0f) delta += 360.0f;
            to = start + delta;
        };
    }
    return h;
}

Sequence TweenManager::CreateSequence() {
    auto s = std::make_unique<SequenceTween>(*this);
    // A sequence starts out linear rather than with defaultEase, which would distort the timing of
    // its parts.
    s->ease = Ease::Linear;
    return Register<Sequence>(std::move(s));
}

// A handle resolves when its manager, slot and generation all match and neither the tween nor a
// sequence around it is dead. Callers treat null as nothing to do.
TweenCore* TweenManager::Resolve(const TweenRef& ref) const {
    if (ref.owner_ != serial_ || ref.slot_ == 0 || ref.slot_ >= slots_.size()) return nullptr;
    const Slot& s = slots_[ref.slot_];
    if (s.generation != ref.generation_ || !s.core) return nullptr;
    for (const TweenCore* t = s.core.get(); t; t = t->parent)
        if (!t->alive) return nullptr;  // dead, or part of a dead sequence
    return s.core.get();
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    const int64_t frame = Time::frameCount();
    const size_t n = active_.size();  // tweens made during this pass wait for the next frame anyway
    // Callbacks may append to active_ during the loop, so it is walked by index. Dead tweens stay
    // allocated until Compact runs below, which keeps the pointers valid.
    for (size_t i = 0; i < n; ++i) {
        TweenCore* t = active_[i];
        if (!t->alive || t->nested || !t->playing || t->createdFrame >= frame) continue;
        if (t->TargetGone()) {
            t->alive = false;  // its target died: no callbacks, they would reach a dead object
            dirty_ = true;
            continue;
        }
        Advance(*t, t->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    if (dirty_) Compact();
}

void TweenManager::Advance(TweenCore& t, float dt) {
    if (!t.delayDone) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay) return;
        // The time left over after the delay goes into the tween: a delay of 0.5 with 0.4 elapsed
        // and a step of 0.2 starts it at about 0.1 and not at 0.
        dt = t.delayElapsed - t.delay;
        t.delayDone = true;
    }
    Goto(t, t.position + dt, true);
}

// Moves a tween to an absolute position, the one route by which normal play, completion, restarts
// and sequences change it. The order is fixed: start up, seek, then update, step and complete
// callbacks, then auto-kill. Each callback may kill the tween, so alive is tested again after it.
void TweenManager::Goto(TweenCore& t, double to, bool callbacks) {
    if (!t.alive) return;
    if (!t.started) {
        t.started = true;
        t.Startup();
        if (callbacks && t.onStart) {
            // The function is copied before the call, as the callback may replace the stored one
            // while it is still running.
            auto fn = t.onStart;
            fn();
            if (!t.alive) return;
        }
    }
    to = std::max(0.0, to);
    if (!t.Infinite()) to = std::min(to, static_cast<double>(t.FullDuration()));
    const double from = t.position;
    const Where a = Locate(t, from);
    const Where b = Locate(t, to);
    // Stored before seeking, so a callback that asks for the elapsed time gets the new position.
    t.position = to;

    int steps = 0;
    if (t.duration <= 0.0f) {
        // Nothing to travel: the end state at once (and once more when moved back).
        if (!t.complete || to < from) t.Seek(b.loop, 0.0f, 0.0f, callbacks && !t.complete);
        // All loops of a zero-length tween end together: with 3 loops, the step callback runs
        // three times in this one call.
        if (!t.complete && !t.Infinite()) steps = t.loops;
    } else if (to >= from) {
        // A sequence must play each loop it crosses, or the parts and callbacks inside would be
        // missed. Going from 1 to 5 with an endless loop of 2 seeks 1 to 2 in loop 0, 0 to 2 in
        // loop 1 and 0 to 1 in loop 2, with a rewind between them.
        if (t.kind == TweenCore::Kind::Sequence) {
            float local = a.local;
            for (int k = a.crossed; k < b.crossed && t.alive; ++k) {
                t.Seek(k, local, t.duration, callbacks);
                local = 0.0f;
                // No rewind after the last loop of a finite sequence, which therefore stays in its
                // end state.
                if (t.alive && (t.Infinite() || k + 1 < t.loops)) t.Rewind();
            }
            // The two numbers differ only at the end of a finite sequence, whose last loop the
            // walk above has already played.
            if (t.alive && b.crossed == b.loop) t.Seek(b.loop, local, b.local, callbacks);
        } else {
            t.Seek(b.loop, a.local, b.local, callbacks);  // values need no walk through the loops between
        }
        steps = b.crossed - a.crossed;
    } else {
        // Backward moves run without callbacks and do not walk the loops between; coming from a
        // later loop, the target loop is entered from its end. Clearing the flag below lets the
        // tween complete again.
        t.Seek(b.loop, a.loop == b.loop ? a.local : t.duration, b.local, false);
        t.complete = false;
    }
    t.completedLoops = b.crossed;
    if (!t.alive || !callbacks) {
        // A silent move to the end still marks the tween complete, but runs no callback and does
        // not auto-kill.
        if (!t.Infinite() && to >= t.FullDuration()) t.complete = true;
        return;
    }

    if (t.onUpdate) {
        auto fn = t.onUpdate;
        fn();
        if (!t.alive) return;
    }
    for (int i = 0; i < steps && t.onStepComplete; ++i) {
        auto fn = t.onStepComplete;
        fn();
        if (!t.alive) return;
    }
    // The complete flag keeps the callback from running again on later frames when auto-kill is
    // off.
    if (!t.Infinite() && to >= t.FullDuration() && !t.complete) {
        t.complete = true;
        if (t.onComplete) {
            auto fn = t.onComplete;
            fn();
        }
        // Nested parts stay alive after completing, because a looping sequence plays them again.
        if (t.alive && t.autoKill && !t.nested) Kill(t, false);
    }
}

void TweenManager::Kill(TweenCore& t, bool complete) {
    if (!t.alive) return;
    if (complete) Complete(t);
    // Completing may already have killed the tween through auto-kill or a callback; without this
    // second test onKill would run twice.
    if (!t.alive) return;
    // Cleared before onKill runs, so handles used inside the callback no longer resolve and a
    // second Kill returns at once. The memory remains until Compact.
    t.alive = false;
    dirty_ = true;
    if (t.onKill) {
        auto fn = t.onKill;
        fn();
    }
}

// Ends a remaining delay and a pause, then goes to the end with callbacks. Infinite tweens have no
// end and are left untouched.
void TweenManager::Complete(TweenCore& t) {
    if (!t.alive || t.Infinite()) return;
    t.delayDone = true;
    t.playing = true;
    Goto(t, t.FullDuration(), true);
}

// Moves back silently, then resets the delay and the counters. The started flag stays set, so
// Startup does not run again and the start values captured the first time are reused. A sequence
// gets a new pass so that its callbacks can fire again.
void TweenManager::Restart(TweenCore& t) {
    if (!t.alive) return;
    if (t.started) Goto(t, 0.0, false);
    if (t.kind == TweenCore::Kind::Sequence) static_cast<SequenceTween&>(t).pass++;
    t.position = 0.0;
    t.completedLoops = 0;
    t.complete = false;
    t.delayElapsed = 0.0f;
    t.delayDone = t.delay <= 0.0f;
    t.playing = true;
}

// Lays a tween into a sequence and hands control of it to that sequence. A negative start time
// means the current end; join and prepend override the time given.
bool TweenManager::AddToSequence(TweenCore& sequence, TweenCore& part, float at, bool join, bool prepend) {
    auto& seq = static_cast<SequenceTween&>(sequence);
    if (&part == &sequence) {
        Log::Error("A sequence cannot contain itself");
        return false;
    }
    if (part.nested || part.started) {
        Log::Error(part.nested ? "This tween is in a sequence already"
                               : "A tween that has started cannot join a sequence");
        return false;
    }
    if (part.Infinite()) {
        Log::Error("A tween with infinite loops cannot go into a sequence: it plays once there");
        // Must come before the length is computed, which needs a finite number of loops.
        part.loops = 1;
    }
    const float length = part.delay + part.FullDuration();
    if (prepend) {
        for (auto& p : seq.parts) p.at += length;
        at = 0.0f;
    } else if (join) {
        at = seq.lastAt;
    } else if (at < 0.0f) {
        at = seq.duration;
    }
    // The part keeps its slot and its handle. Being nested makes Update skip it, and makes Compact
    // drop it from active_ without freeing it.
    part.nested = true;
    part.parent = &sequence;
    dirty_ = true;  // leaves the top-level list
    seq.parts.push_back({at, length, &part, nullptr, 0});
    seq.lastAt = at;
    // Prepending has moved everything later, so the length adds up. Otherwise the sequence grows
    // only if the part reaches past its end: at duration 3, a part of length 4 inserted at 2 gives
    // 6, while one of length 1 at 1 leaves 3.
    seq.duration = prepend ? seq.duration + length : std::max(seq.duration, at + length);
    return true;
}

bool TweenManager::AddCallbackToSequence(TweenCore& sequence, std::function<void()> fn, float at, bool join) {
    auto& seq = static_cast<SequenceTween&>(sequence);
    if (join) at = seq.lastAt;
    if (at < 0.0f) at = seq.duration;
    seq.parts.push_back({at, 0.0f, nullptr, std::move(fn), 0});
    seq.lastAt = at;
    // A callback beyond the end extends the sequence: inserted at 5 into a duration of 2, it makes
    // the duration 5.
    seq.duration = std::max(seq.duration, at);
    return true;
}

// An interval is not stored as a part; it lengthens the timeline and moves lastAt. Appending 2 to
// a duration of 3 sets lastAt to 3 and the duration to 5, so a following Join starts together with
// the interval.
bool TweenManager::AddIntervalToSequence(TweenCore& sequence, float seconds, bool prepend) {
    auto& seq = static_cast<SequenceTween&>(sequence);
    seconds = std::max(0.0f, seconds);
    if (prepend) {
        for (auto& p : seq.parts) p.at += seconds;
        seq.lastAt = 0.0f;
    } else {
        seq.lastAt = seq.duration;
    }
    seq.duration += seconds;
    return true;
}

// Returns how many tweens were killed. Parts of a sequence are passed over even if they have this
// target, since their sequence controls them.
int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    const size_t count = active_.size();  // not the tweens its callbacks make
    for (size_t i = 0; i < count; ++i) {
        TweenCore* t = active_[i];
        if (t->alive && !t->nested && t->target == target) {
            Kill(*t, complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::CompleteTarget(const Object* target) {
    if (!target) return 0;
    int n = 0;
    const size_t count = active_.size();  // not the tweens its callbacks make
    for (size_t i = 0; i < count; ++i) {
        TweenCore* t = active_[i];
        // Infinite tweens are left running and do not count in the result.
        if (t->alive && !t->nested && t->target == target && !t->Infinite()) {
            Complete(*t);
            ++n;
        }
    }
    return n;
}

void TweenManager::KillAll(bool complete) {
    const size_t count = active_.size();  // not the tweens its callbacks make
    for (size_t i = 0; i < count; ++i) {
        TweenCore* t = active_[i];
        if (t->alive && !t->nested) Kill(*t, complete);
    }
}

bool TweenManager::IsTweening(const Object* target) const {
    for (const TweenCore* t : active_)
        if (t->alive && !t->nested && t->playing && t->target == target) return true;
    return false;
}

namespace {

// Gives null for a target that is neither a component nor a game object, and such a target lies
// within no root.
const Transform* TransformOf(const Object* o) {
    if (const auto* c = dynamic_cast<const Component*>(o)) return c->transform();
    if (const auto* g = dynamic_cast<const GameObject*>(o)) return g->transform();
    return nullptr;
}

// Climbs the parents from the target, so the root itself counts as within.
bool Within(const Object* target, const Transform* root) {
    for (const Transform* t = TransformOf(target); t; t = t->parent())
        if (t == root) return true;
    return false;
}

bool AnyWithin(const TweenCore& t, const Transform* root) {
    if (!t.alive || t.complete) return false;
    // TargetGone is asked first, because Within dereferences the target.
    if (t.target && !t.TargetGone() && Within(t.target, root)) return true;
    if (t.kind == TweenCore::Kind::Sequence)
        for (const auto& p : static_cast<const SequenceTween&>(t).parts)
            if (p.tween && AnyWithin(*p.tween, root)) return true;
    return false;
}

}  // namespace

// Handles to running, unfinished top-level tweens that touch the subtree of root. A sequence is
// reported as a whole when one of its unfinished parts has its target there, even if its own
// target is elsewhere or unset.
std::vector<TweenRef> TweenManager::FiniteWithin(const Transform* root) const {
    std::vector<TweenRef> found;
    if (!root) return found;
    for (const TweenCore* t : active_) {
        if (t->nested || !t->playing || t->Infinite() || !AnyWithin(*t, root)) continue;
        TweenRef h;
        h.slot_ = t->slot;
        h.generation_ = t->generation;
        h.owner_ = serial_;
        found.push_back(h);
    }
    return found;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const TweenCore* t : active_)
        if (t->alive && !t->nested) ++n;
    return n;
}

// Releases the parts before the sequence, whose part list is needed to find them. Raising the
// generation invalidates remaining handles before the slot can be reused. The reset destroys t
// itself, so it comes last.
void TweenManager::Free(TweenCore& t) {
    if (t.kind == TweenCore::Kind::Sequence)
        for (auto& p : static_cast<SequenceTween&>(t).parts)
            if (p.tween) Free(*p.tween);
    Slot& s = slots_[t.slot];
    ++s.generation;
    freeSlots_.push_back(t.slot);
    s.core.reset();
}

void TweenManager::Compact() {
    // Drop first, free after: freeing a sequence frees its parts, which may still be listed.
    std::vector<TweenCore*> dead;
    size_t w = 0;
    for (size_t r = 0; r < active_.size(); ++r) {
        TweenCore* t = active_[r];
        // Tested before alive: a dead part must not be freed by itself, as its sequence still
        // points to it. It goes when the sequence does.
        if (t->nested) continue;
        if (!t->alive) {
            dead.push_back(t);
            continue;
        }
        active_[w++] = t;
    }
    active_.resize(w);
    for (TweenCore* t : dead) Free(*t);
    dirty_ = false;
}

// ---- handles ----

namespace {
// Looked up on every call rather than cached, so a handle that outlives the runtime finds no
// manager and does nothing.
TweenManager* Manager() {
    return Runtime::Exists() ? Runtime::Current().FindService<TweenManager>() : nullptr;
}
}  // namespace

TweenCore* TweenRef::AnyCore() const {
    TweenManager* m = Manager();
    return m ? m->Resolve(*this) : nullptr;
}

TweenCore* TweenRef::Core() const {
    TweenCore* c = AnyCore();
    return c && !c->nested ? c : nullptr;
}

bool TweenRef::IsActive() const {
    return AnyCore() != nullptr;
}

bool TweenRef::IsPlaying() const {
    const TweenCore* c = AnyCore();
    return c && c->playing && !c->complete;
}

bool TweenRef::IsComplete() const {
    const TweenCore* c = AnyCore();
    return c && c->complete;
}

void TweenRef::Kill(bool complete) {
    // Core resolves through the manager, so a tween found here means the second lookup has one
    // too.
    if (TweenCore* c = Core()) Manager()->Kill(*c, complete);
}

void TweenRef::Complete() {
    if (TweenCore* c = Core()) Manager()->Complete(*c);
}

void TweenRef::Pause() {
    if (TweenCore* c = Core()) c->playing = false;
}

void TweenRef::Play() {
    if (TweenCore* c = Core()) c->playing = true;
}

void TweenRef::Restart() {
    if (TweenCore* c = Core()) Manager()->Restart(*c);
}

float TweenRef::Duration(bool includeLoops) const {
    const TweenCore* c = AnyCore();
    if (!c) return 0.0f;
    if (!includeLoops) return c->duration;
    return c->Infinite() ? -1.0f : c->FullDuration();
}

float TweenRef::Elapsed(bool includeLoops) const {
    const TweenCore* c = AnyCore();
    if (!c) return 0.0f;
    // Without loops, this is the time inside the current loop; it counts upwards even on the
    // backward loops of a yoyo.
    return includeLoops ? static_cast<float>(c->position) : Locate(*c, c->position).local;
}

int TweenRef::CompletedLoops() const {
    const TweenCore* c = AnyCore();
    return c ? c->completedLoops : 0;
}

void TweenRef::SetEaseImpl(Ease ease, float overshoot, float period) {
    TweenCore* c = AnyCore();
    if (!c) return;
    c->ease = ease == Ease::Unset ? Manager()->defaultEase : ease;
    c->overshoot = overshoot;
    c->period = period;
    // The curve is dropped because Eased would prefer it to the ease just set.
    c->curve.reset();
}

void TweenRef::SetCurveImpl(const AnimationCurve& curve) {
    TweenCore* c = AnyCore();
    if (!c) return;
    c->curve = std::make_shared<const AnimationCurve>(curve);
    const auto& keys = c->curve->keys();
    // A curve with no keys, or whose last key is not after 0, is read over [0, 1], so that
    // progress is not scaled by zero or a negative time.
    c->curveEnd = keys.empty() || keys.back().time <= 0.0f ? 1.0f : keys.back().time;
}

namespace {
// Timing is fixed once a tween is part of a sequence: the sequence laid it out by it.
TweenCore* ForTiming(TweenCore* c, const char* what) {
    if (c && c->nested) {
        Log::Warning(std::string("A tween inside a sequence keeps its ") + what +
                     ": set it before adding the tween");
        return nullptr;
    }
    return c;
}
}  // namespace

void TweenRef::SetDelayImpl(float seconds) {
    TweenCore* c = ForTiming(AnyCore(), "delay");
    // A delay set after the start is ignored, since the wait is already over.
    if (!c || c->started) return;
    c->delay = std::max(0.0f, seconds);
    c->delayElapsed = 0.0f;
    c->delayDone = c->delay <= 0.0f;
}

void TweenRef::SetLoopsImpl(int loops, LoopType type) {
    TweenCore* c = ForTiming(AnyCore(), "loops");
    if (!c) return;
    // Any negative count means infinite, and 0 is raised to one loop.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
}

void TweenRef::SetRelativeImpl(bool relative) {
    // Startup reads this flag, so it has no effect later.
    if (TweenCore* c = AnyCore(); c && !c->started) c->relative = relative;
}

void TweenRef::SetIgnoreTimeScaleImpl(bool ignore) {
    if (TweenCore* c = AnyCore()) c->ignoreTimeScale = ignore;
}

void TweenRef::SetAutoKillImpl(bool autoKill) {
    if (TweenCore* c = AnyCore()) c->autoKill = autoKill;
}

void TweenRef::SetTargetImpl(const Object* target) {
    TweenCore* c = AnyCore();
    if (!c) return;
    c->target = target;
    // Taken together with the target so that both describe the same object; a null target clears
    // both.
    c->targetLife = target ? target->life() : nullptr;
}

// An empty function removes a callback, as each one is tested before it is called.
void TweenRef::SetCallbackImpl(Callback which, std::function<void()> fn) {
    TweenCore* c = AnyCore();
    if (!c) return;
    switch (which) {
        case Callback::Start:
            c->onStart = std::move(fn);
            break;
        case Callback::Update:
            c->onUpdate = std::move(fn);
            break;
        case Callback::StepComplete:
            c->onStepComplete = std::move(fn);
            break;
        case Callback::Complete:
            c->onComplete = std::move(fn);
            break;
        case Callback::Kill:
            c->onKill = std::move(fn);
            break;
    }
}

Tween& Tween::From(bool relative) {
    TweenCore* c = AnyCore();
    // The started test comes first so that MakeFrom, which writes to the target, is not run on a
    // tween in progress. A dead handle passes without a warning.
    if (c && (c->started || !c->MakeFrom(relative)))
        Log::Warning("From() needs a value tween that has not started");
    return *this;
}

// ---- sequences ----

namespace {
// Gate for every change to a sequence. A dead handle gives null silently, while a started or
// nested sequence also logs an error; in both cases the caller leaves the timeline as it was.
TweenCore* Editable(TweenCore* seq) {
    if (!seq || seq->kind != TweenCore::Kind::Sequence) return nullptr;
    if (seq->started || seq->nested) {
        Log::Error(seq->started ? "A sequence cannot change once it has started"
                                : "A sequence cannot change once it is inside another sequence");
        return nullptr;
    }
    return seq;
}
}  // namespace

Sequence& Sequence::Append(const TweenRef& tween) {
    TweenCore* s = Editable(AnyCore());
    // AnyCore also finds nested tweens, so adding one twice reaches AddToSequence and is reported
    // there instead of being dropped silently.
    TweenCore* part = tween.AnyCore();
    if (s && part) Manager()->AddToSequence(*s, *part, -1.0f, false, false);
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    TweenCore* s = Editable(AnyCore());
    TweenCore* part = tween.AnyCore();
    if (s && part) Manager()->AddToSequence(*s, *part, 0.0f, true, false);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenRef& tween) {
    TweenCore* s = Editable(AnyCore());
    TweenCore* part = tween.AnyCore();
    // Raised to at least 0, because a negative time would mean the current end.
    if (s && part) Manager()->AddToSequence(*s, *part, std::max(0.0f, atSeconds), false, false);
    return *this;
}

Sequence& Sequence::Prepend(const TweenRef& tween) {
    TweenCore* s = Editable(AnyCore());
    TweenCore* part = tween.AnyCore();
    if (s && part) Manager()->AddToSequence(*s, *part, 0.0f, false, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenCore* s = Editable(AnyCore())) Manager()->AddIntervalToSequence(*s, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenCore* s = Editable(AnyCore())) Manager()->AddIntervalToSequence(*s, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // The -1 selects the current end, so the callback runs once everything laid out so far has
    // played.
    if (TweenCore* s = Editable(AnyCore())) Manager()->AddCallbackToSequence(*s, std::move(fn), -1.0f, false);
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> fn) {
    if (TweenCore* s = Editable(AnyCore())) Manager()->AddCallbackToSequence(*s, std::move(fn), 0.0f, true);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (TweenCore* s = Editable(AnyCore()))
        Manager()->AddCallbackToSequence(*s, std::move(fn), std::max(0.0f, atSeconds), false);
    return *this;
}

}  // namespace Engine
