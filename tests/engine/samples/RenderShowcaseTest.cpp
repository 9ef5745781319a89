#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/samples/RenderShowcase.h"
#include "engine/text/TextMesh.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

// The showcase at the reference screen size, rendered headless, probed pixel by pixel.
class ShowcaseTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = RenderShowcase::Build();
        ASSERT_TRUE(RenderSystem::Get().CaptureFrame(frame));
        ASSERT_EQ(frame.width(), 1080);
        ASSERT_EQ(frame.height(), 1920);
    }

    // Screen pixels (origin top left) of a world point.
    std::pair<int, int> Pixel(Vector3 world) const {
        const Vector3 s = scene.camera->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), frame.height() - 1 - static_cast<int>(s.y)};
    }
    uint32_t At(Vector3 world) const {
        auto [x, y] = Pixel(world);
        return frame.At(x, y);
    }
    // The screen rectangle of a renderer's world bounds.
    RectInt ScreenRect(const Renderer& r) const {
        Rect b;
        EXPECT_TRUE(r.GetWorldBounds(b));
        auto [x0, y1] = Pixel({b.x, b.y, 0});
        auto [x1, y0] = Pixel({b.xMax(), b.yMax(), 0});
        return RectInt{x0, y0, x1 - x0, y1 - y0}.Intersect({0, 0, frame.width(), frame.height()});
    }

    RenderShowcase scene;
    Image frame;
};

bool Near(uint32_t p, uint32_t r, uint32_t g, uint32_t b, uint32_t tolerance = 12) {
    auto close = [tolerance](uint32_t a, uint32_t e) { return (a > e ? a - e : e - a) <= tolerance; };
    return close(PixelR(p), r) && close(PixelG(p), g) && close(PixelB(p), b);
}

TEST_F(ShowcaseTest, CameraCentreSortingFlipAndAlpha) {
    // The camera was moved and zoomed: what stands at its position is drawn at the screen centre.
    const Vector3 centre = scene.centre->transform()->position();
    auto [cx, cy] = Pixel(centre);
    EXPECT_NEAR(cx, 540, 1);
    EXPECT_NEAR(cy, 960, 1);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize(), 8.0f);
    const uint32_t coin = frame.At(540, 960);
    EXPECT_GT(PixelR(coin), 150u);  // gold
    EXPECT_GT(PixelG(coin), 100u);
    EXPECT_LT(PixelB(coin), 120u);

    // Sorting: the red square (order 5) covers the blue one where they overlap.
    const Vector3 overlap =
        (scene.under->transform()->position() + scene.over->transform()->position()) * 0.5f;
    EXPECT_TRUE(Near(At(overlap), 255, 0, 0)) << std::hex << At(overlap);
    EXPECT_TRUE(Near(At(scene.under->transform()->position() - Vector3{0.35f, 0, 0}), 0, 0, 255));

    // Mirrored: the white and gold halves swap sides.
    const Vector3 f = scene.flipped->transform()->position();
    EXPECT_TRUE(Near(At(f - Vector3{0.3f, 0, 0}), 0xFF, 0xC5, 0x3D))
        << std::hex << At(f - Vector3{0.3f, 0, 0});
    EXPECT_TRUE(Near(At(f + Vector3{0.3f, 0, 0}), 255, 255, 255));

    // Half-transparent white over black is mid grey.
    EXPECT_TRUE(Near(At(scene.faded->transform()->position()), 128, 128, 128, 2));
}

TEST_F(ShowcaseTest, EveryLabelDrewGlyphs) {
    ASSERT_EQ(scene.labels.size(), 6u);
    for (size_t i = 0; i < scene.labels.size(); ++i) {
        const TextMesh& label = *scene.labels[i];
        ASSERT_FALSE(label.layout().glyphs.empty()) << i;
        for (const TextGlyph& g : label.layout().glyphs)
            EXPECT_NE(g.glyph, 0u) << "label " << i << " lacks a glyph";
        const RectInt r = ScreenRect(label);
        ASSERT_FALSE(r.empty()) << i;
        // Ink: pixels much darker than the light panel behind the text.
        int ink = 0;
        for (int y = r.y; y < r.yMax(); ++y)
            for (int x = r.x; x < r.xMax(); ++x) ink += PixelG(frame.At(x, y)) < 120;
        EXPECT_GT(ink, 300) << "label " << i << " " << label.text();
    }
    // The Thai label wraps to two lines at word boundaries.
    EXPECT_EQ(scene.labels[4]->layout().lines.size(), 2u);
}

TEST_F(ShowcaseTest, ArabicWithDigitsRunsRightToLeft) {
    const RectInt r = ScreenRect(*scene.arabicDigits);
    double sum[3] = {0, 0, 0};
    int count[3] = {0, 0, 0};
    for (int y = r.y; y < r.yMax(); ++y) {
        for (int x = r.x; x < r.xMax(); ++x) {
            const uint32_t p = frame.At(x, y);
            const int red = PixelR(p), green = PixelG(p), blue = PixelB(p);
            int which = -1;
            if (red > 160 && green < 90 && blue < 90)
                which = 0;
            else if (green > 120 && red < 90 && blue < 90)
                which = 1;
            else if (blue > 160 && red < 90 && green < 120)
                which = 2;
            if (which < 0) continue;
            sum[which] += x;
            ++count[which];
        }
    }
    ASSERT_GT(count[0], 50);
    ASSERT_GT(count[1], 20);
    ASSERT_GT(count[2], 20);
    const double firstWord = sum[0] / count[0], two = sum[1] / count[1], five = sum[2] / count[2];
    EXPECT_GT(firstWord, five);  // the sentence starts on the right
    EXPECT_LT(two, five);        // the number reads left to right: 2 then 5
}

