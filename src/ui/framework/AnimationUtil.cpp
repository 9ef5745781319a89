/*
 * Runs two tween effects on a transform: a single scale pop with a callback at its peak and
 * another at its end, and an endless flip through its children. Both calls return at once, and the
 * rest happens later in tween callbacks that hold the raw target pointer, which is why the tweens
 * are tied to the target. A missing target is logged and nothing starts.
 */
#include "ui/framework/AnimationUtil.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/tween/Tweens.h"

void AnimationUtil::PlayCoinAnimation(Engine::Transform* target, float src, float dst,
                                      Quorvel::Delegate::OnCallback<> maxCallback,
                                      Quorvel::Delegate::OnCallback<> endCallback) {
    if (!target) {
        Engine::Log::Error("AnimationUtil.PlayCoinAnimation: no target");
        return;
    }
    // A pop started while an earlier one still runs would otherwise leave two tweens writing the
    // same scale.
    Engine::Tweens::Kill(target, false);
    Engine::Tweens::Scale(target, Engine::Vector3{dst, dst, 0.0f}, CoinPopSeconds)
        .OnComplete(
            [target, src, maxCallback = std::move(maxCallback), endCallback = std::move(endCallback)] {
                if (maxCallback) maxCallback();
                // The pop belongs to the target, so this tween dies with it and never touches it afterwards.
                Engine::Tweens::Scale(target, Engine::Vector3{src, src, 0.0f}, CoinPopSeconds)
                    .OnComplete([endCallback] {
                        if (endCallback) endCallback();
                    });
            });
}

Engine::Sequence AnimationUtil::PlayFrameAnimation(Engine::Transform* target, float sec) {
    if (!target || target->childCount() == 0) {
        Engine::Log::Error("AnimationUtil.PlayFrameAnimation: the target has no frames");
        return {};
    }
    const int count = target->childCount();
    target->GetChild(0)->gameObject()->SetActive(true);
    // Shared on the heap because the step is copied into the sequence and must keep its place from
    // one loop to the next. With three children it goes 0, 1, 2, 0; the count is read once, at the
    // start.
    auto index = std::make_shared<int>(0);
    auto step = [target, count, index] {
        if (Engine::Transform* shown = target->GetChild(*index)) shown->gameObject()->SetActive(false);
        *index = (*index + 1) % count;
        if (Engine::Transform* next = target->GetChild(*index)) next->gameObject()->SetActive(true);
    };
    // The wait comes before the step, so child 0 stays up for a full `sec` before the first
    // change.
    return Engine::Tweens::NewSequence().AppendInterval(sec).AppendCallback(step).SetLoops(-1).SetTarget(
        target);
}
