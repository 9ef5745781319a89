#include "events/MMEventManager.h"

#include "engine/core/Runtime.h"

namespace {
// Delivering again when a runtime ends. The lists of listeners empty themselves: a listener leaves
// when it is destroyed (MMEventListener.h).
const Engine::Runtime::StaticReset kReset([] { MMEventManager::StopMessage = false; });
}  // namespace
