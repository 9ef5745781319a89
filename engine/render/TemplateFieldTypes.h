#pragma once

// Field types shared by the template readers of the render, text and UI components: the names of the
// sprite and camera enums, sprite fields and the sorting fields of a renderer. The text enums' names
// are beside the enums (text/TextLayout.h).

#include <array>
#include <memory>
#include <span>

#include "engine/json/EnumNames.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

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

// "sortingLayerName" and "sortingOrder" of a renderer or sorting group.
template <class V, class R>
void SortingFields(V& v, R& c) {
    v.Property("sortingLayerName", c, &R::sortingLayerName, &R::SetSortingLayerName);
    v.Property("sortingOrder", c, &R::sortingOrder, &R::SetSortingOrder);
}

}  // namespace Engine
