#pragma once

// JSON form of OrderedMap: an object whose member names are the keys (integer keys as their decimal
// text) and whose member values are the values, in the map's order. Reading keeps the order of the text.
// Include this header wherever a record holding an OrderedMap is read or written.

#include <charconv>
#include <string>
#include <type_traits>

#include "core/OrderedMap.h"
#include "engine/json/Json.h"

template <class K, class V, class H, class E>
void JsonRead(const Engine::Json::Value& j, OrderedMap<K, V, H, E>& out) {
    static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K>,
                  "keys must be strings or integers");
    if (!j.is_object()) throw Engine::Json::Error("expected an object");
    out.clear();
    out.reserve(j.size());
    for (auto it = j.begin(); it != j.end(); ++it) {
        V value{};
        Engine::Json::Read(it.value(), value, it.key());
        if constexpr (std::is_same_v<K, std::string>) {
            out.insert_or_assign(it.key(), std::move(value));
        } else {
            K key{};
            const std::string& text = it.key();
            auto r = std::from_chars(text.data(), text.data() + text.size(), key);
            if (r.ec != std::errc() || r.ptr != text.data() + text.size())
                throw Engine::Json::Error("member name " + text + " is not an integer key");
            out.insert_or_assign(key, std::move(value));
        }
    }
}

template <class K, class V, class H, class E>
Engine::Json::Value JsonWrite(const OrderedMap<K, V, H, E>& in) {
    Engine::Json::Value o = Engine::Json::Value::object();
    for (const auto& [k, v] : in) {
        if constexpr (std::is_same_v<K, std::string>)
            o[k] = Engine::Json::Write(v);
        else
            o[std::to_string(k)] = Engine::Json::Write(v);
    }
    return o;
}
