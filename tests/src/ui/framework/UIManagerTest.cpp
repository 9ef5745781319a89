#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/GameManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/StandInTemplates.h"
#include "support/StandInWindow.h"
#include "support/WindowKit.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIResourceDefine.h"

namespace {

using namespace Brenlow::UI;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TestSupport::StandInTemplates;
using TestSupport::StandInWindow;
using W = WindowID;

class WindowManagerTest : public TestSupport::EngineTest {
protected:
    // The templates are created before the kit and, in TearDown, released after it, so the manager
    // has its templates for as long as it lives. The journal is reached through a static function
    // and not owned by the fixture, so it is emptied for each test.
    void SetUp() override {
        EngineTest::SetUp();
        templates = std::make_unique<StandInTemplates>(slideSeconds);
        kit = std::make_unique<TestSupport::WindowKit>();
        Journal().clear();
    }
    void TearDown() override {
        kit.reset();
        templates.reset();
        EngineTest::TearDown();
    }
    static std::vector<std::string>& Journal() { return StandInWindow::Journal(); }
    UIManager& ui() { return kit->manager(); }
    GameManager& gm() { return *GameManager::I(); }
    // The hooks of one window noted since the journal was last cleared.
    static std::vector<std::string> HooksOf(W id) {
        std::vector<std::string> out;
        const std::string prefix = ToString(id) + ":";
        // The prefix must match at position 0 and includes the colon, so an id whose name merely
        // begins with this one is not picked up. For the prefix "WindowID_Task:" the entry
        // "WindowID_Task:Awake" yields "Awake".
        for (const auto& e : Journal())
            if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
        return out;
    }
    // An id that is not registered gives a default Placement, not an error.
    static StandInTemplates::Placement PlacementOf(W id) {
        for (const auto& p : StandInTemplates::Registry())
            if (p.id == id) return p;
        return {};
    }

