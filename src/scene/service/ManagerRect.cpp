/*
 * Keeps a slot's occupied flag and its decoration opposite; the decoration is optional.
 */
#include "scene/service/ManagerRect.h"

namespace Brenlow::Game {

void ManagerRect::SetManagerState(bool isShow) {
    m_isShowManager = isShow;
    if (Engine::GameObject* adorn = m_adornObj.Get()) adorn->SetActive(!isShow);
}

}  // namespace Brenlow::Game
