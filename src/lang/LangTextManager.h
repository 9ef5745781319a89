#pragma once

#include <string>

// The texts of the current language by key. Until the language tables exist every key reads as itself.
struct LangTextManager {
    static std::string GetText(const std::string& key) { return key; }
};
