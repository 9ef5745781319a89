/*
 * Stateless drawing helpers shared by porter actors, which pass in their own label, skeletons and
 * owner keys. Missing parts are tolerated, but not alike: a missing flash still runs the callback,
 * while a missing mood skeleton or an empty clip ends the request without it.
 */
#include "scene/actors/PorterLooks.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "scene/SkeletonUtil.h"

namespace Brenlow::Game {

void PorterLooks::SetLevelFlag(Engine::TextMesh* label, int level) {
    if (label) label->SetText("Lv" + std::to_string(level));
}

void PorterLooks::FitLevelLabel(Engine::TextMesh* label, float orthographicRatio) {
    // The label does not shrink to fit, so its size is the maximum itself, as a crew member's is.
    if (!label) return;
    // Rounded to the nearest whole size: a ratio of 1.3 gives 11.6, hence 12.
    const int size = static_cast<int>(std::lround(9.0f + 2.0f * orthographicRatio));
    label->SetResizeTextMaxSize(size);
    label->SetFontSize(static_cast<float>(size));
}

void PorterLooks::ShowLvUp(int ownerKey, Engine::SkeletonAnimation* flash,
                           Quorvel::Delegate::OnCallback<> onCallback) {
    if (!flash) {
        if (onCallback) onCallback();
        return;
    }
    // The previous flash left the object inactive when it ended, so it has to be switched on
    // again.
    flash->gameObject()->SetActive(true);
    Engine::Ref<Engine::SkeletonAnimation> held(flash);
    SkeletonUtil::PlayAnimation(ownerKey, flash, "", "light", false,
                                [held, onCallback = std::move(onCallback)] {
                                    // The reference is asked again at the end of the clip, so a
                                    // skeleton that is gone by then is skipped and the callback
                                    // still runs.
                                    if (Engine::SkeletonAnimation* f = held.Get())
                                        f->gameObject()->SetActive(false);
                                    if (onCallback) onCallback();
                                });
}

Engine::Vector3 PorterLooks::BubblePosition(const Engine::SkeletonAnimation* mood, Engine::Vector3 fallback) {
    return mood ? mood->transform()->position() : fallback;
}

void PorterLooks::PlayMood(int ownerKey, Engine::SkeletonAnimation* mood, const std::string& clip, int phase,
                           bool loop, Quorvel::Delegate::OnCallback<> onCallback) {
    if (!mood || clip.empty()) return;
    mood->gameObject()->SetActive(true);
    Engine::Ref<Engine::SkeletonAnimation> held(mood);
    SkeletonUtil::PlayAnimation(ownerKey, mood, "", clip, loop,
                                [held, phase, onCallback = std::move(onCallback)] {
                                    // Phases other than 2 leave the bubble visible for the phase
                                    // that follows. Hiding comes before the callback, so a
                                    // callback that shows the next mood is not undone.
                                    if (Engine::SkeletonAnimation* m = held.Get(); m && phase == 2)
                                        m->gameObject()->SetActive(false);
                                    if (onCallback) onCallback();
                                });
}

}  // namespace Brenlow::Game
