/*
 * Opens the real map loading window and checks its place, its progress bar and the order in which
 * closing and callbacks happen. The show action sets the bar to 0, later SetProgress calls move it
 * over time, and reaching 1 closes the window before the last callback runs. Both the hide action
 * and the callbacks write to one event list, which makes their order visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/WindowKit.h"
#include "ui/framework/MapLoadingWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIMapLoadingWindow.h"

namespace {

using namespace Brenlow::UI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The real window, from its template in assets/.
class MapLoadingTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        kit = std::make_unique<TestSupport::WindowKit>();
        OpenWindow();
    }
    // Also called by a test whose earlier round closed the window. It replaces the window pointer,
    // which dangles once the old window has been destroyed.
    void OpenWindow() {
        events.clear();
        auto data = std::make_shared<MapLoadingWindowContextData>();
        data->ShowAction = [this](UIMapLoadingWindow* w) {
            shownWith = w;
            w->SetProgress(0, {});
        };
        data->hideAction = [this] { events.push_back("hideAction"); };
        ShowWindowData request;
        request.contextData = data;
        window = kit->Open<UIMapLoadingWindow>(WindowID::WindowID_MapLoading, request);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        kit.reset();
        EngineTest::TearDown();
    }
    UIManager& ui() { return kit->manager(); }
    bool Open() { return ui().IsWindowShown(WindowID::WindowID_MapLoading); }
    // Reads through the raw pointer, so it may be called only while the window exists.
    float Bar() { return window->m_bar->value(); }

    std::unique_ptr<TestSupport::WindowKit> kit;
    UIMapLoadingWindow* window = nullptr;
    UIMapLoadingWindow* shownWith = nullptr;
    std::vector<std::string> events;
};

TEST_F(MapLoadingTest, OpensOnTopOutsideTheBackStack) {
    EXPECT_EQ(shownWith, window);
    EXPECT_EQ(window->transform()->parent(), ui().GetTargetRoot(UIWindowSite::Top));
    EXPECT_EQ(window->sortID, 99);
    EXPECT_TRUE(window->windowData.fixedWindow);
    EXPECT_THAT(ui().BackSequence(), IsEmpty());
    EXPECT_EQ(ui().CurNavigationWindow(), nullptr);
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_THAT(kit->CheckLayout(*window), IsEmpty());
    EXPECT_FALSE(kit->Screenshot("UIMapLoadingWindow").empty());
}

TEST_F(MapLoadingTest, TheBarAndItsCompletion) {
    struct Case {
        const char* what;
        std::vector<float> steps;  // SetProgress calls, 0.1 s apart
        float bar;                 // where the bar ends
        bool closes;
    };
    // In the third case the steps 0.4, 0.8, 1.0 make callbacks 0, 1 and 2, and only "callback 2"
    // may run. In the last case 0.8 arrives 0.1 s after 1.0, before the bar has finished, and so
    // cancels the closing.
    const Case cases[] = {
        {"0.5 never calls back", {0.5f}, 0.5f, false},
        {"0 is set at once", {0.4f, 0.0f}, 0.0f, false},
        {"1 closes, then calls back", {0.4f, 0.8f, 1.0f}, 1.0f, true},
        {"a hair short of 1 counts as 1", {0.99999f}, 0.99999f, true},
        {"0.8 after 1 replaces it", {1.0f, 0.8f}, 0.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round ends by hiding the window, so every round but the first opens a new one.
        if (!Open()) OpenWindow();
        // Removes a hideAction that hiding the previous window may have noted.
        events.clear();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const std::string name = "callback " + std::to_string(i);
            window->SetProgress(c.steps[i], [this, name] { events.push_back(name); });
            kit->Wait(0.1f);
        }
        Engine::Ref<UIMapLoadingWindow> ref = window;
        if (c.steps.back() == 0.0f) {
            EXPECT_EQ(Bar(), 0.0f);  // at once
        }
        // Counted from after the last step, so the final movement has had its full time.
        kit->Wait(UIMapLoadingWindow::ProgressSeconds);
        if (c.closes) {
            const std::string last = "callback " + std::to_string(c.steps.size() - 1);
            EXPECT_THAT(events, ElementsAre("hideAction", last));  // closed first, then called back
            EXPECT_FALSE(Open());
            EXPECT_FALSE(ref);
        } else {
            EXPECT_THAT(events, IsEmpty());
            EXPECT_TRUE(Open());
            EXPECT_NEAR(Bar(), c.bar, 1e-5f);
        }
        ui().HideAllShownWindow(true);
        kit->Step();
    }
}

TEST_F(MapLoadingTest, ACompletionRunsWithoutTheWindow) {
    int ran = 0;
    // Without a window there is no bar to wait for: a value below 1 drops its callback, and 1 runs
    // it before the call returns.
    UIMapLoadingWindow::SetProgressOf(nullptr, 0.8f, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    UIMapLoadingWindow::SetProgressOf(nullptr, 1.0f, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    // With the window the completion waits for the bar.
    UIMapLoadingWindow::SetProgressOf(window, 1.0f, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    kit->Wait(UIMapLoadingWindow::ProgressSeconds);
    EXPECT_EQ(ran, 2);
}

TEST_F(MapLoadingTest, MassHidingLeavesItUnlessFixedWindowsAreIncluded) {
    // The window is marked as fixed, so a mass hide passes over it unless the argument is true.
    ui().HideAllShownWindow(false);
    EXPECT_TRUE(Open());
    Engine::Ref<UIMapLoadingWindow> ref = window;
    ui().HideAllShownWindow(true);
    EXPECT_FALSE(Open());
    kit->Step();
    EXPECT_FALSE(ref);
}

}  // namespace
