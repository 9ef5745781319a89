/*
 * Holds the pose of one skeleton and turns it into world matrices. Bones and slots mirror the
 * arrays of the shared data index by index and point into it, so data_ must stay alive with them.
 * Callers change local poses, names and skin; attachments are looked up again at once, while world
 * matrices wait for UpdateWorldTransform.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

// Scales first, then rotates, then moves. With 90 degrees and scale 2 by 1, the point (1, 0)
// becomes (2, 0), then (0, 2), and x and y are added last.
Affine2 Affine2::FromPose(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
    const float r = rotationDegrees * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones().size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data = &data_->bones()[i];
        bones_[i].parent = data_->bones()[i].parent;
    }
    slots_.resize(data_->slots().size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data = &data_->slots()[i];
        slots_[i].bone = data_->slots()[i].bone;
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
    for (auto& b : bones_)
        if (b.data->name == name) return &b;
    return nullptr;
}

Slot* Skeleton::FindSlot(const std::string& name) {
    for (auto& s : slots_)
        if (s.data->name == name) return &s;
    return nullptr;
}

// The chosen skin wins and the default skin fills the gaps. The slot's index comes from its
// address, so s must be an element of slots_, not a copy.
void Skeleton::Resolve(Slot& s) const {
    s.attachment = nullptr;
    if (s.attachmentName.empty()) return;
    const int index = static_cast<int>(&s - slots_.data());
    if (skin_) s.attachment = skin_->Find(index, s.attachmentName);
    if (!s.attachment)
        if (const SkinData* d = data_->defaultSkin()) s.attachment = d->Find(index, s.attachmentName);
}

bool Skeleton::SetSkin(const std::string& name) {
    const SkinData* skin = nullptr;
    if (!name.empty()) {
        skin = data_->FindSkin(name);
        if (!skin) return false;
    }
    skin_ = skin;
    // Slots keep their attachment names, so the same names now find the new skin's pictures.
    for (auto& s : slots_) Resolve(s);
    return true;
}

bool Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
    Slot* s = FindSlot(slot);
    if (!s) return false;
    SetAttachment(*s, attachment);
    return true;
}

void Skeleton::SetAttachment(Slot& slot, const std::string& attachment) {
    // A name that found nothing before is looked up again, not skipped.
    if (slot.attachmentName == attachment && (slot.attachment || attachment.empty())) return;
    slot.attachmentName = attachment;
    Resolve(slot);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) s.color = s.data->color;
    SetAttachmentsToSetupPose();
}

void Skeleton::SetAttachmentsToSetupPose() {
    for (auto& s : slots_) SetAttachment(s, s.data->attachment);
}

// One pass is enough because SkeletonData::FromText only accepts a parent listed before its child,
// so the parent's matrix is already fresh.
void Skeleton::UpdateWorldTransform() {
    for (auto& b : bones_) {
        const Affine2 local = Affine2::FromPose(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        b.world = b.parent >= 0 ? bones_[b.parent].world * local : local;
    }
}

}  // namespace Engine
