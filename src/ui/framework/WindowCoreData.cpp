/*
 * Gives the JSON code the text name of each enum value; the overloads are told apart by the enum
 * type, and the argument's value is ignored.
 */
#include "ui/framework/WindowCoreData.h"

#include <array>

namespace Brenlow::UI {

std::span<const Engine::EnumName<UIWindowSite>> EnumNames(UIWindowSite) {
    // Static because the returned span only points at the array; a local one would be gone once
    // the function returned.
    static constexpr std::array<Engine::EnumName<UIWindowSite>, 3> names{
        {{"Bottom", UIWindowSite::Bottom}, {"Middle", UIWindowSite::Middle}, {"Top", UIWindowSite::Top}}};
    return names;
}

std::span<const Engine::EnumName<UIWindowShowMode>> EnumNames(UIWindowShowMode) {
    static constexpr std::array<Engine::EnumName<UIWindowShowMode>, 3> names{
        {{"DoNothing", UIWindowShowMode::DoNothing},
         {"HideOtherWindow", UIWindowShowMode::HideOtherWindow},
         {"DestoryOtherWindow", UIWindowShowMode::DestoryOtherWindow}}};
    return names;
}

std::span<const Engine::EnumName<UIWindowNavigationMode>> EnumNames(UIWindowNavigationMode) {
    static constexpr std::array<Engine::EnumName<UIWindowNavigationMode>, 2> names{
        {{"IgnoreNavigation", UIWindowNavigationMode::IgnoreNavigation},
         {"NormalNavigation", UIWindowNavigationMode::NormalNavigation}}};
    return names;
}

}  // namespace Brenlow::UI
