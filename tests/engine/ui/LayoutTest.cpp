/*
 * Checks how layout groups, size fitters and layout elements turn the wishes of children into
 * rectangles. The table test builds a content rect with its children, lets the case add its group,
 * forces a rebuild and compares every child that takes part, then the content's own size. The
 * other tests cover rebuilds that wait for the end of the frame, groups nested in groups, and the
 * choice between several layout elements on one object. Content rects hang from their top left
 * corner, so places inside them run from y 0 downwards into negative values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace UITest;

namespace {

// A case names only the properties it needs. The rest stay at -1, which asks for nothing and is
// not used as a size or weight: in the expanding column both children leave flexH at -1 and still
// share the surplus equally.
struct Child {
    float minW = -1, prefW = -1, flexW = -1, minH = -1, prefH = -1, flexH = -1;
    Vector2 size{100, 100};  // its own size, for groups that do not control sizes
    bool ignore = false;
    bool active = true;
};

class Layouts : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = MakeRect("root", nullptr, {0, 0}, {0, 0}, {.5f, .5f}, {}, {2000, 2000});
    }
    // A content rect anchored at the root's top left (pivot top left) with the given children.
    RectTransform* Content(Vector2 size, const std::vector<Child>& children) {
        // With the pivot at the top left, the content covers x 0..width and y -height..0 in its
        // own space. A fitter that changes the height therefore moves the bottom edge and leaves
        // the children's distance from the top alone.
        RectTransform* c = MakeRect("content", root, {0, 1}, {0, 1}, {0, 1}, {}, size);
        for (size_t i = 0; i < children.size(); ++i) {
            const Child& ch = children[i];
            RectTransform* rt =
                MakeRect("child" + std::to_string(i), c, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, ch.size);
            auto* e = rt->gameObject()->AddComponent<LayoutElement>();
            e->SetMinWidth(ch.minW);
            e->SetPreferredWidth(ch.prefW);
            e->SetFlexibleWidth(ch.flexW);
            e->SetMinHeight(ch.minH);
            e->SetPreferredHeight(ch.prefH);
            e->SetFlexibleHeight(ch.flexH);
            e->SetIgnoreLayout(ch.ignore);
            // Switched off only after the element is set up, so an inactive child differs from its
            // siblings in nothing but its state.
            rt->gameObject()->SetActive(ch.active);
        }
        return c;
    }
    RectTransform* root = nullptr;
};

struct LayoutCase {
    std::string name;
    Vector2 contentSize;
    std::vector<Child> children;
    std::function<void(GameObject*)> setUp;  // adds and configures the group (and a fitter)
    // Rect gives the lower-left corner and the size, so a child 50 high whose top is at -20 has y
    // -70.
    std::vector<Rect> expected;              // each active, laid-out child in the content's space
    Vector2 expectedContentSize;
};

TEST_F(Layouts, GroupsPlaceTheirChildren) {
    auto vertical = [](RectOffset pad, float spacing, bool controlH, bool expandH) {
        // The settings are captured by value because the returned function runs long after this
        // call has ended.
        return [=](GameObject* go) {
            auto* g = go->AddComponent<VerticalLayoutGroup>();
            g->SetPadding(pad);
            g->SetSpacing(spacing);
            g->SetChildControlHeight(controlH);
            g->SetChildForceExpandHeight(expandH);
        };
    };
    const std::vector<LayoutCase> cases = {
        {"column with padding and spacing, fitted height",
         {400, 10},
         {{.prefH = 50}, {.prefH = 70}},
         [&](GameObject* go) {
             // Width is 400 less 10 on each side. The first child spans -20 to -70, the gap of 8
             // puts the second at -78 to -148, and the bottom padding of 5 makes the fitted height
             // 153.
             vertical({10, 10, 20, 5}, 8, true, false)(go);
             go->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
         },
         {{10, -70, 380, 50}, {10, -148, 380, 70}},
         {400, 153}},
        {"column expanding to fill the height",
         {200, 300},
         {{.prefH = 50}, {.prefH = 50}},
         vertical({}, 0, true, true),
         {{0, -150, 200, 150}, {0, -300, 200, 150}},
         {200, 300}},
        {"row sharing the surplus by flexible weight",
         {500, 100},
         {{.minW = 50, .prefW = 100, .flexW = 1}, {.prefW = 100, .flexW = 2}},
         [](GameObject* go) {
             // The preferred widths and the gap use 210 of 500. The other 290 is split 1 to 2,
             // giving about 196.7 and 293.3. Forced expansion is off so that the weights alone
             // decide.
             auto* g = go->AddComponent<HorizontalLayoutGroup>();
             g->SetSpacing(10);
             g->SetChildForceExpandWidth(false);
         },
         {{0, -100, 100 + 290.0f / 3, 100}, {110 + 290.0f / 3, -100, 100 + 580.0f / 3, 100}},
         {500, 100}},
        {"row squeezed between minimum and preferred",
         {150, 40},
         {{.minW = 50, .prefW = 100}, {.minW = 50, .prefW = 100}},
         [](GameObject* go) {
             // The minimums need 100 and the preferred widths 200. A width of 150 is halfway
             // between, so each child gets 75, halfway from 50 to 100.
             auto* g = go->AddComponent<HorizontalLayoutGroup>();
             g->SetChildForceExpandWidth(false);
         },
         {{0, -40, 75, 40}, {75, -40, 75, 40}},
         {150, 40}},
        {"row that keeps child sizes, centred, inactive and ignoring children left out",
         {400, 200},
         {{.size = {60, 40}},
          {.size = {80, 20}, .active = false},
          {.size = {80, 20}},
          {.size = {30, 30}, .ignore = true}},
         [](GameObject* go) {
             // Only the first and third child count: 60 + 20 + 80 = 160, which leaves 120 on the
             // left of the 400. Each is centred vertically by its own height, hence -120 for the
             // 40 high child and -110 for the 20 high one.
             auto* g = go->AddComponent<HorizontalLayoutGroup>();
             g->SetChildControlWidth(false);
             g->SetChildControlHeight(false);
             g->SetChildForceExpandWidth(false);
             g->SetChildForceExpandHeight(false);
             g->SetSpacing(20);
             g->SetChildAlignment(TextAnchor::MiddleCenter);
         },
         {{120, -120, 60, 40}, {200, -110, 80, 20}},
         {400, 200}},
        {"reversed row fitted to its width",
         {10, 50},
         {{.prefW = 30}, {.prefW = 70}},
         [](GameObject* go) {
             // The last child comes first from the left: 70 wide at x 5, then the 30 wide one at
             // 75. The fitted width is 5 + 70 + 30 + 5 = 110.
             auto* g = go->AddComponent<HorizontalLayoutGroup>();
             g->SetReverseArrangement(true);
             g->SetPadding({5, 5, 0, 0});
             go->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
                 ContentSizeFitter::FitMode::PreferredSize);
         },
         {{75, -50, 30, 50}, {5, -50, 70, 50}},
         {110, 50}},
        {"grid of three columns from the upper left, fitted height",
         {400, 10},
         {{}, {}, {}, {}, {}},
         [](GameObject* go) {
             // Five cells in three columns need two rows, so the fitted height is 5 + 50 + 10 + 50
             // = 115. Columns start 110 apart, at 5, 115 and 225.
             auto* g = go->AddComponent<GridLayoutGroup>();
             g->SetCellSize({100, 50});
             g->SetSpacing({10, 10});
             g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
             g->SetConstraintCount(3);
             g->SetPadding({5, 0, 5, 0});
             go->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
         },
         {{5, -55, 100, 50},
          {115, -55, 100, 50},
          {225, -55, 100, 50},
          {5, -115, 100, 50},
          {115, -115, 100, 50}},
         {400, 115}},
        {"flexible grid filling columns from the lower right",
         {330, 160},
         {{}, {}, {}, {}},
         [](GameObject* go) {
             // The two columns used are 210 wide together and sit at the left of the 330, so the
             // first cell starts at x 110 and not 230. Cells then go up the right column before
             // the fourth opens the left one at the bottom.
             auto* g = go->AddComponent<GridLayoutGroup>();
             g->SetCellSize({100, 50});
             g->SetSpacing({10, 5});
             g->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
             g->SetStartAxis(GridLayoutGroup::Axis::Vertical);
         },
         // 3 columns and 3 rows fit; 4 cells make 2 columns of 3 and 1
         {{110, -160, 100, 50}, {110, -105, 100, 50}, {110, -50, 100, 50}, {0, -160, 100, 50}},
         {330, 160}},
    };
    for (const LayoutCase& c : cases) {
        RectTransform* content = Content(c.contentSize, c.children);
        c.setUp(content->gameObject());
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        std::vector<RectTransform*> laidOut;
        for (size_t i = 0; i < content->gameObject()->childCount(); ++i) {
            GameObject* ch = content->gameObject()->child(i);
            // Children keep their creation order, so index i finds the description each one was
            // built from.
            if (ch->activeInHierarchy() && !c.children[i].ignore) laidOut.push_back(RectTransform::Of(ch));
        }
        // Must stop the test on a mismatch, since the loop below indexes the expected rectangles
        // by the number of children found.
        ASSERT_EQ(laidOut.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < laidOut.size(); ++i)
            ExpectRect(InParent(laidOut[i]), c.expected[i], c.name + ", child " + std::to_string(i));
        ExpectVec(content->rect().size(), c.expectedContentSize, c.name + ", content");
        // All cases share one root within this test, so each content is removed at once, before
        // the next is built.
        Object::DestroyImmediate(content->gameObject());
    }
}

TEST_F(Layouts, ChangesAreLaidOutAtTheEndOfTheFrame) {
    RectTransform* content = Content({300, 10}, {{.prefH = 40}, {.prefH = 40}});
    auto* g = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Keeps the children at their preferred heights, so the fitted height is simply their sum: 40
    // + 40 = 80.
    g->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_FLOAT_EQ(content->rect().height, 80);

    GameObject* second = content->gameObject()->child(1);
    second->GetComponent<LayoutElement>()->SetPreferredHeight(100);
    EXPECT_FLOAT_EQ(content->rect().height, 80);  // not yet
    // A changed property only marks the layout; the step carries the rebuild out, giving 40 + 100.
    Step();
    EXPECT_FLOAT_EQ(content->rect().height, 140);

    second->SetActive(false);  // a child leaving the group lays it out again
    Step();
    EXPECT_FLOAT_EQ(content->rect().height, 40);

    // Its own 10 by 10 size is overruled by the group: it gets the full width of 300 and its
    // preferred height of 25, below the first child's 40. The inactive second child takes no room.
    RectTransform* added = MakeRect("added", content, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {10, 10});
    added->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(25);
    Step();
    EXPECT_FLOAT_EQ(content->rect().height, 65);
    ExpectRect(InParent(added), {0, -65, 300, 25});
}

// The column can fit itself only after its rows know their heights, and those come from the cells.
// Working from the top down would use row heights not yet found.
TEST_F(Layouts, NestedGroupsAskChildrenFirst) {
    // A column of rows; each row is as tall as its tallest cell, the column fits its rows.
    RectTransform* column = Content({500, 10}, {});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetChildForceExpandHeight(false);
    v->SetSpacing(5);
    column->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    const float cells[2][2] = {{30, 60}, {45, 20}};
    for (int r = 0; r < 2; ++r) {
        RectTransform* row = MakeRect("row", column);
        auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        // Lets the 20 high cell keep its height in a row 45 high; expansion would stretch it to
        // the full row.
        h->SetChildForceExpandHeight(false);
        for (float cell : cells[r]) {
            RectTransform* c = MakeRect("cell", row);
            auto* e = c->gameObject()->AddComponent<LayoutElement>();
            e->SetPreferredHeight(cell);
            // Two cells ask for 200 of the row's 500, and the default expansion across the width
            // shares out the other 300, making each 250 wide.
            e->SetPreferredWidth(100);
        }
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(column->rect().height, 60 + 5 + 45);
    auto* row1 = RectTransform::Of(column->gameObject()->child(1));
    // The second row ends at 60 + 5 + 45 below the top. In its own space it spans -22.5..22.5, so
    // a 20 high cell at the top starts at 2.5.
    ExpectRect(InParent(row1), {0, -110, 500, 45});
    // The row's pivot is its centre: the second cell is its right half, top aligned.
    ExpectRect(InParent(RectTransform::Of(row1->gameObject()->child(1))), {0, 2.5f, 250, 20});
}

TEST_F(Layouts, PriorityAndLargestValueDecide) {
    RectTransform* rt = MakeRect("rt", root);
    auto* low = rt->gameObject()->AddComponent<LayoutElement>();
    low->SetPreferredWidth(300);
    low->SetLayoutPriority(1);
    auto* also = rt->gameObject()->AddComponent<LayoutElement>();
    also->SetPreferredWidth(200);
    also->SetLayoutPriority(1);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 300);  // the largest of equal priority
    auto* high = rt->gameObject()->AddComponent<LayoutElement>();
    // The higher priority replaces the 300 instead of competing with it. Its preferred 50 is then
    // raised to its minimum of 80.
    high->SetPreferredWidth(50);
    high->SetMinWidth(80);
    high->SetLayoutPriority(2);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt),
                    80);  // the higher priority, never below its minimum
    // A disabled element drops out of the choice, so the pair with priority 1 decides again.
    high->SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 300);
    // No element sets a flexible width, and the answer is then 0, not the -1 of an unset property.
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rt), 0);
}

}  // namespace
