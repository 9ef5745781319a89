#pragma once

#include "core/Singleton.h"

namespace Brenlow::UI {

struct UIContextData;

// The window facade: the start-up steps the scene and the build configuration run through it.
class UIOutManager : public Singleton<UIOutManager> {
public:
    // Loads the configuration tables. False when they could not be loaded.
    bool ReadConfig();
    // Runs the game manager's start-up with the level's layout, between clearing and setting the
    // facade's own initialized flag (left clear when the start-up failed).
    void ReadSaveInfo(const UIContextData& data);
    bool InitializeOver() const { return iniOver; }

    // For levels 1 to 4, stores the completion marker of every pending tutorial step of that level.
    void CompleteLvTul(int level);
    // The tutorial scheduler's check, once per second of play; the tutorial completes it.
    void CheckTutorial() {}

private:
    bool iniOver = false;
};

}  // namespace Brenlow::UI
