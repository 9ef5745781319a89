#pragma once

#include <string>

namespace Brenlow::UI {

// One furniture product (asset "Product").
struct ProductConfig {
    int id = 0;
    std::string pricetagValue;
    int costTime = 0;
    int lumberType = 0;
    int lumberValue = 0;
    std::string resKey;
    std::string descKey;
    std::string nameKey;

    template <class V>
    void JsonFields(V& v) {
        v("id", id);
        v("pricetagValue", pricetagValue);
        v("costTime", costTime);
        v("lumberType", lumberType);
        v("lumberValue", lumberValue);
        v("resKey", resKey);
        v("descKey", descKey);
        v("nameKey", nameKey);
    }
};

}  // namespace Brenlow::UI
