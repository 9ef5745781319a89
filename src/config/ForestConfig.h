#pragma once

#include <string>

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One forest level (asset "Forest"); read, never looked up.
struct ForestConfig {
    int level = 0;
    int total = 0;
    double growRatio = 0.0;
    std::string condition;

    template <class V>
    void JsonFields(V& v) {
        v("level", level);
        v("total", total, Rule::Positive);
        v("growRatio", growRatio, Rule::Positive);
        v("condition", condition);
    }
};

}  // namespace Brenlow::UI
