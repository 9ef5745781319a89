/*
 * Checks three layout helpers on real canvas objects: a row of text, icon and text that is placed
 * and scaled to fit, a panel whose height is summed from its children, and an underline made of
 * underscores. Each test builds its rects by hand, fills in the component's fields and reads back
 * positions, sizes or text. The row and the underline are made when their component starts, so
 * those tests run a Step first, while the vertical fitter is driven by calling FitSize directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UITestSupport.h"
#include "ui/framework/TITSizeFitter.h"
#include "ui/framework/TextUnderLine.h"
#include "ui/framework/VerticalSizeFitter.h"

using namespace UITest;
using namespace Brenlow::UI;

namespace {

using Fitters = TestSupport::EngineTest;

// One row layout and its expected result. The positions are relative to the anchor, so a
// right-aligned row counts back from the right edge and its values are negative.
struct RowCase {
    const char* name;
    float fitterWidth;
    AlignType align;
    float multiple;
    float textL, img, textR, shrink;  // horizontal anchored positions
    Vector2 anchor;
};

// Parts 100, 40 and 100 wide, 10 apart: the row is 260 wide. Too wide for the fitter, the row scales down
// as a whole and starts at the left edge (the Shrink is the fitter's width).
TEST_F(Fitters, TextIconTextRowPlacesAndShrinks) {
    // The parts have centred pivots, so their centres fall at 50, 100 + 10 + 20 = 130 and 160 + 50
    // = 210. A Shrink 300 wide has its centre at 150, and centring the row adds half of the spare
    // 40, giving 170. In the 200 wide fitter the scale is 200 / 260, about 0.77, and 100 times
    // that, about 76.9, puts the scaled left edge at 0.
    const RowCase cases[] = {
        {"left", 300, AlignType::Left, 1.0f, 50, 130, 210, 150, {0, 0.5f}},
        {"centre", 300, AlignType::Center, 1.0f, 50, 130, 210, 170, {0, 0.5f}},
        {"right", 300, AlignType::Right, 1.0f, -210, -130, -50, -150, {1, 0.5f}},
        {"left, too wide",
         200,
         AlignType::Left,
         200.0f / 260.0f,
         50,
         130,
         210,
         100 * 200.0f / 260.0f,
         {0, 0.5f}},
        {"centre, too wide",
         200,
         AlignType::Center,
         200.0f / 260.0f,
         50,
         130,
         210,
         100 * 200.0f / 260.0f,
         {0, 0.5f}},
    };
    Canvas* canvas = MakeCanvas();
    for (const RowCase& c : cases) {
        RectTransform* row = MakeRect(c.name, canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {}, {c.fitterWidth, 60});
        row->gameObject()->SetActive(false);  // set up like a template, then created
        auto* fitter = row->gameObject()->AddComponent<TITSizeFitter>();
        // The alignment and the three parts must be set before the object is activated, because
        // the layout is built from them when the component starts.
        fitter->align = c.align;
        fitter->text_l = MakeRect("cost", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40});
        fitter->img = MakeRect("icon", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {40, 40});
        fitter->text_r = MakeRect("amount", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 40});
        row->gameObject()->SetActive(true);
        Step();
        RectTransform* shrink = fitter->Shrink();
        ASSERT_NE(shrink, nullptr) << c.name;
        EXPECT_EQ(shrink->gameObject()->name(), "Shrink");
        // The parts now hang under the Shrink, so scaling that one rect scales the whole row and
        // the parts keep their unscaled positions.
        EXPECT_EQ(fitter->text_l->parent(), shrink) << c.name;
        EXPECT_NEAR(fitter->Multiple(), c.multiple, 1e-5f) << c.name;
        EXPECT_NEAR(shrink->localScale().x, c.multiple, 1e-5f) << c.name;
        EXPECT_NEAR(fitter->text_l->anchoredPosition().x, c.textL, 1e-3f) << c.name;
        EXPECT_NEAR(fitter->img->anchoredPosition().x, c.img, 1e-3f) << c.name;
        EXPECT_NEAR(fitter->text_r->anchoredPosition().x, c.textR, 1e-3f) << c.name;
        EXPECT_NEAR(shrink->anchoredPosition().x, c.shrink, 1e-3f) << c.name;
        for (RectTransform* part : {shrink, fitter->text_l.Get(), fitter->img.Get(), fitter->text_r.Get()}) {
            ExpectVec(part->anchorMin(), c.anchor, c.name);
            ExpectVec(part->anchorMax(), c.anchor, c.name);
        }
    }
}

TEST_F(Fitters, VerticalFitterAddsItsChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel =
        MakeRect("panel", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 10});
    auto* fitter = panel->gameObject()->AddComponent<VerticalSizeFitter>();
    fitter->selfRT = panel;
    fitter->offY = 20;
    fitter->FitSize();
    EXPECT_FLOAT_EQ(panel->sizeDelta().y, 20);
    fitter->childRTList.emplace_back(
        MakeRect("a", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 100}));
    fitter->childRTList.emplace_back(
        MakeRect("b", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 50}));
    // The height is worked out afresh as 20 + 100 + 50 = 170; adding to the 20 left by the first
    // call would give 190.
    fitter->FitSize();
    EXPECT_FLOAT_EQ(panel->sizeDelta().y, 170);
    EXPECT_FLOAT_EQ(panel->sizeDelta().x, 400);
}

// The underline holds one underscore more than the text's width in underscores, sits 10 below the text,
// and starts afresh when made again.
TEST_F(Fitters, UnderlineIsOneUnderscoreLongerThanTheText) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt =
        MakeRect("title", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 60});
    auto* title = rt->gameObject()->AddComponent<Text>();
    title->SetFontSize(40);
    title->SetText("Boss buys everything");
    auto* underline = rt->gameObject()->AddComponent<TextUnderLine>();
    underline->targetText = title;
    Step();  // made when it starts

    Text* line = underline->underlineText.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->transform()->parent(), rt);
    auto* lineRect = line->gameObject()->GetComponent<RectTransform>();
    ExpectVec(lineRect->anchorMin(), {0, 0});
    ExpectVec(lineRect->anchorMax(), {1, 1});
    ExpectVec(lineRect->anchoredPosition(), {0, -10});

    auto* probe = MakeRect("probe", canvas->transform())->gameObject()->AddComponent<Text>();
    probe->SetFontSize(40);
    probe->SetText("_");
    // Measures the title at each call, so it follows a change of text. A title 400 wide with
    // underscores 20 wide would give 20 + 1 = 21.
    auto expectedCount = [&] { return std::lround(title->preferredWidth() / probe->preferredWidth()) + 1; };
    const long first = expectedCount();
    EXPECT_GT(first, 5);
    EXPECT_EQ(line->text(), std::string(static_cast<size_t>(first), '_'));

    title->SetText("Sale");
    underline->CreatUnderLine();
    // The pointer was fetched before the second call, so this also requires the same Text to be
    // kept and its string replaced.
    EXPECT_EQ(line->text(), std::string(static_cast<size_t>(expectedCount()), '_'));
    EXPECT_LT(line->text().size(), static_cast<size_t>(first));
}

}  // namespace
