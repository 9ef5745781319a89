#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

// 2D affine map: x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 FromPose(float x, float y, float rotationDegrees, float scaleX, float scaleY);
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
};

struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
    Affine2 world;                                             // skeleton space, after UpdateWorldTransform

    const std::string& name() const { return data->name; }
};

struct Slot {
    const SlotData* data = nullptr;
    int bone = 0;
    Color color;
    std::string attachmentName;                  // empty: none
    const AttachmentData* attachment = nullptr;  // resolved through the skins; none when not found

    const std::string& name() const { return data->name; }
    bool hasAttachment() const { return attachment != nullptr; }
    void SetAlpha(float alpha) { color.a = alpha; }
};

// One posable instance of skeleton data: bones with their pose, slots with colour and attachment, a skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    // In draw order.
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);
    const Bone& boneOf(const Slot& s) const { return bones_[s.bone]; }

    const SkinData* skin() const { return skin_; }
    // Attachments then resolve in that skin first. False (nothing changes) when there is no such skin;
    // an empty name goes back to the default skin alone.
    bool SetSkin(const std::string& name);
    // False when the slot is unknown; an attachment the skins lack leaves the slot empty.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    void SetAttachment(Slot& slot, const std::string& attachment);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();        // colours and attachments
    void SetAttachmentsToSetupPose();  // attachments only

    void UpdateWorldTransform();

private:
    void Resolve(Slot& s) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const SkinData* skin_ = nullptr;
};

}  // namespace Engine
