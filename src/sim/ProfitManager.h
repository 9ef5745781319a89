#pragma once

#include "core/Singleton.h"

namespace Brenlow::UI {

// The production engine. Only what the game manager calls so far; the simulation completes it.
class ProfitManager : public Singleton<ProfitManager> {
public:
    void Initialize() { iniOver = true; }
    bool InitializeOver() const { return iniOver; }
    void CheckOffline() {}

private:
    bool iniOver = false;
};

}  // namespace Brenlow::UI
