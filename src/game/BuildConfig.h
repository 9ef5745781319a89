#pragma once

#include <optional>
#include <string>

#include "core/BuildInfo.h"
#include "engine/core/Component.h"
#include "lang/LanguageChoice.h"

// The start-up component: binds the native layer, sets the frame rate, chooses the language and loads
// the configuration, before the window manager and the game manager run. What it learns is kept by
// BuildInfo (core/BuildInfo.h) and LanguageChoice (lang/LanguageChoice.h), which answer under the names
// they have here too.
class BuildConfig : public Engine::Component {
public:
    // Set on the scene object.
    std::string vantorResVersionName = "0.1.0";
    // Off the phone the language that stands for the device's until the player picks one.
    int _customizeLanguage = LanguageChoice::SceneLanguage();

    static inline std::string& _curVantorResVersionName = BuildInfo::_curVantorResVersionName;
    static inline int& _curLanguage = LanguageChoice::_curLanguage;
    static inline bool& m_IsLowOs = BuildInfo::m_IsLowOs;

    static bool IsLowOS() { return BuildInfo::IsLowOS(); }

    static int GetLanguage(int languageId) { return LanguageChoice::GetLanguage(languageId); }
    static int GetLanguage() { return LanguageChoice::GetLanguage(); }
    static void SetLanguage(int lang) { LanguageChoice::SetLanguage(lang); }
    static void SetSceneLanguage(int languageId) { LanguageChoice::SetSceneLanguage(languageId); }
    static void SetRunLanguage(std::optional<int> languageId) { LanguageChoice::SetRunLanguage(languageId); }
    static const std::string& GetVantorResVersionName() { return BuildInfo::GetVantorResVersionName(); }

    // The start-up, in order; a configuration that cannot be loaded is reported as a start-up failure.
    void Awake() override;
    void OnDestroy() override;

    // Chooses the UI language at start-up (LanguageChoice::ReadLanguage, off the phone
    // `_customizeLanguage`).
    void ReadLanguage() { LanguageChoice::ReadLanguage(_customizeLanguage); }
    // Vertical sync off; 30 frames a second on a low OS, else the screen's rate up to 60.
    static void SetSystemFrameRate();
};