TEST_F(ShowcaseTest, UnchangedLabelsAreNotLaidOutAgain) {
    const TextMesh& label = *scene.labels[0];
    const int before = label.layoutCount();
    Image again;
    ASSERT_TRUE(RenderSystem::Get().CaptureFrame(again));
    EXPECT_EQ(label.layoutCount(), before);
    EXPECT_EQ(std::memcmp(again.data(), frame.data(), sizeof(uint32_t) * frame.width() * frame.height()), 0);
    scene.labels[0]->SetText(label.text());  // the same text changes nothing
    EXPECT_EQ(label.layout().glyphs.size(), scene.labels[0]->layout().glyphs.size());
    EXPECT_EQ(label.layoutCount(), before);
    scene.labels[0]->SetText("Changed");
    ASSERT_TRUE(RenderSystem::Get().CaptureFrame(again));
    EXPECT_EQ(label.layoutCount(), before + 1);
}

// An outline rings each glyph in its colour as wide as asked, and leaves the glyphs and what lies beyond
// the ring as they were.
TEST_F(ShowcaseTest, AnOutlineRingsTheGlyphsAndNothingElse) {
    TextMesh& label = *scene.labels[0];
    const RectInt r = ScreenRect(label);
    ASSERT_FALSE(r.empty());
    label.SetOutlineColor(Color::FromRGB(0xE01010));
    label.SetOutlineWidth(3.0f);
    Image ringed;
    ASSERT_TRUE(RenderSystem::Get().CaptureFrame(ringed));
    const float scale = label.transform()->lossyScale().x * scene.camera->pixelHeight() /
                        (2.0f * scene.camera->orthographicSize() * label.pixelsPerUnit());
    const int width = std::max(1, static_cast<int>(std::lround(3.0f * scale)));
    auto ink = [](uint32_t p) { return PixelG(p) < 120 && PixelR(p) < 120; };  // the label's dark colour
    auto red = [](uint32_t p) { return PixelR(p) > 170 && PixelG(p) < 90 && PixelB(p) < 90; };
    // Distance (in pixels, the larger axis) from a pixel to the nearest ink of the plain frame.
    auto nearInk = [&](int x, int y, int within) {
        for (int v = y - within; v <= y + within; ++v)
            for (int u = x - within; u <= x + within; ++u)
                if (u >= 0 && v >= 0 && u < frame.width() && v < frame.height() && ink(frame.At(u, v)))
                    return true;
        return false;
    };
    int rim = 0, kept = 0, inkPixels = 0;
    for (int y = r.y - 8; y < r.yMax() + 8; ++y)
        for (int x = r.x - 8; x < r.xMax() + 8; ++x) {
            const uint32_t was = frame.At(x, y), now = ringed.At(x, y);
            if (ink(was)) {
                ++inkPixels;
                kept += ink(now);
                continue;
            }
            if (red(now)) {
                ++rim;
                EXPECT_TRUE(nearInk(x, y, width + 1))
                    << "a ring pixel far from the glyphs at " << x << "," << y;
            } else if (!nearInk(x, y, width + 1)) {
                EXPECT_EQ(now, was) << "changed beyond the ring at " << x << "," << y;
            }
        }
    ASSERT_GT(inkPixels, 300);
    EXPECT_GT(kept, inkPixels * 9 / 10) << "the glyphs are drawn over their outline";
    EXPECT_GT(rim, inkPixels / 2) << "no ring round the glyphs";
    label.SetOutlineWidth(0.0f);
    Image plain;
    ASSERT_TRUE(RenderSystem::Get().CaptureFrame(plain));
    EXPECT_EQ(std::memcmp(plain.data(), frame.data(), sizeof(uint32_t) * frame.width() * frame.height()), 0);
}

// Bands drawn on any number of threads make the same frame, byte for byte.
TEST_F(ShowcaseTest, AnyThreadCountDrawsTheSameFrame) {
    auto* software = dynamic_cast<SoftwareBackend*>(&RenderSystem::Get().backend());
    ASSERT_NE(software, nullptr);
    const size_t bytes = sizeof(uint32_t) * frame.width() * frame.height();
    for (int threads : {1, 2, 3, 7}) {
        software->rasterizer().SetThreadCount(threads);
        Image again;
        ASSERT_TRUE(RenderSystem::Get().CaptureFrame(again));
        ASSERT_EQ(again.width(), frame.width());
        ASSERT_EQ(again.height(), frame.height());
        EXPECT_EQ(std::memcmp(again.data(), frame.data(), bytes), 0) << threads << " threads";
    }
}

}  // namespace
