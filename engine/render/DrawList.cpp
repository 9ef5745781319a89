/*
 * Appends drawing to a frame's list. AddPolygon works out fan indices and passes them to
 * AddTriangles, which copies vertices and indices into arrays shared by all meshes and records the
 * item's range in them. The caller's buffers are therefore free once a call returns.
 */
#include "engine/render/DrawList.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

uint32_t PremultipliedRGBA(const Color& c) {
    const float a = Mathf::Clamp01(c.a);
    auto channel = [](float v) { return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    // Colour is multiplied by alpha before rounding: red 1 at alpha 0.5 packs as 128 in both
    // channels.
    return PackRGBA(channel(c.r * a), channel(c.g * a), channel(c.b * a), channel(a));
}

void DrawList::AddClear(const RectInt& area, uint32_t premultipliedColor) {
    DrawItem item;
    item.kind = DrawKind::Clear;
    item.clip = area;
    item.color = premultipliedColor;
    items_.push_back(item);
}

void DrawList::AddTriangles(DrawItem item, const DrawVertex* vertices, size_t vertexCount,
                            const uint32_t* indices, size_t indexCount) {
    if (vertexCount == 0 || indexCount < 3) return;
    // The caller's indices count from 0, so each is shifted by the vertices already stored.
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    item.kind = DrawKind::Triangles;
    item.firstIndex = static_cast<uint32_t>(indices_.size());
    // An incomplete last triangle is dropped: 8 indices count as 6.
    item.indexCount = static_cast<uint32_t>(indexCount - indexCount % 3);
    for (size_t i = 0; i < item.indexCount; ++i) {
        // An index beyond this mesh's vertices becomes its first vertex, so it can't reach outside
        // them.
        const uint32_t index = indices[i] < vertexCount ? indices[i] : 0;
        indices_.push_back(base + index);
    }
    items_.push_back(item);
}

void DrawList::AddPolygon(const DrawItem& item, const DrawVertex* vertices, size_t count) {
    if (count < 3) return;
    uint32_t fan[3 * 16];
    std::vector<uint32_t> big;
    uint32_t* indices = fan;
    const size_t indexCount = (count - 2) * 3;
    // The stack array holds 48 indices, enough for 18 vertices; larger polygons use the heap.
    if (indexCount > std::size(fan)) {
        big.resize(indexCount);
        indices = big.data();
    }
    for (size_t i = 0; i + 2 < count; ++i) {
        indices[i * 3] = 0;
        indices[i * 3 + 1] = static_cast<uint32_t>(i + 1);
        indices[i * 3 + 2] = static_cast<uint32_t>(i + 2);
    }
    AddTriangles(item, vertices, count, indices, indexCount);
}

}  // namespace Engine
