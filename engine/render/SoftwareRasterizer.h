#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/WorkerPool.h"

namespace Engine {

// Draws a DrawList into a premultiplied RGBA image on the CPU: integer spans, nearest sampling (from
// mip levels when minified), blending four pixels at a time (eight on processors with AVX2, chosen at
// run time), band by band through the frame so the rows being drawn stay in the cache. A band that an
// opaque clear or backdrop covers is drawn front to back, each item under what is already there
// (dst + src * (1 - dst.alpha)), so pixels hidden behind opaque ones cost a look at the destination and
// no texel fetch; the result is the list painted in order.
//
// Bands are separate rows of the target, so they are drawn on a few threads at once. Everything the
// bands share (each item's sampling set-up and column table, mip levels, which items touch which band)
// is made on the calling thread first; a band's pixels depend on nothing but its own items, so the
// picture is the same for any thread count. Keeps its scratch buffers between frames.
class SoftwareRasterizer {
public:
    // Threads drawing bands, the caller included: min(hardware threads, kMaxThreads), or the
    // BRENLOW_RENDER_THREADS environment variable when set (1 draws on the caller only).
    SoftwareRasterizer();
    static int DefaultThreadCount();
    static constexpr int kMaxThreads = 4;
    int threadCount() const { return pool_.threadCount(); }
    void SetThreadCount(int threads) { pool_.SetThreadCount(threads); }

    void Draw(const DrawList& list, Image& target);

private:
    // How a Rect item draws, worked out once per frame for every band it crosses.
    struct RectPlan {
        enum class Path : uint8_t { None, Solid, Texels };
        Path path = Path::None;
        bool coverage = false;  // an Alpha8 texture: `color` times its texels
        bool direct = false;    // coverage at its own size on whole pixels (glyphs): page rows as they are
        uint8_t mode = 0;       // 0 forwards, 1 mirrored, 2 gathered columns
        uint8_t grey = 0;
        uint32_t color = 0;                      // Solid: the fill; Texels: the tint
        int px0 = 0, px1 = 0, py0 = 0, py1 = 0;  // the pixels it paints, before band clipping
        const Texture* texture = nullptr;
        const Image* image = nullptr;  // the colour level sampled
        float tv0 = 0, dv = 0;         // texel row at the centre of row py0, and per row
        int rowMin = 0, rowMax = 0, first = 0, spanLo = 0, spanHi = 0;
        int columns = -1;              // gathered columns: offset in columnPool_
        int directX = 0, directY = 0;  // direct coverage: texel minus pixel
    };

    void Prepare(const DrawList& list, Image& target);
    void PlanRect(const DrawItem& item, const RectInt& clip, RectPlan& plan);
    void DrawBand(const DrawList& list, int band, Image& target) const;
    // Under: the band is drawn front to back, each item under what is already there.
    template <bool Under>
    void DrawItemIn(const DrawList& list, size_t index, const RectInt& band, Image& target) const;
    template <bool Under>
    void DrawRect(const RectPlan& plan, const RectInt& band, Image& target) const;
    template <bool Under>
    void DrawTriangles(const DrawList& list, const DrawItem& item, const RectInt& clip, Image& target) const;

    static constexpr int kBandHeight = 64;
    WorkerPool pool_;
    std::vector<RectPlan> plans_;               // per item (Rect items)
    std::vector<int> columnPool_;               // gathered texel columns of every plan
    std::vector<std::vector<uint32_t>> bands_;  // items touching each band of rows, in list order
    std::vector<RectInt> covers_;               // per item: the pixels it paints opaque, every one
};

}  // namespace Engine
