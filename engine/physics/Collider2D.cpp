/*
 * Lists the collider in the physics world while it is enabled and takes it out on disable or
 * destruction.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"

namespace Engine {

// The world index and serial keep their defaults, so a copy of a registered collider starts
// unregistered.
Collider2D::Collider2D(const Collider2D& other) : Component(other), offset_(other.offset_) {}

Collider2D::~Collider2D() {
    if (worldIndex_ >= 0 && Runtime::Exists())
        if (auto* w = Runtime::Current().FindService<Physics2DWorld>()) w->Remove(this);
}

void Collider2D::OnEnable() {
    Runtime::Current().Service<Physics2DWorld>().Add(this);
}

void Collider2D::OnDisable() {
    if (auto* w = Runtime::Current().FindService<Physics2DWorld>()) w->Remove(this);
}

}  // namespace Engine
