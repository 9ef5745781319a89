#pragma once

#include <string>

#include "engine/core/Component.h"

// The start-up component: binds the native layer, sets the frame rate, chooses the language and loads
// the configuration, before the window manager and the game manager run.
class BuildConfig : public Engine::Component {
public:
    // Set on the scene object.
    std::string vantorResVersionName = "0.1.0";
    int _customizeLanguage = 10;  // English; the language off the phone

    static inline std::string _curVantorResVersionName = "0.1.0";
    static inline int _curLanguage = 0;
    static inline bool m_IsLowOs = false;

    static bool IsLowOS() { return m_IsLowOs; }
    static const std::string& GetVantorResVersionName() { return _curVantorResVersionName; }

    // The start-up, in order; a configuration that cannot be loaded is reported as a start-up failure.
    void Awake() override;
    void OnDestroy() override;

    // Chooses the UI language at start-up.
    void ReadLanguage();
    // Vertical sync off; 30 frames a second on a low OS, else the screen's rate up to 60.
    static void SetSystemFrameRate();
};
