#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Object;
class Transform;

// How a z rotation tween reaches its end angle.
enum class RotateMode {
    Fast,           // the shortest way, at most half a turn
    FastBeyond360,  // straight to the angle as written: 720 from 0 turns twice
    Add,            // the end angle is added to the current one
};

// Making tweens. Every tween plays on the current runtime, starts on the next frame, eases with the
// default ease (OutQuad unless changed) and, when made on a target, dies with it.
//
//   Tweens::LocalMoveY(t, 120.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Scale(t, 1.2f, 0.1f)).Append(Tweens::Scale(t, 1.0f, 0.1f)).SetLoops(-1);
//
// Targets of other kinds need one line each: a component with color()/SetColor(Color) works with ColorTo
// and Fade, one with fillAmount()/SetFillAmount(float) with FillAmount, alpha()/SetAlpha(float) with Fade,
// value()/SetValue(float) with Value, orthographicSize()/SetOrthographicSize(float) with OrthoSize,
// anchoredPosition()/SetAnchoredPosition(Vector2) with AnchorPos, AnchorPosX and AnchorPosY.
struct Tweens {
    // Through a getter and a setter, optionally bound to a target object.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration, const Object* target = nullptr);
    // The alpha of a colour reached through a getter and a setter.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration, const Object* target = nullptr);
    // A value of its own from `from` to `to`, handed to `onValue` on every update.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `fn` once after `delay` seconds (real seconds when ignoring the time scale).
    static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
    static Sequence NewSequence();

    // Transforms.
    static Tween Move(Transform* t, Vector3 to, float duration);
    static Tween MoveX(Transform* t, float x, float duration);
    static Tween MoveY(Transform* t, float y, float duration);
    static Tween LocalMove(Transform* t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform* t, float x, float duration);
    static Tween LocalMoveY(Transform* t, float y, float duration);
    // Adds `by` to the local position over time, alongside any other such tween on it.
    static Tween BlendableLocalMoveBy(Transform* t, Vector3 by, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    static Tween LocalRotateZ(Transform* t, float degrees, float duration,
                              RotateMode mode = RotateMode::Fast);
    static Tween RotateZ(Transform* t, float degrees, float duration, RotateMode mode = RotateMode::Fast);

    // Components with the members named above.
    template <class T>
    static Tween ColorTo(T* target, Color to, float duration) {
        return To([target] { return target->color(); }, [target](Color c) { target->SetColor(c); }, to,
                  duration, target);
    }
    template <class T>
    static Tween Fade(T* target, float alpha, float duration) {
        if constexpr (requires { target->SetAlpha(0.0f); }) {
            return To([target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha,
                      duration, target);
        } else {
            return ToAlpha([target] { return target->color(); }, [target](Color c) { target->SetColor(c); },
                           alpha, duration, target);
        }
    }
    template <class T>
    static Tween FillAmount(T* target, float to, float duration) {
        return To([target] { return target->fillAmount(); }, [target](float v) { target->SetFillAmount(v); },
                  to, duration, target);
    }
    template <class T>
    static Tween Value(T* target, float to, float duration) {
        return To([target] { return target->value(); }, [target](float v) { target->SetValue(v); }, to,
                  duration, target);
    }
    template <class T>
    static Tween OrthoSize(T* target, float to, float duration) {
        return To([target] { return target->orthographicSize(); },
                  [target](float v) { target->SetOrthographicSize(v); }, to, duration, target);
    }
    template <class T>
    static Tween AnchorPos(T* target, Vector2 to, float duration) {
        return To([target] { return target->anchoredPosition(); },
                  [target](Vector2 v) { target->SetAnchoredPosition(v); }, to, duration, target);
    }
    template <class T>
    static Tween AnchorPosX(T* target, float x, float duration) {
        return To([target] { return target->anchoredPosition().x; },
                  [target](float v) {
                      target->SetAnchoredPosition({v, target->anchoredPosition().y});
                  },
                  x, duration, target);
    }
    template <class T>
    static Tween AnchorPosY(T* target, float y, float duration) {
        return To([target] { return target->anchoredPosition().y; },
                  [target](float v) {
                      target->SetAnchoredPosition({target->anchoredPosition().x, v});
                  },
                  y, duration, target);
    }

    // Every top-level tween and sequence made with this target (SetTarget, or a target above).
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);
    // The live top-level tweens and sequences that end (no endless loops) and move something at or below
    // `root`: their own target, or a part's.
    static std::vector<TweenRef> FiniteWithin(const Transform* root);
    static void KillAll(bool complete = false);
    static int ActiveCount();

    // For tweens made afterwards on the current runtime.
    static void SetDefaultEase(Ease ease);
    static void SetDefaultAutoKill(bool autoKill);
};

}  // namespace Engine
