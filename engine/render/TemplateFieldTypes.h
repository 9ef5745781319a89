#pragma once

// Field types shared by the template readers of the render and UI components: the names of the text
// enums ("alignment": "MiddleCenter"), of the sprite and camera enums, and sprite fields.

#include <array>
#include <memory>
#include <span>

#include "engine/json/EnumNames.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextLayout.h"

namespace Engine {

inline std::span<const EnumName<TextAnchor>> EnumNames(TextAnchor) {
    static constexpr std::array<EnumName<TextAnchor>, 9> names{{{"UpperLeft", TextAnchor::UpperLeft},
                                                                {"UpperCenter", TextAnchor::UpperCenter},
                                                                {"UpperRight", TextAnchor::UpperRight},
                                                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                                                {"MiddleRight", TextAnchor::MiddleRight},
                                                                {"LowerLeft", TextAnchor::LowerLeft},
                                                                {"LowerCenter", TextAnchor::LowerCenter},
                                                                {"LowerRight", TextAnchor::LowerRight}}};
    return names;
}
inline std::span<const EnumName<FontStyle>> EnumNames(FontStyle) {
    static constexpr std::array<EnumName<FontStyle>, 2> names{
        {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}}};
    return names;
}
inline std::span<const EnumName<HorizontalWrapMode>> EnumNames(HorizontalWrapMode) {
    static constexpr std::array<EnumName<HorizontalWrapMode>, 2> names{
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}}};
    return names;
}
inline std::span<const EnumName<VerticalWrapMode>> EnumNames(VerticalWrapMode) {
    static constexpr std::array<EnumName<VerticalWrapMode>, 2> names{
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}}};
    return names;
}
inline std::span<const EnumName<SpriteDrawMode>> EnumNames(SpriteDrawMode) {
    static constexpr std::array<EnumName<SpriteDrawMode>, 2> names{
        {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}}};
    return names;
}
inline std::span<const EnumName<CameraClearFlags>> EnumNames(CameraClearFlags) {
    static constexpr std::array<EnumName<CameraClearFlags>, 3> names{
        {{"SolidColor", CameraClearFlags::SolidColor},
         {"Depth", CameraClearFlags::Depth},
         {"Nothing", CameraClearFlags::Nothing}}};
    return names;
}

// A sprite field: "Atlas/Common:panel" (atlas resource path, a colon, the sprite's name), or null.
void JsonRead(const Json::Value& j, std::shared_ptr<Sprite>& out);

}  // namespace Engine
