#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace Engine {

// Draws a DrawList into a premultiplied RGBA image on the CPU: integer spans, nearest sampling (from
// mip levels when minified), the "over" blend four pixels at a time, band by band through the frame so
// the rows being drawn stay in the cache. Single-threaded; keeps its scratch buffers between frames.
class SoftwareRasterizer {
public:
    void Draw(const DrawList& list, Image& target);

private:
    void DrawRect(const DrawItem& item, const RectInt& clip, Image& target);
    void DrawTriangles(const DrawList& list, const DrawItem& item, const RectInt& clip, Image& target);

    static constexpr int kBandHeight = 64;
    std::vector<int> columns_;
    std::vector<std::vector<uint32_t>> bands_;  // items touching each band of rows, in list order
};

}  // namespace Engine
