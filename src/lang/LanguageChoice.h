#pragma once

#include <optional>

// The language the texts are shown in. Chosen once at start-up (ReadLanguage); the language manager
// changes it and tells its listeners (GlobalManager::SetLanguage), the plain write here tells nobody.
struct LanguageChoice {
    static inline int _curLanguage = 0;

    // The language id itself when it has a table of its own, else 10 (English).
    static int GetLanguage(int languageId);
    static int GetLanguage() { return _curLanguage; }
    static void SetLanguage(int lang) { _curLanguage = lang; }

    // Chooses the language at start-up: the run's language when one is set, else the player's stored
    // choice, else the device's language (off the phone `offPhoneLanguage`). Tells nobody and stores
    // nothing.
    static void ReadLanguage(int offPhoneLanguage);

    // The language that stands for the device's off the phone until the player picks one (English
    // unless set); the build configuration components start with it.
    static int SceneLanguage() { return s_sceneLanguage; }
    static void SetSceneLanguage(int languageId) { s_sceneLanguage = languageId; }
    // A language for the runs of this process over the player's stored choice, storing nothing (the
    // desktop program's --language); none lifts it.
    static void SetRunLanguage(std::optional<int> languageId) { s_runLanguage = languageId; }

private:
    static inline int s_sceneLanguage = 10;
    static inline std::optional<int> s_runLanguage;
};
