/*
 * Checks the tutorial overlay: how it is made on demand and closed, its dialog and tip texts, the
 * click hand, window waits, and the one step routine it runs at a time. The tests read and set the
 * overlay's fields directly and move time on with kit->Step and kit->Wait, so effects that need a
 * frame are checked after one. Step routines sit in a static table that outlives the overlay, so a
 * test that swaps one in must put the old one back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

using namespace Brenlow::UI;

namespace {

class UITutorialWindowTest : public TutorialTest::TutorialTestBase {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. Callers
    // therefore repeat the null check with ASSERT_NE before they use the pointer.
    UITutorialWindow* Made() {
        UITutorialWindow* w = game->GetTutorialWindow();
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Clicks the dialog as a tap would, then lets the frame run.
    static void Click(UITutorialWindow& w) { w.m_DialogBtn->onClick().Invoke(); }
};

TEST_F(UITutorialWindowTest, MadeOnDemandFromItsTemplateAboveTheTopWindowsAndFreshAfterClosing) {
    // Nothing exists before the first request, so the overlay below is the work of
    // GetTutorialWindow.
    EXPECT_EQ(Overlay(), nullptr);
    UITutorialWindow* w = Made();
    ASSERT_NE(w, nullptr);
    Engine::Transform* top = UIManager::I()->UITopWidowRoot.Get();
    EXPECT_EQ(w->transform()->parent(), top);
    // The last sibling is drawn over the ones before it, which puts the overlay on top of the
    // windows under this root.
    EXPECT_EQ(w->transform()->GetSiblingIndex(), top->childCount() - 1);
    EXPECT_EQ(game->GetTutorialWindow(), w) << "kept while it lives";
    // A new overlay has no dialog pending, so the flag starts true and ShowDialog turns it false.
    // OnShow stays false until a step is opened with ShowWindow.
    EXPECT_TRUE(w->dialogShowOver);
    EXPECT_FALSE(w->OnShow());
    // The dialog root is shorter than the template by the banner (100 off the phone).
    auto* dialogRoot = Engine::UI::RectTransform::Of(w->m_DialogWindow.Get());
    ASSERT_NE(dialogRoot, nullptr);
    EXPECT_EQ(dialogRoot->sizeDelta().y, -100.0f);

    // A fresh overlay is told by the handle to the first, which dies with it: the allocator may well put
    // the second at the first's address.
    const Engine::Ref<UITutorialWindow> first = w;
    // Leaves an entry in the first overlay, so that the empty waitWindowDic further down proves
    // the second one starts fresh.
    w->SetWaitWindowOpen(AreaType::Harvest);
    // Set by hand, since no step was opened here; the check after the close then shows that
    // DestoryWindow itself clears it.
    game->IsInTutorial = true;
    w->DestoryWindow();
    EXPECT_FALSE(game->IsInTutorial);
    EXPECT_EQ(Overlay(), nullptr) << "a closing overlay counts as none at once";
    // The object is gone once this frame has run. Overlay() must already answer null before that,
    // so nobody picks up an overlay that is closing.
    kit->Step();
    EXPECT_FALSE(first) << "the closed overlay is gone";
    UITutorialWindow* again = Made();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(first) << "the overlay made again is another object";
    EXPECT_TRUE(Engine::Ref<UITutorialWindow>(again));
    std::vector<UITutorialWindow*> overlays;
    top->gameObject()->GetComponentsInChildren(overlays, true);
    EXPECT_EQ(overlays.size(), 1u) << "one overlay above the top windows";
    EXPECT_TRUE(again->waitWindowDic.empty());
    EXPECT_TRUE(again->dialogShowOver);
}

TEST_F(UITutorialWindowTest, DialogSlidesInForHalfASecondIgnoringClicksThenTakesOneClickPerText) {
    UITutorialWindow* w = Made();
    ASSERT_NE(w, nullptr);
    // The rest positions are read before ShowDialog, which moves both parts away from them at
    // once.
    const float restX = w->sharkOriginX, restY = w->dialogOriginY;
    const float boxHeight = w->dialogRT->rect().height;
    w->ShowDialog({"one", "two", "three"});
    EXPECT_FALSE(w->dialogShowOver);
    EXPECT_TRUE(w->m_DialogWindow->activeSelf());
    EXPECT_EQ(w->m_DialogText->text(), "one");
    // The slide starts with the shark 450 to the left of its rest and the box lowered by its own
    // height.
    EXPECT_EQ(w->sharkRT->anchoredPosition().x, restX - 450.0f);
    EXPECT_EQ(w->dialogRT->anchoredPosition().y, restY - boxHeight);
    // The loop must end inside the slide-in, which the check after it confirms. Had a click been
    // stored up, the text would have moved on from "one" by the end.
    for (int frame = 0; frame < 13; ++frame) {  // clicks all through the slide-in
        Click(*w);
        kit->Step();
    }
    EXPECT_LT(w->dialogRT->anchoredPosition().y, restY) << "still sliding";
    // The slide lasts half a second, so the loop must have used at least 0.3 s of it for this wait
    // to reach the end.
    kit->Wait(0.2f);
    EXPECT_EQ(w->dialogRT->anchoredPosition().y, restY);
    EXPECT_EQ(w->sharkRT->anchoredPosition().x, restX);
    EXPECT_EQ(w->m_DialogText->text(), "one") << "clicks during the slide-in change nothing";
    Click(*w);
    kit->Step();
    EXPECT_EQ(w->m_DialogText->text(), "two");
    Click(*w);
    kit->Step();
    EXPECT_EQ(w->m_DialogText->text(), "three");
    // Showing the last text does not finish the dialog. It takes one more click, which starts the
    // slide-out, and the flag turns when that ends.
    EXPECT_FALSE(w->dialogShowOver);
    Click(*w);
    // 0.5 s falls short of the 0.6 s slide-out and the 0.2 s after it makes 0.7 s, so the two
    // checks enclose the moment the flag turns.
    kit->Wait(0.5f);
    EXPECT_FALSE(w->dialogShowOver) << "the slide-out takes 0.6 s";
    kit->Wait(0.2f);
    EXPECT_TRUE(w->dialogShowOver);
    EXPECT_FALSE(w->m_DialogWindow->activeSelf());
    EXPECT_EQ(w->sharkRT->anchoredPosition().x, restX - 450.0f);
    EXPECT_EQ(w->dialogRT->anchoredPosition().y, restY - boxHeight);
}

TEST_F(UITutorialWindowTest, TipsClickHandAndWindowWaits) {
    UITutorialWindow* w = Made();
    ASSERT_NE(w, nullptr);
    // Refreshing sets the text without opening the tip; ShowTipText is the call that makes it
    // visible.
    w->RefreshTipText("hidden text");
    EXPECT_FALSE(w->m_TipDialog->gameObject()->activeSelf());
    EXPECT_EQ(w->m_TipText->text(), "hidden text");
    w->ShowTipText("shown");
    EXPECT_TRUE(w->m_TipDialog->gameObject()->activeSelf());
    w->HideTipText();
    EXPECT_FALSE(w->m_TipDialog->gameObject()->activeSelf());

    Engine::GameObject* target = Engine::GameObject::Create("Target", UIManager::I()->UITopWidowRoot.Get());
    target->AddComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({100, 200});
    // The pair is the hand's offset from the target and the last argument its horizontal scale,
    // where -1 mirrors it.
    w->ShowClickAnim(target->transform(), {-15, -10}, -1);
    Engine::GameObject* hand = w->m_ClickAnim2->gameObject();
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(hand->transform()->localScale().x, -1.0f) << "mirrored";
    // Positions are in world units but the offset is in canvas units, so it is multiplied by the
    // canvas scale. At a scale of 0.5 an offset of -15 would move the hand 7.5 to the left.
    const Engine::Vector3 at = hand->transform()->position(), want = target->transform()->position();
    const float scale = UIManager::I()->CanvasTf->localScale().x;
    EXPECT_NEAR(at.x, want.x - 15 * scale, 1e-3f) << "the offset comes after the placement";
    EXPECT_NEAR(at.y, want.y - 10 * scale, 1e-3f);
    w->HideClickAnim();
    EXPECT_FALSE(hand->activeSelf());

    w->ShowedTarWindow(AreaType::Harvest);
    EXPECT_TRUE(w->waitWindowDic.empty()) << "a window no step waits for leaves no trace";
    // Waiting enters the window as false and the report of its showing turns it true. Without the
    // entry the same report was ignored above.
    w->SetWaitWindowOpen(AreaType::Harvest);
    EXPECT_FALSE(w->waitWindowDic[AreaType::Harvest]);
    w->ShowedTarWindow(AreaType::Harvest);
    EXPECT_TRUE(w->waitWindowDic[AreaType::Harvest]);
    w->SetWaitWindowOpen(AreaType::Harvest);
    EXPECT_FALSE(w->waitWindowDic[AreaType::Harvest]) << "waiting again resets the entry";
}

TEST_F(UITutorialWindowTest, OpeningRunsOneStepAtATimeAndAStepWithoutRoutineIsAnError) {
    // Stands in for the step routines: it notes the steps started and holds a routine open until
    // release is set.
    TutorialTest::RecordingSteps steps;
    UITutorialWindow* w = Made();
    ASSERT_NE(w, nullptr);
    w->ShowWindow(TutorialContextData(TutorialStep::Tul_2, {}, true));
    EXPECT_TRUE(w->OnShow());
    EXPECT_TRUE(game->IsInTutorial);
    EXPECT_TRUE(game->ForbidEnterWindow());
    EXPECT_TRUE(w->IsStepRunning());
    {
        // The inner scope ends this capture before the second one begins, so the two expected
        // errors are looked for separately.
        TestSupport::LogCapture log;
        w->ShowWindow(TutorialContextData(TutorialStep::Tul_3, {}, true));
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "already runs a step"));
    }
    EXPECT_EQ(steps.started, std::vector<TutorialStep>{TutorialStep::Tul_2}) << "one routine per overlay";
    *steps.release = true;
    // The routine sees the release when the frame runs, and the overlay then counts as free for
    // another step.
    kit->Step();
    EXPECT_FALSE(w->IsStepRunning());

    TestSupport::LogCapture log;
    // None has no routine, so the start ends in an error, yet the overlay stays shown.
    w->StartTutorial(TutorialStep::None);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "无此教程！"));
    EXPECT_TRUE(w->OnShow());
}

TEST_F(UITutorialWindowTest, ListenersAStepAddsGoWhenTheStepEndsHoweverItEnds) {
    // The button lies outside the overlay and survives it, so a listener left behind by the step
    // would still be counted after the close.
    Engine::GameObject* go = Engine::GameObject::Create("ShopBtn", UIManager::I()->UITopWidowRoot.Get());
    go->AddComponent<Engine::UI::RectTransform>();
    auto* button = go->AddComponent<Engine::UI::Button>();
    int ownClicks = 0;
    button->onClick().AddListener([&] { ++ownClicks; });

    std::shared_ptr<bool> clicked;
    auto finish = std::make_shared<bool>(false);
    // The destructor puts the old routine back even when an ASSERT leaves the test early.
    // Otherwise the table would keep a lambda with references to locals that are gone.
    struct Restore {
        UITutorialWindow::StepRoutine saved;
        ~Restore() { UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_19, saved); }
    } restore;
    // Registering returns the routine it replaces, which is what Restore needs.
    restore.saved = UITutorialWindow::RegisterStepRoutine(
        TutorialStep::Tul_19, [&, finish](UITutorialWindow& w) -> Engine::Routine {
            // The coroutine is a lambda without captures and gets what it needs as parameters.
            // Parameters are kept in the coroutine frame, while captures would live in a temporary
            // closure that is gone after the first suspension.
            return [](UITutorialWindow& win, Engine::UI::Button* b, std::shared_ptr<bool>& out,
                      std::shared_ptr<bool> end) -> Engine::Routine {
                out = win.ListenStepClick(b);
                while (!*end) co_await Engine::NextFrame{};
            }(w, button, clicked, finish);
        });
    UITutorialWindow* w = Made();
    ASSERT_NE(w, nullptr);
    w->ShowWindow(TutorialContextData(TutorialStep::Tul_19, {}, true));
    // No frame has passed yet, so ShowWindow must have run the routine up to its first co_await
    // for this to be set.
    ASSERT_TRUE(clicked);
    EXPECT_EQ(button->onClick().listenerCount(), 2u);
    // Runs both listeners: the button's own raises ownClicks to 1 and the step's sets the shared
    // flag.
    button->onClick().Invoke();
    EXPECT_TRUE(*clicked);
    *finish = true;  // the step ends by itself
    kit->Step();
    EXPECT_EQ(button->onClick().listenerCount(), 1u) << "only the button's own action stays";
    EXPECT_EQ(w->StepListenerCount(), 0);

    *finish = false;
    // The overlay takes a second step because the first has ended. The flag was reset before this,
    // or the routine's loop would end without waiting.
    w->ShowWindow(TutorialContextData(TutorialStep::Tul_19, {}, true));
    EXPECT_EQ(button->onClick().listenerCount(), 2u);
    w->DestoryWindow();  // the step is cut off with the overlay
    kit->Step();
    EXPECT_EQ(button->onClick().listenerCount(), 1u);
    button->onClick().Invoke();
    // Two invocations in all, one during the first step and one after the close, and the button's
    // own listener heard both.
    EXPECT_EQ(ownClicks, 2);
}

TEST_F(UITutorialWindowTest, AStepWithoutItsRoutineIsNotOpened) {
    Engine::PlayerPrefs::SetInt("ProgressionConfig_SaveKey", 1);
    ASSERT_FALSE(UITutorialWindow::HasStepRoutine(TutorialStep::None));
    // An empty routine takes the step out of the table. The checks up to the restore are non-fatal
    // ones, so the last line is reached even if some fail.
    const auto saved = UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_1, {});
    EXPECT_FALSE(UIOutManager::I()->CheckTutorial());
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(game->IsInTutorial);
    EXPECT_FALSE(game->ForbidEnterWindow()) << "the player is not locked out by an empty overlay";
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_1, saved);
}

TEST_F(UITutorialWindowTest, SceneReportsAndCoordinates) {
    UITutorialWindow* w = Made();
    ASSERT_NE(w, nullptr);
    w->gameActionOver = false;
    // The report goes through the manager and not to the overlay directly; the field was set to
    // false first so that the change can be seen.
    UIOutManager::I()->ChangeGameActionState(true);
    EXPECT_TRUE(w->gameActionOver);
    const float scale = UIManager::I()->CanvasTf->localScale().x;
    // Divides by the canvas scale. At a scale of 0.5 the world point (150, 45) would come out as
    // (300, 90).
    const Engine::Vector2 p = w->WorldToScreenPos({300 * scale, 90 * scale});
    EXPECT_NEAR(p.x, 300, 1e-3f);
    EXPECT_NEAR(p.y, 90, 1e-3f);
    w->DestoryWindow();
    UIOutManager::I()->ChangeGameActionState(false);  // no overlay: nothing to tell, nothing fails
}

}  // namespace
