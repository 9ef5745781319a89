#pragma once

#include <string>
#include <string_view>

namespace Brenlow::database {

// The UI settings store: preference keys with the "bk_pux_ui_" prefix. Only the key rule so far; the
// preference stores complete it.
struct UIData {
    static constexpr const char* DB_FLAG = "bk_pux_ui_";
    static std::string GetDstKey(std::string_view srcKey) { return DB_FLAG + std::string(srcKey); }
};

}  // namespace Brenlow::database
