/*
 * Keeps the UI settings as integers in the preference store, with every key passed through the
 * same prefix. Switches and markers share one reader and one writer, and the default each getter
 * passes decides what a key never stored reads as. The language id bypasses that pair and is kept
 * as a plain integer.
 */
#include "save/UIData.h"

#include "engine/io/PlayerPrefs.h"

namespace Brenlow::database {

namespace {

bool IsOn(std::string_view key, int defaultValue) {
    return Engine::PlayerPrefs::GetInt(UIData::GetDstKey(key), defaultValue) == 1;
}

void Store(std::string_view key, bool on) {
    Engine::PlayerPrefs::SetInt(UIData::GetDstKey(key), on ? 1 : 0);
}

// Adds no store prefix itself, since IsOn and Store do that: the id "shop" ends up under
// "bk_pux_ui_show_guide_shop".
std::string GuideKey(std::string_view guideId) {
    return UIData::KEY_SHOW_GUIDE + std::string(guideId);
}

}  // namespace

int UIData::GetLanguageId() {
    return Engine::PlayerPrefs::GetInt(GetDstKey(KEY_LANGUAGE_ID), -1);
}
void UIData::FixLanguageId(int languageId) {
    Engine::PlayerPrefs::SetInt(GetDstKey(KEY_LANGUAGE_ID), languageId);
}

bool UIData::IsMusicState() {
    return IsOn(KEY_MUSIC_STATE, 1);
}
void UIData::SetMusicState(bool on) {
    Store(KEY_MUSIC_STATE, on);
}
bool UIData::IsBgmState() {
    return IsOn(KEY_BGM_STATE, 1);
}
void UIData::SetBgmState(bool on) {
    Store(KEY_BGM_STATE, on);
}
bool UIData::IsShockState() {
    return IsOn(KEY_SHOCK_STATE, 0);
}
void UIData::SetShockState(bool on) {
    Store(KEY_SHOCK_STATE, on);
}

bool UIData::IsShowRate() {
    return IsOn(KEY_SHOW_RATE_PAGE, 1);
}
void UIData::FixShowRateState(bool on) {
    Store(KEY_SHOW_RATE_PAGE, on);
}
bool UIData::IsShowGuide(std::string_view guideId) {
    return IsOn(GuideKey(guideId), 1);
}
void UIData::FixShowGuideState(std::string_view guideId, bool on) {
    Store(GuideKey(guideId), on);
}
bool UIData::IsFragmentGuide() {
    return IsOn(KEY_FRAGMENT_GUIDE, 1);
}
void UIData::UnFragmentGuideState() {
    Store(KEY_FRAGMENT_GUIDE, false);
}
bool UIData::IsReportEvent(std::string_view key) {
    // The caller's key shares the prefix with the settings, so it must differ from their keys.
    return IsOn(key, 0);
}
void UIData::SetEventReport(std::string_view key) {
    Store(key, true);
}

}  // namespace Brenlow::database
