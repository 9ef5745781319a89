#pragma once

#include <string>
#include <type_traits>

#include "engine/platform/NativeLayer.h"

namespace Engine {

// A handle to a class of the native layer, bound by name. Static methods are called by name with typed
// arguments; a typed call reads the answer as a bool, a 32-bit int, a 64-bit long or a string.
//
//   NativeClass bridge("com.example.Bridge");
//   bridge.CallStatic("start");
//   bool debug = bridge.CallStatic<bool>("isDebug");
//   bridge.CallStatic("setField", std::string("area_id"), std::string("main"));
//
// A call on an unbound or disposed handle, or an answer of another kind than asked, is logged as an error
// and gives the type's default (false, 0, "").
class NativeClass {
public:
    explicit NativeClass(std::string className);
    ~NativeClass();
    NativeClass(const NativeClass&) = delete;
    NativeClass& operator=(const NativeClass&) = delete;

    const std::string& className() const { return className_; }
    bool IsBound() const { return bound_; }
    // Releases the class on the native side; later calls fail as unbound.
    void Dispose();

    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args) {
        NativeArgs list;
        list.reserve(sizeof...(A));
        (list.push_back(ToValue(std::forward<A>(args))), ...);
        const NativeValue answer = Call(method, list);
        if constexpr (std::is_void_v<R>) {
            return;
        } else if constexpr (std::is_same_v<R, bool>) {
            return ReadAs<bool>(method, answer);
        } else if constexpr (std::is_same_v<R, int> || std::is_same_v<R, int32_t>) {
            return ReadAs<int32_t>(method, answer);
        } else if constexpr (std::is_same_v<R, int64_t>) {
            return ReadAs<int64_t>(method, answer);
        } else {
            static_assert(std::is_same_v<R, std::string>,
                          "a native call answers void, bool, int, int64_t or string");
            return ReadAs<std::string>(method, answer);
        }
    }

private:
    static NativeValue ToValue(bool v) { return v; }
    static NativeValue ToValue(int32_t v) { return v; }
    static NativeValue ToValue(int64_t v) { return v; }
    static NativeValue ToValue(const char* v) { return std::string(v ? v : ""); }
    static NativeValue ToValue(std::string v) { return v; }

    NativeValue Call(const std::string& method, const NativeArgs& args);
    void WrongAnswer(const std::string& method, const char* wanted, const NativeValue& answer) const;

    template <class T>
    T ReadAs(const std::string& method, const NativeValue& answer) const {
        if (const T* v = std::get_if<T>(&answer)) return *v;
        if (!std::holds_alternative<std::monostate>(answer)) WrongAnswer(method, KindName<T>(), answer);
        return T{};
    }
    template <class T>
    static const char* KindName() {
        if constexpr (std::is_same_v<T, bool>)
            return "bool";
        else if constexpr (std::is_same_v<T, int32_t>)
            return "int";
        else if constexpr (std::is_same_v<T, int64_t>)
            return "long";
        else
            return "string";
    }

    std::string className_;
    bool bound_ = false;
};

}  // namespace Engine
