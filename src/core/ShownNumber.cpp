/*
 * Writes numbers with the separators StringFormat currently holds, by building an N pattern for
 * it. OfText parses a text, then uses Count or Fixed depending on whether it has a point.
 */
#include "core/ShownNumber.h"

#include <algorithm>

#include "core/NumberText.h"
#include "core/StringFormat.h"

std::string ShownNumber::Count(int64_t value) {
    return StringFormat::Format("{0:N0}", value);
}

std::string ShownNumber::Fixed(double value, int decimals) {
    // Keeps the pattern at one valid digit: a negative count would give "N-1", which is no
    // standard format.
    decimals = std::clamp(decimals, 0, 9);
    return StringFormat::Format("{0:N" + std::to_string(decimals) + "}", value);
}

std::string ShownNumber::OfText(std::string_view text) {
    const size_t point = text.find('.');
    int64_t whole = 0;
    if (point == std::string_view::npos)
        return NumberText::ParseTrimmed(text, whole) ? Count(whole) : std::string(text);
    double value = 0.0;
    if (!NumberText::ParseTrimmed(text, value)) return std::string(text);
    const size_t last = text.find_last_not_of(' ');
    // Keeps the decimals as written, without trailing spaces: "1.50" has its point at 1 and last
    // digit at 3, so two decimals.
    return Fixed(value, static_cast<int>(last - point));
}
