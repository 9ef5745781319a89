#pragma once

#include "core/Singleton.h"

namespace Brenlow::UI {

// The production engine. Only what the game manager calls so far; the simulation completes it.
class ProfitManager : public Singleton<ProfitManager> {
public:
    void Initialize() { iniOver = true; }
    bool InitializeOver() const { return iniOver; }
    void CheckOffline() {}
    // The global speed-up is running (the speed-up timers of SaveHelper set and clear it).
    bool SpeedUp() const { return speedUp; }
    void SpeedUp(bool value) { speedUp = value; }

private:
    bool iniOver = false;
    bool speedUp = false;
};

}  // namespace Brenlow::UI
