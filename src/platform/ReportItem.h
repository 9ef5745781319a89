#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/JsonFwd.h"

namespace Brenlow::NativeBridge {

// One item of a report list handed to the native layer: a text, a whole number (kept as its decimal
// text), or nothing, which is sent as an empty item.
//
//   std::vector<ReportItem> items = {"target_key", "levels_up", "levels", 3, nullptr};
class ReportItem {
public:
    ReportItem() = default;
    ReportItem(std::nullptr_t) {}   // NOLINT: implicit on purpose
    ReportItem(const char* text) {  // NOLINT
        if (text) text_ = text;
    }
    ReportItem(std::string text) : text_(std::move(text)) {}         // NOLINT
    ReportItem(std::string_view text) : text_(std::string(text)) {}  // NOLINT
    template <class T,
              std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>,
                               int> = 0>
    ReportItem(T number) : text_(std::to_string(number)) {}      // NOLINT
    ReportItem(bool value) : text_(value ? "True" : "False") {}  // NOLINT

    // A JSON value as a report item: a string's characters, a number's text, true/false as True/False,
    // null as nothing, anything else as its JSON text.
    static ReportItem FromJson(const Engine::Json::Value& value);

    bool IsNull() const { return !text_.has_value(); }
    // The text sent; "" for nothing.
    const std::string& Text() const;

    bool operator==(const ReportItem&) const = default;

private:
    std::optional<std::string> text_;
};

using ReportItems = std::vector<ReportItem>;

// The items' texts in order with "," between them; an empty list gives "".
std::string JoinReportItems(const ReportItems& items);

}  // namespace Brenlow::NativeBridge
