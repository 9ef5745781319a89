/*
 * Checks the settings window: its three switches, its place under a notch, and its buttons for
 * native pages and languages. A tap on a switch has to change what the game does now, what is
 * saved and the sprite shown, and the tests read these separately. The restart test rebuilds the
 * runtime over the same data folder to show that the saved values are read back. In the window's
 * fields, musicImage belongs to the sound switch and bgmImage to the music switch. The audio
 * manager has static state, which the tests reset by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MetaWindowFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/platform/Platform.h"
#include "media/AudioManager.h"
#include "save/UIData.h"
#include "ui/meta/UISettingWindow.h"

namespace {

using namespace Brenlow::UI;
using Brenlow::database::UIData;

class SettingWindowTest : public MetaTest::MetaWindowFixture {
protected:
    void SetUp() override {
        MetaWindowFixture::SetUp();
        // A static flag outlives the fixture, so it is cleared before the audio manager is built;
        // a value left by an earlier test would otherwise carry over.
        AudioManager::isPlayedMusic = false;
        audio = AudioManager::Build();
        kit->Step();
    }
    void TearDown() override {
        // Done here and not at the end of the notch test, so that the safe area is also cleared
        // when that test stops at a failed assertion.
        Engine::Platform::ClearSafeArea();
        MetaWindowFixture::TearDown();
        AudioManager::isPlayedMusic = false;
    }
    // EXPECT is used because a googletest ASSERT cannot return from a function with a result.
    // Callers must therefore check for null themselves.
    UISettingWindow* OpenSettings() {
        auto* w = kit->Open<UISettingWindow>(WindowID::WindowID_Setting);
        EXPECT_NE(w, nullptr);
        return w;
    }
    // A missing image and an image without a sprite both read as "-", so a comparison fails with a
    // message instead of crashing.
    static std::string SpriteOf(const Engine::Ref<Engine::UI::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : "-";
    }
    bool MusicPlaying() const { return audio->MusicPlayer->isPlaying(); }

    // Not owned here. It has to be set again whenever the runtime is rebuilt, as the restart test
    // does.
    AudioManager* audio = nullptr;
};

TEST_F(SettingWindowTest, AFreshInstallHasSoundAndMusicOnAndVibrationOff) {
    UISettingWindow* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->transform()->parent(), kit->manager().GetTargetRoot(UIWindowSite::Middle));
    EXPECT_EQ(SpriteOf(w->musicImage), "switch_on");
    EXPECT_EQ(SpriteOf(w->bgmImage), "switch_on");
    EXPECT_EQ(SpriteOf(w->shockImage), "switch_off");
    EXPECT_TRUE(AudioManager::IsPlayMusic());
    EXPECT_TRUE(MusicPlaying());
    EXPECT_THAT(kit->Texts(*w),
                ::testing::IsSupersetOf({"Settings", "Sound", "Music", "Vibration", "Language"}));
    ExpectLayoutInEveryLanguage(*w, "UISettingWindow");
}

TEST_F(SettingWindowTest, EachSwitchDrivesTheAudioAndTheStoreAndTwoTapsGoBack) {
    UISettingWindow* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* path;
        // A pointer to a member, so one table can name a different image field per row; it is read
        // as w->*c.image.
        Engine::Ref<Engine::UI::Image> UISettingWindow::*image;
        std::function<bool()> live;    // what the game does with it now
        std::function<bool()> stored;  // what the next start reads
        bool start;
    };
    // For music the live check asks the player itself, not the setting. Vibration has no separate
    // live state here, so both of its checks read the saved one.
    const Case cases[] = {
        {"Container/Sound/Switch", &UISettingWindow::musicImage, [] { return AudioManager::IsPlayMusic(); },
         [] { return UIData::IsMusicState(); }, true},
        {"Container/Music/Switch", &UISettingWindow::bgmImage, [this] { return MusicPlaying(); },
         [] { return UIData::IsBgmState(); }, true},
        {"Container/Vibration/Switch", &UISettingWindow::shockImage, [] { return UIData::IsShockState(); },
         [] { return UIData::IsShockState(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Sound starts on, so the first tap must give off and the second on. Ending where it began
        // matters: the check after the loop needs sound and music on again.
        for (bool expected : {!c.start, c.start}) {
            ASSERT_TRUE(Tap(*w, c.path));
            EXPECT_EQ(c.live(), expected);
            EXPECT_EQ(c.stored(), expected);
            EXPECT_EQ(SpriteOf(w->*c.image), expected ? "switch_on" : "switch_off");
        }
    }
    // The music switch is its own: the sound switch never stops the music.
    ASSERT_TRUE(Tap(*w, "Container/Sound/Switch"));
    EXPECT_FALSE(AudioManager::IsPlayMusic());
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(SettingWindowTest, TheSwitchesSurviveARestart) {
    UISettingWindow* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    for (const char* path :
         {"Container/Sound/Switch", "Container/Music/Switch", "Container/Vibration/Switch"})
        ASSERT_TRUE(Tap(*w, path));
    // The kit goes first because it works on top of the runtime. The old runtime is also reset
    // before the new one is made: plain assignment would build the second while the first still
    // lived.
    kit.reset();
    Engine::RuntimeOptions o;
    // The same data folder as before is what makes this a restart and not a fresh install.
    o.dataRoot = dir.Path();
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>(o);
    kit = std::make_unique<TestSupport::WindowKit>();
    // Rebuilding the runtime does not touch a static, so a real restart has to be imitated for it.
    AudioManager::isPlayedMusic = false;
    audio = AudioManager::Build();
    kit->Step();
    EXPECT_FALSE(AudioManager::IsPlayMusic());
    EXPECT_FALSE(AudioManager::IsPlayBgm());
    EXPECT_FALSE(MusicPlaying());
    // The earlier window went away with the old kit, so the pointer must be taken again.
    w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(SpriteOf(w->musicImage), "switch_off");
    EXPECT_EQ(SpriteOf(w->bgmImage), "switch_off");
    EXPECT_EQ(SpriteOf(w->shockImage), "switch_on");
}

TEST_F(SettingWindowTest, ANotchMovesTheTopBarAndThePanelDownByItsHeight) {
    for (int notch : {0, 90}) {
        SCOPED_TRACE(notch);
        const float height = static_cast<float>(Engine::Screen::height());
        // The safe area starts at y 0 and is shorter by the notch, so the strip left out is at the
        // top. With a notch of 90 the top bar is expected at 690 - 90 = 600; with 0 both positions
        // stay at their base values.
        Engine::Platform::SetSafeArea({0, 0, static_cast<float>(Engine::Screen::width()), height - notch});
        UISettingWindow* w = OpenSettings();
        ASSERT_NE(w, nullptr);
        EXPECT_FLOAT_EQ(w->m_Container->anchoredPosition().y, w->windowY - static_cast<float>(notch));
        EXPECT_FLOAT_EQ(w->m_Top->anchoredPosition().y, 690.0f - static_cast<float>(notch));
        // Closed in each pass so that the next one opens the window under the new safe area.
        ASSERT_TRUE(Tap(*w, "Container/Close"));
        kit->Step();
        EXPECT_FALSE(Shown(WindowID::WindowID_Setting));
    }
}

TEST_F(SettingWindowTest, TheNativePagesLeaveTheWindowOpenAndTheLanguageButtonAsksForTheLanguageWindow) {
    UISettingWindow* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    // The native pages do nothing on the desktop and leave the window as it is.
    for (const char* path :
         {"Container/RateUs", "Container/Feedback", "Container/Privacy", "Container/Terms"})
        ASSERT_TRUE(Tap(*w, path)) << path;
    EXPECT_TRUE(Shown(WindowID::WindowID_Setting));
    ASSERT_TRUE(Tap(*w, "Container/Language"));
    // Checked before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(kit->manager().RequestedWindows().empty());
    EXPECT_EQ(kit->manager().RequestedWindows().back().id, WindowID::WindowID_Language);
}

}  // namespace
