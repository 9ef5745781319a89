/*
 * Converts NullableString to and from JSON, keeping null and "" distinct in both directions.
 */
#include "save/NullableString.h"

#include "engine/json/Json.h"

namespace Brenlow::UI {

void JsonRead(const Engine::Json::Value& j, NullableString& out) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    // Throws before out is assigned, so a wrong kind leaves it unchanged.
    if (!j.is_string()) throw Engine::Json::Error("expected a string or null");
    out = j.get_ref<const std::string&>();
}

Engine::Json::Value JsonWrite(const NullableString& in) {
    return in.IsNull() ? Engine::Json::Value(nullptr) : Engine::Json::Value(in.str());
}

}  // namespace Brenlow::UI
