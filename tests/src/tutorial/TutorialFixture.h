#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/GameManager.h"
#include "save/SystemDefine.h"
#include "save/TutorialStep.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "support/WindowKit.h"
#include "tutorial/TutorialContextData.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/UIMenuWindow.h"

namespace TutorialTest {

// Step routines for tests: each records that its step started and then waits until `release` is set, so
// a test sees which step the overlay runs and when it ends. The steps' real routines are put back after.
class RecordingSteps {
public:
    RecordingSteps() {
        for (int i = 1; i <= static_cast<int>(TutorialStep::Tul_22); ++i) {
            const auto step = static_cast<TutorialStep>(i);
            saved[step] = Brenlow::UI::UITutorialWindow::RegisterStepRoutine(
                step, [this, step](Brenlow::UI::UITutorialWindow&) { return Record(step); });
        }
    }
    ~RecordingSteps() {
        for (auto& [step, routine] : saved) Brenlow::UI::UITutorialWindow::RegisterStepRoutine(step, routine);
    }
    RecordingSteps(const RecordingSteps&) = delete;
    RecordingSteps& operator=(const RecordingSteps&) = delete;

    std::vector<TutorialStep> started;
    std::shared_ptr<bool> release = std::make_shared<bool>(false);

private:
    Engine::Routine Record(TutorialStep step) {
        started.push_back(step);
        auto done = release;
        while (!*done) co_await Engine::NextFrame{};
    }
    std::map<TutorialStep, Brenlow::UI::UITutorialWindow::StepRoutine> saved;
};

// The standard layout loaded, the UI canvas with its window manager, and the game manager.
class TutorialTestBase : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        LoadLayout(TestSupport::StandardLayout::Build());
        kit = std::make_unique<TestSupport::WindowKit>();
        game = GameManager::I();
    }
    void TearDown() override {
        kit.reset();
        SimTest::TearDown();
    }
    Brenlow::UI::UITutorialWindow* Overlay() const { return game->TutorialWindow(); }

    std::unique_ptr<TestSupport::WindowKit> kit;
    GameManager* game = nullptr;
};

// The game manager initialised on the standard layout with the real HUD shown. Every step is marked
// done, so the scheduler opens none of its own beside the one a test starts.
class HudTutorialTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        for (int i = 1; i <= static_cast<int>(TutorialStep::Tul_22); ++i)
            SystemDefine::WriteTutorial(static_cast<TutorialStep>(i));
        GameManager::I()->Initialize(TestSupport::StandardLayout::Build());
        ASSERT_TRUE(GameManager::I()->InitializeOver());
        kit = std::make_unique<TestSupport::WindowKit>();
        Brenlow::UI::UIOutManager::I()->ShowMenu();
        for (int i = 0; i < 10 && kit->manager().IsLoading(); ++i) kit->Step();
        kit->Step();
        hud = kit->manager().GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        kit.reset();
        SimTest::TearDown();
    }

    std::unique_ptr<TestSupport::WindowKit> kit;
    UIMenuWindow* hud = nullptr;
};

}  // namespace TutorialTest
