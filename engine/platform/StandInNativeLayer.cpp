/*
 * Plays the native side in memory: it counts bindings, records calls and replies with prepared
 * answers or handlers. Replies are found by method name alone, so classes sharing a method name
 * share its reply.
 */
#include "engine/platform/StandInNativeLayer.h"

#include <algorithm>

#include "engine/platform/NativeJournal.h"

namespace Engine {

bool StandInNativeLayer::BindClass(const std::string& className) {
    if (std::find(refused_.begin(), refused_.end(), className) != refused_.end()) return false;
    // Counts handles, so with two on one class the first release leaves it bound and the second
    // removes it.
    ++bound_[className];
    return true;
}

void StandInNativeLayer::ReleaseClass(const std::string& className) {
    auto it = bound_.find(className);
    if (it != bound_.end() && --it->second <= 0) bound_.erase(it);
}

NativeValue StandInNativeLayer::CallStatic(const std::string& className, const std::string& method,
                                           const NativeArgs& args) {
    // Recorded and journalled before any handler runs, so a handler that looks at the calls finds
    // its own among them.
    calls_.push_back({className, method, args});
    NativeJournal::Write(method, args);
    if (auto h = handlers_.find(method); h != handlers_.end()) {
        Handler handler = h->second;  // the handler may replace itself
        return handler(args);
    }
    if (auto a = answers_.find(method); a != answers_.end()) return a->second;
    return {};
}

void StandInNativeLayer::SetAnswer(const std::string& method, NativeValue answer) {
    // A method has either a handler or an answer. CallStatic looks for handlers first, so one left
    // here would hide the new answer.
    handlers_.erase(method);
    answers_[method] = std::move(answer);
}

void StandInNativeLayer::SetHandler(const std::string& method, Handler handler) {
    answers_.erase(method);
    handlers_[method] = std::move(handler);
}

void StandInNativeLayer::RefuseClass(const std::string& className) {
    // Affects later binds only; handles already bound stay so.
    refused_.push_back(className);
}

std::vector<NativeCall> StandInNativeLayer::CallsTo(const std::string& method) const {
    std::vector<NativeCall> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

int StandInNativeLayer::CountOf(const std::string& method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const NativeCall& c) { return c.method == method; }));
}

std::vector<std::string> StandInNativeLayer::MethodNames() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const auto& c : calls_) out.push_back(c.method);
    return out;
}

bool StandInNativeLayer::IsBound(const std::string& className) const {
    // Presence is enough, since ReleaseClass erases an entry when its count reaches zero.
    return bound_.count(className) != 0;
}

}  // namespace Engine
