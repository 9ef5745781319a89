#pragma once

namespace Engine {

// Registers the world-drawing components templates may name: SpriteRenderer, SortingGroup, TextMesh and
// Camera. Called once by the component registry with the engine's other types.
void RegisterRenderComponentTypes();

}  // namespace Engine
