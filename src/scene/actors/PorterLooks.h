#pragma once

#include <string>

#include "core/OnCallback.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SkeletonAnimation;
class TextMesh;
}  // namespace Engine

namespace Brenlow::Game {

// The parts every porter actor shows alike: the level label ("Lv" and the level, its largest font size
// following the zoom), the level-up flash on its own skeleton, and the mood skeleton's place. Clips are
// played through SkeletonUtil under the owner keys the actor passes.
struct PorterLooks {
    // "Lv" directly followed by the decimal level.
    static void SetLevelFlag(Engine::TextMesh* label, int level);
    // The label's font size, and its largest: 9 + 2 x the zoom ratio (map labels do not shrink to fit).
    static void FitLevelLabel(Engine::TextMesh* label, float orthographicRatio);
    // Shows the flash skeleton and plays "light" once on it; when it ends the skeleton hides, then the
    // callback runs. Without a flash skeleton the callback runs at once.
    static void ShowLvUp(int ownerKey, Engine::SkeletonAnimation* flash,
                         Quorvel::Delegate::OnCallback<> onCallback);
    // The world position of the mood skeleton, or `fallback` without one.
    static Engine::Vector3 BubblePosition(const Engine::SkeletonAnimation* mood, Engine::Vector3 fallback);
    // Shows the mood skeleton and plays `clip` on it with the loop flag; when it completes the skeleton
    // hides for the end phase (2), then the callback runs.
    static void PlayMood(int ownerKey, Engine::SkeletonAnimation* mood, const std::string& clip, int phase,
                         bool loop, Quorvel::Delegate::OnCallback<> onCallback);
};

}  // namespace Brenlow::Game
