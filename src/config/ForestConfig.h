#pragma once

#include <string>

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
        v("total", total);
        v("growRatio", growRatio);
        v("condition", condition);
    }
};

}  // namespace Brenlow::UI
