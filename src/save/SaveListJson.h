#pragma once

// The JSON form of a SaveList, for the files that read or write records holding one with Engine::Json:
// an array of its elements, or null when the list is absent.

#include <cstddef>
#include <string>

#include "engine/json/Json.h"
#include "save/SaveList.h"

namespace Brenlow::UI {

template <class T>
void JsonRead(const Engine::Json::Value& j, SaveList<T>& out) {
    if (j.is_null()) {
        out.SetNull();
        return;
    }
    if (!j.is_array()) throw Engine::Json::Error("expected an array or null");
    out.clear();
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i)
        Engine::Json::Read(j[i], out.emplace_back(), "[" + std::to_string(i) + "]");
}

template <class T>
Engine::Json::Value JsonWrite(const SaveList<T>& in) {
    if (in.IsNull()) return Engine::Json::Value(nullptr);
    Engine::Json::Value a = Engine::Json::Value::array();
    for (const T& item : in) a.push_back(Engine::Json::Write(item));
    return a;
}

}  // namespace Brenlow::UI
