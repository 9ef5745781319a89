#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A skeleton drawn by a canvas among its graphics (the gacha box, figures in windows): the skeleton's
// origin sits at the element's pivot, one skeleton unit is `unitSize` canvas units, and it plays like
// the scene's SkeletonAnimation. Rect masks clip it; canvas groups fade it.
class SkeletonGraphic : public MaskableGraphic {
public:
    SkeletonGraphic() { SetRaycastTarget(false); }
    SkeletonGraphic(const SkeletonGraphic& other)
        : MaskableGraphic(other), skeleton_(other.skeleton_), unitSize_(other.unitSize_) {}

    bool SetSkeletonDataAsset(const std::string& path) { return skeleton_.SetSkeletonDataAsset(path); }
    const std::string& skeletonDataAsset() const { return skeleton_.skeletonDataAsset(); }
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
        skeleton_.SetSkeletonData(std::move(data));
    }
    bool valid() const { return skeleton_.valid(); }

    const std::string& initialSkinName() const { return skeleton_.initialSkinName(); }
    void SetInitialSkinName(std::string skin) { skeleton_.SetInitialSkinName(std::move(skin)); }
    const std::string& startingAnimation() const { return skeleton_.startingAnimation(); }
    void SetStartingAnimationName(const std::string& name) { skeleton_.SetStartingAnimationName(name); }
    bool startingLoop() const { return skeleton_.startingLoop(); }
    void SetStartingLoop(bool loop) { skeleton_.SetStartingLoop(loop); }
    void Initialize(bool overwrite) { skeleton_.Initialize(overwrite); }

    Skeleton* skeleton() { return skeleton_.skeleton(); }
    AnimationState* state() { return skeleton_.state(); }
    float timeScale() const { return skeleton_.timeScale(); }
    void SetTimeScale(float scale) { skeleton_.SetTimeScale(scale); }
    bool SetSkin(const std::string& name) { return skeleton_.SetSkin(name); }
    bool HasAnimation(const std::string& name) const { return skeleton_.HasAnimation(name); }
    void UpdateAnimation(float dt) { skeleton_.Advance(dt); }

    float unitSize() const { return unitSize_; }
    void SetUnitSize(float size) { unitSize_ = size > 0.0f ? size : 1.0f; }

    void Draw(UIDrawContext& ctx) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SkeletonInstance skeleton_;
    float unitSize_ = 100.0f;
};

}  // namespace Engine::UI
