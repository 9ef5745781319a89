#include "engine/platform/NativeLayer.h"

#include "engine/platform/StandInNativeLayer.h"

namespace Engine {

std::string NativeValueText(const NativeValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

const char* NativeValueKind(const NativeValue& value) {
    // The order must match the alternatives of NativeValue, as index() picks the name: an int64_t
    // has index 3, "long".
    static constexpr const char* kinds[] = {"nothing", "bool", "int", "long", "string"};
    return kinds[value.index()];
}

namespace {
// Never destroyed: a handle released at exit, whatever the order of the statics, still finds its layer.
std::unique_ptr<NativeLayer>& Installed() {
    static auto* layer = new std::unique_ptr<NativeLayer>;
    return *layer;
}
}  // namespace

NativeLayer& Native::Layer() {
    auto& layer = Installed();
    if (!layer) layer = std::make_unique<StandInNativeLayer>();
    return *layer;
}

void Native::SetLayer(std::unique_ptr<NativeLayer> layer) {
    // Destroys the previous layer, so references from Layer() must not be kept across this call.
    Installed() = std::move(layer);
}

StandInNativeLayer* Native::StandIn() {
    return dynamic_cast<StandInNativeLayer*>(&Layer());
}

}  // namespace Engine
