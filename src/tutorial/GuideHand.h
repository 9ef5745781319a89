#pragma once

#include "engine/core/Component.h"

namespace Brenlow::Game {

// Marks the root of the world pointing hand "GuideHand" that the tutorial shows over map objects; the
// template holds its picture, its looping clip and its drawing order.
class GuideHand : public Engine::Component {};

}  // namespace Brenlow::Game
