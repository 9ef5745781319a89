#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// All four channels of `p` times a / 255, rounded.
inline uint32_t Scale(uint32_t p, uint32_t a) {
    uint32_t rb = (p & 0x00FF00FFu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * a + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

inline uint32_t Div255(uint32_t x) {
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

// Channel by channel product of two premultiplied colours.
inline uint32_t Modulate(uint32_t p, uint32_t t) {
    return PackRGBA(Div255(PixelR(p) * PixelR(t)), Div255(PixelG(p) * PixelG(t)),
                    Div255(PixelB(p) * PixelB(t)), Div255(PixelA(p) * PixelA(t)));
}

inline uint32_t Over(uint32_t s, uint32_t d) {
    return s + Scale(d, 255 - PixelA(s));
}

inline uint32_t Desaturate(uint32_t p, uint32_t grey) {
    const uint32_t r = PixelR(p), g = PixelG(p), b = PixelB(p);
    const uint32_t lum = (r * 77 + g * 150 + b * 29 + 128) >> 8;
    auto mix = [&](uint32_t c) {
        const int ci = static_cast<int>(c);
        return static_cast<uint32_t>(ci + ((static_cast<int>(lum) - ci) * static_cast<int>(grey)) / 255);
    };
    return PackRGBA(mix(r), mix(g), mix(b), PixelA(p));
}

// ---- sources of a span ----

struct Contiguous {
    const uint32_t* p;
    uint32_t At(int i) const { return p[i]; }
#if defined(__SSE2__)
    __m128i At4(int i) const {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    }
#endif
};

struct Reversed {
    const uint32_t* p;  // the first pixel; later ones lie to the left
    uint32_t At(int i) const { return p[-i]; }
#if defined(__SSE2__)
    __m128i At4(int i) const {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - i - 3));
        return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
    }
#endif
};

struct Gather {
    const uint32_t* row;
    const int* cols;
    uint32_t At(int i) const { return row[cols[i]]; }
#if defined(__SSE2__)
    __m128i At4(int i) const {
        return _mm_set_epi32(static_cast<int>(row[cols[i + 3]]), static_cast<int>(row[cols[i + 2]]),
                             static_cast<int>(row[cols[i + 1]]), static_cast<int>(row[cols[i]]));
    }
#endif
};

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// 255 - alpha of four pixels, as 16-bit lanes: lo = pixels 0 and 1, hi = pixels 2 and 3.
inline void InverseAlpha(__m128i s, __m128i& lo, __m128i& hi) {
    __m128i a = _mm_srli_epi32(s, 24);
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i k255 = _mm_set1_epi16(255);
    lo = _mm_sub_epi16(k255, _mm_unpacklo_epi32(a, a));
    hi = _mm_sub_epi16(k255, _mm_unpackhi_epi32(a, a));
}

// s + d * (1 - s.alpha) for four premultiplied pixels.
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i z = _mm_setzero_si128();
    __m128i ialo, iahi;
    InverseAlpha(s, ialo, iahi);
    const __m128i dlo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, z), ialo));
    const __m128i dhi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, z), iahi));
    return _mm_adds_epu8(s, _mm_packus_epi16(dlo, dhi));
}

// Four pixels times a 16-bit tint (r g b a r g b a).
inline __m128i Modulate4(__m128i s, __m128i tint16) {
    const __m128i z = _mm_setzero_si128();
    const __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, z), tint16));
    const __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, z), tint16));
    return _mm_packus_epi16(lo, hi);
}

inline __m128i Tint16(uint32_t tint) {
    const __m128i t = _mm_cvtsi32_si128(static_cast<int>(tint));
    const __m128i t16 = _mm_unpacklo_epi8(t, _mm_setzero_si128());
    return _mm_unpacklo_epi64(t16, t16);
}
#endif

// Blends `n` source pixels (times `tint` unless white) over dst.
template <bool Tinted, class Src>
void BlendSpan(uint32_t* dst, int n, const Src& src, uint32_t tint) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i z = _mm_setzero_si128();
    [[maybe_unused]] const __m128i tint16 = Tint16(tint);
    for (; i + 4 <= n; i += 4) {
        __m128i s = src.At4(i);
        if constexpr (Tinted) s = Modulate4(s, tint16);
        const __m128i a = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, z)) == 0xFFFF) continue;
        __m128i* d = reinterpret_cast<__m128i*>(dst + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(d, s);
        } else {
            _mm_storeu_si128(d, Over4(s, _mm_loadu_si128(d)));
        }
    }
