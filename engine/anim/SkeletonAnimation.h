#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A skeleton in the scene: it poses its skeleton from its animation state every frame (the runtime's
// animation phase, game time times `timeScale`) and draws the slots' sprites in slot order as one
// renderer, so it sorts by its own sorting layer and order, inside its object's sorting group if any.
class SkeletonAnimation : public Renderer {
public:
    SkeletonAnimation() = default;
    // The asset and settings; the copy builds its own skeleton and starts its starting animation.
    SkeletonAnimation(const SkeletonAnimation& other)
        : Renderer(other), skeleton_(other.skeleton_), color_(other.color_) {}

    // Loads the asset ("Skeletons/Worker") and builds the skeleton; false (logged) when it cannot load.
    bool SetSkeletonDataAsset(const std::string& path) { return skeleton_.SetSkeletonDataAsset(path); }
    const std::string& skeletonDataAsset() const { return skeleton_.skeletonDataAsset(); }
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
        skeleton_.SetSkeletonData(std::move(data));
    }
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return skeleton_.skeletonData(); }
    bool valid() const { return skeleton_.valid(); }

    // The skin put on at every build.
    const std::string& initialSkinName() const { return skeleton_.initialSkinName(); }
    void SetInitialSkinName(std::string skin) { skeleton_.SetInitialSkinName(std::move(skin)); }
    // Played on track 0 at every build (none when empty).
    void SetStartingAnimation(std::string name, bool loop) {
        skeleton_.SetStartingAnimationName(name);
        skeleton_.SetStartingLoop(loop);
    }
    const std::string& startingAnimation() const { return skeleton_.startingAnimation(); }
    void SetStartingAnimationName(const std::string& name) { skeleton_.SetStartingAnimationName(name); }
    bool startingLoop() const { return skeleton_.startingLoop(); }
    void SetStartingLoop(bool loop) { skeleton_.SetStartingLoop(loop); }
    // Builds the skeleton and its animation state again from the asset: setup pose, initial skin,
    // starting animation; listeners of the old state are gone. Without `overwrite`, a skeleton that is
    // already built is kept.
    void Initialize(bool overwrite) { skeleton_.Initialize(overwrite); }

    Skeleton* skeleton() { return skeleton_.skeleton(); }
    const Skeleton* skeleton() const { return skeleton_.skeleton(); }
    AnimationState* state() { return skeleton_.state(); }
    float timeScale() const { return skeleton_.timeScale(); }
    void SetTimeScale(float scale) { skeleton_.SetTimeScale(scale); }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    // Puts a skin on; the playing animation goes on. False (logged) when the skeleton lacks it.
    bool SetSkin(const std::string& name) { return skeleton_.SetSkin(name); }
    bool HasAnimation(const std::string& name) const { return skeleton_.HasAnimation(name); }
    // Advances the animation by dt seconds of game time (the animation phase does this) and poses.
    void UpdateAnimation(float dt) { skeleton_.Advance(dt); }

    bool GetWorldBounds(Rect& out) const override;
    void Render(RenderContext& ctx) const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    SkeletonInstance skeleton_;
    Color color_ = Color::White();
};

}  // namespace Engine
