/*
 * Draws small lists of items with SoftwareRasterizer into an Image and compares the pixels with
 * colours worked out by hand. Items come straight from RectItem or through SpriteGeometry, which
 * turns quads, radial fills and sliced sprites into draw list entries. Items hold plain texture
 * pointers, so the shared pointer to a texture has to live until Draw returns. The band tests use
 * taller targets and check that neither the split into bands, the drawing direction nor the number
 * of threads changes the picture beyond rounding.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/io/Random.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SpriteGeometry.h"

namespace {

using namespace Engine;

constexpr uint32_t kRed = PackRGBA(255, 0, 0, 255);
constexpr uint32_t kGreen = PackRGBA(0, 255, 0, 255);
constexpr uint32_t kBlue = PackRGBA(0, 0, 255, 255);
constexpr uint32_t kBlack = PackRGBA(0, 0, 0, 255);

// A 4x2 texture: left half red, right half green; the bottom row blue at x = 3.
std::shared_ptr<Texture> TwoTone() {
    Image img(4, 2, kRed);
    // Row 0 is the top row, so y = 1 below is the bottom one.
    img.Set(2, 0, kGreen);
    img.Set(3, 0, kGreen);
    img.Set(2, 1, kGreen);
    img.Set(3, 1, kBlue);
    return Texture::FromImage(img);
}

// The texture coordinates keep their defaults, which span the whole texture. The clip is larger
// than the 16x16 fixture target, so the target's own bounds still have to stop the drawing.
DrawItem RectItem(const Texture* tex, float x0, float y0, float x1, float y1) {
    DrawItem it;
    it.texture = tex;
    it.clip = {0, 0, 64, 64};
    it.x0 = x0;
    it.y0 = y0;
    it.x1 = x1;
    it.y1 = y1;
    return it;
}

int CountPixels(const Image& img, uint32_t color) {
    int n = 0;
    // Only exact matches count, since each comparison adds 0 or 1. A blended pixel that is off by
    // one in a channel is not counted.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.At(x, y) == color;
    return n;
}

class RasterizerTest : public ::testing::Test {
protected:
    Image target{16, 16, kBlack};
    DrawList list;
    SoftwareRasterizer raster;
    std::shared_ptr<Texture> tex = TwoTone();
};

TEST_F(RasterizerTest, UnscaledRectCopiesTexelsAndMirrorsWhenUSwapped) {
    // Four by two pixels for a 4x2 texture, so each texel lands on one pixel: pixel (5, 4) shows
    // texel (3, 1), the blue one.
    list.AddRect(RectItem(tex.get(), 2, 3, 6, 5));
    DrawItem mirrored = RectItem(tex.get(), 8, 3, 12, 5);
    std::swap(mirrored.u0, mirrored.u1);
    list.AddRect(mirrored);
    raster.Draw(list, target);
    EXPECT_EQ(target.At(2, 3), kRed);
    EXPECT_EQ(target.At(5, 3), kGreen);
    EXPECT_EQ(target.At(5, 4), kBlue);
    EXPECT_EQ(target.At(6, 3), kBlack);  // right edge is exclusive
    EXPECT_EQ(target.At(1, 3), kBlack);
    // Mirrored: green on the left, blue at the bottom-left.
    EXPECT_EQ(target.At(8, 3), kGreen);
    // The swapped coordinates reverse the columns: pixel 8 shows texel 3 and pixel 11 shows texel
    // 0.
    EXPECT_EQ(target.At(8, 4), kBlue);
    EXPECT_EQ(target.At(11, 3), kRed);
}

TEST_F(RasterizerTest, ScaledRectSamplesNearestAndStaysInsideItsRegion) {
    list.AddRect(RectItem(tex.get(), 0, 0, 16, 8));         // 4x scale
    DrawItem leftHalf = RectItem(tex.get(), 0, 8, 13, 16);  // 6.5x, red texels only
    leftHalf.u1 = 0.5f;
    list.AddRect(leftHalf);
    raster.Draw(list, target);
    EXPECT_EQ(target.At(0, 0), kRed);
    EXPECT_EQ(target.At(7, 0), kRed);
    EXPECT_EQ(target.At(8, 0), kGreen);
    EXPECT_EQ(target.At(15, 7), kBlue);
    // The first item gives 2 red texels * 4 = 8 columns over 8 rows, so 64 pixels. The second
    // shows two red texels over 13 columns and 8 rows, so 104. One column sampled past u = 0.5
    // would be green and lower the sum of 168.
    EXPECT_EQ(CountPixels(target, kRed), 64 + 13 * 8);
}

TEST_F(RasterizerTest, ClipAndTargetBoundsLimitDrawing) {
    DrawItem it = RectItem(nullptr, -10, -10, 30, 30);
    it.color = kGreen;
    // Position, then size: columns 4 to 6 and rows 5 and 6, so 3 * 2 = 6 pixels. Column 7 is the
    // first one outside.
    it.clip = {4, 5, 3, 2};
    list.AddRect(it);
    raster.Draw(list, target);
    EXPECT_EQ(CountPixels(target, kGreen), 6);
    EXPECT_EQ(target.At(4, 5), kGreen);
    EXPECT_EQ(target.At(7, 5), kBlack);
}

TEST_F(RasterizerTest, TintAndAlphaBlendPremultiplied) {
    struct Case {
        Color tint;
        uint32_t expected;  // over black, sampling red texels
    } cases[] = {
        {Color::White(), kRed},
        {Color(1, 1, 1, 0.5f), PackRGBA(128, 0, 0, 255)},
        {Color(0.5f, 1, 1, 1), PackRGBA(128, 0, 0, 255)},
        {Color(1, 1, 1, 0), kBlack},
    };
    for (const Case& c : cases) {
        // Target and list both start afresh. An item left from an earlier case would be drawn
        // again and blend into this one.
        target.Fill(kBlack);
        list.Clear();
        DrawItem it = RectItem(tex.get(), 0, 0, 2, 2);
        it.color = PremultipliedRGBA(c.tint);
        list.AddRect(it);
        raster.Draw(list, target);
        const uint32_t got = target.At(0, 0);
        EXPECT_NEAR(PixelR(got), PixelR(c.expected), 1) << c.tint.r << "," << c.tint.a;
        EXPECT_EQ(PixelG(got), PixelG(c.expected));
        EXPECT_EQ(PixelA(got), 255u);
    }
}

TEST_F(RasterizerTest, HalfTransparentWhiteOverRedGivesPink) {
    target.Fill(kRed);
    DrawItem it = RectItem(nullptr, 0, 0, 16, 16);
    it.color = PremultipliedRGBA(Color(1, 1, 1, 0.5f));
    list.AddRect(it);
    raster.Draw(list, target);
    const uint32_t p = target.At(9, 9);  // inside the four-pixel SIMD body
    // Red stays full, as 128 from the white plus 127 left from the red makes 255. Green has
    // nothing beneath it and gets just the 128.
    EXPECT_EQ(PixelR(p), 255u);
    EXPECT_NEAR(PixelG(p), 128, 1);
    EXPECT_EQ(target.At(15, 15), p);  // the scalar tail agrees
}

TEST_F(RasterizerTest, GreyTurnsColourToItsLuminance) {
    DrawItem it = RectItem(tex.get(), 0, 0, 4, 2);
    // The strongest setting, so no colour is left and the three channels must be equal.
    it.grey = 255;
    list.AddRect(it);
    raster.Draw(list, target);
    const uint32_t p = target.At(0, 0);
    EXPECT_EQ(PixelR(p), PixelG(p));
    EXPECT_EQ(PixelG(p), PixelB(p));
    // Red weighs about 0.3 in luminance, and 0.3 * 255 is 76.5.
    EXPECT_NEAR(PixelR(p), 77, 1);
}

TEST_F(RasterizerTest, RotatedQuadCoversItsAreaOnce) {
    // A 8x8 square turned 45 degrees around (8, 8), drawn as two triangles sharing a diagonal.
    const Affine2D turn{0.70710678f, 0.70710678f, -0.70710678f, 0.70710678f, 8, 8};
    QuadStyle style;
    style.color = PremultipliedRGBA(Color(1, 1, 1, 0.5f));
    style.clip = {0, 0, 16, 16};
    // The rectangle is centred on the origin, so it turns about its own middle before the last two
    // numbers of the transform move it to (8, 8).
    SpriteGeometry::Quad(list, nullptr, turn, Rect(-4, -4, 8, 8), {}, style);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.items()[0].kind, DrawKind::Triangles);
    raster.Draw(list, target);
    // Half-transparent white: a pixel drawn twice would be brighter than 128.
    int covered = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t p = target.At(x, y);
            if (p == kBlack) continue;
            // A second pass over the same pixel would give about 128 + 128 * 127 / 255 = 192, far
            // outside the tolerance.
            EXPECT_NEAR(PixelR(p), 128, 1) << x << "," << y;
            ++covered;
        }
    // Turning keeps the area of 8 * 8 = 64. The margin is for pixels on the slanted edges, which
    // are either drawn or not.
    EXPECT_NEAR(covered, 64, 6);
}

TEST_F(RasterizerTest, CoverageTextureDrawsTheTintTimesCoverage) {
    auto glyph = Texture::CreateAlpha8(6, 1);
    // Coverage scales the tint: 255 gives full green, 128 gives about half over black, and 0
    // leaves the target untouched.
    const uint8_t cov[6] = {0, 255, 128, 255, 255, 0};
    std::copy(cov, cov + 6, glyph->alphaRow(0));
    DrawItem it = RectItem(glyph.get(), 0, 0, 6, 1);
    it.color = PremultipliedRGBA(Color(0, 1, 0, 1));
    list.AddRect(it);
    raster.Draw(list, target);
    EXPECT_EQ(target.At(0, 0), kBlack);
    EXPECT_EQ(target.At(1, 0), kGreen);
    EXPECT_NEAR(PixelG(target.At(2, 0)), 128, 1);
    EXPECT_EQ(target.At(5, 0), kBlack);
}

TEST(SpriteGeometryTest, RadialFillCoversItsShareOfTheQuad) {
    struct Case {
        float amount;
        int expected;  // pixels of a 40x40 quad
    } cases[] = {{0.0f, 0}, {0.25f, 400}, {0.5f, 800}, {0.75f, 1200}, {1.0f, 1600}};
    for (const Case& c : cases) {
        Image target(40, 40, kBlack);
        DrawList list;
        QuadStyle style;
        style.color = kGreen;
        style.clip = {0, 0, 40, 40};
        // Maps y to 40 - y, so the point (30, 30) in the upper right of the rectangle lands on
        // pixel (30, 10).
        const Affine2D toPixels{1, 0, 0, -1, 0, 40};  // y up
        SpriteGeometry::RadialFill(list, nullptr, toPixels, Rect(0, 0, 40, 40), {}, c.amount, true, style);
        SoftwareRasterizer().Draw(list, target);
        // The quad has 40 * 40 = 1600 pixels, and a quarter of them is 400. The tolerance takes up
        // pixels along the cut edges of the fill.
        EXPECT_NEAR(CountPixels(target, kGreen), c.expected, 25) << c.amount;
        if (c.amount == 0.25f) {
            EXPECT_EQ(target.At(30, 10), kGreen);  // top right quarter, clockwise from twelve
            EXPECT_EQ(target.At(10, 10), kBlack);
        }
    }
}

TEST(SpriteGeometryTest, SlicedKeepsCornersAndStretchesTheMiddle) {
    Image img(9, 9, kGreen);
    // A red line one texel wide along the top row and the left column, green elsewhere. It is
    // thinner than the border of 3, so both colours appear inside the left border.
    for (int i = 0; i < 9; ++i) {
        img.Set(i, 0, kRed);
        img.Set(0, i, kRed);
    }
    auto tex = Texture::FromImage(img);
    Sprite sprite("s", tex, Rect(0, 0, 9, 9), {0, 0}, {3, 3, 3, 3}, 1.0f);
    DrawList list;
    QuadStyle style;
    style.clip = {0, 0, 64, 64};
    SpriteGeometry::Sliced(list, sprite, Affine2D{1, 0, 0, -1, 0, 30}, Rect(0, 0, 30, 30), 1.0f, false, false,
                           style);
    // One item for each cell of the three by three grid.
    EXPECT_EQ(list.items().size(), 9u);
    Image target(30, 30, kBlack);
    SoftwareRasterizer().Draw(list, target);
    EXPECT_EQ(target.At(0, 15), kRed);  // the left border stays one pixel wide
    EXPECT_EQ(target.At(1, 15), kGreen);
    EXPECT_EQ(target.At(15, 0), kRed);
    EXPECT_EQ(target.At(29, 29), kGreen);
}

}  // namespace

namespace {

TEST(RasterizerBandsTest, ItemsCrossingBandsDrawEachPixelOnce) {
    // Taller than several bands: a half-transparent turned square and a half-transparent rectangle.
    Image target(120, 400, kBlack);
    DrawList list;
    QuadStyle style;
    style.color = PremultipliedRGBA(Color(1, 1, 1, 0.5f));
    style.clip = {0, 0, 120, 400};
    // Half the diagonal is 40 * 1.414 = 56.6, so the square covers rows 43 to 157. The rectangle
    // below starts at row 190, so the two never overlap and a pixel that is too bright can only
    // come from one item being drawn twice.
    SpriteGeometry::Quad(list, nullptr,
                         Affine2D{0.70710678f, 0.70710678f, -0.70710678f, 0.70710678f, 60, 100},
                         Rect(-40, -40, 80, 80), {}, style);
    DrawItem rect;
    rect.color = style.color;
    rect.clip = style.clip;
    rect.x0 = 10;
    rect.y0 = 190;
    rect.x1 = 30;
    rect.y1 = 390;
    list.AddRect(rect);
    SoftwareRasterizer().Draw(list, target);
    int covered = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 120; ++x) {
            const uint32_t p = target.At(x, y);
            if (p == kBlack) continue;
            // ASSERT stops at the first bad pixel instead of reporting thousands of them.
            ASSERT_NEAR(PixelR(p), 128, 1) << x << "," << y;
            ++covered;
        }
    // 6400 pixels for the square plus 4000 for the rectangle, with a margin for the slanted edges.
    EXPECT_NEAR(covered, 80 * 80 + 20 * 200, 40);
    EXPECT_NE(target.At(20, 389), kBlack);
    EXPECT_EQ(target.At(20, 390), kBlack);
}

TEST(RasterizerBandsTest, MinifiedTexturesSampleTheirAveragedLevels) {
    // A fine red and blue checkerboard drawn at a quarter of its size reads as purple, not as one of
    // its squares; drawn at full size it keeps its squares.
    Image checker(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) checker.Set(x, y, ((x + y) & 1) ? kRed : kBlue);
    auto tex = Texture::FromImage(checker);
    DrawItem it;
    it.texture = tex.get();
    it.clip = {0, 0, 64, 64};
    // Shows 64 texels on 16 pixels, so one pixel stands for a 4x4 block, half red and half blue:
    // 255 / 2 = 127.5 in each of the two channels.
    it.x1 = 16;
    it.y1 = 16;
    DrawList list;
    list.AddRect(it);
    it.x0 = 32;
    // 96 lies past both clip and target on purpose. With 64 here the texture would be squeezed to
    // half its width, and the item would no longer be drawn at full size.
    it.x1 = 96;
    it.y1 = 64;
    list.AddRect(it);
    Image target(64, 64, kBlack);
    SoftwareRasterizer().Draw(list, target);
    const uint32_t small = target.At(7, 7);
    EXPECT_NEAR(PixelR(small), 128, 2);
    EXPECT_NEAR(PixelB(small), 128, 2);
    // Pixel 32 shows texel (0, 0), whose coordinates add up to an even number and so are blue; the
    // next texel is odd and red.
    EXPECT_TRUE(target.At(32, 0) == kBlue && target.At(33, 0) == kRed);
    EXPECT_EQ(tex->mip(1).width(), 32);
    // Widths go 64, 32, 16, so asking for level 5 gives what level 2 already has.
    EXPECT_EQ(tex->mip(5).width(), 16);  // levels stop at the deepest one kept
}

}  // namespace

namespace {

// 120 random items over 160 x 300 pixels (five bands): textured, tinted, grey, glyph, solid and turned
// ones, clipped at random; a second clear half way through. withClear starts with an opaque clear
// (bands drawn front to back), withoutClear is drawn over `background` (back to front).
struct MixedScene {
    static constexpr uint32_t background = PackRGBA(20, 40, 60, 255);
    // The items in the lists refer to these by plain pointer, so the textures are kept in the same
    // object as the lists.
    std::shared_ptr<Texture> tex, glyphs;
    DrawList withClear, withoutClear;

    MixedScene() {
        // A fixed seed makes the scene repeatable. Adding, removing or moving a draw of a random
        // number changes everything generated after it.
        Random::InitState(7);
        auto rnd = [](int lo, int hi) { return Random::Range(lo, hi); };
        Image sheet(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Mixes fully transparent, half and opaque texels: (0, 0) gets 0, (1, 4) gets 128
                // and (1, 0) gets 255. Front to back drawing has to let lower items show through
                // the first two kinds.
                const uint32_t a = (x * 4 + y) % 3 == 0 ? 0u : (x + y) % 5 == 0 ? 128u : 255u;
                sheet.Set(x, y, PackRGBA(static_cast<uint32_t>(x * 4), static_cast<uint32_t>(y * 4), 200, a));
            }
        tex = Texture::FromImage(sheet);
        glyphs = Texture::CreateAlpha8(32, 32);
        // Scatters coverage over the byte range: x = 7 in row 0 gives 259 % 256 = 3.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                glyphs->alphaRow(y)[x] = static_cast<uint8_t>((x * 37 + y * 11) % 256);

        // This is the only entry the two lists do not share. Whoever draws withoutClear has to
        // fill the target with the same background beforehand.
        withClear.AddClear({0, 0, 160, 300}, background);
        for (int i = 0; i < 120; ++i) {
            DrawItem it;
            // Kinds 0 to 2 use the sheet, 3 the glyphs, 4 a solid colour, and 5 becomes a turned
            // quad. Kind 1 is opaque white, leaving the texels untinted, and kind 2 gets a random
            // grey amount.
            const int kind = rnd(0, 6);
            it.texture = kind < 3 ? tex.get() : kind == 3 ? glyphs.get() : nullptr;
            it.color = PremultipliedRGBA(
                Color(rnd(50, 101) / 100.0f, rnd(50, 101) / 100.0f, 1.0f, rnd(30, 101) / 100.0f));
            if (kind == 1) it.color = 0xFFFFFFFFu;
            it.grey = kind == 2 ? static_cast<uint8_t>(rnd(0, 256)) : 0;
            it.clip = {rnd(0, 40), rnd(0, 80), rnd(60, 160), rnd(100, 300)};
            // Positions may be negative or near the far edge, so part of an item can fall outside
            // the target.
            const float x = static_cast<float>(rnd(-20, 150)), y = static_cast<float>(rnd(-20, 290));
            const float w = static_cast<float>(rnd(4, 90)), h = static_cast<float>(rnd(4, 90));
            if (kind == 5) {
                QuadStyle style{it.color, it.grey, it.clip};
                // 0.8 and 0.6 have squares that add up to 1, so this turns the quad without
                // scaling it.
                const Affine2D turn{0.8f, 0.6f, -0.6f, 0.8f, x, y};
                SpriteGeometry::Quad(withClear, tex.get(), turn, Rect(0, 0, w, h), {0.1f, 0.1f, 0.9f, 0.7f},
                                     style);
                SpriteGeometry::Quad(withoutClear, tex.get(), turn, Rect(0, 0, w, h),
                                     {0.1f, 0.1f, 0.9f, 0.7f}, style);
                // The quad is already in both lists, and the rectangle fields below do not apply
                // to it.
                continue;
            }
            it.x0 = x;
            it.y0 = y;
            it.x1 = x + w;
            it.y1 = y + h;
            it.u0 = rnd(0, 40) / 64.0f;
            it.v0 = rnd(0, 40) / 64.0f;
            // At most 40 / 64 + 24 / 64 = 1, so the sampled part stays within the texture.
            it.u1 = it.u0 + rnd(4, 24) / 64.0f;
            it.v1 = it.v0 + rnd(4, 24) / 64.0f;
            // Mirrors some of the items, so reversed texture coordinates are compared as well.
            if (rnd(0, 4) == 0) std::swap(it.u0, it.u1);
            withClear.AddRect(it);
            withoutClear.AddRect(it);
        }
        // A camera clearing its own corner half way through.
        withClear.AddClear({100, 200, 60, 100}, kGreen);
        // The clear is opaque and covers what earlier items left there. It goes into both lists at
        // the same place, since its position in the order decides what it hides.
        withoutClear.AddClear({100, 200, 60, 100}, kGreen);
        DrawItem last;
        last.color = PremultipliedRGBA(Color(1, 0, 0, 0.5f));
        last.clip = {0, 0, 160, 300};
        // This rectangle spans columns 90 to 139 and rows 190 to 259, across the corner of the
        // clear at (100, 200). It must blend over green on one side and over the older picture on
        // the other.
        last.x0 = 90;
        last.y0 = 190;
        last.x1 = 140;
        last.y1 = 260;
        withClear.AddRect(last);
        withoutClear.AddRect(last);
    }
};

// Front to back under an opaque clear, back to front without one: the same picture either way.
TEST(RasterizerBandsTest, FrontToBackPaintsWhatBackToFrontPaints) {
    MixedScene scene;
    const uint32_t background = MixedScene::background;
    const DrawList& withClear = scene.withClear;
    const DrawList& withoutClear = scene.withoutClear;
    // Image a starts at zero, so a pixel the clear missed would stand out. Image b starts with the
    // background that the other list gets from its clear.
    Image a(160, 300, 0), b(160, 300, background);
    SoftwareRasterizer().Draw(withClear, a);
    SoftwareRasterizer().Draw(withoutClear, b);
    int worst = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 160; ++x) {
            const uint32_t p = a.At(x, y), q = b.At(x, y);
            // Takes the four bytes of a pixel one after another, alpha included, and keeps the
            // largest difference found anywhere.
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                                 static_cast<int>((q >> shift) & 0xFF)));
        }
    EXPECT_LE(worst, 3) << "worst channel difference";  // rounding in a different order, nothing more
    EXPECT_EQ(PixelA(a.At(5, 5)), 255u);
    // Inside the second clear but outside the last rectangle, so it is exactly green and nothing
    // drawn before the clear may show.
    EXPECT_EQ(a.At(150, 290), kGreen);
}

// Bands drawn on any number of threads paint the same bytes, in either drawing order.
TEST(RasterizerBandsTest, AnyThreadCountPaintsTheSameBytes) {
    MixedScene scene;
    // Draws the list twice into one image and returns it. Without a clear the second pass blends
    // over the first, so a difference in either pass can reach the result.
    auto draw = [&](const DrawList& list, int threads) {
        SoftwareRasterizer raster;
        raster.SetThreadCount(threads);
        Image out(160, 300, MixedScene::background);
        raster.Draw(list, out);
        raster.Draw(list, out);  // again on threads already started, over the last frame
        return out;
    };
    for (const DrawList* list : {&scene.withClear, &scene.withoutClear}) {
        // The picture from one thread is the reference for the others.
        const Image one = draw(*list, 1);
        // Six is more than the five bands of this target, so the case with more threads than bands
        // is covered too.
        for (int threads : {2, 3, 6}) {
            const Image many = draw(*list, threads);
            // Compares all 4 * 160 * 300 = 192000 bytes with no tolerance: threads may change who
            // draws a band, but not the order of blending within it.
            EXPECT_EQ(std::memcmp(one.data(), many.data(), sizeof(uint32_t) * 160 * 300), 0) << threads;
        }
    }
}

}  // namespace