#endif
    for (; i < n; ++i) {
        uint32_t s = src.At(i);
        if constexpr (Tinted) s = Modulate(s, tint);
        const uint32_t a = PixelA(s);
        if (a == 0) continue;
        dst[i] = a == 255 ? s : Over(s, dst[i]);
    }
}

template <class Src>
void BlendSpanGrey(uint32_t* dst, int n, const Src& src, uint32_t tint, uint32_t grey) {
    for (int i = 0; i < n; ++i) {
        uint32_t s = src.At(i);
        if (tint != kWhite) s = Modulate(s, tint);
        if (PixelA(s) == 0) continue;
        dst[i] = Over(Desaturate(s, grey), dst[i]);
    }
}

template <class Src>
void BlendSpanAny(uint32_t* dst, int n, const Src& src, uint32_t tint, uint32_t grey) {
    if (grey) {
        BlendSpanGrey(dst, n, src, tint, grey);
    } else if (tint == kWhite) {
        BlendSpan<false>(dst, n, src, tint);
    } else {
        BlendSpan<true>(dst, n, src, tint);
    }
}

// Coverage sources (Alpha8 textures).
struct CoverageContiguous {
    const uint8_t* p;
    uint32_t At(int i) const { return p[i]; }
    uint32_t At4(int i) const {
        uint32_t v;
        std::memcpy(&v, p + i, 4);
        return v;
    }
};
struct CoverageReversed {
    const uint8_t* p;
    uint32_t At(int i) const { return p[-i]; }
    uint32_t At4(int i) const {
        return p[-i] | (p[-i - 1] << 8) | (p[-i - 2] << 16) | (uint32_t(p[-i - 3]) << 24);
    }
};
struct CoverageGather {
    const uint8_t* row;
    const int* cols;
    uint32_t At(int i) const { return row[cols[i]]; }
    uint32_t At4(int i) const {
        return row[cols[i]] | (row[cols[i + 1]] << 8) | (row[cols[i + 2]] << 16) |
               (uint32_t(row[cols[i + 3]]) << 24);
    }
};

// Blends `color` times coverage over dst.
template <class Cov>
void CoverageSpan(uint32_t* dst, int n, const Cov& cov, uint32_t color, uint32_t grey) {
    if (grey) color = Desaturate(color, grey);
    const bool opaque = PixelA(color) == 255;
    int i = 0;
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128();
    const __m128i color16 = Tint16(color);
    for (; i + 4 <= n; i += 4) {
        const uint32_t c4 = cov.At4(i);
        if (c4 == 0) continue;
        __m128i* d = reinterpret_cast<__m128i*>(dst + i);
        if (c4 == 0xFFFFFFFFu && opaque) {
            _mm_storeu_si128(d, _mm_set1_epi32(static_cast<int>(color)));
            continue;
        }
        __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(c4)), z);  // c0 c1 c2 c3 as 16-bit
        c = _mm_unpacklo_epi16(c, c);                                               // c0 c0 c1 c1 ...
        const __m128i clo = _mm_unpacklo_epi32(c, c), chi = _mm_unpackhi_epi32(c, c);
        const __m128i dv = _mm_loadu_si128(d);
        if (opaque) {
            // An opaque colour mixes straight in: (color * c + dst * (255 - c)) / 255 stays in 16 bits.
            const __m128i k255 = _mm_set1_epi16(255);
            const __m128i lo =
                _mm_add_epi16(_mm_mullo_epi16(color16, clo),
                              _mm_mullo_epi16(_mm_unpacklo_epi8(dv, z), _mm_sub_epi16(k255, clo)));
            const __m128i hi =
                _mm_add_epi16(_mm_mullo_epi16(color16, chi),
                              _mm_mullo_epi16(_mm_unpackhi_epi8(dv, z), _mm_sub_epi16(k255, chi)));
            _mm_storeu_si128(d, _mm_packus_epi16(Div255x8(lo), Div255x8(hi)));
            continue;
        }
        const __m128i s = _mm_packus_epi16(Div255x8(_mm_mullo_epi16(color16, clo)),
                                           Div255x8(_mm_mullo_epi16(color16, chi)));
        _mm_storeu_si128(d, Over4(s, dv));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t c = cov.At(i);
        if (c == 0) continue;
        dst[i] = (c == 255 && opaque) ? color : Over(Scale(color, c), dst[i]);
    }
}

