#pragma once

#include <string>

namespace Brenlow::UI {

// One tree kind (asset "Tree").
struct TreeConfig {
    int id = 0;
    int hp = 0;
    double woodRatio = 0.0;
    int woodType = 0;
    int growTime = 0;
    std::string descKey;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("hp", hp);
        v("woodRatio", woodRatio);
        v("woodType", woodType);
        v("growTime", growTime);
        v("descKey", descKey);
    }
};

}  // namespace Brenlow::UI