    // No slide, so a frame is enough for a close to finish. SetUp reads the value once; changing
    // it in a test body does not alter the templates.
    float slideSeconds = 0.0f;
    std::unique_ptr<StandInTemplates> templates;
    std::unique_ptr<TestSupport::WindowKit> kit;
};

TEST_F(WindowManagerTest, EveryWindowOpensThroughTheLoaderOnItsLayer) {
    // Both tables must have the same size. A window added to one of them alone fails here, before
    // the loop.
    ASSERT_EQ(StandInTemplates::Registry().size(), 37u);
    ASSERT_EQ(UIResourceDefine::windowPrefabPath().size(), 37u);
    for (const auto& p : StandInTemplates::Registry()) {
        SCOPED_TRACE(ToString(p.id));
        Journal().clear();
        // The window is asked for twice, here and by the Open below. The hooks must still show a
        // single Awake, because a request for an id that is already loading is dropped.
        ui().ShowWindow(p.id);
        EXPECT_TRUE(ui().IsLoading());
        UIWindowBase* w = kit->Open(p.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowID, p.id);
        EXPECT_EQ(w->sortID, p.sortID);
        EXPECT_EQ(w->transform()->parent(), ui().GetTargetRoot(p.site));
        EXPECT_EQ(HooksOf(p.id), (std::vector<std::string>{"Awake", "Reset", "Show"}));
        EXPECT_FALSE(ui().IsLoading());
        // Passing true hides fixed windows as well; otherwise those would stay on their layer
        // during the following rounds.
        ui().HideAllShownWindow(true);
        kit->Step();
    }
}

TEST_F(WindowManagerTest, OneLoadAtATimeAndItsFlags) {
    Engine::GameObject* mask = ui().loadingMask->gameObject();
    EXPECT_FALSE(mask->activeSelf());
    ui().ShowWindow(W::WindowID_Harvest);
    // While the template loads: touches blocked, openings refused, the back key off.
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_TRUE(gm().ForbidEnterWindow());
    EXPECT_FALSE(gm().EscapeValid);
    ui().ShowWindow(W::WindowID_Planter);  // dropped, not queued
    ui().ShowWindow(W::WindowID_Harvest);  // the same id: dropped
    // Enough frames for the load to finish and for a wrongly queued second request to show up.
    kit->Step(5);
    EXPECT_THAT(ui().ShownWindowIds(), ElementsAre(W::WindowID_Harvest));
    EXPECT_EQ(HooksOf(W::WindowID_Harvest), (std::vector<std::string>{"Awake", "Reset", "Show"}));
    EXPECT_TRUE(HooksOf(W::WindowID_Planter).empty());
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_FALSE(gm().ForbidEnterWindow());
    EXPECT_TRUE(gm().EscapeValid);
    // The id is reset although Harvest is on screen, so CurrentID cannot be used to ask which
    // window is shown.
    EXPECT_EQ(ui().CurrentID(), W::WindowID_Invaild);
    // Forbidden openings are dropped too.
    gm().ForbidEnterWindow(true);
    ui().ShowWindow(W::WindowID_Planter);
    EXPECT_FALSE(ui().IsLoading());
    gm().ForbidEnterWindow(false);
}

TEST_F(WindowManagerTest, AShownWindowIsOnlyUpdated) {
    kit->Open(W::WindowID_Menu);
    UIWindowBase* machine = kit->Open(W::WindowID_Machine);
    // The stack size and sibling index are noted before the second request, which must change
    // neither: no second back entry and no move to the front.
    const size_t entries = ui().BackSequence().size();
    const int sibling = machine->transform()->GetSiblingIndex();
    Journal().clear();
    ShowWindowData again;
    again.contextData = std::make_shared<BaseWindowContextData>();
    EXPECT_EQ(kit->Open(W::WindowID_Machine, again), machine);
    EXPECT_EQ(HooksOf(W::WindowID_Machine), std::vector<std::string>{"Updata"});
    EXPECT_EQ(static_cast<StandInWindow*>(machine)->lastContext, again.contextData);
    EXPECT_EQ(ui().BackSequence().size(), entries);
    EXPECT_EQ(ui().CurNavigationWindow(), machine);
    EXPECT_EQ(machine->transform()->GetSiblingIndex(), sibling);
}

TEST_F(WindowManagerTest, AWindowThatDestroyedItselfIsMadeAgain) {
    UIWindowBase* first = kit->Open(W::WindowID_Task);
    Engine::Ref<UIWindowBase> firstRef = first;
    ui().CloseWindow(W::WindowID_Task);
    kit->Step();
    EXPECT_FALSE(firstRef);  // destroyed at the end of the frame
    EXPECT_FALSE(ui().IsWindowShown(W::WindowID_Task));
    // Cleared here so that the list below holds only the hooks of the second instance. Its Awake
    // proves that a new object was made.
    Journal().clear();
    UIWindowBase* second = kit->Open(W::WindowID_Task);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(HooksOf(W::WindowID_Task), (std::vector<std::string>{"Awake", "Reset", "Show"}));
    // An existing instance is reset only when the request asks for it.
    ui().HideAllShownWindow(false);
    kit->Step();
    Journal().clear();
    ShowWindowData reset;
    reset.forceResetWindow = true;
    kit->Open(W::WindowID_Task, reset);
    EXPECT_EQ(HooksOf(W::WindowID_Task), (std::vector<std::string>{"Awake", "Reset", "Show"}));
}

TEST_F(WindowManagerTest, TopWindowsStackBySortIdInAnyOpeningOrder) {
    // BubbleEvent 2, CommonTip 99, NormalTip 200.
    std::array<W, 3> order{W::WindowID_BubbleEvent, W::WindowID_CommonTip, W::WindowID_NormalTip};
    // next_permutation visits all orders only when it starts from the sorted one. Three ids give 6
    // rounds, and the call returns false once it wraps round.
    std::sort(order.begin(), order.end());
    do {
        for (W id : order) ASSERT_NE(kit->Open(id), nullptr);
        EXPECT_EQ(ui().GetGameWindow(W::WindowID_BubbleEvent)->transform()->GetSiblingIndex(), 0);
        EXPECT_EQ(ui().GetGameWindow(W::WindowID_CommonTip)->transform()->GetSiblingIndex(), 1);
        EXPECT_EQ(ui().GetGameWindow(W::WindowID_NormalTip)->transform()->GetSiblingIndex(), 2);
        // The layer has to be empty before the next order. Windows still shown would only be
        // updated and would keep the places of the previous round.
        ui().HideAllShownWindow(true);
        kit->Step();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(WindowManagerTest, ATemplateOfAnotherWindowIsRefused) {
    // The shop's path now holds the task window's template, so the file loads properly and the
    // mismatch appears only when the ids are compared.
    templates->Write("UI_Prefab/UIShopWindow.prefab",
                     StandInTemplates::TemplateText(PlacementOf(W::WindowID_Task), 0.0f));
    // The capture must exist before the window is opened, or the error would be missed.
    TestSupport::LogCapture logs;
    EXPECT_EQ(kit->Open(W::WindowID_Shop), nullptr);
    EXPECT_TRUE(
        logs.Has(Engine::LogType::Error, "[BaseWindowId :WindowID_Task != shownWindowId :WindowID_Shop]"));
    EXPECT_FALSE(ui().GetGameWindow(W::WindowID_Shop));
    EXPECT_TRUE(ui().ShownWindowIds().empty());
    EXPECT_FALSE(ui().IsLoading());
    kit->Step();
    std::vector<StandInWindow*> alive;
    Engine::Runtime::Current().FindObjectsOfType(alive, true);
    EXPECT_TRUE(alive.empty());  // the refused instance is not left behind
}

TEST_F(WindowManagerTest, AFailedLoadReturnsToIdle) {
    struct Case {
        const char* what;
        const char* text;  // the shop's template; none: no file at all
    };
    // The two cases fail at different points: the file cannot be found, or it is found but its
    // text breaks off. The second writes the file anew, so it does not matter that the first
    // removed it.
    const Case cases[] = {{"no template", nullptr}, {"broken template", "{\"name\": "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.text) {
            templates->Write("UI_Prefab/UIShopWindow.prefab", c.text);
        } else {
            std::filesystem::remove(*Engine::Assets::FileOf("UI_Prefab/UIShopWindow.prefab"));
        }
        TestSupport::LogCapture logs;
        EXPECT_EQ(kit->Open(W::WindowID_Shop), nullptr);
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, "UI_Prefab/UIShopWindow.prefab"));
        // Each state set when loading began has to be undone on failure too. If the ban on opening
        // stayed on, later requests would be dropped.
        EXPECT_FALSE(ui().IsLoading());
        EXPECT_FALSE(gm().ForbidEnterWindow());
        EXPECT_TRUE(gm().EscapeValid);
        EXPECT_FALSE(ui().loadingMask->gameObject()->activeSelf());
        // The next request is served.
        EXPECT_NE(kit->Open(W::WindowID_Task), nullptr);
        ui().HideAllShownWindow(true);
        kit->Step();
    }
}

// The HUD is the Menu window: with it alone on screen the answer is still false, and a second
// window turns it to true.
TEST_F(WindowManagerTest, IsAnyWindowShowedCountsEveryWindowButTheHud) {
    EXPECT_FALSE(ui().IsAnyWindowShowed());
    kit->Open(W::WindowID_Menu);
    EXPECT_FALSE(ui().IsAnyWindowShowed());
    kit->Open(W::WindowID_Harvest);
    EXPECT_TRUE(ui().IsAnyWindowShowed());
}

}  // namespace
