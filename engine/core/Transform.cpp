/*
 * Places an object in the hierarchy: local position, Euler angles and scale are what is stored,
 * and the world matrix is a cache rebuilt on demand. Setters go through MarkDirty, which
 * invalidates the subtree, and world-space setters convert into the parent's space first. The tree
 * itself is held by GameObject and Scene, so parent, child and sibling calls go through
 * gameObject() and fall back to null, 0 or no action without one.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/math/Mathf.h"

namespace Engine {

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localEuler_(other.localEuler_),
      localScale_(other.localScale_) {}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vector3 e) {
    localEuler_ = e;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    OnTransformChanged();
    // Reading a matrix cleans its ancestors first, so a dirty transform has no clean descendant,
    // and stopping here keeps repeated moves cheap.
    if (dirty_) return;  // descendants are dirty already
    dirty_ = true;
    if (GameObject* go = gameObject())
        for (size_t i = 0; i < go->childCount(); ++i) go->child(i)->transform()->MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        const Transform* p = parent();
        world_ = p ? p->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    return localToWorldMatrix().Translation();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// Adds up local z angles without wrapping: 350 under a parent at 20 gives 370. The x and y angles
// play no part.
float Transform::worldRotationZ() const {
    float z = 0.0f;
    for (const Transform* t = this; t; t = t->parent()) z += t->localEuler_.z;
    return z;
}

void Transform::SetWorldRotationZ(float degrees) {
    const Transform* p = parent();
    Vector3 e = localEuler_;
    // For 90 under a parent at 30, local z becomes 60.
    e.z = degrees - (p ? p->worldRotationZ() : 0.0f);
    SetLocalEulerAngles(e);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent(); t; t = t->parent()) s = Vector3::Scale(s, t->localScale_);
    return s;
}

Vector3 Transform::TransformDirection(Vector3 d) const {
    Matrix4x4 r = Matrix4x4::TRS({}, localEuler_, Vector3::One());
    // Each ancestor goes on the left, so the child's rotation applies first. Scale and position
    // stay out, so d keeps its length.
    for (const Transform* t = parent(); t; t = t->parent())
        r = Matrix4x4::TRS({}, t->localEuler_, Vector3::One()) * r;
    return r.MultiplyVector(d);
}

Vector3 Transform::InverseTransformDirection(Vector3 d) const {
    Matrix4x4 r = Matrix4x4::TRS({}, localEuler_, Vector3::One());
    for (const Transform* t = parent(); t; t = t->parent())
        r = Matrix4x4::TRS({}, t->localEuler_, Vector3::One()) * r;
    return r.InverseAffine().MultiplyVector(d);
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    // With the same parent, sibling order and local values stay untouched.
    if (np == go->parent()) return;
    if (RefuseTemplateObject(go, "Transform::SetParent") ||
        (np && RefuseTemplateObject(np, "Transform::SetParent")))
        return;
    // IsChildOf counts the transform itself, so this also rejects self-parenting. A cycle would
    // make the walks up through parent() endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Transform::SetParent: '" + go->name() + "' cannot become a child of its own descendant");
        return;
    }
    // World values must be read before detaching, while the old parent still applies.
    const Vector3 wp = position();
    const float wr = worldRotationZ();
    const Vector3 ws = lossyScale();
    Scene* scene = np ? np->scene() : go->scene();
    auto self = go->DetachFromContainer();
    if (!self) return;
    go->AttachToContainer(std::move(self), np, scene, -1);
    if (worldPositionStays) {
        SetPosition(wp);
        SetWorldRotationZ(wr);
        const Vector3 ps = newParent ? newParent->lossyScale() : Vector3::One();
        // Local scale is world scale over the parent's: 6 under 2 gives 3. A parent axis near 0
        // keeps the world value instead of dividing by it.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    // Needed when worldPositionStays is false: local values are unchanged, yet the world matrix
    // now depends on another parent.
    MarkDirty();
    go->RefreshActive(np ? np->activeInHierarchy() : true);
}

int Transform::childCount() const {
    GameObject* go = gameObject();
    return go ? static_cast<int>(go->childCount()) : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* go = gameObject();
    if (!go || index < 0) return nullptr;
    GameObject* c = go->child(static_cast<size_t>(index));
    return c ? c->transform() : nullptr;
}

// Walks one name per level: "Arm/Hand" takes the first direct child named Arm, then its first
// child named Hand. There is no backtracking, so a second Arm is not tried if the first lacks
// Hand.
Transform* Transform::Find(const std::string& nameOrPath) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur) {
        const size_t slash = nameOrPath.find('/', start);
        const std::string part =
            nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (int i = 0; i < cur->childCount(); ++i) {
            Transform* c = cur->GetChild(i);
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        if (slash == std::string::npos) return const_cast<Transform*>(next);
        cur = next;
        start = slash + 1;
    }
    return nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (!go) return 0;
    if (GameObject* p = go->parent()) {
        for (size_t i = 0; i < p->childCount(); ++i)
            if (p->child(i) == go) return static_cast<int>(i);
    } else if (Scene* s = go->scene()) {
        for (size_t i = 0; i < s->rootCount(); ++i)
            if (s->root(i) == go) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (!go) return;
    GameObject* p = go->parent();
    Scene* scene = go->scene();
    auto self = go->DetachFromContainer();
    if (!self) return;
    // Negative indices become 0, so the -1 that SetParent passes is never sent from here.
    go->AttachToContainer(std::move(self), p, scene, std::max(0, index));
}

}  // namespace Engine
