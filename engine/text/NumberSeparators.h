#pragma once

#include <string>

namespace Engine {

// How a language writes a number's separators, as ICU formats numbers in Latin digits for it:
//
//   NumberSeparators::Of("de");  // group ".", decimal ",":       1.234.567,5
//   NumberSeparators::Of("fr");  // group U+202F, decimal ",":    1 234 567,5 (a narrow no-break space)
//   NumberSeparators::Of("es");  // group ".", decimal ",", minimumGrouping 2: 2719 but 12.345
//
// A language ICU does not know, or an empty one, is written as English is.
struct NumberSeparators {
    std::string group = ",";
    std::string decimal = ".";
    int minimumGrouping = 1;  // digits before the first group separator

    // Looked up once per language and kept.
    static const NumberSeparators& Of(const std::string& language);
};

}  // namespace Engine
