#pragma once

#include <cstring>
#include <span>
#include <type_traits>

namespace Engine {

// Names of an enum's values for data files. An enum gets names by declaring, beside itself,
//   std::span<const Engine::EnumName<Site>> EnumNames(Site);
// found by argument-dependent lookup. Data may then write the value by name or by number.
template <class E>
struct EnumName {
    const char* name;
    E value;
};

template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames(std::declval<E>()))>> : std::true_type {};

// The value named `name`; false when the enum has no such name (or no names at all).
template <class E>
bool EnumFromName(const char* name, E& out) {
    if constexpr (HasEnumNames<E>::value) {
        for (const auto& n : EnumNames(E{}))
            if (std::strcmp(n.name, name) == 0) {
                out = n.value;
                return true;
            }
    }
    return false;
}

// The name of a value; nullptr when it has none.
template <class E>
const char* EnumToName(E value) {
    if constexpr (HasEnumNames<E>::value) {
        for (const auto& n : EnumNames(E{}))
            if (n.value == value) return n.name;
    }
    return nullptr;
}

}  // namespace Engine
