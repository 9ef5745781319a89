/*
 * Turns shared skeleton data into a posed skeleton and the textured quads to draw for it. Setting
 * the data resets the sprite cache and builds a fresh skeleton and animation state. An advance
 * then updates the state, applies it to the skeleton, computes world transforms and measures the
 * bounds from the same quads that drawing gets. The system holds raw pointers and each instance
 * stores its own position in that list, so an instance has to leave the list before it dies.
 */
#include "engine/anim/SkeletonInstance.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/io/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace Engine {

namespace {

// Affine2 lists the matrix by rows and Affine2D by columns, so b and c change places: {1, 2, 3, 4,
// 5, 6} becomes {1, 3, 2, 4, 5, 6}.
Affine2D ToAffine2D(const Affine2& m) {
    return {m.a, m.c, m.b, m.d, m.tx, m.ty};
}

Affine2 PlacementOf(const AttachmentData& a) {
    return {a.a, a.b, a.c, a.d, a.x, a.y};
}

// The attachment's rectangle in its own space, around the sprite's pivot.
Rect QuadOf(const AttachmentData& a, const Sprite& s) {
    // One missing dimension is enough to fall back: width 2 with height 0 still takes the sprite's
    // own bounds.
    if (a.width <= 0.0f || a.height <= 0.0f) return s.localBounds();
    const Vector2 p = s.pivot();
    // The pivot counts as a fraction of the size: pivot (0.5, 0) with size 2 x 3 gives a rectangle
    // from (-1, 0) to (1, 3).
    return {-p.x * a.width, -p.y * a.height, a.width, a.height};
}

}  // namespace

// The settings are copied before the data is set, because Initialize reads them. The copy is not
// registered with the system until StartUpdates.
SkeletonInstance::SkeletonInstance(const SkeletonInstance& other)
    : assetPath_(other.assetPath_),
      initialSkin_(other.initialSkin_),
      startingAnimation_(other.startingAnimation_),
      startingLoop_(other.startingLoop_),
      timeScale_(other.timeScale_) {
    if (other.data_) SetSkeletonData(other.data_);
}

SkeletonInstance::~SkeletonInstance() {
    StopUpdates();
}

// The path is kept even when loading fails; the skeleton shown so far then stays in place.
bool SkeletonInstance::SetSkeletonDataAsset(const std::string& path) {
    assetPath_ = path;
    auto data = SkeletonData::Load(path);
    if (!data) return false;
    SetSkeletonData(std::move(data));
    return true;
}

void SkeletonInstance::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    atlas_ = data_ && !data_->atlas().empty() ? SpriteAtlas::Load(data_->atlas()) : nullptr;
    // Sized before Initialize, whose Pose already looks sprites up by attachment index.
    sprites_.assign(data_ ? static_cast<size_t>(data_->attachmentCount()) : 0, nullptr);
    looked_.assign(sprites_.size(), 0);
    Initialize(true);
}

void SkeletonInstance::Initialize(bool overwrite) {
    if (!data_ || (skeleton_ && !overwrite)) return;
    // A listener of the old state may rebuild while that state is sending its notices: it lives on
    // until it is done.
    if (advancing_ && state_) retired_.push_back(std::move(state_));
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(data_);
    if (!initialSkin_.empty() && !skeleton_->SetSkin(initialSkin_))
        Log::Error("Skeleton " + data_->name() + ": no skin '" + initialSkin_ + "'");
    if (!startingAnimation_.empty()) state_->SetAnimation(0, startingAnimation_, startingLoop_);
    // Posing at once gives valid transforms and bounds before the first frame advances.
    Pose();
}

// Does not pose, so bounds() keeps its old answer until the next Advance.
bool SkeletonInstance::SetSkin(const std::string& name) {
    if (!skeleton_) return false;
    if (skeleton_->SetSkin(name)) return true;
    Log::Error("Skeleton " + data_->name() + ": no skin '" + name + "'");
    return false;
}

void SkeletonInstance::Advance(float dt) {
    if (!state_) return;
    advancing_ = true;
    state_->Update(dt * timeScale_);
    advancing_ = false;
    // Only now has Update returned, so no replaced state is still running.
    retired_.clear();
    Pose();  // a listener may have rebuilt the skeleton meanwhile; Pose takes the current one
}

void SkeletonInstance::Pose() {
    if (!state_ || !skeleton_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    hasBounds_ = false;
    ForEachQuad([this](const Quad& q) {
        const Rect& r = q.rect;
        // All four corners are needed, since a rotated quad can reach furthest with any of them.
        for (Vector2 corner : {r.min(), r.max(), Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.y}}) {
            const Vector2 p = q.toSkeleton.Apply(corner);
            if (!hasBounds_) {
                // Starting at the first corner keeps the origin out of the bounds when nothing
                // draws there.
                bounds_ = {p.x, p.y, 0, 0};
                hasBounds_ = true;
            } else {
                bounds_.Encapsulate(p);
            }
        }
    });
}

