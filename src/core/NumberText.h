#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

// Numbers in texts that people and other programs write: blanks around the number and a leading '+'
// are allowed, anything else beside the number is not.
//
//   int code = 0;
//   NumberText::ParseTrimmed(" +3 ", code);            // true, 3
//   NumberText::ParseTrimmed("3\n", code, " \t\r\n");  // true, 3 (the blanks are the caller's choice)
//   NumberText::ParseTrimmed("3 kg", code);            // false, code unchanged
struct NumberText {
    // Integers in decimal, floating-point numbers in fixed notation (no exponent). False, with `out`
    // unchanged, when the text is not such a number or the number does not fit T.
    template <class T>
    static bool ParseTrimmed(std::string_view text, T& out, std::string_view blanks = " ") {
        const size_t first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos) return false;
        text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
        if (text.front() == '+') text.remove_prefix(1);
        const char* end = text.data() + text.size();
        T value{};
        std::from_chars_result r;
        if constexpr (std::is_floating_point_v<T>)
            r = std::from_chars(text.data(), end, value, std::chars_format::fixed);
        else
            r = std::from_chars(text.data(), end, value);
        if (r.ec != std::errc() || r.ptr != end) return false;
        out = value;
        return true;
    }
};
