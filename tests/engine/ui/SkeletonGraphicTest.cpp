#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SkeletonGraphic.h"

using namespace UITest;

namespace {

class SkeletonGraphicTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        // A 400 x 400 view in the middle of the screen, clipping what it holds.
        view = MakeRect("view", canvas->transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 960}, {400, 400});
        view->gameObject()->AddComponent<RectMask2D>();
        RectTransform* rt =
            MakeRect("box", view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {200, 200});
        box = rt->gameObject()->AddComponent<SkeletonGraphic>();
        box->SetInitialSkinName("3");
        ASSERT_TRUE(box->SetSkeletonDataAsset("Skeletons/GachaBox"));
    }
    std::vector<DrawItem> Items() {
        RenderSystem::Get().RenderFrame();
        std::vector<DrawItem> out;
        for (const DrawItem& d : RenderSystem::Get().drawList().items())
            if (d.texture && d.kind != DrawKind::Clear) out.push_back(d);
        return out;
    }
    Canvas* canvas = nullptr;
    RectTransform* view = nullptr;
    SkeletonGraphic* box = nullptr;
};

}  // namespace

TEST_F(SkeletonGraphicTest, PlaysInWindowsWithTheInitialSkin) {
    std::vector<std::string> done;
    box->state()->AddCompleteListener([&](TrackEntry& e) { done.push_back(e.animationName()); });
    box->state()->SetAnimation(0, "A_down", false);  // 0.7 s
    Step(10, 0.05f);
    EXPECT_TRUE(done.empty());
    Step(5, 0.05f);
    EXPECT_EQ(done, (std::vector<std::string>{"A_down"}));
    ASSERT_TRUE(box->skeleton()->FindSlot("box")->attachment);
    EXPECT_NE(box->skeleton()->FindSlot("box")->attachment->color, Color::White()) << "skin 3 tints the box";

    // Rebuilt with another initial skin: the skin applies, the old listeners are gone.
    box->SetInitialSkinName("1");
    box->Initialize(true);
    EXPECT_EQ(box->skeleton()->FindSlot("box")->attachment->color, Color::White());
    box->state()->SetAnimation(0, "B_open", false);
    Step(20, 0.05f);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(SkeletonGraphicTest, DrawsAtItsPivotInsideItsMasksAndGroups) {
    box->state()->SetAnimation(0, "A_down", false);
    Step(20, 0.05f);  // landed
    const auto items = Items();
    ASSERT_GE(items.size(), 2u);  // box and lid
    // The box (124 x 100 pixels at 100 canvas units per skeleton unit) stands on the element's pivot,
    // 100 units below the view's centre: target rows grow downwards from the top of the 1920-row screen.
    float minX = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const DrawItem& d : items) {
        minX = std::min(minX, d.x0);
        maxX = std::max(maxX, d.x1);
        maxY = std::max(maxY, d.y1);
        EXPECT_EQ(d.clip, (RectInt{340, 760, 400, 400})) << "clipped to the view";
    }
    EXPECT_NEAR(minX, 540 - 67, 2);
    EXPECT_NEAR(maxX, 540 + 67, 2);
    EXPECT_NEAR(maxY, 1920 - 860, 2);

    view->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    for (const DrawItem& d : Items()) EXPECT_LE(PixelA(d.color), 128u);
    box->SetColor({1, 1, 1, 0});
    EXPECT_TRUE(Items().empty());
}