void SolidSpan(uint32_t* dst, int n, uint32_t color) {
    const uint32_t a = PixelA(color);
    if (a == 255) {
        std::fill(dst, dst + n, color);
        return;
    }
    if (a == 0 && color == 0) return;
    int i = 0;
#if defined(__SSE2__)
    const __m128i s = _mm_set1_epi32(static_cast<int>(color));
    for (; i + 4 <= n; i += 4) {
        __m128i* d = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(d, Over4(s, _mm_loadu_si128(d)));
    }
#endif
    for (; i < n; ++i) dst[i] = Over(color, dst[i]);
}

// First pixel whose centre lies at or after `edge`.
inline int PixelStart(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}

}  // namespace

void SoftwareRasterizer::Draw(const DrawList& list, Image& target) {
    const RectInt bounds{0, 0, target.width(), target.height()};
    // The frame is drawn band by band, each band small enough to stay in the cache while every item
    // that touches it is drawn; items keep their order within a band.
    const int bandCount = (target.height() + kBandHeight - 1) / kBandHeight;
    bands_.resize(static_cast<size_t>(bandCount));
    for (auto& b : bands_) b.clear();
    const auto& items = list.items();
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const RectInt clip = item.clip.Intersect(bounds);
        if (clip.empty()) continue;
        int y0 = clip.y, y1 = clip.yMax();
        if (item.kind == DrawKind::Rect) {
            y0 = std::max(y0, PixelStart(item.y0));
            y1 = std::min(y1, PixelStart(item.y1));
        } else if (item.kind == DrawKind::Triangles) {
            float lo = 1e30f, hi = -1e30f;
            const size_t end = std::min<size_t>(size_t{item.firstIndex} + item.indexCount, indices.size());
            for (size_t k = item.firstIndex; k < end; ++k) {
                lo = std::min(lo, vertices[indices[k]].y);
                hi = std::max(hi, vertices[indices[k]].y);
            }
            y0 = std::max(y0, PixelStart(lo));
            y1 = std::min(y1, PixelStart(hi));
        }
        if (y1 <= y0) continue;
        for (int b = y0 / kBandHeight; b <= (y1 - 1) / kBandHeight; ++b)
            bands_[static_cast<size_t>(b)].push_back(static_cast<uint32_t>(i));
    }
    for (int b = 0; b < bandCount; ++b) {
        const RectInt band = RectInt{0, b * kBandHeight, target.width(), kBandHeight}.Intersect(bounds);
        for (uint32_t i : bands_[static_cast<size_t>(b)]) {
            const DrawItem& item = items[i];
            const RectInt clip = item.clip.Intersect(band);
            if (clip.empty()) continue;
            switch (item.kind) {
                case DrawKind::Clear:
                    for (int y = clip.y; y < clip.yMax(); ++y)
                        std::fill(target.row(y) + clip.x, target.row(y) + clip.xMax(), item.color);
                    break;
                case DrawKind::Rect:
                    DrawRect(item, clip, target);
                    break;
                case DrawKind::Triangles:
                    DrawTriangles(list, item, clip, target);
                    break;
            }
        }
    }
}

