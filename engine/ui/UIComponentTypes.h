#pragma once

namespace Engine::UI {

// Makes the UI components known to templates by name ("Image", "Button", "VerticalLayoutGroup"...,
// and "RectTransform" as a transform type), with their serialized fields. Enums are written by name
// ("type": "Sliced", "alignment": "MiddleCenter"), sprites as "atlas path:sprite name"
// ("Atlas/Common:panel"), references as paths from the template's root. Called with the engine's own
// types, before the first template loads.
void RegisterUIComponentTypes();

}  // namespace Engine::UI
