/*
 * Builds tweens and hands them to the runtime's TweenManager, which plays them; nothing here
 * advances time. Transform helpers wrap a property in a getter and setter pair and go through To
 * into Make, while rotations, additive moves and sequences call the manager directly. Creation
 * that can't go ahead for want of a runtime, transform or accessor logs an error and returns an
 * empty handle. Queries, kills and completions take the manager only if it already exists, and
 * otherwise return zero, false or an empty list without logging.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/tween/private/TweenManager.h"

namespace Engine {

namespace {

TweenManager* Manager() {
    if (!Runtime::Exists()) {
        Log::Error("Tweens need a running engine");
        return nullptr;
    }
    return &Runtime::Current().Service<TweenManager>();
}

// The manager when the runtime has made one; the queries and kills below need none made for them.
TweenManager* Existing() {
    return Runtime::Exists() ? Runtime::Current().FindService<TweenManager>() : nullptr;
}

// Shared end of the To overloads, ToAlpha, Float and DelayedCall. A null `target` is legal here
// and leaves the tween unbound, so its lambdas must then keep whatever they use alive themselves.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
           const Object* target) {
    TweenManager* m = Manager();
    if (!m) return {};
    // Tested before the moves below; calling an empty std::function later, in the middle of an
    // update, would throw.
    if (!getter || !setter) {
        Log::Error("A tween needs a getter and a setter");
        return {};
    }
    Tween t = m->CreateValue<T>(std::move(getter), std::move(setter), end, duration);
    if (target) t.SetTarget(target);
    return t;
}

bool CheckTarget(const Transform* t) {
    if (t) return true;
    Log::Error("A transform tween needs a transform");
    return false;
}

// Turns a RotateMode into manager settings. With z at 350 and `degrees` 10, Fast turns forward by
// 20, FastBeyond360 runs back by 340, and Add ends at 360.
Tween Rotation(Transform* t, float degrees, float duration, RotateMode mode, bool local) {
    TweenManager* m = Manager();
    if (!m || !CheckTarget(t)) return {};
    std::function<float()> get;
    std::function<void(float)> set;
    if (local) {
        get = [t] { return t->localEulerAngles().z; };
        set = [t](float z) {
            // The angles are read again on every write, so only z changes and x and y keep their
            // current values.
            Vector3 e = t->localEulerAngles();
            e.z = z;
            t->SetLocalEulerAngles(e);
        };
    } else {
        get = [t] { return t->worldRotationZ(); };
        set = [t](float z) { t->SetWorldRotationZ(z); };
    }
    Tween tw = m->CreateAngle(std::move(get), std::move(set), degrees, duration, mode == RotateMode::Fast);
    if (mode == RotateMode::Add) tw.SetRelative();
    // The lambdas hold a bare pointer to the transform; binding it as target is what ties the
    // tween's life to it.
    return tw.SetTarget(t);
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                 const Object* target) {
    return Make<float>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration, const Object* target) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration, const Object* target) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                 const Object* target) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration, target);
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                      float duration, const Object* target) {
    // Checked here as well as in Make, because the wrapping lambdas below are never empty and
    // would hide an empty getter or setter from that check.
    if (!getter || !setter) {
        Log::Error("A tween needs a getter and a setter");
        return {};
    }
    auto get = [getter] { return getter().a; };
    // Fetches the colour anew for each write, so a change of red, green or blue made elsewhere
    // while the fade runs is kept.
    auto set = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
    return Make<float>(std::move(get), std::move(set), endAlpha, duration, target);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // Both lambdas share this one float on the heap: it outlives this call, gives `from` as the
    // start value and then holds the latest value written.
    auto value = std::make_shared<float>(from);
    return Make<float>([value] { return *value; },
                       [value, onValue = std::move(onValue)](float v) {
                           *value = v;
                           // An empty `onValue` is allowed; the tween then just runs for its
                           // duration.
                           if (onValue) onValue(v);
                       },
                       to, duration, nullptr);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    // A tween from 0 to 0 with no duration: all the waiting is in the delay, and `fn` runs as its
    // completion callback. It has no target, so the death of an object that `fn` uses won't cancel
    // it.
    Tween t = Make<float>([] { return 0.0f; }, [](float) {}, 0.0f, 0.0f, nullptr);
    return t.SetDelay(delay).SetIgnoreTimeScale(ignoreTimeScale).OnComplete(std::move(fn));
}

Sequence Tweens::NewSequence() {
    TweenManager* m = Manager();
    return m ? m->CreateSequence() : Sequence{};
}

Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
    // Must come before To, which takes a null target to mean "unbound" and would accept lambdas
    // that dereference null.
    if (!CheckTarget(t)) return {};
    return To([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, to, duration, t);
}

Tween Tweens::MoveX(Transform* t, float x, float duration) {
    if (!CheckTarget(t)) return {};
    return To([t] { return t->position().x; },
              [t](float v) {
                  // Rewrites x on the current position, so a MoveY on the same transform can run
                  // at the same time. Move writes all three axes and would override both.
                  Vector3 p = t->position();
                  p.x = v;
                  t->SetPosition(p);
              },
              x, duration, t);
}

Tween Tweens::MoveY(Transform* t, float y, float duration) {
    if (!CheckTarget(t)) return {};
    return To([t] { return t->position().y; },
              [t](float v) {
                  Vector3 p = t->position();
                  p.y = v;
                  t->SetPosition(p);
              },
              y, duration, t);
}

Tween Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    if (!CheckTarget(t)) return {};
    return To([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, to, duration,
              t);
}

Tween Tweens::LocalMoveX(Transform* t, float x, float duration) {
    if (!CheckTarget(t)) return {};
    return To([t] { return t->localPosition().x; },
              [t](float v) {
                  Vector3 p = t->localPosition();
                  p.x = v;
                  t->SetLocalPosition(p);
              },
              x, duration, t);
}

Tween Tweens::LocalMoveY(Transform* t, float y, float duration) {
    if (!CheckTarget(t)) return {};
    return To([t] { return t->localPosition().y; },
              [t](float v) {
                  Vector3 p = t->localPosition();
                  p.y = v;
                  t->SetLocalPosition(p);
              },
              y, duration, t);
}

Tween Tweens::BlendableLocalMoveBy(Transform* t, Vector3 by, float duration) {
    TweenManager* m = Manager();
    if (!m || !CheckTarget(t)) return {};
    // Bypasses To, whose tweens write absolute values and would overwrite each other. Here changes
    // add up: moves by (10, 0, 0) and (0, 5, 0) together shift the transform by (10, 5, 0).
    return m
        ->CreateAdditive([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, by,
                         duration)
        .SetTarget(t);
}

Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
    if (!CheckTarget(t)) return {};
    return To([t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to, duration, t);
}

Tween Tweens::Scale(Transform* t, float to, float duration) {
    // Sets z too, and leaves the null check to the vector overload.
    return Scale(t, Vector3{to, to, to}, duration);
}

Tween Tweens::LocalRotateZ(Transform* t, float degrees, float duration, RotateMode mode) {
    return Rotation(t, degrees, duration, mode, true);
}

Tween Tweens::RotateZ(Transform* t, float degrees, float duration, RotateMode mode) {
    return Rotation(t, degrees, duration, mode, false);
}

int Tweens::Kill(const Object* target, bool complete) {
    TweenManager* m = Existing();
    return m ? m->KillTarget(target, complete) : 0;
}

int Tweens::Complete(const Object* target) {
    TweenManager* m = Existing();
    return m ? m->CompleteTarget(target) : 0;
}

bool Tweens::IsTweening(const Object* target) {
    TweenManager* m = Existing();
    return m && m->IsTweening(target);
}

std::vector<TweenRef> Tweens::FiniteWithin(const Transform* root) {
    TweenManager* m = Existing();
    return m ? m->FiniteWithin(root) : std::vector<TweenRef>{};
}

void Tweens::KillAll(bool complete) {
    if (TweenManager* m = Existing()) m->KillAll(complete);
}

int Tweens::ActiveCount() {
    TweenManager* m = Existing();
    return m ? m->ActiveCount() : 0;
}

void Tweens::SetDefaultEase(Ease ease) {
    // Uses Manager rather than Existing, so a default set before the first tween isn't lost. Unset
    // is replaced by OutQuad, the manager's initial value, which makes passing it a reset.
    if (TweenManager* m = Manager()) m->defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

void Tweens::SetDefaultAutoKill(bool autoKill) {
    // Stored on the manager, so the setting lasts only as long as the current runtime's manager.
    if (TweenManager* m = Manager()) m->defaultAutoKill = autoKill;
}

}  // namespace Engine
