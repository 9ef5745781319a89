#pragma once

// The text form of the save files, written straight from the records:
//   - compact, members in the order of the record's JsonFields (its own fields, then its base's);
//   - doubles with at most 15 significant digits and always a decimal point or an exponent (1 is 1.0,
//     1e20 is 1E+20);
//   - enums as integers, date-times in the invariant form, absent texts, lists and records as null;
//   - texts as UTF-8, with invalid byte sequences replaced by U+FFFD so the file always parses again.
// Reading (SaveJsonReader) goes straight from the text into the records: unknown members skipped, missing
// ones keep their defaults.
//
//   std::string text = SaveJson::ToText(harvestSet);
//   SaveJson::FromText(text, harvestSet, error);

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/BigNum.h"
#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "core/OrderedMapJson.h"
#include "engine/json/Json.h"
#include "save/NullableString.h"
#include "save/SaveJsonReader.h"
#include "save/SaveList.h"

namespace Brenlow::UI {

struct SaveJson {
    template <class T>
    static std::string ToText(const T& value) {
        std::string out;
        Append(out, value);
        return out;
    }

    template <class T>
    static bool FromText(std::string_view text, T& out, std::string& error) {
        return SaveJsonReader(text).ReadDocument(out, error);
    }

    template <class T>
    static void Append(std::string& out, const T& value);

    static void AppendDouble(std::string& out, double value);
    static void AppendString(std::string& out, std::string_view text);
    static void AppendValue(std::string& out, const Engine::Json::Value& value);
    template <class I>
    static void AppendInteger(std::string& out, I value) {
        char buffer[24];
        char* end =
            ToChars(buffer, static_cast<std::conditional_t<std::is_signed_v<I>, int64_t, uint64_t>>(value));
        out.append(buffer, end);
    }

private:
    static char* ToChars(char* buffer, int64_t value);
    static char* ToChars(char* buffer, uint64_t value);

    struct FieldWriter {
        std::string& out;
        bool first = true;
        template <class F>
        void operator()(const char* name, F& field) {
            out += first ? "\"" : ",\"";
            first = false;
            out += name;
            out += "\":";
            Append(out, static_cast<const F&>(field));
        }
    };

    template <class K>
    static void AppendKey(std::string& out, const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            AppendString(out, key);
        } else if constexpr (std::is_enum_v<K>) {
            out += '"';
            AppendInteger(out, static_cast<std::underlying_type_t<K>>(key));
            out += '"';
        } else {
            static_assert(std::is_integral_v<K>, "map keys must be texts, integers or enums");
            out += '"';
            AppendInteger(out, key);
            out += '"';
        }
    }

    template <class Range>
    static void AppendArray(std::string& out, const Range& items) {
        out += '[';
        bool first = true;
        for (const auto& item : items) {
            if (!first) out += ',';
            first = false;
            Append(out, item);
        }
        out += ']';
    }
};

template <class T>
void SaveJson::Append(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, NullableString>) {
        if (value.IsNull())
            out += "null";
        else
            AppendString(out, value);
    } else if constexpr (std::is_same_v<T, BigNum>) {
        out += "{\"TempValue\":";
        AppendDouble(out, value.TempValue());
        out += ",\"Unit\":";
        AppendInteger(out, value.Unit());
        out += '}';
    } else if constexpr (std::is_same_v<T, DateTime>) {
        AppendString(out, value.ToInvariantString());
    } else if constexpr (IsSaveList<T>::value) {
        if (value.IsNull())
            out += "null";
        else
            AppendArray(out, value);
    } else if constexpr (IsOrderedMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!first) out += ',';
            first = false;
            AppendKey(out, key);
            out += ':';
            Append(out, item);
        }
        out += '}';
    } else if constexpr (Engine::Json::IsOptional<T>::value || Engine::Json::IsUniquePtr<T>::value) {
        if (value)
            Append(out, *value);
        else
            out += "null";
    } else if constexpr (Engine::Json::IsVector<T>::value) {
        AppendArray(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendInteger(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        AppendInteger(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (std::is_same_v<T, Engine::Json::Value>) {
        AppendValue(out, value);
    } else if constexpr (Engine::Json::HasFields<T>::value) {
        out += '{';
        FieldWriter w{out};
        const_cast<T&>(value).JsonFields(w);  // the writer only reads the fields
        out += '}';
    } else if constexpr (Engine::Json::HasCustomWrite<T>::value) {
        AppendValue(out, JsonWrite(value));
    } else {
        static_assert(sizeof(T) == 0, "type has no save form: add JsonFields or JsonRead/JsonWrite");
    }
}

}  // namespace Brenlow::UI
