/*
 * Drives a paged scroll view and dialogs through simulated frames and touches. The paging tests
 * share a fixture that builds three pages and records each page change, then compare the selected
 * page with where the content has come to rest. The dialog tests follow a dialog from its entry in
 * the back key registry to its removal. That registry is shared by the whole class, so both tests
 * check that it ends up empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITestSupport.h"
#include "ui/framework/homeui/BaseDialog.h"
#include "ui/framework/homeui/PageView.h"
#include "ui/framework/homeui/UIManager.h"

using namespace UITest;
using namespace Brenlow::HomeUI;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class HomeUIKit : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    // Three 400-wide pages in a 400 x 400 view at (340, 760).
    PageView* MakePageView() {
        Graphic* view = MakePanel("pages", canvas->transform(), {340, 760, 400, 400});
        auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollRect>();
        content = MakeRect("content", view->transform(), {0, 1}, {0, 1}, {0, 1}, {}, {400, 400});
        for (int i = 0; i < 3; ++i) MakeRect("page", content);
        scroll->SetContent(content);
        auto* pages = view->gameObject()->AddComponent<PageView>();
        // The callback reports pages counted from 0, while GetSelectPage counts from 1.
        pages->SetOnPageViewChange([this](int page) { changes.push_back(page); });
        return pages;
    }
    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> changes;
};

// Past the last page the automatic turn goes to page 0, which counts as page 1.
TEST_F(HomeUIKit, PageViewAutoplayTurnsOneTwoThreeOne) {
    PageView* pages = MakePageView();
    pages->autoPlay = true;
    pages->autoPlaySeconds = 1.0f;
    Step(1, kFrame);
    EXPECT_EQ(pages->TotalPage(), 3);
    std::vector<int> shown{pages->GetSelectPage()};
    // Each second the page turns; by then the content has glided to the page before.
    for (int frame = 0; frame < 95 && shown.size() < 4; ++frame) {
        // Both are read before the step, because the step that turns the page also moves the
        // target on to the new page.
        const float x = content->anchoredPosition().x, target = pages->TargetHorizontalPosition();
        Step(1, kFrame);
        if (pages->GetSelectPage() == shown.back()) continue;
        shown.push_back(pages->GetSelectPage());
        EXPECT_NEAR(x, target, 5.0f) << frame;
        // The new page is already in the list, so the first turn expects 2 - 1 = 1 second, which
        // is frame 30, within two frames.
        EXPECT_NEAR(frame * kFrame, (shown.size() - 1) * 1.0f, 2 * kFrame);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(changes, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(HomeUIKit, PageViewDragTurnsOnlyPastTheLimit) {
    PageView* pages = MakePageView();
    Step(1, kFrame);
    struct Case {
        float dx;
        int page;
    };
    // The cases build on each other, each starting from the page the last one left. In this 400
    // wide view a drag of 100 springs back and one of 200 turns the page; on page 3 a further drag
    // left has nowhere to go.
    for (const Case c : {Case{-100, 1}, Case{-200, 2}, Case{-300, 3}, Case{-300, 3}, Case{80, 3}}) {
        InputScript s;
        s.Down(0, {540, 960}).Frame().MoveTo(0, {540 + c.dx, 960}, 6).Up(0).Frame(40);
        Input::Play(s);
        Step(s.frameCount(), kFrame);
        EXPECT_EQ(pages->GetSelectPage(), c.page) << c.dx;
        // Page 1 rests at 0, page 2 at -400 and page 3 at -800; the 40 frames after the release
        // give the glide time to finish.
        EXPECT_NEAR(content->anchoredPosition().x, -400.0f * (c.page - 1), 2.0f) << c.dx;
    }
    // The name follows the content, which goes right from -800 to -400, so the page number drops
    // from 3 to 2.
    pages->MoveRight(false);
    EXPECT_EQ(pages->GetSelectPage(), 2);
    pages->SetSelectPage(9);  // not a page: ignored
    EXPECT_EQ(pages->GetSelectPage(), 2);
    pages->MoveLeft(true);
    pages->MoveLeft(true);
    EXPECT_EQ(pages->GetSelectPage(), 1);
}

TEST_F(HomeUIKit, PageViewNeedsAScrollView) {
    RectTransform* rt = MakeRect("lonely", canvas->transform());
    auto* pages = rt->gameObject()->AddComponent<PageView>();
    // There is no Step before this check: the component is already disabled once it has been added
    // to an object without a ScrollRect.
    EXPECT_FALSE(pages->enabled());
}

class Dialog : public BaseDialog {
public:
    int hideEnds = 0;
    void HideEnd() override { ++hideEnds; }
};

TEST_F(HomeUIKit, DialogDismissedTwiceFadesAndGoesOnce) {
    RectTransform* rt = MakeRect("dialog", canvas->transform());
    auto* dialog = rt->gameObject()->AddComponent<Dialog>();
    dialog->Show(canvas->transform());
    Step(1, kFrame);
    ASSERT_EQ(UIManager::_onEscapeCallback.size(), 1u);
    int first = 0, second = 0;
    dialog->Dismiss([&] { ++first; });
    dialog->Dismiss([&] { ++second; });
    EXPECT_TRUE(dialog->IsDialogClose());
    // The dialog is destroyed during the steps below, so the raw pointer must not be used after
    // them; the Ref turns false instead.
    Engine::Ref<Dialog> alive(dialog);
    Step(12, kFrame);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(UIManager::_onEscapeCallback.empty());
}

TEST_F(HomeUIKit, BackKeyRegistryClosesTheLatestDialog) {
    EXPECT_FALSE(UIManager::OnEscapeCallback());
    auto* a = MakeRect("a", canvas->transform())->gameObject()->AddComponent<Dialog>();
    auto* b = MakeRect("b", canvas->transform())->gameObject()->AddComponent<Dialog>();
    b->SetCanTouchOutCancel(true);
    // Show is not called here: b gets into the registry just by running its first frame.
    Step(1, kFrame);
    UIManager::AddEscapeCallback(a);  // listed once only
    ASSERT_EQ(UIManager::_onEscapeCallback.size(), 2u);
    EXPECT_TRUE(UIManager::OnEscapeCallback());
    EXPECT_TRUE(b->IsDialogClose());
    EXPECT_FALSE(a->IsDialogClose());
    Step(12, kFrame);
    ASSERT_EQ(UIManager::_onEscapeCallback.size(), 1u);
    // A dialog destroyed without dismissing leaves the registry too.
    Engine::Object::Destroy(a->gameObject());
    Step(1, kFrame);
    EXPECT_TRUE(UIManager::_onEscapeCallback.empty());
}

}  // namespace
