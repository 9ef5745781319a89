#pragma once

// Records declare their fields once, in member order, for both reading and writing:
//
//   struct TreeConfig {
//       int id = 0;
//       std::string name;
//       std::vector<int> drops;
//       template <class V> void JsonFields(V& v) { v("id", id); v("name", name); v("drops", drops); }
//   };
//
//   TreeConfig t; std::string error;
//   Engine::Json::FromText(text, t, error);          // unknown members skipped, missing ones keep defaults
//   std::string out = Engine::Json::ToText(t);        // members in declared order
//
// A field may carry more arguments after it (the rules of a record's own checks, such as the
// configuration's `v("hp", hp, Rule::Positive)`); reading and writing pass over them.
// A derived record lists its own fields, then calls Base::JsonFields(v). Types with their own form
// provide `void JsonRead(const Engine::Json::Value&, T&)` and `Engine::Json::Value JsonWrite(const T&)`,
// found by argument-dependent lookup. Enums are written as integers. Reading a member of the wrong kind
// throws Engine::Json::Error naming the member path; the From* entry points turn that into an error text.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFwd.h"

namespace Engine::Json {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T, class = void>
struct HasFields : std::false_type {};

struct ProbeVisitor {
    template <class F, class... Extra>
    void operator()(const char*, F&, const Extra&...) {}
};

template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().JsonFields(std::declval<ProbeVisitor&>()))>>
    : std::true_type {};

template <class T, class = void>
struct HasCustomRead : std::false_type {};
template <class T>
struct HasCustomRead<T, std::void_t<decltype(JsonRead(std::declval<const Value&>(), std::declval<T&>()))>>
    : std::true_type {};

template <class T, class = void>
struct HasCustomWrite : std::false_type {};
template <class T>
struct HasCustomWrite<T, std::void_t<decltype(JsonWrite(std::declval<const T&>()))>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V>
struct IsStringMap<std::map<std::string, V>> : std::true_type {};

template <class T>
void Read(const Value& j, T& out, const std::string& path);
template <class T>
Value Write(const T& in);

struct Reader {
    const Value& object;
    std::string path;
    template <class F, class... Extra>
    void operator()(const char* name, F& field, const Extra&...) {
        auto it = object.find(name);
        if (it == object.end()) return;
        Read(*it, field, path.empty() ? std::string(name) : path + "." + name);
    }
};

struct Writer {
    Value& object;
    template <class F, class... Extra>
    void operator()(const char* name, F& field, const Extra&...) {
        object[name] = Write(static_cast<const F&>(field));
    }
};

[[noreturn]] inline void Fail(const std::string& path, const std::string& what) {
    throw Error((path.empty() ? std::string("(root)") : path) + ": " + what);
}

// An integer member; a value the field cannot hold is an error, never a wrapped number.
template <class I>
I ReadInteger(const Value& j, const std::string& path) {
    if (!j.is_number_integer()) Fail(path, "expected an integer");
    bool fits = false;
    if (j.is_number_unsigned()) {
        fits = j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<I>::max());
    } else {
        const int64_t v = j.get<int64_t>();
        if constexpr (std::is_signed_v<I>)
            fits = v >= std::numeric_limits<I>::min() && v <= std::numeric_limits<I>::max();
        else
            fits = v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<I>::max());
    }
    if (!fits) Fail(path, "integer out of range");
    return j.get<I>();
}

template <class T>
void Read(const Value& j, T& out, const std::string& path) {
    if constexpr (HasCustomRead<T>::value) {
        try {
            JsonRead(j, out);
        } catch (const Error& e) {
            Fail(path, e.what());
        } catch (const nlohmann::json::exception& e) {
            Fail(path, e.what());
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j, path));
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(j, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Fail(path, "expected a number");
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Fail(path, "expected a string");
        out = j.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type v{};
            Read(j, v, path);
            out = std::move(v);
        }
    } else if constexpr (IsUniquePtr<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            auto v = std::make_unique<typename T::element_type>();
            Read(j, *v, path);
            out = std::move(v);
        }
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_array()) Fail(path, "expected an array");
        out.clear();
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type v{};
            Read(j[i], v, path + "[" + std::to_string(i) + "]");
            out.push_back(std::move(v));
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) Fail(path, "expected an object");
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::mapped_type v{};
            Read(it.value(), v, path + "." + it.key());
            out.emplace(it.key(), std::move(v));
        }
    } else if constexpr (std::is_same_v<T, Value>) {
        out = j;
    } else if constexpr (HasFields<T>::value) {
        if (!j.is_object()) Fail(path, "expected an object");
        Reader r{j, path};
        out.JsonFields(r);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: add JsonFields or JsonRead/JsonWrite");
    }
}

template <class T>
Value Write(const T& in) {
    if constexpr (HasCustomWrite<T>::value) {
        return JsonWrite(in);
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return Value(in);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Value(static_cast<double>(in));
    } else if constexpr (std::is_enum_v<T>) {
        return Value(static_cast<std::underlying_type_t<T>>(in));
    } else if constexpr (IsOptional<T>::value || IsUniquePtr<T>::value) {
        return in ? Write(*in) : Value(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Value a = Value::array();
        for (const auto& v : in) a.push_back(Write(v));
        return a;
    } else if constexpr (IsStringMap<T>::value) {
        Value o = Value::object();
        for (const auto& [k, v] : in) o[k] = Write(v);
        return o;
    } else if constexpr (std::is_same_v<T, Value>) {
        return in;
    } else if constexpr (HasFields<T>::value) {
        Value o = Value::object();
        Writer w{o};
        const_cast<T&>(in).JsonFields(w);  // the writer only reads the fields
        return o;
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: add JsonFields or JsonRead/JsonWrite");
    }
}

// Parses text into a value; on failure returns false with a message (parse position or member path).
bool Parse(const std::string& text, Value& out, std::string& error);

template <class T>
bool FromValue(const Value& j, T& out, std::string& error) {
    try {
        Read(j, out, "");
        return true;
    } catch (const Error& e) {
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return false;
}

template <class T>
bool FromText(const std::string& text, T& out, std::string& error) {
    Value j;
    if (!Parse(text, j, error)) return false;
    return FromValue(j, out, error);
}

// Compact text; doubles always carry a decimal point or an exponent.
std::string Dump(const Value& j);

template <class T>
std::string ToText(const T& in) {
    return Dump(Write(in));
}

}  // namespace Engine::Json
