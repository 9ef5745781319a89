#pragma once

#include <string>

namespace Brenlow::UI {

// One broken rule of the configuration: which asset, which row, which field, and what is wrong.
struct ConfigProblem {
    std::string asset;
    std::string row;  // "row 3 (id 230001)"; empty for a rule about the whole table
    std::string field;
    std::string message;

    std::string ToString() const {
        std::string text = asset;
        if (!row.empty()) text += " " + row;
        if (!field.empty()) text += ": " + field;
        return text + ": " + message;
    }
};

}  // namespace Brenlow::UI
