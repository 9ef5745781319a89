#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

// The start-up component: binds the native layer, sets the frame rate, chooses the language and loads
// the configuration, before the window manager and the game manager run.
class BuildConfig : public Engine::Component {
public:
    // Set on the scene object.
    std::string vantorResVersionName = "0.1.0";
    // Off the phone the language that stands for the device's until the player picks one.
    int _customizeLanguage = s_sceneLanguage;

    static inline std::string _curVantorResVersionName = "0.1.0";
    static inline int _curLanguage = 0;
    static inline bool m_IsLowOs = false;

    static bool IsLowOS() { return m_IsLowOs; }

    // The language id itself when it has a table of its own, else 10 (English).
    static int GetLanguage(int languageId);
    // Plain read and write of the current language, telling nobody (GlobalManager::SetLanguage tells).
    static int GetLanguage() { return _curLanguage; }
    static void SetLanguage(int lang) { _curLanguage = lang; }
    // The language the build configuration components start with off the phone (English unless set).
    static void SetSceneLanguage(int languageId) { s_sceneLanguage = languageId; }
    // A language for the runs of this process over the player's stored choice, storing nothing (the
    // desktop program's --language); none lifts it.
    static void SetRunLanguage(std::optional<int> languageId) { s_runLanguage = languageId; }
    static const std::string& GetVantorResVersionName() { return _curVantorResVersionName; }

    // The start-up, in order; a configuration that cannot be loaded is reported as a start-up failure.
    void Awake() override;
    void OnDestroy() override;

    // Chooses the UI language at start-up: the run's language when one is set, else the player's stored
    // choice, else the device's language (off the phone `_customizeLanguage`). Tells nobody and stores
    // nothing.
    void ReadLanguage();
    // Vertical sync off; 30 frames a second on a low OS, else the screen's rate up to 60.
    static void SetSystemFrameRate();

private:
    static inline int s_sceneLanguage = 10;
    static inline std::optional<int> s_runLanguage;
};
