#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Placement of a game object: local position, Euler rotation (degrees) and scale relative to the parent,
// and the hierarchy (parent, ordered children). World values are derived and cached.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    // Sum of the z rotations up the chain (the 2D world rotation).
    float worldRotationZ() const;
    void SetWorldRotationZ(float degrees);
    // Product of the scales up the chain (exact for unrotated and z-rotated 2D hierarchies).
    Vector3 lossyScale() const;

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    // With scale.
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
    // Rotation only.
    Vector3 TransformDirection(Vector3 d) const;
    Vector3 InverseTransformDirection(Vector3 d) const;

    Transform* parent() const;
    // Re-parents (nullptr: to the scene root). With worldPositionStays the world placement is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name, or a descendant by path "a/b/c"; none when absent.
    Transform* Find(const std::string& nameOrPath) const;
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

protected:
    // Called after the local placement, the parent or the parent's placement changed.
    virtual void OnTransformChanged() {}
    // Called on a transform after its list of children changed.
    virtual void OnChildrenChanged() {}
    void MarkDirty();

private:
    friend class GameObject;
    friend class Object;
    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(localPosition_, localEuler_, localScale_); }

    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    mutable Matrix4x4 world_;
    mutable bool dirty_ = true;
};

}  // namespace Engine
