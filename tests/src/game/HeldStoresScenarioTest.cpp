#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "events/window/WindowID.h"
#include "game/GameStartup.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/PathUtilsEx.h"
#include "save/SaveInfoManager.h"
#include "sim/PlayerHelper.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UINormalTipWindow.h"

using namespace Brenlow::UI;
using Engine::LogType;

namespace {

class HeldStores : public TestSupport::GameRun {
protected:
    static std::string PrefsFile() {
        return Engine::FileSystem::Combine(Engine::FileSystem::PersistentDataPath(), "prefs.db");
    }
    // The text of the tip on screen, "" when none is up.
    static std::string TipText() {
        UIManager* ui = UIManager::I();
        if (!ui->IsWindowShown(WindowID::WindowID_NormalTip)) return "";
        auto* tip = ui->GetGameWindowScript<UINormalTipWindow>(WindowID::WindowID_NormalTip);
        Engine::UI::Text* text = tip ? tip->m_DesText.Get() : nullptr;
        return text ? text->text() : "";
    }
};

// Who found the store held, from the frame's thread and from elsewhere.
struct Held {
    static inline std::atomic<int> frameTries{0}, frameWaits{0}, elsewhereWaits{0};
    static inline std::thread::id frame;
    static void Hook(bool waits) {
        if (std::this_thread::get_id() == frame) {
            ++frameTries;
            frameWaits += waits;
        } else {
            elsewhereWaits += waits;
        }
    }
};

// Another program holds the preference store while the game plays: no frame waits for it, the game says
// it once, the saves wait with the preferences, and everything reaches both stores once it lets go.
TEST_F(HeldStores, AnotherProgramHoldingThePreferenceStoreNeverHoldsAFrameUp) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Run(3);
    // The other program takes the store between two of the game's commits.
    SaveInfoManager* save = SaveInfoManager::I();
    save->FinishWrites();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(PrefsFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Held::frame = std::this_thread::get_id();
    Held::frameTries = Held::frameWaits = Held::elsewhereWaits = 0;
    Engine::PlayerPrefs::SetBusyHook(&Held::Hook);
    const int64_t playedBefore = PlayerHelper::GetTotalGameTime();
    TestSupport::LogCapture log;
    auto held = [&] {
        int lines = 0;
        for (const auto& e : log.Entries())
            lines += e.text.find("is held by another program") != std::string::npos;
        return lines;
    };
    // 30 s on the clock. A save's commit waits off the frame for the store until it gives up, however many
    // frames run meanwhile; the test then waits for the one on its way and takes its outcome.
    int frames = 0;
    for (; frames < 300; ++frames) Frame();
    save->FinishWrites();
    EXPECT_EQ(Held::frameWaits, 0) << "a frame waited for the store";
    EXPECT_GT(Held::elsewhereWaits, 0) << "the saves' commit did not meet the held store";
    EXPECT_LE(Held::frameTries, 2 * frames / 10 + 2)
        << "the frame tried the held store more than once a second";
    EXPECT_GE(PlayerHelper::GetTotalGameTime() - playedBefore, frames / 10 - 1) << "the game played on";
    EXPECT_EQ(held(), 1);
    EXPECT_LE(log.Count(LogType::Error), 1) << "one line that progress waits, not one per try";

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The retry after the write delay, and its write.
    for (int frame = 0; frame < 30 && save->SavesFailing(); ++frame) {
        Frame();
        save->FinishWrites();
    }
    Run(2);
    Engine::PlayerPrefs::SetBusyHook(nullptr);
    EXPECT_FALSE(save->SavesFailing());
    EXPECT_TRUE(save->SaveAll());  // as the quit does
    EXPECT_TRUE(GameStartup::ProgressSaved());
    EXPECT_TRUE(log.Has(LogType::Info, "is free again"));
    // What the held minute played is in the store, as another reader sees it.
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_open(PrefsFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT COUNT(*) FROM prefs", -1, &read, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(read), SQLITE_ROW);
    EXPECT_GT(sqlite3_column_int(read, 0), 0);
    sqlite3_finalize(read);
    sqlite3_close(other);
    const int played = PlayerHelper::GetTotalGameTime();
    Restart();
    EXPECT_GE(PlayerHelper::GetTotalGameTime(), played - 1) << "the time played while held was kept";
}

// Saves that start failing in play (the save folder turned read-only, a full disk): the player is told
// in the game, the log says it once, and the run ends with progress not saved until the files are
// written again.
TEST_F(HeldStores, SavesThatCannotBeWrittenAreToldToThePlayer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Run(3);
    ASSERT_EQ(TipText(), "");
    SaveInfoManager* save = SaveInfoManager::I();
    // A write still on its way would put a file back between the removal and the folder.
    save->FinishWrites();
    // No file can replace a folder: every write of these kinds fails from here on.
    std::vector<std::string> blocked;
    for (SaveInfoType kind : {SaveInfoType::Harveset, SaveInfoType::Storage, SaveInfoType::Task}) {
        const std::string path = SaveInfoManager::GetSavePath(kind);
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        blocked.push_back(path);
        save->WriteSaveInfo(kind);
    }
    TestSupport::LogCapture log;
    std::string told;
    // The write delay, the write, and the frames the tip needs to come up.
    for (int frame = 0; frame < 30 && told.empty(); ++frame) {
        Frame();
        save->FinishWrites();
        told = TipText();
    }
    EXPECT_EQ(told, LangTextManager::GetText(LangTextKey::ui_GE_tip_notsaved));
    EXPECT_TRUE(save->SavesFailing());
    std::string folder;
    EXPECT_FALSE(GameStartup::ProgressSaved(&folder));
    EXPECT_EQ(folder, PathUtilsEx::FilesDir());
    Run(30);
    int lines = 0;
    for (const auto& e : log.Entries())
        lines += e.text.find("Progress is not being saved") != std::string::npos;
    EXPECT_EQ(lines, 1) << "told once, not at every try";

    // A minute on, the player is told again while it lasts.
    for (int frame = 0; frame < 700 && TipText().empty(); ++frame) Frame();
    EXPECT_EQ(TipText(), LangTextManager::GetText(LangTextKey::ui_GE_tip_notsaved));

    for (const std::string& path : blocked) std::filesystem::remove(path);
    for (int frame = 0; frame < 30 && save->SavesFailing(); ++frame) {
        Frame();
        save->FinishWrites();
    }
    EXPECT_FALSE(save->SavesFailing());
    EXPECT_TRUE(save->SaveAll());  // as the quit does
    EXPECT_TRUE(GameStartup::ProgressSaved());
    EXPECT_TRUE(log.Has(LogType::Info, "Progress is saved again"));
    for (const std::string& path : blocked) EXPECT_TRUE(Engine::FileSystem::FileExists(path)) << path;
}

}  // namespace
