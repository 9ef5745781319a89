#pragma once

#include <string>

namespace Brenlow::UI {

// One tuning value (asset "GlobalConfig"): `key` is the global value id.
struct GlobalConfig {
    int key = 0;
    std::string configName;
    std::string configValue;

    template <class V>
    void JsonFields(V& v) {
        v("key", key);
        v("configName", configName);
        v("configValue", configValue);
    }
};

}  // namespace Brenlow::UI
