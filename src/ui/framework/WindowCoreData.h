#pragma once

#include <span>

#include "engine/json/EnumNames.h"

namespace Brenlow::UI {

// The layer root a window is placed under; depth is ordered within one site only.
enum class UIWindowSite { Bottom = 0, Middle = 1, Top = 2 };
// What opening a window does to the windows already shown.
enum class UIWindowShowMode { DoNothing = 0, HideOtherWindow = 1, DestoryOtherWindow = 2 };
// Whether a window takes part in the back stack.
enum class UIWindowNavigationMode { IgnoreNavigation = 0, NormalNavigation = 1 };
// Declared for templates; nothing reads it.
enum class UIWindowColliderMode { None = 0, Normal = 1, WithBg = 2 };

std::span<const Engine::EnumName<UIWindowSite>> EnumNames(UIWindowSite);
std::span<const Engine::EnumName<UIWindowShowMode>> EnumNames(UIWindowShowMode);
std::span<const Engine::EnumName<UIWindowNavigationMode>> EnumNames(UIWindowNavigationMode);

// A window's placement, filled once by its InitWindowCoreData when it is created.
struct WindowCoreData {
    // Every opening of this window empties the back stack after its navigation step (the HUD).
    bool forceClearNavigation = false;
    // Mass hiding (unless told to include fixed windows), navigation pushes and back-stack pops leave it
    // shown; it is never recorded as a window to show again.
    bool fixedWindow = false;
    UIWindowSite windowSite = UIWindowSite::Middle;
    UIWindowShowMode showMode = UIWindowShowMode::DoNothing;
    UIWindowNavigationMode navigationMode = UIWindowNavigationMode::NormalNavigation;
};

}  // namespace Brenlow::UI
