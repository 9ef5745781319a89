/*
 * Converts JSON values to report items and joins items into one comma-separated text.
 */
#include "platform/ReportItem.h"

#include "engine/json/Json.h"

namespace Brenlow::NativeBridge {

ReportItem ReportItem::FromJson(const Engine::Json::Value& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return ReportItem(value.get<std::string>());
    if (value.is_boolean()) return ReportItem(value.get<bool>());
    return ReportItem(Engine::Json::Dump(value));
}

const std::string& ReportItem::Text() const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    return text_ ? *text_ : empty;
}

std::string JoinReportItems(const ReportItems& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        // The comma depends on position, not content: "a", nothing, 3 gives "a,,3".
        if (i) out += ',';
        out += items[i].Text();
    }
    return out;
}

}  // namespace Brenlow::NativeBridge
