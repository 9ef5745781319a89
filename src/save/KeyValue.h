#pragma once

#include <utility>

#include "engine/json/Json.h"
#include "save/NullableString.h"

namespace Brenlow::UI {

// A key with a value of any kind (text, number or truth value), as the analytics reports carry them.
struct KeyValue {
    NullableString key;
    Engine::Json::Value value;  // null by default

    KeyValue() = default;
    KeyValue(NullableString key_, Engine::Json::Value value_)
        : key(std::move(key_)), value(std::move(value_)) {}

    template <class V>
    void JsonFields(V& v) {
        v("key", key);
        v("value", value);
    }
};

}  // namespace Brenlow::UI
