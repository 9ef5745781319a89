#pragma once

namespace Brenlow::Game {

// Registers the scene's component types (map objects, movers, the camera controller, countdowns, tips,
// pools and actors) under their class names, so map and actor templates can carry them. Once per
// process, before the first map template loads; a second call changes nothing.
void RegisterSceneComponentTypes();

}  // namespace Brenlow::Game
