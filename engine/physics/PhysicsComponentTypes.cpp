// The 2D colliders, as templates name them.

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/private/CircleCollider2D.h"
#include "engine/physics/private/PolygonCollider2D.h"

namespace Engine {

namespace {

// Hands the registry, per collider, its template name and a visitor that pairs each property with
// a getter and a setter. The offset lives in Collider2D, yet each list names it itself, so a new
// collider has to do the same. The quoted names are what templates use, so renaming one breaks
// them.
void RegisterTypes() {
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", [](auto& v, BoxCollider2D& c) {
        v.Property("offset", c, &Collider2D::offset, &Collider2D::SetOffset);
        v.Property("size", c, &BoxCollider2D::size, &BoxCollider2D::SetSize);
    });
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D", [](auto& v, CircleCollider2D& c) {
        v.Property("offset", c, &Collider2D::offset, &Collider2D::SetOffset);
        v.Property("radius", c, &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
    });
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D", [](auto& v, PolygonCollider2D& c) {
        v.Property("offset", c, &Collider2D::offset, &Collider2D::SetOffset);
        v.Property("points", c, &PolygonCollider2D::points, &PolygonCollider2D::SetPoints);
    });
}

// Nothing refers to this object again; constructing it is what passes RegisterTypes to the
// registry.
const ComponentRegistry::Module kTypes("physics", &RegisterTypes);

}  // namespace

}  // namespace Engine