void SoftwareRasterizer::DrawRect(const DrawItem& item, const RectInt& clip, Image& target) {
    if (!(item.x1 > item.x0) || !(item.y1 > item.y0) || item.color == 0) return;
    const int px0 = std::max(PixelStart(item.x0), clip.x), px1 = std::min(PixelStart(item.x1), clip.xMax());
    const int py0 = std::max(PixelStart(item.y0), clip.y), py1 = std::min(PixelStart(item.y1), clip.yMax());
    const int n = px1 - px0;
    if (n <= 0 || py1 <= py0) return;
    const Texture* tex = item.texture;
    if (!tex || tex->width() == 0 || tex->height() == 0) {
        uint32_t color = item.grey ? Desaturate(item.color, item.grey) : item.color;
        for (int y = py0; y < py1; ++y) SolidSpan(target.row(y) + px0, n, color);
        return;
    }

    // Minified colour textures are sampled from the mip level nearest to one texel per pixel.
    int level = 0;
    if (tex->format() == TextureFormat::RGBA32) {
        const float texelsPerPixel = std::min(
            std::fabs((item.u1 - item.u0) * static_cast<float>(tex->width()) / (item.x1 - item.x0)),
            std::fabs((item.v1 - item.v0) * static_cast<float>(tex->height()) / (item.y1 - item.y0)));
        if (texelsPerPixel >= 1.41f) level = texelsPerPixel >= 2.83f ? 2 : 1;
    }
    const Image& image = tex->mip(level);
    const int texW = tex->format() == TextureFormat::RGBA32 ? image.width() : tex->width();
    const int texH = tex->format() == TextureFormat::RGBA32 ? image.height() : tex->height();
    const float tw = static_cast<float>(texW), th = static_cast<float>(texH);
    const float du = (item.u1 - item.u0) * tw / (item.x1 - item.x0);
    const float dv = (item.v1 - item.v0) * th / (item.y1 - item.y0);
    const float tu0 = item.u0 * tw + (static_cast<float>(px0) + 0.5f - item.x0) * du;
    const float tv0 = item.v0 * th + (static_cast<float>(py0) + 0.5f - item.y0) * dv;
    // Texels of the item's own region only, so neighbours in an atlas never bleed in.
    const int colMin = std::max(0, static_cast<int>(std::floor(std::min(item.u0, item.u1) * tw + 1e-3f)));
    const int colMax =
        std::min(texW - 1, static_cast<int>(std::ceil(std::max(item.u0, item.u1) * tw - 1e-3f)) - 1);
    const int rowMin = std::max(0, static_cast<int>(std::floor(std::min(item.v0, item.v1) * th + 1e-3f)));
    const int rowMax =
        std::min(texH - 1, static_cast<int>(std::ceil(std::max(item.v0, item.v1) * th - 1e-3f)) - 1);
    if (colMax < colMin || rowMax < rowMin) return;
    auto column = [&](int i) {
        return std::clamp(static_cast<int>(std::floor(tu0 + static_cast<float>(i) * du)), colMin, colMax);
    };

    // Unscaled spans walk the texture row directly, forwards or mirrored.
    const int first = column(0), last = column(n - 1);
    int mode = 2;  // 0 forwards, 1 mirrored, 2 gathered
    if (std::fabs(du - 1.0f) * static_cast<float>(n) < 0.25f && last - first == n - 1)
        mode = 0;
    else if (std::fabs(du + 1.0f) * static_cast<float>(n) < 0.25f && first - last == n - 1)
        mode = 1;
    if (mode == 2) {
        columns_.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) columns_[static_cast<size_t>(i)] = column(i);
    }

    const uint32_t tint = item.color, grey = item.grey;
    // A few texels of one colour stretched over many pixels (flat-colour sprites): a solid fill.
    const int texels = (colMax - colMin + 1) * (rowMax - rowMin + 1);
    if (tex->format() == TextureFormat::RGBA32 && texels <= 64 && n * (py1 - py0) >= 16 * texels) {
        const Image& px = image;
        const uint32_t c = px.At(colMin, rowMin);
        bool uniform = true;
        for (int ty = rowMin; ty <= rowMax && uniform; ++ty)
            for (int tx = colMin; tx <= colMax && uniform; ++tx) uniform = px.At(tx, ty) == c;
        if (uniform) {
            uint32_t color = tint == kWhite ? c : Modulate(c, tint);
            if (grey) color = Desaturate(color, grey);
            for (int y = py0; y < py1; ++y) SolidSpan(target.row(y) + px0, n, color);
            return;
        }
    }
    auto texelRow = [&](int y) {
        return std::clamp(static_cast<int>(std::floor(tv0 + static_cast<float>(y - py0) * dv)), rowMin,
                          rowMax);
    };
    // Texels of the next row are fetched while this one is drawn.
    constexpr int kPrefetchRows = 1;
    const int spanLo = std::min(first, last), spanHi = std::max(first, last);
    for (int y = py0; y < py1; ++y) {
        const int ty = texelRow(y);
        uint32_t* dst = target.row(y) + px0;
        if (tex->format() == TextureFormat::RGBA32) {
            const uint32_t* srcRow = image.row(ty);
#if defined(__SSE2__)
            if (y + kPrefetchRows < py1) {
                const uint32_t* ahead = image.row(texelRow(y + kPrefetchRows));
                const char* next = reinterpret_cast<const char*>(ahead + spanLo);
                const char* end = reinterpret_cast<const char*>(ahead + spanHi + 1);
                for (; next < end; next += 64) _mm_prefetch(next, _MM_HINT_T0);
            }
#endif
            if (mode == 0)
                BlendSpanAny(dst, n, Contiguous{srcRow + first}, tint, grey);
            else if (mode == 1)
                BlendSpanAny(dst, n, Reversed{srcRow + first}, tint, grey);
            else
                BlendSpanAny(dst, n, Gather{srcRow, columns_.data()}, tint, grey);
        } else {
            const uint8_t* covRow = tex->alpha() + static_cast<size_t>(ty) * tex->width();
            if (mode == 0)
                CoverageSpan(dst, n, CoverageContiguous{covRow + first}, tint, grey);
            else if (mode == 1)
                CoverageSpan(dst, n, CoverageReversed{covRow + first}, tint, grey);
            else
                CoverageSpan(dst, n, CoverageGather{covRow, columns_.data()}, tint, grey);
        }
    }
}

