#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/OnCallback.h"

namespace Engine {
class SkeletonAnimation;
}

// Skeletal animation with one completion callback per owner: each PlayAnimation of an owner (a map
// object passes its own hash code) replaces the callback of its previous one.
//
//   SkeletonUtil::PlayAnimation(GetHashCode(), skeleton, "", "chop", false, [this] { OnChopped(); });
//   SkeletonUtil::UnRegisterAll(GetHashCode());   // when the owner goes away
struct SkeletonUtil {
    // Per owner, the actions that detach the completion handlers PlayAnimation attached for it.
    static inline std::unordered_map<int, std::vector<std::function<void()>>> mUnRegisterEventActions;

    // Puts on the skin (when named), clears track 0 and plays `name` on it; from then on `action` runs
    // whenever an entry of that animation completes (every loop end of a looping one), until the owner
    // plays again. Without the animation or its state nothing happens. An animation the skeleton lacks
    // calls `action` at once, goes to the native exception log and leaves the owner's handlers as they were.
    static void PlayAnimation(int hashCode, Engine::SkeletonAnimation* anim, const std::string& skinName,
                              const std::string& name, bool isLoop, Quorvel::Delegate::OnCallback<> action);
    // Detaches every handler of the owner and forgets it.
    static void UnRegisterAll(int hashCode);
    // The owner key of an object (a map object's transform, a skeleton of its own).
    static int OwnerKey(const void* owner) {
        return static_cast<int>(std::hash<const void*>{}(owner)&0x7FFFFFFF);
    }
};
