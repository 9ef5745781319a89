#include "config/GameConfig.h"

#include "engine/core/Runtime.h"

namespace {
// Back to the start value when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { Brenlow::Game::GameConfig::m_globalSpeedRatio = 1.0f; });
}  // namespace
