#pragma once

#include <string>
#include <string_view>

#include "config/ConfigRule.h"

// Small element types shared by the configuration rows and the saved records.

namespace Brenlow::UI {

// A text pair: a condition or price entry ("porter" -> "3", "100001" -> "2500").
struct StringKeyValue {
    std::string key;
    std::string value;

    template <class V>
    void JsonFields(V& v) {
        v("key", key);
        v("value", value);
    }
};

// A manager bonus: `type` names a ManagerEffectType value, `value` is its integer text.
struct TypeValue {
    static constexpr std::string_view Kinds[] = {"Invaild",  "cash",    "speed", "worker",
                                                 "capacity", "machine", "outfit"};

    std::string type;
    std::string value;
    std::string labelKey;

    template <class V>
    void JsonFields(V& v) {
        v("type", type, Rule::OneOfNames(Kinds, "a bonus kind"));
        v("value", value);
        v("labelKey", labelKey);
    }
};

// An integer pair: a prop id and an amount.
struct IntTypeKey {
    int type = 0;
    int value = 0;

    template <class V>
    void JsonFields(V& v) {
        v("type", type);
        v("value", value);
    }
};

}  // namespace Brenlow::UI
