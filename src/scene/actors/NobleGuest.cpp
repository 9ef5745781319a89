#include "scene/actors/NobleGuest.h"

namespace Brenlow::Game {

void NobleGuest::OnAwake() {
    BaseRole::OnAwake();
    m_Customize_Event = true;
}

}  // namespace Brenlow::Game
