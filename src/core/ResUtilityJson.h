/*
 * Turns configuration text into typed records. ReadResourcesCfg fetches the text and hands it to
 * ParseResourcesCfg, which parses it and maps it onto T, row by row when T is a vector. Each
 * failure goes through Fail, which logs it and fills `error`, and the result is then none, not a
 * partly filled table.
 */
#pragma once

// The configuration readers of ResUtility, for the files that map configuration texts onto records.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/ResUtility.h"
#include "engine/json/Json.h"

namespace Brenlow::UI {

template <class T>
std::optional<T> ResUtility::ReadResourcesCfg(const std::string& name, std::string* error) {
    auto text = ReadConfigText(name, error);
    // ReadConfigText has already reported the missing text, so nothing is logged again here.
    if (!text) return std::nullopt;
    return ParseResourcesCfg<T>(name, *text, error);
}

template <class T>
std::optional<T> ResUtility::ParseResourcesCfg(const std::string& name, const std::string& text,
                                               std::string* error) {
    Engine::Json::Value json;
    std::string why;
    if (!Engine::Json::Parse(text, json, why)) {
        // The second parse inside FailingRow is paid for on failure alone, and just for tables,
        // since other types have no rows to name.
        const std::string row = Engine::Json::IsVector<T>::value ? FailingRow(text) : std::string();
        Fail(name, row + "not valid JSON: " + why, error);
        return std::nullopt;
    }
    // A text holding just null parses well but has no content, so it is reported like a missing
    // one.
    if (json.is_null()) {
        Fail(name, "not found", error);
        return std::nullopt;
    }
    T out{};
    if constexpr (Engine::Json::IsVector<T>::value) {
        if (!json.is_array()) {
            Fail(name, "expected an array of rows", error);
            return std::nullopt;
        }
        out.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type row{};
            if (!Engine::Json::FromValue(json[i], row, why)) {
                // The label counts from 1: a failure at i = 2 is reported as row 3.
                Fail(name, RowLabel(json[i], i) + ": " + why, error);
                return std::nullopt;
            }
            out.push_back(std::move(row));
        }
    } else if (!Engine::Json::FromValue(json, out, why)) {
        Fail(name, why, error);
        return std::nullopt;
    }
    return out;
}

}  // namespace Brenlow::UI
