#pragma once

#include <cstring>
#include <type_traits>

namespace TestSupport {

// Visits a component's template fields and sets the one named, as a template would.
template <class T>
struct FieldSetter {
    const char* wanted;
    const T* value;
    template <class F>
    void operator()(const char* field, F& slot) {
        if constexpr (std::is_assignable_v<F&, const T&>)
            if (std::strcmp(field, wanted) == 0) slot = *value;
    }
    template <class O, class G, class S>
    void Property(const char*, O&, G, S) {}
};

// Sets a component's template field by its name (through the type's Fields).
template <class C, class T>
void SetField(C& component, const char* name, const T& value) {
    FieldSetter<T> visitor{name, &value};
    component.Fields(visitor);
}

}  // namespace TestSupport
