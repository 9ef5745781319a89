/*
 * Collects engine log messages into entries_ from construction to destruction, so that a test can
 * count them by type or search them by fragment afterwards.
 */
#include "support/LogCapture.h"

namespace TestSupport {

LogCapture::LogCapture() {
    Engine::Log::SetEchoToStderr(false);
    // The callback captures this, so the destructor must hand token_ back before entries_ goes.
    token_ = Engine::Log::Subscribe(
        [this](const std::string& text, const std::string& trace, Engine::LogType type) {
            entries_.push_back({text, trace, type});
        });
}

LogCapture::~LogCapture() {
    Engine::Log::Unsubscribe(token_);
    Engine::Log::SetEchoToStderr(true);
}

int LogCapture::Count(Engine::LogType type) const {
    int n = 0;
    for (const auto& e : entries_) n += e.type == type;
    return n;
}

bool LogCapture::Has(Engine::LogType type, const std::string& fragment) const {
    for (const auto& e : entries_) {
        if (e.type == type && e.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace TestSupport
