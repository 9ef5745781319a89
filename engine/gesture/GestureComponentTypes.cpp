// The tap gesture, as templates name it.

#include "engine/assets/ComponentRegistry.h"
#include "engine/gesture/SimpleTap.h"

namespace Engine {

namespace {

void RegisterTypes() {
    ComponentRegistry::Register<SimpleTap>("SimpleTap", [](auto& v, SimpleTap& c) {
        v("maxDuration", c.maxDuration);
        v("maxDistance", c.maxDistance);
        v("longPressTime", c.longPressTime);
    });
}

const ComponentRegistry::Module kTypes("gesture", &RegisterTypes);

}  // namespace

}  // namespace Engine
