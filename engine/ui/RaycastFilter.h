#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

// A component that can refuse hits on the graphics at and below its object (canvas groups, rect masks).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

// A component that changes the meshes of the graphics on its object after they are built.
class VertexHelper;
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace Engine::UI
