#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace Engine {

// Draws a DrawList into a premultiplied RGBA image on the CPU: integer spans, nearest sampling (from
// mip levels when minified), blending four pixels at a time (eight on processors with AVX2, chosen at
// run time), band by band through the frame so the rows being drawn stay in the cache. A band that an
// opaque clear or backdrop covers is drawn front to back, each item under what is already there
// (dst + src * (1 - dst.alpha)), so pixels hidden behind opaque ones cost a look at the destination and
// no texel fetch; the result is the list painted in order. Single-threaded; keeps its scratch buffers
// between frames.
class SoftwareRasterizer {
public:
    void Draw(const DrawList& list, Image& target);

private:
    // Under: the band is drawn front to back, each item under what is already there.
    template <bool Under>
    void DrawItemIn(const DrawList& list, size_t index, const RectInt& band, Image& target);
    template <bool Under>
    void DrawRect(const DrawItem& item, size_t index, const RectInt& clip, Image& target);
    template <bool Under>
    void DrawTriangles(const DrawList& list, const DrawItem& item, const RectInt& clip, Image& target);

    static constexpr int kBandHeight = 64;
    struct ItemColumns {
        int offset = -1, count = 0;
    };
    std::vector<ItemColumns> itemColumns_;  // per item: its gathered texel columns in the pool
    std::vector<int> columnPool_;
    std::vector<std::vector<uint32_t>> bands_;  // items touching each band of rows, in list order
    std::vector<RectInt> covers_;               // per item: the pixels it paints opaque, every one
};

}  // namespace Engine
