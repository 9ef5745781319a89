/*
 * Runs the base role's wake-up first, then sets the custom-event flag, so the flag ends up true
 * whatever the base did.
 */
#include "scene/SubCar.h"

namespace Brenlow::Game {

void SubCar::OnAwake() {
    BaseRole::OnAwake();
    m_Customize_Event = true;
}

}  // namespace Brenlow::Game
