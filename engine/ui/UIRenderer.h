#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {
class Texture;
}

namespace Engine::UI {

// What a graphic needs to emit its drawing.
struct UIDrawContext {
    DrawList& list;
    RectInt screen;          // the whole target
    RectInt clip;            // where this graphic may draw (its masks), target pixels
    Affine2D worldToPixels;  // its canvas's world (y up) to target pixels (y down)
    float alpha = 1.0f;      // the canvas groups' alpha above it
};

// Draws the canvases: each drawing canvas by sorting order, its graphics in hierarchy order.
struct UIRenderer {
    static void DrawCanvases(DrawList& list, const RectInt& screen);
    // Emits a mesh in local space through `localToWorld`, its vertex colours times `tint`; triangles of
    // different colours become separate items. Nothing is emitted when it lies outside the clip.
    static void EmitMesh(UIDrawContext& ctx, const UIMesh& mesh, const Matrix4x4& localToWorld,
                         const Texture* texture, Color tint, float grey);
};

}  // namespace Engine::UI
