#include <gtest/gtest.h>

#include <vector>

#include "core/Debuger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "events/window/ShowWindowData.h"
#include "game/GameManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/StandInWindow.h"
#include "support/WindowKit.h"
#include "ui/framework/UIResourceDefine.h"
#include "ui/framework/WindowCoreData.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::StandInWindow;

class WindowBaseTest : public TestSupport::EngineTest {
protected:
    StandInWindow* Make() { return StandInWindow::Make(WindowID::WindowID_Task, UIWindowSite::Middle, 1); }
    // With 0.1 s a frame, a delay of 0.5 s spans about five frames; the tests stay a frame or two
    // clear of that edge.
    void Step(int frames) { runtime->StepFrames(frames, 0.1f); }
};

TEST_F(WindowBaseTest, RecordsStartWithTheirDefaults) {
    const ShowWindowData request;
    EXPECT_TRUE(request.executeNavLogic);
    EXPECT_FALSE(request.forceResetWindow || request.forceClearBackSeqData || request.checkNavigation ||
                 request.ignoreAddNavData);
    EXPECT_EQ(request.contextData, nullptr);
    const WindowCoreData core;
    EXPECT_EQ(core.windowSite, UIWindowSite::Middle);
    EXPECT_EQ(core.showMode, UIWindowShowMode::DoNothing);
    EXPECT_EQ(core.navigationMode, UIWindowNavigationMode::NormalNavigation);
    EXPECT_FALSE(core.fixedWindow || core.forceClearNavigation);
    // Template names that differ from their class, and no row for "no window".
    EXPECT_EQ(*UIResourceDefine::TemplateName(WindowID::WindowID_Manager), "UIMangerWindow");
    EXPECT_EQ(*UIResourceDefine::TemplateName(WindowID::WindowID_Reception), "UIReception2Window");
    EXPECT_EQ(UIResourceDefine::TemplateName(WindowID::WindowID_Invaild), nullptr);
}

TEST_F(WindowBaseTest, ReturnLogicRunsInOrderAndAnswersTheLast) {
    StandInWindow* w = Make();
    EXPECT_FALSE(w->ExecuteReturnLogic());  // none registered
    std::vector<int> ran;
    // Returns true on purpose: the second callback must run all the same, and its false must be
    // the answer.
    w->RegisterReturnLogic([&] {
        ran.push_back(1);
        return true;
    });
    const int second = w->AddReturnLogic([&] {
        ran.push_back(2);
        return false;
    });
    EXPECT_FALSE(w->ExecuteReturnLogic());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // The number handed out by AddReturnLogic removes just that callback. The first one remains,
    // so its true becomes the answer.
    w->RemoveReturnLogic(second);
    EXPECT_TRUE(w->ExecuteReturnLogic());
    w->RegisterReturnLogic([] { return false; });  // replaces both
    ran.clear();
    EXPECT_FALSE(w->ExecuteReturnLogic());
    EXPECT_TRUE(ran.empty());
}

TEST_F(WindowBaseTest, TransparencyWaitsItsDelayAndALaterCallCancels) {
    StandInWindow* w = Make();
    Engine::UI::CanvasGroup* group = w->m_CanvasGroup();
    EXPECT_EQ(w->m_CanvasGroup(), group);  // added once
    std::vector<Engine::UI::CanvasGroup*> groups;
    w->gameObject()->GetComponents(groups);
    EXPECT_EQ(groups.size(), 1u);

    w->TransparencyWindow(true, 0.5f);
    Step(4);  // 0.4 s
    EXPECT_EQ(group->alpha(), 1.0f);
    // Three more frames make 0.7 s in all, past the 0.5 s delay.
    Step(3);
    EXPECT_EQ(group->alpha(), 0.0f);  // at once, once the delay is over

    w->TransparencyWindow(false, 0.5f);
    // Only 0.2 s of the 0.5 s delay has gone, so the window is still fully transparent when the
    // next call comes.
    Step(2);
    w->TransparencyWindow(true, 0.5f);  // cancels the fade back in
    Step(7);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(WindowBaseTest, TheBaseHideTurnsTheBackKeyOn) {
    StandInWindow* w = Make();
    w->ShowWindow(nullptr);
    EXPECT_TRUE(w->isShown);
    // Set to false first, so that the true found below can only come from hiding the window.
    GameManager::I()->EscapeValid = false;
    w->UIWindowBase::HideWindow({});
    EXPECT_FALSE(w->isShown);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_TRUE(GameManager::I()->EscapeValid);
}

// A top block goes down by the notch's height; without a notch, or with a safe area reaching past the
// screen's top, it stays.
TEST_F(WindowBaseTest, ATopBlockGoesBelowTheNotch) {
    // The using-declaration makes the base's function callable from the test; it is static, so no
    // window is needed.
    struct Probe : UIWindowBase {
        using UIWindowBase::PlaceBelowNotch;
    };
    const struct {
        // On a screen 1920 high a safe top of 1810 leaves a notch of 110, and 30 - 110 = -80. A
        // safe top of 1925 would give a notch of -5, which must not push the block up, so y stays
        // at 30.
        float safeTop;
        float y;
    } cases[] = {{1920.0f, 30.0f}, {1810.0f, -80.0f}, {1925.0f, 30.0f}};
    Engine::Screen::SetResolution(1080, 1920);
    for (const auto& c : cases) {
        Engine::Platform::SetSafeArea({0.0f, 0.0f, 1080.0f, c.safeTop});
        auto* top = Engine::GameObject::Create("Top")->AddComponent<Engine::UI::RectTransform>();
        top->SetAnchoredPosition({5.0f, 30.0f});
        Probe::PlaceBelowNotch(top);
        EXPECT_FLOAT_EQ(top->anchoredPosition().y, c.y) << c.safeTop;
        EXPECT_FLOAT_EQ(top->anchoredPosition().x, 5.0f);
    }
    // Null is accepted: a window without a top block may make the same call.
    Probe::PlaceBelowNotch(nullptr);
    // The safe area is static state, so the full screen is put back for whatever runs next.
    Engine::Platform::SetSafeArea({0.0f, 0.0f, 1080.0f, 1920.0f});
}

TEST_F(WindowBaseTest, AWindowWithoutItsIdWarnsOnEveryRead) {
    Debuger::EnableDebug(true);  // developer warnings are written while the log is on
    TestSupport::LogCapture logs;
    StandInWindow* w = StandInWindow::Make(WindowID::WindowID_Invaild, UIWindowSite::Middle, 1);
    // Reading the id is what writes the warning, so the read has to come after the log capture has
    // started.
    EXPECT_EQ(w->ID(), WindowID::WindowID_Invaild);
    EXPECT_TRUE(logs.Has(Engine::LogType::Warning, "window id is WindowID_Invaild"));
}

}  // namespace
