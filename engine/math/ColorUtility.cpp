/*
 * Turns colour text into a Color, choosing the parser by the first character: '#' leads to the
 * hexadecimal one, anything else to a table of names. Both write `out` only after the whole text
 * has matched, which is what keeps the caller's colour on failure. White space is not trimmed, so
 * " red" is refused.
 */
#include "engine/math/ColorUtility.h"

#include <cstdint>

namespace Engine {

namespace {

// Returns -1 for a non-digit, which makes Hex refuse the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Hex(std::string_view digits, Color& out) {
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // Alpha starts at 255, so forms without an alpha part come out opaque.
    uint32_t channels[4] = {0, 0, 0, 255};
    const size_t width = n <= 4 ? 1 : 2;
    for (size_t i = 0; i * width < n; ++i) {
        uint32_t v = 0;
        for (size_t k = 0; k < width; ++k) {
            const int d = HexDigit(digits[i * width + k]);
            if (d < 0) return false;
            v = v * 16 + static_cast<uint32_t>(d);
        }
        // v * 17 is v * 16 + v, the digit written twice: 8 becomes 136 (0x88) and F becomes 255.
        channels[i] = width == 1 ? v * 17 : v;  // "#F80" reads as "#FF8800"
    }
    out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

bool Named(std::string_view name, Color& out) {
    static constexpr struct {
        std::string_view name;
        uint32_t rgb;
    } kNames[] = {{"black", 0x000000},  {"white", 0xFFFFFF},   {"red", 0xFF0000},    {"green", 0x008000},
                  {"lime", 0x00FF00},   {"blue", 0x0000FF},    {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},
                  {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF}, {"grey", 0x808080},   {"gray", 0x808080},
                  {"orange", 0xFFA500}, {"brown", 0xA52A2A},   {"purple", 0x800080}, {"navy", 0x000080},
                  {"olive", 0x808000},  {"maroon", 0x800000},  {"teal", 0x008080},   {"silver", 0xC0C0C0}};
    for (const auto& n : kNames) {
        // Equal lengths keep n.name[i] in range and stop "re" from matching "red".
        if (name.size() != n.name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i) {
            // Only the input is lowered, and only for ASCII letters, so table names must be
            // lowercase to match.
            const char c =
                name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
            same = c == n.name[i];
        }
        if (same) {
            out = Color::FromRGB(n.rgb);
            return true;
        }
    }
    return false;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] == '#') return Hex(text.substr(1), out);
    return Named(text, out);
}

}  // namespace Engine
