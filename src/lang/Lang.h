#pragma once

// The table codes: the name of each language's table file (assets/Lang/<code>.json) and its key in the
// lookup's cache.
struct Lang {
    static constexpr const char* Arabic = "ar";
    static constexpr const char* Chinese_Simplified = "zh";
    static constexpr const char* Chinese_Traditional = "zh-Hant";
    static constexpr const char* English = "en";
    static constexpr const char* French = "fr";
    static constexpr const char* German = "de";
    static constexpr const char* Indonesian = "id";
    static constexpr const char* Italian = "it";
    static constexpr const char* Japanese = "ja";
    static constexpr const char* Korean = "ko";
    static constexpr const char* Portuguese = "pt";
    static constexpr const char* Russian = "ru";
    static constexpr const char* Spanish = "es";
    static constexpr const char* Thai = "th";
    static constexpr const char* Turkish = "tr";
    static constexpr const char* Vietnamese = "vi";
    static constexpr const char* Hindi = "hindi";
};
