#include <gtest/gtest.h>

#include <string>

#include "engine/io/FileSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "events/window/WindowID.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/SaveInfoManager.h"
#include "support/GameRun.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UINormalTipWindow.h"

using namespace Brenlow::UI;

namespace {

class SaveNoticeOpening : public TestSupport::GameRun {
protected:
    // The text of the tip on screen, "" when none is up.
    static std::string ShownTip() {
        UIManager* ui = UIManager::I();
        if (!ui->IsWindowShown(WindowID::WindowID_NormalTip)) return "";
        auto* tip = ui->GetGameWindowScript<UINormalTipWindow>(WindowID::WindowID_NormalTip);
        Engine::UI::Text* text = tip ? tip->m_DesText.Get() : nullptr;
        return text ? text->text() : "";
    }
};

// A new player's first start on a folder where no save can be written: the opening loads its windows, the
// map's loading window covers the screen and the tutorial's first step hides the windows and holds every
// other back, yet the notice that progress is not saved is on screen, in front, within the first minute.
TEST_F(SaveNoticeOpening, TheNoticeShowsWithinTheFirstMinuteOfTheTutorial) {
    // A file where the save folder goes: no save file can be written under it.
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(dir.File("data/VantorSaved"), "not a folder"));
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    const std::string notice = LangTextManager::GetText(LangTextKey::ui_GE_tip_notsaved);
    float seen = 0.0f;
    for (float seconds = 0.0f; seconds < 60.0f && seen < 1.0f; seconds += 0.1f) {
        Frame();
        if (ShownTip() == notice && !UIManager::I()->IsWindowShown(WindowID::WindowID_MapLoading))
            seen += 0.1f;
    }
    EXPECT_TRUE(SaveInfoManager::I()->SavesFailing());
    EXPECT_GE(seen, 1.0f) << "the notice was not on screen for a second within the first minute";
    Engine::FileSystem::CreateDirectory(BRENLOW_WINDOW_SHOTS);
    Engine::RenderSystem::Get().SaveScreenshot(std::string(BRENLOW_WINDOW_SHOTS) +
                                               "/save-notice-opening.png");
}

}  // namespace
