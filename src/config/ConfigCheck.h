#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/ConfigProblem.h"

namespace Brenlow::UI {

class ConfigManager;

// The rules the game's code relies on in the configuration tables. A rule about one field is written
// beside it in its record (ConfigRule.h: positive speeds, digit texts, ids, text keys) and applied to
// every row here; the rules that span fields, rows and tables live here: required ids and global values,
// level tables that start at 1, drawable weighted tables, ids that one table names in another, and
// sorted order templates.
class ConfigCheck {
public:
    using TextKeyTest = std::function<bool(const std::string& key)>;

    // Places for miners on the cave window's digging stage: no cave has more miners.
    static constexpr size_t MinerPlaces = 4;

    // Every problem found, in table order; empty when the tables are sound. With `hasTextKey`, text keys
    // that windows pass to the text lookup must be known to it as well.
    static std::vector<ConfigProblem> Run(const ConfigManager& config, const TextKeyTest& hasTextKey = {});

    // A non-empty run of decimal digits: the form of big-number texts.
    static bool IsDigitString(const std::string& text);
    // The whole text as a decimal integer (an optional leading minus).
    static bool ParseInt(const std::string& text, int& value);
    // ParseInt for a text the game reads from its tables: 0, with the error log
    // `<tables>: <what> "<text>" is not an integer`, for a text that is none.
    static int IntOrZero(const std::string& text, const char* tables, const char* what);
    // The whole text as a decimal number in the invariant form ("1.5").
    static bool ParseDecimal(const std::string& text, double& value);
};

}  // namespace Brenlow::UI
