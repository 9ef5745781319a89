#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace Engine {

// Draws a DrawList into a premultiplied RGBA image on the CPU: integer spans, nearest sampling, the
// "over" blend four pixels at a time. Single-threaded; keeps its scratch buffers between frames.
class SoftwareRasterizer {
public:
    void Draw(const DrawList& list, Image& target);

private:
    void DrawRect(const DrawItem& item, const RectInt& clip, Image& target);
    void DrawTriangles(const DrawList& list, const DrawItem& item, const RectInt& clip, Image& target);

    std::vector<int> columns_;
};

}  // namespace Engine
