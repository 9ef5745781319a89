#pragma once

#include <string>
#include <string_view>

namespace Brenlow::database {

// The UI settings store: integers in the preference store under "bk_pux_ui_" + key. Every switch and marker
// reads as on exactly when the stored integer is 1.
//
//   UIData::SetShockState(true);     // stores 1 under "bk_pux_ui_key_shock_state"
//   UIData::IsMusicState();          // true on a fresh install
struct UIData {
    static constexpr const char* DB_FLAG = "bk_pux_ui_";
    static constexpr const char* KEY_MUSIC_STATE = "key_music_state";
    static constexpr const char* KEY_BGM_STATE = "key_bgm_state";
    static constexpr const char* KEY_SHOCK_STATE = "key_shock_state";
    static constexpr const char* KEY_SHOW_RATE_PAGE = "show_rate_page";
    static constexpr const char* KEY_SHOW_GUIDE = "show_guide_";
    static constexpr const char* KEY_LANGUAGE_ID = "language_id";
    static constexpr const char* KEY_FRAGMENT_GUIDE = "fragment_guide";

    static std::string GetDstKey(std::string_view srcKey) { return DB_FLAG + std::string(srcKey); }

    // The chosen UI language code; -1 when none was chosen (the device language is used).
    static int GetLanguageId();
    static void FixLanguageId(int languageId);

    // Sound effects (on by default), background music (on), vibration (off).
    static bool IsMusicState();
    static void SetMusicState(bool on);
    static bool IsBgmState();
    static void SetBgmState(bool on);
    static bool IsShockState();
    static void SetShockState(bool on);

    // The rate page may still be offered (on by default).
    static bool IsShowRate();
    static void FixShowRateState(bool on);
    // A guide is still to be shown (on by default), under "show_guide_" + its id.
    static bool IsShowGuide(std::string_view guideId);
    static void FixShowGuideState(std::string_view guideId, bool on);
    // The shop's fragment guide is still to be shown (on by default); cleared once shown.
    static bool IsFragmentGuide();
    static void UnFragmentGuideState();
    // A one-time report under that key has been sent (off by default).
    static bool IsReportEvent(std::string_view key);
    static void SetEventReport(std::string_view key);
};

}  // namespace Brenlow::database
