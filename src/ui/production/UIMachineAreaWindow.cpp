/*
 * Maps a skin id to the multiplier for a machine's shown seconds; unlisted ids give 1.
 */
#include "ui/production/UIMachineAreaWindow.h"

namespace Brenlow::UI {

float MachineSkinFactor(int skinID) {
    switch (skinID) {
        case 1:
            return 0.8f;
        case 2:
            return 0.6f;
        case 3:
            return 0.4f;
        default:
            return 1.0f;
    }
}

}  // namespace Brenlow::UI
