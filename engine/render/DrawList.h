#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// Premultiplied 8-bit RGBA of a colour (the tint of draw items).
uint32_t PremultipliedRGBA(const Color& c);

enum class DrawKind : uint8_t {
    Clear,      // fills `clip` with `color`, no blending
    Rect,       // an axis-aligned textured rectangle
    Triangles,  // an indexed textured mesh
};

// A vertex of a mesh item: target pixels (origin top left, y down) and normalised texture coordinates.
struct DrawVertex {
    float x = 0.0f, y = 0.0f;
    float u = 0.0f, v = 0.0f;
};

// One thing to draw, blended over what is below it in list order (premultiplied "over").
// Without a texture an item is a flat colour. Every item is clipped to `clip` (target pixels).
struct DrawItem {
    const Texture* texture = nullptr;
    uint32_t color = 0xFFFFFFFFu;  // premultiplied tint
    RectInt clip;
    // Rect: target rectangle (x0 < x1, y0 < y1) and the texture coordinates at its corners; u0 > u1 or
    // v0 > v1 mirrors the image.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // Triangles: a range of the list's indices.
    uint32_t firstIndex = 0, indexCount = 0;
    DrawKind kind = DrawKind::Rect;
    uint8_t grey = 0;  // 0: colour as is, 255: fully desaturated
};

// The frame's drawing: what every renderer, label and overlay emits, in painting order. Both back ends
// draw exactly this.
class DrawList {
public:
    void Clear() {
        items_.clear();
        vertices_.clear();
        indices_.clear();
    }
    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    size_t size() const { return items_.size(); }

    void AddClear(const RectInt& area, uint32_t premultipliedColor);
    void AddRect(const DrawItem& rect) { items_.push_back(rect); }
    // A mesh: `item` gives texture, colour, clip and grey; the vertices and indices (into `vertices`) are
    // appended.
    void AddTriangles(DrawItem item, const DrawVertex* vertices, size_t vertexCount, const uint32_t* indices,
                      size_t indexCount);
    // A convex polygon as a fan from its first vertex.
    void AddPolygon(const DrawItem& item, const DrawVertex* vertices, size_t count);
    // Drops the items `drop` picks; the vertices stay, so the other items' ranges keep pointing right.
    template <class Pred>
    void RemoveIf(Pred drop) {
        std::erase_if(items_, drop);
    }

private:
    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace Engine
