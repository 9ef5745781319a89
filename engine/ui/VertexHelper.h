#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine::UI {

// A vertex of a UI mesh: position in the graphic's local space, colour, texture coordinate (origin at the
// texture's lower left, v upwards).
struct UIVertex {
    Vector3 position;
    Color color = Color::White();
    Vector2 uv0;
};

// A UI graphic's mesh: vertices and triangles (three indices each).
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
};

// Builds a graphic's mesh; graphics fill it in OnPopulateMesh and mesh modifiers change it after.
class VertexHelper {
public:
    void Clear() {
        mesh_.vertices.clear();
        mesh_.indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }

    void AddVert(Vector3 position, Color color, Vector2 uv0) {
        mesh_.vertices.push_back({position, color, uv0});
    }
    void AddVert(const UIVertex& v) { mesh_.vertices.push_back(v); }
    // Indices count from the first vertex of the mesh.
    void AddTriangle(int a, int b, int c) {
        mesh_.indices.push_back(static_cast<uint32_t>(a));
        mesh_.indices.push_back(static_cast<uint32_t>(b));
        mesh_.indices.push_back(static_cast<uint32_t>(c));
    }
    // Four corners in order around the quad; adds the triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]) {
        const int start = currentVertCount();
        for (const UIVertex& v : quad) AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // A quad from `min` to `max` with texture coordinates from `uvMin` to `uvMax`, all in one colour.
    void AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvMin, Vector2 uvMax) {
        const UIVertex quad[4] = {{{min.x, min.y, 0}, color, {uvMin.x, uvMin.y}},
                                  {{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}},
                                  {{max.x, max.y, 0}, color, {uvMax.x, uvMax.y}},
                                  {{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}}};
        AddUIVertexQuad(quad);
    }

    UIVertex GetUIVertex(int i) const { return mesh_.vertices[static_cast<size_t>(i)]; }
    void SetUIVertex(const UIVertex& v, int i) { mesh_.vertices[static_cast<size_t>(i)] = v; }

    const UIMesh& mesh() const { return mesh_; }
    UIMesh& mesh() { return mesh_; }

private:
    UIMesh mesh_;
};

}  // namespace Engine::UI
