#pragma once

// The JSON value and error by name only, for headers that pass a value by reference or declare a type's
// own JsonRead/JsonWrite (see Json.h); the files that read, write or build values include Json.h.

#include <nlohmann/json_fwd.hpp>

namespace Engine::Json {

using Value = nlohmann::ordered_json;
class Error;

}  // namespace Engine::Json
