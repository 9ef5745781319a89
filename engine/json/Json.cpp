#include "engine/json/Json.h"

namespace Engine::Json {

bool Parse(const std::string& text, Value& out, std::string& error) {
    try {
        out = Value::parse(text);
        return true;
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors, and numbers the reader cannot hold (1e999 is out_of_range, not parse_error).
        error = e.what();
        return false;
    }
}

std::string Dump(const Value& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine::Json
