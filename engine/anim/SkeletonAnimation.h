#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;
class SpriteAtlas;

// A skeleton in the scene: it poses its skeleton from its animation state every frame (the runtime's
// animation phase, game time times `timeScale`) and draws the slots' sprites in slot order as one
// renderer, so it sorts by its own sorting layer and order, inside its object's sorting group if any.
class SkeletonAnimation : public Renderer {
public:
    SkeletonAnimation() = default;
    // The asset and settings; the copy builds its own skeleton and starts its starting animation.
    SkeletonAnimation(const SkeletonAnimation& other);
    ~SkeletonAnimation() override;

    // Loads the asset ("Skeletons/worker") and builds the skeleton; false (logged) when it cannot load.
    bool SetSkeletonDataAsset(const std::string& path);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    bool valid() const { return skeleton_ != nullptr; }

    // The skin put on at every build.
    const std::string& initialSkinName() const { return initialSkin_; }
    void SetInitialSkinName(std::string skin) { initialSkin_ = std::move(skin); }
    // Played on track 0 at every build (none when empty).
    void SetStartingAnimation(std::string name, bool loop) {
        startingAnimation_ = std::move(name);
        startingLoop_ = loop;
    }
    // Builds the skeleton and its animation state again from the asset: setup pose, initial skin,
    // starting animation; listeners of the old state are gone. Without `overwrite`, a skeleton that is
    // already built is kept.
    void Initialize(bool overwrite);

    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

    // Puts a skin on; the playing animation goes on. False (logged) when the skeleton lacks it.
    bool SetSkin(const std::string& name);
    bool HasAnimation(const std::string& name) const { return data_ && data_->HasAnimation(name); }

    // Advances the animation by dt seconds of game time (the animation phase calls this) and poses.
    void UpdateAnimation(float dt);

    bool GetWorldBounds(Rect& out) const override;
    void Render(RenderContext& ctx) const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    const Sprite* SpriteOf(const AttachmentData& a) const;
    void Pose();

    std::shared_ptr<const SkeletonData> data_;
    std::string initialSkin_;
    std::string startingAnimation_;
    bool startingLoop_ = true;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    float timeScale_ = 1.0f;
    Color color_ = Color::White();
    Rect localBounds_;  // of every drawn slot, in the object's space; empty when nothing draws
    bool hasBounds_ = false;
    std::shared_ptr<SpriteAtlas> atlas_;
    mutable std::vector<std::shared_ptr<Sprite>> sprites_;  // by attachment index, looked up on first use
    mutable std::vector<uint8_t> looked_;
    int systemIndex_ = -1;
    friend class SkeletonSystem;
};

// The runtime's skeletons: advances and poses every enabled one in the animation phase.
class SkeletonSystem : public RuntimeService {
public:
    SkeletonSystem();
    ~SkeletonSystem() override;
    static SkeletonSystem& Get() { return Runtime::Current().Service<SkeletonSystem>(); }

    void Add(SkeletonAnimation* s);
    void Remove(SkeletonAnimation* s);
    size_t count() const { return skeletons_.size(); }
    // One step of every skeleton (the runtime calls it with the frame's game time).
    void UpdateAll(float dt);

private:
    std::vector<SkeletonAnimation*> skeletons_;
    int token_ = 0;
    bool updating_ = false;
};

}  // namespace Engine
