#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

struct ColorUtility {
    // Reads an HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal digits in either
    // case) or one of the common colour names ("red", "white", "orange", ...). False, with `out`
    // untouched, for anything else.
    static bool TryParseHtmlString(std::string_view text, Color& out);
};

}  // namespace Engine
