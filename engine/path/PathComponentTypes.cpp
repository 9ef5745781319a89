// The path seeker and a map's walkable grid, as templates name them.

#include "engine/assets/ComponentRegistry.h"
#include "engine/path/NavigationGrid.h"
#include "engine/path/private/PathSeeker.h"

namespace Engine {

namespace {

void RegisterTypes() {
    ComponentRegistry::Register<PathSeeker>("PathSeeker");
    ComponentRegistry::Register<NavigationGrid>("NavigationGrid");
}

const ComponentRegistry::Module kTypes("path", &RegisterTypes);

}  // namespace

}  // namespace Engine
