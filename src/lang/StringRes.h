#pragma once

#include <string>
#include <string_view>

// Two fixed strings looked up by the name of their constant. Nothing in the game asks for them.
class StringRes {
public:
    static constexpr const char* RoleLevelFlag = "Lv";
    static constexpr const char* LevelFlag = "LV";

    // The value of the constant named `resName`; a name that is no constant here is logged as an error
    // and reads as "".
    static std::string GetString(std::string_view resName);
    std::string GetValue(std::string_view resName) const;

    static StringRes _stringRes;
};
