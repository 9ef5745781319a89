#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"
#include "engine/render/SpriteGeometry.h"

namespace Engine {

class Component;
class Sprite;
class SpriteAtlas;

// The playing skeleton behind the scene and UI skeleton components: the asset, the skeleton and its
// animation state, the attachments' sprites, and what there is to draw. The components advance it every
// frame through the SkeletonSystem.
class SkeletonInstance {
public:
    SkeletonInstance() = default;
    // The settings and the asset; the copy builds its own skeleton and starts its starting animation.
    SkeletonInstance(const SkeletonInstance& other);
    SkeletonInstance& operator=(const SkeletonInstance&) = delete;
    ~SkeletonInstance();

    bool SetSkeletonDataAsset(const std::string& path);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    const std::string& skeletonDataAsset() const { return assetPath_; }
    bool valid() const { return skeleton_ != nullptr; }

    const std::string& initialSkinName() const { return initialSkin_; }
    void SetInitialSkinName(std::string skin) { initialSkin_ = std::move(skin); }
    const std::string& startingAnimation() const { return startingAnimation_; }
    void SetStartingAnimationName(const std::string& name) { startingAnimation_ = name; }
    bool startingLoop() const { return startingLoop_; }
    void SetStartingLoop(bool loop) { startingLoop_ = loop; }
    void Initialize(bool overwrite);

    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    bool SetSkin(const std::string& name);
    bool HasAnimation(const std::string& name) const { return data_ && data_->HasAnimation(name); }

    // Advances the animation by dt seconds (times the time scale) and poses the skeleton.
    void Advance(float dt);
    // What the slots cover in skeleton space; false when nothing draws.
    bool bounds(Rect& out) const;

    // One slot to draw: its texture, the map from the quad's space to skeleton space, the quad and colour.
    struct Quad {
        const Texture* texture;
        Affine2D toSkeleton;
        Rect rect;
        UvRect uv;
        Color color;
    };
    void ForEachQuad(const std::function<void(const Quad&)>& draw) const;

    // Registration with the system, by the components.
    void StartUpdates(Component* owner);
    void StopUpdates();

private:
    friend class SkeletonSystem;
    const Sprite* SpriteOf(const AttachmentData& a) const;
    void Pose();

    std::shared_ptr<const SkeletonData> data_;
    std::string assetPath_, initialSkin_, startingAnimation_;
    bool startingLoop_ = true;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<std::unique_ptr<AnimationState>> retired_;  // replaced while sending notices
    bool advancing_ = false;
    float timeScale_ = 1.0f;
    Rect bounds_;
    bool hasBounds_ = false;
    std::shared_ptr<SpriteAtlas> atlas_;
    mutable std::vector<std::shared_ptr<Sprite>> sprites_;  // by attachment index, looked up on first use
    mutable std::vector<uint8_t> looked_;
    Component* owner_ = nullptr;
    int systemIndex_ = -1;
};

// The runtime's skeletons: advances and poses every enabled one in the animation phase, by game time.
class SkeletonSystem : public RuntimeService {
public:
    SkeletonSystem();
    ~SkeletonSystem() override;
    static SkeletonSystem& Get() { return Runtime::Current().Service<SkeletonSystem>(); }

    void Add(SkeletonInstance* s);
    void Remove(SkeletonInstance* s);
    size_t count() const { return skeletons_.size(); }
    void UpdateAll(float dt);

private:
    std::vector<SkeletonInstance*> skeletons_;
    int token_ = 0;
    bool updating_ = false;
};

}  // namespace Engine
