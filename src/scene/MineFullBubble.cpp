#include "scene/MineFullBubble.h"

namespace Brenlow::Game {

void MineFullBubble::OnAwake() {
    BaseRes::OnAwake();
    m_Customize_Event = true;
    // Its own tap component too: the cave's would otherwise take a tap that lands on the bubble.
    AddClickTouch();
}

}  // namespace Brenlow::Game
