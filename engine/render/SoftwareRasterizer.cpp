/*
 * Draws a DrawList into an image on the processor, split into horizontal bands that a thread pool
 * works through. Prepare runs first and alone: it works out each item's opaque cover and rectangle
 * plan and sorts items into the bands they touch, and the bands then only read those results and
 * write their own rows. Where an opaque item covers a whole band, DrawBand draws front to back
 * (the Under variants), so hidden pixels are skipped before their texels are read; otherwise it
 * draws back to front. Colours are premultiplied throughout, and the scalar, four-pixel and
 * eight-pixel kernels share one rounding rule.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Eight-pixel kernels for processors with AVX2, chosen at run time; the build itself stays baseline.
#define BRENLOW_AVX2 1
// Compiles just the marked function for AVX2. Such a function may run only after HasAvx2 has
// returned true.
#define AVX2_FN __attribute__((target("avx2")))
#endif

namespace Engine {

namespace {

// As a tint, white multiplies each channel by 255 / 255, so the multiplication can be left out.
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// All four channels of `p` times a / 255, rounded.
inline uint32_t Scale(uint32_t p, uint32_t a) {
    // Works on two channels at once in 16-bit lanes. A lane reaches at most 255 * 255 + 128 + 254
    // = 65407, so nothing carries into its neighbour. For a channel of 200 and a = 128: 25600 +
    // 128 = 25728, plus 25728 >> 8 = 100, and 25828 >> 8 gives 100.
    uint32_t rb = (p & 0x00FF00FFu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * a + 0x00800080u;
    // This pair was shifted down by 8 for the product, so its result already lies in the upper
    // bytes and needs no final shift.
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// x / 255 rounded to nearest for products of two bytes (0 to 65025), without a division.
inline uint32_t Div255(uint32_t x) {
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

// Channel by channel product of two premultiplied colours.
inline uint32_t Modulate(uint32_t p, uint32_t t) {
    return PackRGBA(Div255(PixelR(p) * PixelR(t)), Div255(PixelG(p) * PixelG(t)),
                    Div255(PixelB(p) * PixelB(t)), Div255(PixelA(p) * PixelA(t)));
}

// Premultiplied "s over d". A premultiplied channel is no larger than its alpha, so s plus the
// scaled d stays within 255 and the plain addition doesn't carry between channels. Front-to-back
// drawing calls it with the arguments swapped, the destination being the upper layer.
inline uint32_t Over(uint32_t s, uint32_t d) {
    return s + Scale(d, 255 - PixelA(s));
}

// Moves each channel towards the pixel's brightness by grey / 255 and leaves alpha alone. The
// weights add up to 256, so white stays 255; pure red at full grey becomes 77 in all three
// channels. The brightness of a premultiplied pixel doesn't exceed its alpha, so the result is
// still premultiplied.
inline uint32_t Desaturate(uint32_t p, uint32_t grey) {
    const uint32_t r = PixelR(p), g = PixelG(p), b = PixelB(p);
    const uint32_t lum = (r * 77 + g * 150 + b * 29 + 128) >> 8;
    auto mix = [&](uint32_t c) {
        // Signed, since the brightness may lie below the channel.
        const int ci = static_cast<int>(c);
        return static_cast<uint32_t>(ci + ((static_cast<int>(lum) - ci) * static_cast<int>(grey)) / 255);
    };
    return PackRGBA(mix(r), mix(g), mix(b), PixelA(p));
}

// The texel under a sample position, kept inside [lo, hi] (lo >= 0, so truncation is the floor).
inline int SampleIndex(float x, int lo, int hi) {
    // Clamped while still a float, so a position far outside the range never reaches the
    // conversion to int.
    return static_cast<int>(std::clamp(x, static_cast<float>(lo), static_cast<float>(hi)));
}

// ---- sources of a span ----

struct Contiguous {
    // The span sources share one shape, which lets the blend templates take any of them: At(i)
    // gives pixel i, and At4 and At8 give the pixels from i on with pixel i in the lowest lane.
    // The span kernels ask only for whole groups inside the span, so no source is read past its
    // end.
    const uint32_t* p;
    uint32_t At(int i) const { return p[i]; }
    Contiguous From(int i) const { return {p + i}; }
#if defined(__SSE2__)
    __m128i At4(int i) const {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    }
#endif
#if defined(BRENLOW_AVX2)
    AVX2_FN __m256i At8(int i) const {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    }
#endif
};

// A mirrored span, used when u falls by one texel per pixel.
struct Reversed {
    const uint32_t* p;  // the first pixel; later ones lie to the left
    uint32_t At(int i) const { return p[-i]; }
    Reversed From(int i) const { return {p - i}; }
#if defined(__SSE2__)
    __m128i At4(int i) const {
        // The load starts at the leftmost of the four pixels, p - i - 3, and the shuffle then puts
        // pixel i in the lowest lane.
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - i - 3));
        return _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
    }
#endif
#if defined(BRENLOW_AVX2)
    AVX2_FN __m256i At8(int i) const {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p - i - 7));
        return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    }
#endif
};

// A scaled span: cols names the texel column of each pixel, already clamped to the item's region
// by ColumnTable.
struct Gather {
    const uint32_t* row;
    const int* cols;
    uint32_t At(int i) const { return row[cols[i]]; }
    Gather From(int i) const { return {row, cols + i}; }
#if defined(__SSE2__)
    __m128i At4(int i) const {
        // _mm_set_epi32 takes the highest lane first, hence the falling indices.
        return _mm_set_epi32(static_cast<int>(row[cols[i + 3]]), static_cast<int>(row[cols[i + 2]]),
                             static_cast<int>(row[cols[i + 1]]), static_cast<int>(row[cols[i]]));
    }
#endif
#if defined(BRENLOW_AVX2)
    // Plain loads: the hardware gather is slower than this on the processors we run on.
    AVX2_FN __m256i At8(int i) const {
        const int* c = cols + i;
        const __m128i lo = _mm_set_epi32(static_cast<int>(row[c[3]]), static_cast<int>(row[c[2]]),
                                         static_cast<int>(row[c[1]]), static_cast<int>(row[c[0]]));
        const __m128i hi = _mm_set_epi32(static_cast<int>(row[c[7]]), static_cast<int>(row[c[6]]),
                                         static_cast<int>(row[c[5]]), static_cast<int>(row[c[4]]));
        return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
    }
#endif
};

#if defined(__SSE2__)
// Div255 on eight 16-bit lanes. The largest sum, 65407, fits an unsigned lane, and the shifts are
// the logical ones, so large products aren't taken for negative numbers.
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// 255 - alpha of four pixels, as 16-bit lanes: lo = pixels 0 and 1, hi = pixels 2 and 3.
inline void InverseAlpha(__m128i s, __m128i& lo, __m128i& hi) {
    __m128i a = _mm_srli_epi32(s, 24);
    // Copies alpha into both halves of its 32-bit lane; unpacking the vector with itself then
    // gives four equal 16-bit factors per pixel, one for each channel.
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

// Widens the tint's four bytes to 16 bits and repeats them, so one vector multiplies two unpacked
// pixels.
inline __m128i Tint16(uint32_t tint) {
    const __m128i t = _mm_cvtsi32_si128(static_cast<int>(tint));
    const __m128i t16 = _mm_unpacklo_epi8(t, _mm_setzero_si128());
    return _mm_unpacklo_epi64(t16, t16);
}
#endif

// Blends `n` source pixels (times `tint` unless white) over dst, or, drawing front to back (Under),
// under it: dst + src * (1 - dst.alpha), skipping pixels already opaque before reading their texels.
template <bool Under, bool Tinted, class Src>
void BlendSpan(uint32_t* dst, int n, const Src& src, uint32_t tint) {
    // The vector loop takes whole groups of four and leaves `i` at the first remaining pixel, so
    // the scalar loop below finishes the span, or does all of it without SSE2. Both follow the
    // same cases and rounding, so a pixel's colour doesn't depend on its place in the span.
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i z = _mm_setzero_si128();
    [[maybe_unused]] const __m128i tint16 = Tint16(tint);
    for (; i + 4 <= n; i += 4) {
        __m128i* d = reinterpret_cast<__m128i*>(dst + i);
        if constexpr (Under) {
            const __m128i dv = _mm_loadu_si128(d);
            const __m128i da = _mm_and_si128(dv, alphaMask);
            // Four pixels that are already opaque can't change, so their texels are neither read
            // nor tinted.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(da, alphaMask)) == 0xFFFF) continue;
            __m128i s = src.At4(i);
            if constexpr (Tinted) s = Modulate4(s, tint16);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), z)) == 0xFFFF) continue;
            // Where nothing has been painted yet, the source goes in as it is. This relies on an
            // alpha of 0 meaning an all-zero pixel, which holds because DrawBand clears the band
            // first.
            _mm_storeu_si128(d, _mm_movemask_epi8(_mm_cmpeq_epi32(da, z)) == 0xFFFF ? s : Over4(dv, s));
        } else {
            __m128i s = src.At4(i);
            if constexpr (Tinted) s = Modulate4(s, tint16);
            const __m128i a = _mm_and_si128(s, alphaMask);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, z)) == 0xFFFF) continue;
            // Four opaque source pixels replace what is there, which saves reading the
            // destination.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
                _mm_storeu_si128(d, s);
            } else {
                _mm_storeu_si128(d, Over4(s, _mm_loadu_si128(d)));
            }
        }
    }
#endif
    for (; i < n; ++i) {
        if constexpr (Under) {
            if (PixelA(dst[i]) == 255) continue;
        }
        uint32_t s = src.At(i);
        if constexpr (Tinted) s = Modulate(s, tint);
        const uint32_t a = PixelA(s);
        if (a == 0) continue;
        // The destination is the upper layer here, so it takes the first place in Over.
        if constexpr (Under)
            dst[i] = Over(dst[i], s);
        else
            dst[i] = a == 255 ? s : Over(s, dst[i]);
    }
}

#if defined(BRENLOW_AVX2)
// The processor is asked once; the static keeps the answer for later calls.
bool HasAvx2() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

AVX2_FN inline __m256i Div255x16(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// s + d * (1 - s.alpha) for eight premultiplied pixels.
AVX2_FN inline __m256i Over8(__m256i s, __m256i d) {
    const __m256i z = _mm256_setzero_si256();
    __m256i a = _mm256_srli_epi32(s, 24);
    a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i k255 = _mm256_set1_epi16(255);
    // The 256-bit unpack and pack instructions work within each 128-bit half. The two cancel out,
    // so pixels come back in their original order without a permute.
    const __m256i ialo = _mm256_sub_epi16(k255, _mm256_unpacklo_epi32(a, a));
    const __m256i iahi = _mm256_sub_epi16(k255, _mm256_unpackhi_epi32(a, a));
    const __m256i dlo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, z), ialo));
    const __m256i dhi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, z), iahi));
    return _mm256_adds_epu8(s, _mm256_packus_epi16(dlo, dhi));
}

AVX2_FN inline __m256i Modulate8(__m256i s, __m256i tint16) {
    const __m256i z = _mm256_setzero_si256();
    const __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, z), tint16));
    const __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, z), tint16));
    return _mm256_packus_epi16(lo, hi);
}

// Tint16 for AVX2: the channels widened to 16 bits with red lowest, repeated for four pixels.
AVX2_FN inline __m256i Tint16x(uint32_t c) {
    const uint64_t t = uint64_t{PixelR(c)} | (uint64_t{PixelG(c)} << 16) | (uint64_t{PixelB(c)} << 32) |
                       (uint64_t{PixelA(c)} << 48);
    return _mm256_set1_epi64x(static_cast<long long>(t));
}

// True when every byte of a comparison matched: all 32 mask bits set read as -1.
AVX2_FN inline bool All(__m256i mask) {
    return _mm256_movemask_epi8(mask) == -1;
}

// BlendSpan<true, ...> eight pixels at a time.
template <bool Tinted, class Src>
AVX2_FN inline void UnderSpan8(uint32_t* dst, int n, const Src& src, uint32_t tint) {
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i z = _mm256_setzero_si256();
    [[maybe_unused]] const __m256i tint16 = Tint16x(tint);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* d = reinterpret_cast<__m256i*>(dst + i);
        const __m256i dv = _mm256_loadu_si256(d);
        const __m256i da = _mm256_and_si256(dv, alphaMask);
        // The same shortcuts as in BlendSpan, but they apply only when all eight pixels agree; a
        // mixed group goes through Over8, which gives the right result for opaque and empty pixels
        // too.
        if (All(_mm256_cmpeq_epi32(da, alphaMask))) continue;
        __m256i s = src.At8(i);
        if constexpr (Tinted) s = Modulate8(s, tint16);
        if (All(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaMask), z))) continue;
        _mm256_storeu_si256(d, All(_mm256_cmpeq_epi32(da, z)) ? s : Over8(dv, s));
    }
    // The last few pixels here too: calling the baseline kernels from here would switch the processor
    // between vector encodings, which costs more than the pixels.
    for (; i < n; ++i) {
        if (PixelA(dst[i]) == 255) continue;
        uint32_t s = src.At(i);
        if constexpr (Tinted) s = Modulate(s, tint);
        if (PixelA(s) != 0) dst[i] = Over(dst[i], s);
    }
}

// One colour under a span. No texels are read, so the only test is whether the destination still
// lets anything through.
AVX2_FN void UnderSolid8(uint32_t* dst, int n, uint32_t color) {
    const __m256i s = _mm256_set1_epi32(static_cast<int>(color));
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i z = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* d = reinterpret_cast<__m256i*>(dst + i);
        const __m256i dv = _mm256_loadu_si256(d);
        const __m256i da = _mm256_and_si256(dv, alphaMask);
        if (All(_mm256_cmpeq_epi32(da, alphaMask))) continue;
        _mm256_storeu_si256(d, All(_mm256_cmpeq_epi32(da, z)) ? s : Over8(dv, s));
    }
    for (; i < n; ++i)
        if (PixelA(dst[i]) != 255) dst[i] = Over(dst[i], color);
}

// A rectangle item's rows, front to back: the row loop and the eight-pixel kernel in one piece, so
// the kernel's constants are set up once per item rather than once per row.
struct RowJob {
    Image* target;
    const Image* image;
    int px0, py0, py1, n;  // the pixels drawn
    int yRef;              // the row whose texel row is tv0
    float tv0, dv;
    int rowMin, rowMax;
    int first, spanLo, spanHi;  // the row's first texel, and the texels a row touches
    const int* cols;            // gathered columns (mode 2)
    uint32_t tint;
};

// Mode is RectPlan's mode: 0 walks the texel row forwards, 1 backwards, 2 goes through the
// gathered columns. As template arguments, mode and tint are settled once per item and not per
// pixel.
template <bool Tinted, int Mode>
AVX2_FN void UnderRows8(const RowJob& j) {
    for (int y = j.py0; y < j.py1; ++y) {
        // Counted from yRef, the plan's first row, not from this band's first row, so an item cut
        // by a band border continues without a step. With tv0 = 0.25 and dv = 0.5, the row three
        // below yRef samples 1.75, which is texel row 1.
        const int ty = SampleIndex(j.tv0 + static_cast<float>(y - j.yRef) * j.dv, j.rowMin, j.rowMax);
        const uint32_t* srcRow = j.image->row(ty);
        if (y + 1 < j.py1) {
            // Texels of the next row are fetched while this one is drawn.
            const int next =
                SampleIndex(j.tv0 + static_cast<float>(y + 1 - j.yRef) * j.dv, j.rowMin, j.rowMax);
            // Only the texels between spanLo and spanHi are fetched, in steps of 64 bytes.
            const char* p = reinterpret_cast<const char*>(j.image->row(next) + j.spanLo);
            const char* end = reinterpret_cast<const char*>(j.image->row(next) + j.spanHi + 1);
            for (; p < end; p += 64) _mm_prefetch(p, _MM_HINT_T0);
        }
        uint32_t* dst = j.target->row(y) + j.px0;
        if constexpr (Mode == 0)
            UnderSpan8<Tinted>(dst, j.n, Contiguous{srcRow + j.first}, j.tint);
        else if constexpr (Mode == 1)
            UnderSpan8<Tinted>(dst, j.n, Reversed{srcRow + j.first}, j.tint);
        else
            UnderSpan8<Tinted>(dst, j.n, Gather{srcRow, j.cols}, j.tint);
    }
}

// Glyph coverage straight from a page row, under dst.
AVX2_FN inline void UnderCoverage8(uint32_t* dst, int n, const uint8_t* cov, uint32_t color) {
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i z = _mm256_setzero_si256();
    const __m256i color16 = Tint16x(color);
    // After widening, a pixel's coverage sits in the lowest byte of its 32-bit lane (bytes 0, 4, 8
    // and 12 of each half). This pattern copies it to all four bytes, so it can be multiplied with
    // the four channels.
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12, 0, 0, 0, 0, 4,
                                            4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        // Eight coverage bytes read as one number: a single comparison skips the empty space
        // around and inside glyphs before the destination is touched.
        uint64_t c8;
        std::memcpy(&c8, cov + i, 8);
        if (c8 == 0) continue;
        __m256i* d = reinterpret_cast<__m256i*>(dst + i);
        const __m256i dv = _mm256_loadu_si256(d);
        if (All(_mm256_cmpeq_epi32(_mm256_and_si256(dv, alphaMask), alphaMask))) continue;
        // Each pixel's coverage in its four channels, then the colour times coverage.
        const __m256i c =
            _mm256_shuffle_epi8(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(c8))), spread);
        const __m256i lo = Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(c, z), color16));
        const __m256i hi = Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(c, z), color16));
        _mm256_storeu_si256(d, Over8(dv, _mm256_packus_epi16(lo, hi)));
    }
    // The remaining pixels follow the scalar form of the same rule: coverage 0 or an opaque
    // destination changes nothing.
    for (; i < n; ++i)
        if (cov[i] && PixelA(dst[i]) != 255) dst[i] = Over(dst[i], Scale(color, cov[i]));
}

// A glyph's rows: coverage at texel (x + column, row + gy) for pixel (x, row), under dst.
AVX2_FN void UnderCoverageRows8(Image& target, int px0, int py0, int py1, int n, const uint8_t* page,
                                int pitch, int gy, uint32_t color) {
    // The caller has already moved `page` to the column of the first pixel, so only the row offset
    // is added here.
    for (int y = py0; y < py1; ++y)
        UnderCoverage8(target.row(y) + px0, n, page + static_cast<size_t>(y + gy) * pitch, color);
}
#endif

// Greyed spans go pixel by pixel in both directions. The tint comes before the greying, so a
// coloured tint is greyed along with the texel; PlanRect keeps the same order for flat colours.
template <bool Under, class Src>
void BlendSpanGrey(uint32_t* dst, int n, const Src& src, uint32_t tint, uint32_t grey) {
    for (int i = 0; i < n; ++i) {
        if (Under && PixelA(dst[i]) == 255) continue;
        uint32_t s = src.At(i);
        if (tint != kWhite) s = Modulate(s, tint);
        if (PixelA(s) == 0) continue;
        s = Desaturate(s, grey);
        dst[i] = Under ? Over(dst[i], s) : Over(s, dst[i]);
    }
}

// Picks the kernel for a colour span. Grey has only the scalar kernel, and the eight-pixel kernels
// exist only for front-to-back drawing; the rest goes to BlendSpan, with white tints taking the
// variant without a multiplication.
template <bool Under, class Src>
void BlendSpanAny(uint32_t* dst, int n, const Src& src, uint32_t tint, uint32_t grey) {
    if (grey) {
        BlendSpanGrey<Under>(dst, n, src, tint, grey);
#if defined(BRENLOW_AVX2)
    } else if (Under && HasAvx2()) {
        if (tint == kWhite)
            UnderSpan8<false>(dst, n, src, tint);
        else
            UnderSpan8<true>(dst, n, src, tint);
#endif
    } else if (tint == kWhite) {
        BlendSpan<Under, false>(dst, n, src, tint);
    } else {
        BlendSpan<Under, true>(dst, n, src, tint);
    }
}

// Coverage sources (Alpha8 textures).
struct CoverageContiguous {
    // As with the colour sources, these share At and At4. At4 packs four coverage bytes into one
    // number with pixel i lowest, so CoverageSpan can test for all empty (0) or all full
    // (0xFFFFFFFF) with one comparison.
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
        // The last byte is widened to unsigned before its shift, because a value of 128 or more
        // would otherwise move into the sign bit of an int.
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

// Blends `color` times coverage over (or under) dst.
template <bool Under, class Cov>
void CoverageSpan(uint32_t* dst, int n, const Cov& cov, uint32_t color, uint32_t grey) {
    // Greying the colour once is enough, as coverage scales its channels alike afterwards.
    if (grey) color = Desaturate(color, grey);
    const bool opaque = PixelA(color) == 255;
    int i = 0;
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i color16 = Tint16(color);
    for (; i + 4 <= n; i += 4) {
        const uint32_t c4 = cov.At4(i);
        if (c4 == 0) continue;
        __m128i* d = reinterpret_cast<__m128i*>(dst + i);
        const __m128i dv = _mm_loadu_si128(d);
        if constexpr (Under) {
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(dv, alphaMask), alphaMask)) == 0xFFFF)
                continue;
        } else if (c4 == 0xFFFFFFFFu && opaque) {
            // Full coverage of an opaque colour hides the destination, so it is simply
            // overwritten.
            _mm_storeu_si128(d, _mm_set1_epi32(static_cast<int>(color)));
            continue;
        }
        __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(c4)), z);  // c0 c1 c2 c3 as 16-bit
        c = _mm_unpacklo_epi16(c, c);                                               // c0 c0 c1 c1 ...
        // Repeats each coverage value four times, once per channel: clo serves pixels 0 and 1, chi
        // pixels 2 and 3.
        const __m128i clo = _mm_unpacklo_epi32(c, c), chi = _mm_unpackhi_epi32(c, c);
        if (!Under && opaque) {
            // An opaque colour mixes straight in: (color * c + dst * (255 - c)) / 255 stays in 16 bits.
            const __m128i k255 = _mm_set1_epi16(255);
            // One rounding instead of two. The two weights add up to 255, so the sum is at most
            // 255 * 255: colour 200 at coverage 64 over 100 gives 12800 + 19100 = 31900, which
            // becomes 125. It needs an opaque colour, since the destination is weighted by
            // coverage alone.
            const __m128i lo =
                _mm_add_epi16(_mm_mullo_epi16(color16, clo),
                              _mm_mullo_epi16(_mm_unpacklo_epi8(dv, z), _mm_sub_epi16(k255, clo)));
            const __m128i hi =
                _mm_add_epi16(_mm_mullo_epi16(color16, chi),
                              _mm_mullo_epi16(_mm_unpackhi_epi8(dv, z), _mm_sub_epi16(k255, chi)));
            _mm_storeu_si128(d, _mm_packus_epi16(Div255x8(lo), Div255x8(hi)));
            continue;
        }
        // Colour times coverage is again a premultiplied pixel, so it blends like any other.
        const __m128i s = _mm_packus_epi16(Div255x8(_mm_mullo_epi16(color16, clo)),
                                           Div255x8(_mm_mullo_epi16(color16, chi)));
        _mm_storeu_si128(d, Under ? Over4(dv, s) : Over4(s, dv));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t c = cov.At(i);
        if (c == 0) continue;
        if constexpr (Under) {
            if (PixelA(dst[i]) != 255) dst[i] = Over(dst[i], Scale(color, c));
        } else {
            // The shortcut for full coverage needs an opaque colour as well; a translucent colour
            // still has to be blended.
            dst[i] = (c == 255 && opaque) ? color : Over(Scale(color, c), dst[i]);
        }
    }
}

template <bool Under>
void SolidSpan(uint32_t* dst, int n, uint32_t color) {
    const uint32_t a = PixelA(color);
    // Drawn over, an opaque colour is a plain fill. Drawn under, it must still respect what is
    // already painted, so it goes on to the loops below.
    if (!Under && a == 255) {
        std::fill(dst, dst + n, color);
        return;
    }
    // A premultiplied colour of 0 adds nothing and hides nothing. One with alpha 0 but colour left
    // would still add light, so the whole value is tested and not just alpha.
    if (color == 0) return;
#if defined(BRENLOW_AVX2)
    if (Under && HasAvx2()) {
        UnderSolid8(dst, n, color);
        return;
    }
#endif
    int i = 0;
#if defined(__SSE2__)
    const __m128i s = _mm_set1_epi32(static_cast<int>(color));
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i z = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i* d = reinterpret_cast<__m128i*>(dst + i);
        const __m128i dv = _mm_loadu_si128(d);
        if constexpr (Under) {
            const __m128i da = _mm_and_si128(dv, alphaMask);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(da, alphaMask)) == 0xFFFF) continue;
            // Untouched pixels take the colour as it is; partly covered ones get only the share
            // that their alpha leaves open.
            _mm_storeu_si128(d, _mm_movemask_epi8(_mm_cmpeq_epi32(da, z)) == 0xFFFF ? s : Over4(dv, s));
        } else {
            _mm_storeu_si128(d, Over4(s, dv));
        }
    }
#endif
    for (; i < n; ++i) {
        if constexpr (Under) {
            if (PixelA(dst[i]) != 255) dst[i] = Over(dst[i], color);
        } else {
            dst[i] = Over(color, dst[i]);
        }
    }
}

// floor() for the sampling loops: the baseline x86-64 build has no rounding instruction, and the
// library call costs more than the pixel.
inline int FloorInt(float x) {
    // The clamp keeps the conversion to int within range, so extreme coordinates end at 1e8 in
    // size.
    x = std::clamp(x, -1e8f, 1e8f);
    const int i = static_cast<int>(x);
    // The conversion cuts towards zero, which is one too high for negative fractions: -2.5 becomes
    // -2, and as -2.5 < -2 one is taken off to give -3. Whole numbers are left alone.
    return i - (x < static_cast<float>(i));
}
inline int CeilInt(float x) {
    // The ceiling as a mirrored floor: 2.1 turns into -2.1, then -3, then 3.
    return -FloorInt(-x);
}

// SampleIndex(tu0 + i * du) for i in [0, n), four at a time.
void ColumnTable(int* out, int n, float tu0, float du, int lo, int hi) {
    // Each position is computed from its index instead of by repeated addition, so rounding errors
    // don't build up along wide spans. The vector loop clamps before it converts, just as
    // SampleIndex does in the loop for the rest.
    int i = 0;
#if defined(__SSE2__)
    const __m128 base = _mm_set1_ps(tu0), step = _mm_set1_ps(du);
    const __m128 flo = _mm_set1_ps(static_cast<float>(lo)), fhi = _mm_set1_ps(static_cast<float>(hi));
    for (; i + 4 <= n; i += 4) {
        const __m128 k = _mm_cvtepi32_ps(_mm_setr_epi32(i, i + 1, i + 2, i + 3));
        const __m128 x = _mm_add_ps(base, _mm_mul_ps(k, step));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(x, flo), fhi)));
    }
#endif
    for (; i < n; ++i) out[i] = SampleIndex(tu0 + static_cast<float>(i) * du, lo, hi);
}

// First pixel whose centre lies at or after `edge`.
inline int PixelStart(float edge) {
    // Pixel k has its centre at k + 0.5, so an edge at 10.5 gives 10 and one at 10.6 gives 11.
    // Using the same function for the start and the exclusive end of a shape means two shapes that
    // share an edge neither overlap nor leave a gap.
    return CeilInt(edge - 0.5f);
}

// The texel rectangle a Rect item samples at level 0, or false when it samples nothing.
bool SampledTexels(const DrawItem& item, int& colMin, int& colMax, int& rowMin, int& rowMax) {
    const Texture* tex = item.texture;
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // min and max allow for mirrored coordinates. The small tolerance absorbs rounding in u *
    // width: for texels 16 to 32 of a 64 wide texture, an upper edge that comes out as 32.0004
    // still gives 31 as the last column and not 32.
    colMin = std::max(0, FloorInt(std::min(item.u0, item.u1) * tw + 1e-3f));
    colMax = std::min(tex->width() - 1, CeilInt(std::max(item.u0, item.u1) * tw - 1e-3f) - 1);
    rowMin = std::max(0, FloorInt(std::min(item.v0, item.v1) * th + 1e-3f));
    rowMax = std::min(tex->height() - 1, CeilInt(std::max(item.v0, item.v1) * th - 1e-3f) - 1);
    return colMax >= colMin && rowMax >= rowMin;
}

// A colour texture region of at most 64 texels that all hold one colour (flat-colour sprites).
bool UniformTexels(const Image& image, int colMin, int colMax, int rowMin, int rowMax, uint32_t& color) {
    // The limit bounds the scan, which may be repeated for the same texture by every item that
    // uses it.
    if ((colMax - colMin + 1) * (rowMax - rowMin + 1) > 64) return false;
    color = image.At(colMin, rowMin);
    for (int ty = rowMin; ty <= rowMax; ++ty)
        for (int tx = colMin; tx <= colMax; ++tx)
            if (image.At(tx, ty) != color) return false;
    return true;
}

// The pixels a Rect or Clear item paints with opaque colour, every one of them; empty when it may leave
// something below showing.
RectInt OpaqueCover(const DrawItem& item, const RectInt& clip) {
    // A wrong "yes" here would hide items that should show, so every doubtful case returns an
    // empty rectangle. A clear replaces its whole clip, and counts when its colour is opaque.
    if (item.kind == DrawKind::Clear) return PixelA(item.color) == 255 ? clip : RectInt{};
    if (item.kind != DrawKind::Rect || PixelA(item.color) != 255) return {};
    if (item.texture) {
        // Coverage textures are left out, since their texels may let the background through.
        if (item.texture->format() != TextureFormat::RGBA32) return {};
        int c0, c1, r0, r1;
        uint32_t c = 0;
        // Only a small region of one opaque colour is accepted; larger textures aren't searched
        // for transparent texels. Greying needs no check here because it leaves alpha unchanged.
        if (!SampledTexels(item, c0, c1, r0, r1) ||
            !UniformTexels(item.texture->pixels(), c0, c1, r0, r1, c) || PixelA(c) != 255)
            return {};
    }
    // The same edge rule as in PlanRect, so the cover claims exactly the pixels that get drawn.
    const int x0 = PixelStart(item.x0), y0 = PixelStart(item.y0);
    return RectInt{x0, y0, PixelStart(item.x1) - x0, PixelStart(item.y1) - y0}.Intersect(clip);
}

}  // namespace

// The number of threads is settled here, once for the life of the rasterizer.
SoftwareRasterizer::SoftwareRasterizer() : pool_(DefaultThreadCount()) {}

int SoftwareRasterizer::DefaultThreadCount() {
    if (const char* forced = std::getenv("BRENLOW_RENDER_THREADS")) {
        const int n = std::atoi(forced);
        // Zero, a negative number or text without a leading number falls through to the hardware
        // count; larger requests stop at 64.
        if (n > 0) return std::min(n, 64);
    }
    // hardware_concurrency may return 0 when the count is unknown, hence the lower limit of 1.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
}

// Prepare has to finish before the pool starts: it fills bands_, covers_, plans_ and columnPool_,
// which the bands share without a lock. Each band writes only its own rows of the target.
void SoftwareRasterizer::Draw(const DrawList& list, Image& target) {
    Prepare(list, target);
    auto band = [&](int b) { DrawBand(list, b, target); };
    pool_.Run(static_cast<int>(bands_.size()), band);
}

void SoftwareRasterizer::Prepare(const DrawList& list, Image& target) {
    const RectInt bounds{0, 0, target.width(), target.height()};
    // The frame is drawn band by band, each band small enough to stay in the cache while every item
    // that touches it is drawn; items keep their order within a band.
    const int bandCount = (target.height() + kBandHeight - 1) / kBandHeight;
    bands_.resize(static_cast<size_t>(bandCount));
    // Clearing keeps each band's storage, so later frames seldom need to allocate.
    for (auto& b : bands_) b.clear();
    const auto& items = list.items();
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    // Both arrays are indexed like the item list. Covers are written for every item, plans only
    // for rectangles with a visible clip; other slots may hold an earlier frame's plan, which
    // isn't read because no rectangle enters a band without a new plan.
    covers_.resize(items.size());
    plans_.resize(items.size());
    columnPool_.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const RectInt clip = item.clip.Intersect(bounds);
        covers_[i] = clip.empty() ? RectInt{} : OpaqueCover(item, clip);
        if (clip.empty()) continue;
        int y0 = clip.y, y1 = clip.yMax();
        if (item.kind == DrawKind::Rect) {
            RectPlan& plan = plans_[i];
            PlanRect(item, clip, plan);
            if (plan.path == RectPlan::Path::None) continue;
            y0 = plan.py0;
            y1 = plan.py1;
        } else if (item.kind == DrawKind::Triangles) {
            // A mesh is placed by the vertical extent of its vertices. With no indices, lo stays
            // above hi, so y1 ends up below y0 and the item is dropped further down.
            float lo = 1e30f, hi = -1e30f;
            // Summed as size_t, so that a large first index plus count can't wrap, and then
            // limited to the indices that exist.
            const size_t end = std::min<size_t>(size_t{item.firstIndex} + item.indexCount, indices.size());
            for (size_t k = item.firstIndex; k < end; ++k) {
                lo = std::min(lo, vertices[indices[k]].y);
                hi = std::max(hi, vertices[indices[k]].y);
            }
            y0 = std::max(y0, PixelStart(lo));
            y1 = std::min(y1, PixelStart(hi));
        }
        if (y1 <= y0) continue;
        // y1 is exclusive, so the band is found from the last row, y1 - 1; an item ending exactly
        // on a border stays out of the next band. Items are added in list order, so each band
        // keeps the drawing order.
        for (int b = y0 / kBandHeight; b <= (y1 - 1) / kBandHeight; ++b)
            bands_[static_cast<size_t>(b)].push_back(static_cast<uint32_t>(i));
    }
}

// Works out once per item what its rows have in common, so bands that share a rectangle don't
// repeat it. The path stays None until something is found to draw, and each early return before
// that drops the item.
void SoftwareRasterizer::PlanRect(const DrawItem& item, const RectInt& clip, RectPlan& plan) {
    plan = RectPlan{};
    // Written as "not greater", so NaN coordinates are turned away together with empty and
    // inverted rectangles.
    if (!(item.x1 > item.x0) || !(item.y1 > item.y0) || item.color == 0) return;
    plan.px0 = std::max(PixelStart(item.x0), clip.x);
    plan.px1 = std::min(PixelStart(item.x1), clip.xMax());
    plan.py0 = std::max(PixelStart(item.y0), clip.y);
    plan.py1 = std::min(PixelStart(item.y1), clip.yMax());
    const int px0 = plan.px0, py0 = plan.py0, n = plan.px1 - plan.px0, rows = plan.py1 - plan.py0;
    if (n <= 0 || rows <= 0) return;
    const Texture* tex = item.texture;
    const uint32_t tint = item.color, grey = item.grey;
    // Without texels to sample, the rectangle is filled with the item's colour.
    if (!tex || tex->width() == 0 || tex->height() == 0) {
        plan.path = RectPlan::Path::Solid;
        plan.color = grey ? Desaturate(tint, grey) : tint;
        return;
    }
    plan.texture = tex;
    plan.coverage = tex->format() == TextureFormat::Alpha8;
    plan.grey = item.grey;
    plan.color = tint;
    if (plan.coverage) {
        // Glyphs: coverage bitmaps placed on whole pixels at their own size, the bulk of any text.
        const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
        const float gx = item.u0 * w - item.x0, gy = item.v0 * h - item.y0;  // texel minus pixel
        // Direct means one texel per pixel on both axes, unmirrored, with a whole-number offset. A
        // glyph at x0 = 100 whose region starts at texel 32 has gx = -68, so pixel 105 reads
        // column 37 with no sampling arithmetic.
        plan.direct = item.u1 > item.u0 && item.v1 > item.v0 &&
                      (item.u1 - item.u0) * w == item.x1 - item.x0 &&
                      (item.v1 - item.v0) * h == item.y1 - item.y0 &&
                      gx == static_cast<float>(FloorInt(gx)) && gy == static_cast<float>(FloorInt(gy));
        if (plan.direct) {
            plan.directX = static_cast<int>(gx);
            plan.directY = static_cast<int>(gy);
        }
    }

    // Minified colour textures are sampled from the mip level nearest to one texel per pixel.
    int level = 0;
    if (!plan.coverage) {
        // The axis that is shrunk less decides, so a sprite squeezed along one axis isn't blurred
        // along the other.
        const float texelsPerPixel = std::min(
            std::fabs((item.u1 - item.u0) * static_cast<float>(tex->width()) / (item.x1 - item.x0)),
            std::fabs((item.v1 - item.v0) * static_cast<float>(tex->height()) / (item.y1 - item.y0)));
        // For example, 128 texels over 50 pixels are 2.56 per pixel and take level 1, where 1.28
        // per pixel remain. Level 2 is the smallest used.
        if (texelsPerPixel >= 1.41f) level = texelsPerPixel >= 2.83f ? 2 : 1;
    }
    const Image& image = tex->mip(level);  // levels are made here, before any band reads them
    plan.image = &image;
    // Sizes come from the chosen level, because all texel positions below are in that level's
    // units.
    const int texW = plan.coverage ? tex->width() : image.width();
    const int texH = plan.coverage ? tex->height() : image.height();
    const float tw = static_cast<float>(texW), th = static_cast<float>(texH);
    const float du = (item.u1 - item.u0) * tw / (item.x1 - item.x0);
    const float dv = (item.v1 - item.v0) * th / (item.y1 - item.y0);
    // The texel position under the centre of the first pixel drawn, which may lie inside the item
    // after clipping. With x0 = 10, clipping to px0 = 12, u0 = 0 and du = 0.5, it is (12.5 - 10) *
    // 0.5 = 1.25.
    const float tu0 = item.u0 * tw + (static_cast<float>(px0) + 0.5f - item.x0) * du;
    plan.dv = dv;
    plan.tv0 = item.v0 * th + (static_cast<float>(py0) + 0.5f - item.y0) * dv;
    // Texels of the item's own region only, so neighbours in an atlas never bleed in.
    const int colMin = std::max(0, FloorInt(std::min(item.u0, item.u1) * tw + 1e-3f));
    const int colMax = std::min(texW - 1, CeilInt(std::max(item.u0, item.u1) * tw - 1e-3f) - 1);
    plan.rowMin = std::max(0, FloorInt(std::min(item.v0, item.v1) * th + 1e-3f));
    plan.rowMax = std::min(texH - 1, CeilInt(std::max(item.v0, item.v1) * th - 1e-3f) - 1);
    // No texel in the region: the path is still None, so Prepare leaves the item out.
    if (colMax < colMin || plan.rowMax < plan.rowMin) return;

    // A few texels of one colour stretched over many pixels (flat-colour sprites): a solid fill.
    uint32_t flat = 0;
    // The scan of up to 64 texels is only worth its cost for rectangles of at least 1024 pixels.
    if (!plan.coverage && n * rows >= 16 * 64 &&
        UniformTexels(image, colMin, colMax, plan.rowMin, plan.rowMax, flat)) {
        // Tint first, grey second, as in the per-pixel kernels, so a flat sprite looks the same on
        // either path.
        uint32_t color = tint == kWhite ? flat : Modulate(flat, tint);
        if (grey) color = Desaturate(color, grey);
        plan.path = RectPlan::Path::Solid;
        plan.color = color;
        return;
    }
    plan.path = RectPlan::Path::Texels;
    // Unscaled spans walk the texture row directly, forwards or mirrored; others gather their columns.
    auto column = [&](int i) { return SampleIndex(tu0 + static_cast<float>(i) * du, colMin, colMax); };
    plan.first = column(0);
    const int last = column(n - 1);
    // Lowest and highest column of a row, whichever way it runs; the prefetch loops use them.
    plan.spanLo = std::min(plan.first, last);
    plan.spanHi = std::max(plan.first, last);
    plan.mode = 2;
    // A direct walk is taken when the drift over the whole span stays under a quarter texel: at
    // 100 pixels, du = 1.002 drifts 0.2 and passes, while 1.003 drifts 0.3 and is gathered. The
    // second condition makes sure that no column was clamped at the region's edge, where a direct
    // walk would run into neighbouring texels.
    if (std::fabs(du - 1.0f) * static_cast<float>(n) < 0.25f && last - plan.first == n - 1)
        plan.mode = 0;
    else if (std::fabs(du + 1.0f) * static_cast<float>(n) < 0.25f && plan.first - last == n - 1)
        plan.mode = 1;
    if (plan.mode == 2) {
        // Kept as an offset and not a pointer, since the pool may move when a later item enlarges
        // it. DrawRect makes the pointer once the pool has stopped growing.
        plan.columns = static_cast<int>(columnPool_.size());
        columnPool_.resize(columnPool_.size() + static_cast<size_t>(n));
        ColumnTable(columnPool_.data() + plan.columns, n, tu0, du, colMin, colMax);
    }
}

void SoftwareRasterizer::DrawBand(const DrawList& list, int b, Image& target) const {
    const auto& items = list.items();
    const RectInt band = RectInt{0, b * kBandHeight, target.width(), kBandHeight}.Intersect(
        {0, 0, target.width(), target.height()});
    const std::vector<uint32_t>& inBand = bands_[static_cast<size_t>(b)];
    // Front to back from the last item that paints the whole band opaque (a clear, a backdrop; what
    // lies before it is hidden), unless a clear after it lets what is below show through.
    size_t from = inBand.size();
    // Searches backwards for the topmost item that covers the band. If none is found, `from` stays
    // at the end and the band is drawn back to front, over what the target already holds.
    bool frontToBack = true;
    for (size_t k = inBand.size(); k-- > 0;) {
        const DrawItem& item = items[inBand[k]];
        // Tested before the cover. Such a clear replaces what is below it with a translucent
        // colour, and that can't be expressed by filling in underneath.
        if (item.kind == DrawKind::Clear && PixelA(item.color) != 255) {
            frontToBack = false;
            break;
        }
        // The cover must contain the whole band; an item that hides only part of it can't serve as
        // the starting point.
        if (covers_[inBand[k]].Intersect(band) == band) {
            from = k;
            break;
        }
    }
    if (frontToBack && from < inBand.size()) {
        // Alpha 0 marks pixels not painted yet, which is what the Under kernels rely on. The old
        // contents may go because the item at `from` paints the whole band.
        for (int y = band.y; y < band.yMax(); ++y) std::fill(target.row(y), target.row(y) + band.width, 0u);
        // Runs from the last item down to `from` inclusive; earlier items are hidden and never
        // touched.
        for (size_t k = inBand.size(); k-- > from;) DrawItemIn<true>(list, inBand[k], band, target);
    } else {
        for (uint32_t i : inBand) DrawItemIn<false>(list, i, band, target);
    }
}

template <bool Under>
void SoftwareRasterizer::DrawItemIn(const DrawList& list, size_t index, const RectInt& band,
                                    Image& target) const {
    const DrawItem& item = list.items()[index];
    // Cutting to the band keeps each thread inside its own rows.
    const RectInt clip = item.clip.Intersect(band);
    if (clip.empty()) return;
    switch (item.kind) {
        case DrawKind::Clear:
            for (int y = clip.y; y < clip.yMax(); ++y) {
                // DrawBand goes front to back only when every clear from `from` on is opaque, so
                // filling underneath has the same effect as replacing.
                if constexpr (Under)
                    SolidSpan<true>(target.row(y) + clip.x, clip.width, item.color);
                else
                    std::fill(target.row(y) + clip.x, target.row(y) + clip.xMax(), item.color);
            }
            break;
        case DrawKind::Rect:
            // The plan already includes the item's clip, so only the band is still needed.
            DrawRect<Under>(plans_[index], band, target);
            break;
        case DrawKind::Triangles:
            DrawTriangles<Under>(list, item, clip, target);
            break;
    }
}

template <bool Under>
void SoftwareRasterizer::DrawRect(const RectPlan& plan, const RectInt& band, Image& target) const {
    const int px0 = plan.px0, n = plan.px1 - plan.px0;
    // Cuts the plan's rows to this band. The plan's own first row stays the reference for
    // sampling, so all bands agree on the texel rows.
    const int py0 = std::max(plan.py0, band.y), py1 = std::min(plan.py1, band.yMax());
    if (plan.path == RectPlan::Path::None || py1 <= py0) return;
    if (plan.path == RectPlan::Path::Solid) {
        for (int y = py0; y < py1; ++y) SolidSpan<Under>(target.row(y) + px0, n, plan.color);
        return;
    }
    const Texture* tex = plan.texture;
    const uint32_t tint = plan.color, grey = plan.grey;
#if defined(BRENLOW_AVX2)
    if (Under && plan.direct && HasAvx2()) {
        // directX may be negative, but added to px0 it gives the column of the first pixel's
        // texel. A page holds one byte per texel, so its width is also its pitch.
        UnderCoverageRows8(target, px0, py0, py1, n, tex->alpha() + plan.directX + px0, tex->width(),
                           plan.directY, grey ? Desaturate(tint, grey) : tint);
        return;
    }
#endif
    // A negative value means the plan has no gathered columns, as in modes 0 and 1.
    const int* cols = plan.columns >= 0 ? columnPool_.data() + plan.columns : nullptr;
    const int first = plan.first, mode = plan.mode;
    auto texelRow = [&](int y) {
        return SampleIndex(plan.tv0 + static_cast<float>(y - plan.py0) * plan.dv, plan.rowMin, plan.rowMax);
    };
#if defined(BRENLOW_AVX2)
    if (Under && !grey && !plan.coverage && HasAvx2()) {
        // Hands over the whole block of rows; plan.py0 goes in as yRef because the block may start
        // further down.
        const RowJob job{&target,     plan.image,  px0,     py0,         py1,         n,
                         plan.py0,    plan.tv0,    plan.dv, plan.rowMin, plan.rowMax, first,
                         plan.spanLo, plan.spanHi, cols,    tint};
        const bool tinted = tint != kWhite;
        if (mode == 0)
            tinted ? UnderRows8<true, 0>(job) : UnderRows8<false, 0>(job);
        else if (mode == 1)
            tinted ? UnderRows8<true, 1>(job) : UnderRows8<false, 1>(job);
        else
            tinted ? UnderRows8<true, 2>(job) : UnderRows8<false, 2>(job);
        return;
    }
#endif
    // Texels of the next row are fetched while this one is drawn.
    constexpr int kPrefetchRows = 1;
    for (int y = py0; y < py1; ++y) {
        const int ty = texelRow(y);
        uint32_t* dst = target.row(y) + px0;
        if (!plan.coverage) {
            const Image& image = *plan.image;
            const uint32_t* srcRow = image.row(ty);
#if defined(__SSE2__)
            // The last row of the band has no next row here, so nothing is fetched for it.
            if (y + kPrefetchRows < py1) {
                const uint32_t* ahead = image.row(texelRow(y + kPrefetchRows));
                const char* next = reinterpret_cast<const char*>(ahead + plan.spanLo);
                const char* end = reinterpret_cast<const char*>(ahead + plan.spanHi + 1);
                for (; next < end; next += 64) _mm_prefetch(next, _MM_HINT_T0);
            }
#endif
            if (mode == 0)
                BlendSpanAny<Under>(dst, n, Contiguous{srcRow + first}, tint, grey);
            else if (mode == 1)
                BlendSpanAny<Under>(dst, n, Reversed{srcRow + first}, tint, grey);
            else
                BlendSpanAny<Under>(dst, n, Gather{srcRow, cols}, tint, grey);
        } else {
            const uint8_t* covRow = tex->alpha() + static_cast<size_t>(ty) * tex->width();
            if (mode == 0) {
#if defined(BRENLOW_AVX2)
                if (Under && HasAvx2()) {
                    // This kernel takes a finished colour, so grey is applied before the call;
                    // CoverageSpan does it itself.
                    UnderCoverage8(dst, n, covRow + first, grey ? Desaturate(tint, grey) : tint);
                    continue;
                }
#endif
                CoverageSpan<Under>(dst, n, CoverageContiguous{covRow + first}, tint, grey);
            } else if (mode == 1)
                CoverageSpan<Under>(dst, n, CoverageReversed{covRow + first}, tint, grey);
            else
                CoverageSpan<Under>(dst, n, CoverageGather{covRow, cols}, tint, grey);
        }
    }
}

// Fills each triangle row by row: the three edges give the range of x on a row, and texture
// coordinates are stepped along it. Pixels are decided by their centres, with the same edge rule
// as rectangles.
template <bool Under>
void SoftwareRasterizer::DrawTriangles(const DrawList& list, const DrawItem& item, const RectInt& clip,
                                       Image& target) const {
    if (item.color == 0) return;
    const auto& verts = list.vertices();
    const auto& idx = list.indices();
    const Texture* tex =
        item.texture && item.texture->width() > 0 && item.texture->height() > 0 ? item.texture : nullptr;
    const float tw = tex ? static_cast<float>(tex->width()) : 0.0f,
                th = tex ? static_cast<float>(tex->height()) : 0.0f;
    const uint32_t tint = item.color, grey = item.grey;
    // For untextured triangles and coverage textures the colour is the same at every pixel, so it
    // is greyed once here.
    const uint32_t solid = grey ? Desaturate(tint, grey) : tint;

    const size_t end = std::min<size_t>(size_t{item.firstIndex} + item.indexCount, idx.size());
    // Front to back, the mesh's later triangles come first too.
    const size_t count = end > item.firstIndex ? (end - item.firstIndex) / 3 : 0;
    for (size_t tri = 0; tri < count; ++tri) {
        // With four triangles, front to back visits 3, 2, 1, 0, so the one that would be painted
        // last claims its pixels first.
        const size_t t = item.firstIndex + 3 * (Under ? count - 1 - tri : tri);
        const DrawVertex& a = verts[idx[t]];
        const DrawVertex& b = verts[idx[t + 1]];
        const DrawVertex& c = verts[idx[t + 2]];
        // Twice the signed area. Slivers near zero are skipped, which also keeps the division by
        // `area` below from blowing up.
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::fabs(area) < 1e-6f) continue;
        // Edge functions, oriented so that inside is positive.
        struct Edge {
            float a, b, c;
        } e[3];
        const DrawVertex* p[3] = {&a, &b, &c};
        // Flips the edges of triangles wound the other way, so both windings are drawn.
        const float sign = area > 0 ? 1.0f : -1.0f;
        for (int k = 0; k < 3; ++k) {
            const DrawVertex& v0 = *p[k];
            const DrawVertex& v1 = *p[(k + 1) % 3];
            e[k] = {-(v1.y - v0.y) * sign, (v1.x - v0.x) * sign, 0.0f};
            // Chosen so that the function is zero on the edge, here at v0.
            e[k].c = -(e[k].a * v0.x + e[k].b * v0.y);
        }
        // Texture coordinates as planes over the target: u(x, y) = ux * x + uy * y + uc.
        const float inv = 1.0f / area;
        auto plane = [&](float qa, float qb, float qc, float& gx, float& gy, float& gc) {
            // The gradient that takes the value from qa to qb and qc at the other two corners; gc
            // then makes the plane give exactly qa at corner a.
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
            // Starts unbounded; each edge narrows the range from one side.
            float lo = -1e30f, hi = 1e30f;
            bool empty = false;
            for (const Edge& ed : e) {
                const float r = ed.b * yc + ed.c;  // inside when ed.a * x + r >= 0
                // A rising edge function limits the row on the left, a falling one on the right. A
                // horizontal edge has no x limit and accepts or rejects the row as a whole. If the
                // row's centres lie exactly on it, the sign of b keeps the row for only one of two
                // triangles that meet there.
                if (ed.a > 0)
                    lo = std::max(lo, -r / ed.a);
                else if (ed.a < 0)
                    hi = std::min(hi, -r / ed.a);
                else if (r < 0 || (r == 0 && ed.b < 0))
                    empty = true;
            }
            if (empty) continue;
            // For corners (0,0), (4,0) and (0,4), row 1 has yc = 1.5. The left edge gives lo = 0
            // and the slanted one hi = 2.5, so x0 = 0 and x1 = 2: pixels 0 and 1, with centres 0.5
            // and 1.5.
            const int x0 = std::max(clip.x, PixelStart(lo));
            const int x1 = std::min(clip.xMax(), PixelStart(hi));
            if (x1 <= x0) continue;
            uint32_t* dst = target.row(y);
            if (!tex) {
                SolidSpan<Under>(dst + x0, x1 - x0, solid);
                continue;
            }
            // Sampled at the first pixel's centre, then moved by the horizontal gradient for each
            // pixel. The loop header takes these steps, so skipping a pixel with continue doesn't
            // lose one.
            float u = ux * (static_cast<float>(x0) + 0.5f) + uy * yc + uc;
            float v = vx * (static_cast<float>(x0) + 0.5f) + vy * yc + vc;
            for (int x = x0; x < x1; ++x, u += ux, v += vx) {
                if (Under && PixelA(dst[x]) == 255) continue;
                // Coordinates outside the texture repeat its border texel. Unlike rectangles,
                // triangles are limited to the whole texture and not to a region of it.
                const int tx = std::clamp(FloorInt(u), 0, tex->width() - 1);
                const int ty = std::clamp(FloorInt(v), 0, tex->height() - 1);
                uint32_t s;
                if (tex->format() == TextureFormat::RGBA32) {
                    s = tex->pixels().At(tx, ty);
                    if (tint != kWhite) s = Modulate(s, tint);
                    if (grey) s = Desaturate(s, grey);
                } else {
                    // `solid` is already greyed, so coverage only has to scale it.
                    s = Scale(solid, tex->alpha()[static_cast<size_t>(ty) * tex->width() + tx]);
                }
                if (PixelA(s) == 0) continue;
                if constexpr (Under)
                    dst[x] = Over(dst[x], s);
                else
                    dst[x] = PixelA(s) == 255 ? s : Over(s, dst[x]);
            }
        }
    }
}

}  // namespace Engine
