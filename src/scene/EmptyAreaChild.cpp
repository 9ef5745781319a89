/*
 * Makes the object tappable on awake and copies the key of its parent's BaseRes, keeping its own
 * without one.
 */
#include "scene/EmptyAreaChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Brenlow::Game {

void EmptyAreaChild::OnAwake() {
    AddClickTouch();
    Engine::GameObject* parent = gameObject()->parent();
    if (const BaseRes* plot = parent ? parent->GetComponent<BaseRes>() : nullptr) m_key = plot->key();
}

}  // namespace Brenlow::Game
