// The skeleton animation of the scene, as templates name it.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentRegistry.h"

namespace Engine {

namespace {

void RegisterTypes() {
    // The asset last: building the skeleton takes the skin and starting animation read before it.
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation", [](auto& v, SkeletonAnimation& c) {
        v.Property("sortingLayerName", c, &Renderer::sortingLayerName, &Renderer::SetSortingLayerName);
        v.Property("sortingOrder", c, &Renderer::sortingOrder, &Renderer::SetSortingOrder);
        v.Property("timeScale", c, &SkeletonAnimation::timeScale, &SkeletonAnimation::SetTimeScale);
        v.Property("color", c, &SkeletonAnimation::color, &SkeletonAnimation::SetColor);
        v.Property("initialSkinName", c, &SkeletonAnimation::initialSkinName,
                   &SkeletonAnimation::SetInitialSkinName);
        v.Property("animationName", c, &SkeletonAnimation::startingAnimation,
                   &SkeletonAnimation::SetStartingAnimationName);
        v.Property("loop", c, &SkeletonAnimation::startingLoop, &SkeletonAnimation::SetStartingLoop);
        v.Property("skeletonDataAsset", c, &SkeletonAnimation::skeletonDataAsset,
                   &SkeletonAnimation::SetSkeletonDataAsset);
    });
}

const ComponentRegistry::Module kTypes("anim", &RegisterTypes);

}  // namespace

}  // namespace Engine
