#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// An argument of, or an answer from, a static method of the native layer: nothing (a void method or no
// answer), a boolean, a 32-bit or a 64-bit integer, or a string.
using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string>;
using NativeArgs = std::vector<NativeValue>;

// Text of a value as the native side would print it: "true"/"false", decimal digits, the string itself,
// "" for nothing.
std::string NativeValueText(const NativeValue& value);
// Name of the value's kind for messages: "nothing", "bool", "int", "long" or "string".
const char* NativeValueKind(const NativeValue& value);

// The native side of the platform: classes with static methods that the game calls by name. On a device
// this is the platform's own runtime; on desktop and in tests it is the stand-in (StandInNativeLayer).
class NativeLayer {
public:
    virtual ~NativeLayer() = default;
    // True when a class of that name exists and can be called.
    virtual bool BindClass(const std::string& className) = 0;
    virtual void ReleaseClass(const std::string& className) = 0;
    virtual NativeValue CallStatic(const std::string& className, const std::string& method,
                                   const NativeArgs& args) = 0;
};

class StandInNativeLayer;

// The installed native layer. Until one is installed the stand-in serves.
class Native {
public:
    static NativeLayer& Layer();
    // Installs a layer (none: back to a fresh stand-in).
    static void SetLayer(std::unique_ptr<NativeLayer> layer);
    // The installed layer when it is the stand-in, else null.
    static StandInNativeLayer* StandIn();
};

}  // namespace Engine
