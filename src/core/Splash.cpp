/*
 * Registers Splash by name with the component registry through a static module object.
 */
#include "core/Splash.h"

#include "engine/assets/ComponentRegistry.h"

namespace {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<Splash>("Splash");
}

const Engine::ComponentRegistry::Module kTypes("game.core", &RegisterTypes);

}  // namespace
