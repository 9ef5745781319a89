/*
 * Pairs one successful bind with one release, and turns calls on an unbound handle into a logged
 * error and an empty value. The layer is looked up at each use, not kept.
 */
#include "engine/platform/NativeClass.h"

#include "engine/io/Log.h"

namespace Engine {

NativeClass::NativeClass(std::string className) : className_(std::move(className)) {
    bound_ = Native::Layer().BindClass(className_);
    if (!bound_) Log::Error("native class " + className_ + " could not be bound");
}

NativeClass::~NativeClass() {
    Dispose();
}

void NativeClass::Dispose() {
    if (!bound_) return;
    // Cleared before the release, so the destructor does not release again after an explicit
    // Dispose.
    bound_ = false;
    Native::Layer().ReleaseClass(className_);
}

NativeValue NativeClass::Call(const std::string& method, const NativeArgs& args) {
    if (!bound_) {
        Log::Error("native call " + method + " on unbound class " + className_);
        return {};
    }
    return Native::Layer().CallStatic(className_, method, args);
}

void NativeClass::WrongAnswer(const std::string& method, const char* wanted,
                              const NativeValue& answer) const {
    Log::Error("native method " + className_ + "." + method + " answered a " + NativeValueKind(answer) +
               ", not a " + wanted);
}

}  // namespace Engine
