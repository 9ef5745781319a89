/*
 * Checks how labels measure, wrap, shrink, colour and clip their text, and how layout components
 * size themselves around it. Preferred sizes and laid-out lines are read straight after a setter,
 * with no frame between, while rectangles set by a fitter or layout group are read after a Step.
 * The drawing test goes one stage further and inspects the draw list of a rendered frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UITestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace UITest;

namespace {

class Texts : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    // With anchors and pivot all at zero, r.x and r.y place the lower-left corner and the size
    // delta is the whole size: {0, 0, 300, 100} gives a 300 x 100 label at the canvas corner.
    Text* MakeText(const std::string& s, Rect r, int size = 40) {
        RectTransform* rt =
            MakeRect("text", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(size);
        return t;
    }
    Canvas* canvas = nullptr;
};

TEST_F(Texts, PreferredSizeFollowsTheTextAndFittersUseIt) {
    Text* t = MakeText("Hello", {0, 0, 10, 10});
    const float w5 = t->preferredWidth();
    EXPECT_GT(w5, 40.0f);
    t->SetText("Hello Hello");
    EXPECT_GT(t->preferredWidth(), w5 * 2);
    t->SetFontSize(80);
    EXPECT_GT(t->preferredWidth(), w5 * 4);

    auto* fitter = t->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_NEAR(t->rectTransform()->rect().width, t->preferredWidth(), 1e-3f);
    const float oneLine = t->rectTransform()->rect().height;
    EXPECT_GT(oneLine, 80.0f);

    // Wrapped at a fixed width the preferred height grows with the lines.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    // Each word takes a little under half the full width, so 0.6 of it holds one word but not
    // both: two lines. The height of 10 does not last, since the vertical fit replaces it during
    // the Step.
    t->rectTransform()->SetSizeDelta({t->preferredWidth() * 0.6f, 10});
    Step();
    EXPECT_GT(t->rectTransform()->rect().height, oneLine * 1.8f);
    EXPECT_EQ(t->layout().lines.size(), 2u);
}

// What a label laid out and measured amounts to, to compare two labels by.
std::string Shape(Text* t) {
    // Glyph positions are left out, so a change of alignment shows only through the x and baseline
    // of the lines.
    const TextLayoutResult& l = t->layout();
    std::string out = std::to_string(l.fontSize) + " " + std::to_string(l.glyphs.size()) + " " +
                      std::to_string(t->preferredWidth()) + " " + std::to_string(t->preferredHeight());
    for (const TextLine& line : l.lines)
        out += " [" + std::to_string(line.start) + "-" + std::to_string(line.end) + " " +
               std::to_string(line.x) + " " + std::to_string(line.baseline) + "]";
    return out;
}

// Shape makes the used label lay out before its change, while the fresh one is changed before
// anything is read from it. A setter that kept earlier results would make the two differ. The
// comparison with `before` keeps a case from passing on a change that has no effect.
TEST_F(Texts, EveryChangeLaysOutAndMeasuresAfresh) {
    const struct {
        const char* name;
        std::function<void(Text*)> change;
    } cases[] = {
        {"text", [](Text* t) { t->SetText("Logs"); }},
        {"font size", [](Text* t) { t->SetFontSize(30); }},
        {"font style", [](Text* t) { t->SetFontStyle(FontStyle::Bold); }},
        {"alignment", [](Text* t) { t->SetAlignment(TextAnchor::MiddleCenter); }},
        {"rich text", [](Text* t) { t->SetSupportRichText(false); }},
        {"line spacing", [](Text* t) { t->SetLineSpacing(0.5f); }},
        {"horizontal overflow", [](Text* t) { t->SetHorizontalOverflow(HorizontalWrapMode::Overflow); }},
        {"vertical overflow", [](Text* t) { t->SetVerticalOverflow(VerticalWrapMode::Overflow); }},
        {"best fit", [](Text* t) { t->SetResizeTextForBestFit(true); }},
        {"rectangle",
         [](Text* t) {
             t->rectTransform()->SetSizeDelta({150, 100});
         }},
    };
    const std::string text = "<b>Wood</b> and planks for sale";
    const Rect rect{0, 0, 300, 100};
    const std::string before = Shape(MakeText(text, rect));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Text* used = MakeText(text, rect);
        ASSERT_EQ(Shape(used), before);
        c.change(used);
        Text* fresh = MakeText(text, rect);
        c.change(fresh);
        EXPECT_NE(Shape(fresh), before);
        EXPECT_EQ(Shape(used), Shape(fresh));
    }
}

TEST_F(Texts, BestFitShrinksToTheRectangle) {
    Text* t = MakeText("A rather long title", {0, 0, 200, 60}, 40);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(10);
    t->SetResizeTextMaxSize(40);
    const TextLayoutResult& l = t->layout();
    EXPECT_LT(l.fontSize, 40.0f);
    EXPECT_GE(l.fontSize, 10.0f);
    EXPECT_LE(l.bounds.width, 200.5f);
    t->SetText("Hi");
    // The size is picked anew for each text: a short one returns to the maximum instead of keeping
    // the shrunken size.
    EXPECT_FLOAT_EQ(t->layout().fontSize, 40.0f);
}

TEST_F(Texts, GlyphsAreDrawnInTheirColourAndClipped) {
    Graphic* view = MakePanel("view", canvas->transform(), {100, 100, 100, 100});
    view->SetColor({0, 0, 0, 0});
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* rt = MakeRect("label", view->transform(), {0, 0}, {0, 0}, {0, 0}, {}, {600, 100});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText("Gold <color=#FF0000>+5</color>");
    t->SetFontSize(40);
    t->SetColor({0, 1, 0, 1});
    Step();
    RenderSystem::Get().RenderFrame();
    int green = 0, red = 0;
    for (const DrawItem& d : RenderSystem::Get().drawList().items()) {
        if (d.kind == DrawKind::Clear || !d.texture) continue;
        // Clip rows count from the top of the screen: a view spanning 100 to 200 from the bottom
        // starts at 1920 - 200 = 1720.
        EXPECT_EQ(d.clip, (RectInt{100, 1720, 100, 100}));
        // A colour tag replaces the label's colour. Multiplied, red by green would give black and
        // "+5" would be counted nowhere.
        if (PixelG(d.color) == 255 && PixelR(d.color) == 0) ++green;
        if (PixelR(d.color) == 255 && PixelG(d.color) == 0) ++red;
    }
    EXPECT_EQ(green, 4);  // G o l d
    EXPECT_EQ(red, 2);    // + 5
}

TEST_F(Texts, LabelsTakePartInLayoutGroups) {
    RectTransform* row = MakeRect("row", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {}, {10, 50});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->SetChildForceExpandWidth(false);
    h->SetSpacing(10);
    row->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* a = MakeRect("a", row);
    a->gameObject()->AddComponent<Text>()->SetText("Wood");
    RectTransform* b = MakeRect("b", row);
    b->gameObject()->AddComponent<Text>()->SetText("Planks");
    Step();
    const float wa = a->GetComponent<Text>()->preferredWidth(),
                wb = b->GetComponent<Text>()->preferredWidth();
    EXPECT_NEAR(row->rect().width, wa + wb + 10, 1e-3f);
    // The row's pivot is its lower-left corner, so x counts from the row's left edge: the first
    // label, then the spacing.
    EXPECT_NEAR(InParent(b).x, wa + 10, 1e-3f);
}

}  // namespace
