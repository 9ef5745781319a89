#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/io/Log.h"

namespace Brenlow::NativeBridge {

// Forwards exceptions that reach the engine's log to the native layer's exception log, while enabled.
class HandleLogManager : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Only exceptions are forwarded, as "logString: " + text + "  , stackTrace:" + stack.
    static void HandleLogMsg(const std::string& logString, const std::string& stackTrace,
                             Engine::LogType type);

private:
    int token_ = 0;
};

}  // namespace Brenlow::NativeBridge
