#include "scene/SkeletonUtil.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Runtime.h"
#include "platform/NativeBridgeManager.h"

void SkeletonUtil::PlayAnimation(int hashCode, Engine::SkeletonAnimation* anim, const std::string& skinName,
                                 const std::string& name, bool isLoop,
                                 Quorvel::Delegate::OnCallback<> action) {
    Engine::AnimationState* state = anim ? anim->state() : nullptr;
    if (!state) return;
    if (!skinName.empty() && anim->skeleton()) anim->SetSkin(skinName);
    state->SetEmptyAnimation(0, 0.0f);
    if (!state->SetAnimation(0, name, isLoop)) {
        if (action) action();
        Brenlow::NativeBridge::NativeBridgeManager::SendLogException(
            "SkeletonUtil.PlayAnimation: no animation '" + name + "' in " +
            (anim->skeletonData() ? anim->skeletonData()->name() : std::string("the skeleton")));
        return;
    }
    UnRegisterAll(hashCode);
    if (!action) return;

    // The handler checks its own flag, so a detached handler never runs even when its state is gone or
    // was rebuilt (then there is nothing left to remove from).
    auto attached = std::make_shared<bool>(true);
    const int token =
        state->AddCompleteListener([attached, name, action = std::move(action)](Engine::TrackEntry& e) {
            if (*attached && e.animationName() == name) action();
        });
    Engine::Ref<Engine::SkeletonAnimation> owner(anim);
    mUnRegisterEventActions[hashCode].push_back([attached, owner, state, token] {
        *attached = false;
        if (Engine::SkeletonAnimation* a = owner.Get(); a && a->state() == state)
            state->RemoveListener(token);
    });
}

void SkeletonUtil::UnRegisterAll(int hashCode) {
    auto it = mUnRegisterEventActions.find(hashCode);
    if (it == mUnRegisterEventActions.end()) return;
    // Taken out first: a removal may run while the owner is being told of a completion.
    std::vector<std::function<void()>> actions = std::move(it->second);
    mUnRegisterEventActions.erase(it);
    for (auto& remove : actions) remove();
}

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { SkeletonUtil::mUnRegisterEventActions.clear(); });
}  // namespace