void SoftwareRasterizer::DrawTriangles(const DrawList& list, const DrawItem& item, const RectInt& clip,
                                       Image& target) {
    if (item.color == 0) return;
    const auto& verts = list.vertices();
    const auto& idx = list.indices();
    const Texture* tex =
        item.texture && item.texture->width() > 0 && item.texture->height() > 0 ? item.texture : nullptr;
    const float tw = tex ? static_cast<float>(tex->width()) : 0.0f,
                th = tex ? static_cast<float>(tex->height()) : 0.0f;
    const uint32_t tint = item.color, grey = item.grey;
    const uint32_t solid = grey ? Desaturate(tint, grey) : tint;

    const size_t end = std::min<size_t>(size_t{item.firstIndex} + item.indexCount, idx.size());
    for (size_t t = item.firstIndex; t + 3 <= end; t += 3) {
        const DrawVertex& a = verts[idx[t]];
        const DrawVertex& b = verts[idx[t + 1]];
        const DrawVertex& c = verts[idx[t + 2]];
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::fabs(area) < 1e-6f) continue;
        // Edge functions, oriented so that inside is positive.
        struct Edge {
            float a, b, c;
        } e[3];
        const DrawVertex* p[3] = {&a, &b, &c};
        const float sign = area > 0 ? 1.0f : -1.0f;
        for (int k = 0; k < 3; ++k) {
            const DrawVertex& v0 = *p[k];
            const DrawVertex& v1 = *p[(k + 1) % 3];
            e[k] = {-(v1.y - v0.y) * sign, (v1.x - v0.x) * sign, 0.0f};
            e[k].c = -(e[k].a * v0.x + e[k].b * v0.y);
        }
        // Texture coordinates as planes over the target: u(x, y) = ux * x + uy * y + uc.
        const float inv = 1.0f / area;
        auto plane = [&](float qa, float qb, float qc, float& gx, float& gy, float& gc) {
            gx = ((qb - qa) * (c.y - a.y) - (qc - qa) * (b.y - a.y)) * inv;
            gy = ((qc - qa) * (b.x - a.x) - (qb - qa) * (c.x - a.x)) * inv;
            gc = qa - gx * a.x - gy * a.y;
        };
        float ux, uy, uc, vx, vy, vc;
        plane(a.u * tw, b.u * tw, c.u * tw, ux, uy, uc);
        plane(a.v * th, b.v * th, c.v * th, vx, vy, vc);

        const int y0 = std::max(clip.y, PixelStart(std::min({a.y, b.y, c.y})));
        const int y1 = std::min(clip.yMax(), PixelStart(std::max({a.y, b.y, c.y})));
        for (int y = y0; y < y1; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            float lo = -1e30f, hi = 1e30f;
            bool empty = false;
            for (const Edge& ed : e) {
                const float r = ed.b * yc + ed.c;  // inside when ed.a * x + r >= 0
                if (ed.a > 0)
                    lo = std::max(lo, -r / ed.a);
                else if (ed.a < 0)
                    hi = std::min(hi, -r / ed.a);
                else if (r < 0 || (r == 0 && ed.b < 0))
                    empty = true;
            }
            if (empty) continue;
            const int x0 = std::max(clip.x, PixelStart(lo));
            const int x1 = std::min(clip.xMax(), PixelStart(hi));
            if (x1 <= x0) continue;
            uint32_t* dst = target.row(y);
            if (!tex) {
                SolidSpan(dst + x0, x1 - x0, solid);
                continue;
            }
            float u = ux * (static_cast<float>(x0) + 0.5f) + uy * yc + uc;
            float v = vx * (static_cast<float>(x0) + 0.5f) + vy * yc + vc;
            for (int x = x0; x < x1; ++x, u += ux, v += vx) {
                const int tx = std::clamp(static_cast<int>(std::floor(u)), 0, tex->width() - 1);
                const int ty = std::clamp(static_cast<int>(std::floor(v)), 0, tex->height() - 1);
                uint32_t s;
                if (tex->format() == TextureFormat::RGBA32) {
                    s = tex->pixels().At(tx, ty);
                    if (tint != kWhite) s = Modulate(s, tint);
                    if (grey) s = Desaturate(s, grey);
                } else {
                    s = Scale(solid, tex->alpha()[static_cast<size_t>(ty) * tex->width() + tx]);
                }
                if (PixelA(s) == 0) continue;
                dst[x] = PixelA(s) == 255 ? s : Over(s, dst[x]);
            }
        }
    }
}

}  // namespace Engine