bool SkeletonInstance::bounds(Rect& out) const {
    if (!skeleton_ || !hasBounds_) return false;
    out = bounds_;
    return true;
}

const Sprite* SkeletonInstance::SpriteOf(const AttachmentData& a) const {
    if (a.sprite.empty() || a.index < 0 || static_cast<size_t>(a.index) >= sprites_.size()) return nullptr;
    // Failed lookups are marked too, so a missing sprite is searched for and logged once until the
    // data is set again.
    if (!looked_[a.index]) {
        looked_[a.index] = 1;
        if (atlas_) sprites_[a.index] = atlas_->GetSprite(a.sprite);
        if (!sprites_[a.index])
            Log::Error("Skeleton " + data_->name() + ": no sprite '" + a.sprite + "' in atlas '" +
                       data_->atlas() + "'");
    }
    return sprites_[a.index].get();
}

void SkeletonInstance::ForEachQuad(const std::function<void(const Quad&)>& draw) const {
    if (!skeleton_) return;
    for (const Slot& slot : skeleton_->slots()) {
        if (!slot.attachment) continue;
        const AttachmentData& a = *slot.attachment;
        const Color c = slot.color * a.color;
        // Invisible slots count neither for drawing nor for the bounds, and their sprites are not
        // looked up.
        if (c.a <= 0.0f) continue;
        const Sprite* sprite = SpriteOf(a);
        if (!sprite || !sprite->texture()) continue;
        // Applied right to left: attachment to bone, then bone to skeleton.
        const Affine2 m = skeleton_->boneOf(slot).world * PlacementOf(a);
        draw({sprite->texture().get(), ToAffine2D(m), QuadOf(a, *sprite), UvRect::Of(*sprite), c});
    }
}

void SkeletonInstance::StartUpdates(Component* owner) {
    owner_ = owner;
    SkeletonSystem::Get().Add(this);
}

void SkeletonInstance::StopUpdates() {
    if (systemIndex_ < 0 || !Runtime::Exists()) return;
    if (auto* sys = Runtime::Current().FindService<SkeletonSystem>()) sys->Remove(this);
}

// --- system ---

SkeletonSystem::SkeletonSystem() {
    token_ = Runtime::Current().AddSystem(FramePhase::Animation, [this] { UpdateAll(Time::deltaTime()); });
}

SkeletonSystem::~SkeletonSystem() {
    // Instances that outlive the system must not keep a position in a list that is gone.
    for (SkeletonInstance* s : skeletons_)
        if (s) s->systemIndex_ = -1;
    if (Runtime::Exists()) Runtime::Current().RemoveSystem(token_);
}

void SkeletonSystem::Add(SkeletonInstance* s) {
    if (s->systemIndex_ >= 0) return;
    s->systemIndex_ = static_cast<int>(skeletons_.size());
    skeletons_.push_back(s);
}

void SkeletonSystem::Remove(SkeletonInstance* s) {
    const int i = s->systemIndex_;
    if (i < 0 || i >= static_cast<int>(skeletons_.size()) || skeletons_[i] != s) return;
    s->systemIndex_ = -1;
    if (updating_) {
        skeletons_[i] = nullptr;  // compacted after the pass
        return;
    }
    // The last entry fills the gap: removing A from [A, B, C] leaves [C, B], and C's index becomes
    // 0.
    skeletons_[i] = skeletons_.back();
    skeletons_.pop_back();
    // The last one moves into its own place and goes: only another one keeps the slot.
    if (i < static_cast<int>(skeletons_.size()) && skeletons_[i]) skeletons_[i]->systemIndex_ = i;
}

void SkeletonSystem::UpdateAll(float dt) {
    updating_ = true;
    // Skeletons enabled by a listener during the pass wait for the next frame.
    const size_t n = skeletons_.size();
    // Goes by index because Add may reallocate the list during the pass.
    for (size_t i = 0; i < n; ++i) {
        SkeletonInstance* s = skeletons_[i];
        if (s && !(s->owner_ && s->owner_->IsDestroying())) s->Advance(dt);
    }
    updating_ = false;
    // Closes the gaps left by Remove and renumbers: [A, null, C] becomes [A, C], with C at 1.
    size_t w = 0;
    for (size_t i = 0; i < skeletons_.size(); ++i) {
        if (!skeletons_[i]) continue;
        skeletons_[i]->systemIndex_ = static_cast<int>(w);
        skeletons_[w++] = skeletons_[i];
    }
    skeletons_.resize(w);
}

}  // namespace Engine
