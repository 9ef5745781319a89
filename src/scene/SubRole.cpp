/*
 * Lets the base role wake up before setting the custom-event flag, so the base cannot overwrite
 * it.
 */
#include "scene/SubRole.h"

namespace Brenlow::Game {

void SubRole::OnAwake() {
    BaseRole::OnAwake();
    m_Customize_Event = true;
}

}  // namespace Brenlow::Game
