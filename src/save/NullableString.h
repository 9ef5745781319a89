#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/JsonFwd.h"

namespace Brenlow::UI {

// A text field of a saved record that may also be absent: it is a std::string in every use, and remembers
// whether it was ever given a value, so an absent text is written back as null and a given empty text as "".
//
//   NullableString outfit;          // absent: written null
//   outfit = "";                    // present and empty: written ""
//   if (outfit.empty()) ...         // absent and empty both read as empty
//
// Absence only holds while the text is empty: giving it characters by any means makes it present.
class NullableString : public std::string {
public:
    NullableString() noexcept = default;
    NullableString(std::nullptr_t) noexcept {}  // NOLINT: null converts like the text it stands for
    NullableString(const char* text) : std::string(text ? text : ""), null_(text == nullptr) {}  // NOLINT
    NullableString(std::string text) : std::string(std::move(text)), null_(false) {}             // NOLINT
    NullableString(std::string_view text) : std::string(text), null_(false) {}                   // NOLINT

    NullableString& operator=(std::nullptr_t) {
        clear();
        null_ = true;
        return *this;
    }
    NullableString& operator=(const char* text) {
        std::string::operator=(text ? text : "");
        null_ = text == nullptr;
        return *this;
    }
    NullableString& operator=(std::string text) {
        std::string::operator=(std::move(text));
        null_ = false;
        return *this;
    }
    NullableString& operator=(std::string_view text) {
        std::string::operator=(text);
        null_ = false;
        return *this;
    }

    bool IsNull() const { return null_ && empty(); }
    const std::string& str() const { return *this; }

private:
    bool null_ = true;
};

// JSON form: null when absent, else the text.
void JsonRead(const Engine::Json::Value& j, NullableString& out);
Engine::Json::Value JsonWrite(const NullableString& in);

}  // namespace Brenlow::UI
