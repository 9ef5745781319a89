#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/NativeLayer.h"

namespace Engine {

// One call that reached the stand-in.
struct NativeCall {
    std::string className;
    std::string method;
    NativeArgs args;
};

// The native layer of desktop builds and tests. Every class binds; every call is recorded in order and
// answered with what the test set for its method (nothing when unset). Calls of journaled methods are also
// written to the native journal (NativeJournal), so a person can read what the game reported.
class StandInNativeLayer final : public NativeLayer {
public:
    using Handler = std::function<NativeValue(const NativeArgs& args)>;

    bool BindClass(const std::string& className) override;
    void ReleaseClass(const std::string& className) override;
    NativeValue CallStatic(const std::string& className, const std::string& method,
                           const NativeArgs& args) override;

    // The answer of every later call of `method`.
    void SetAnswer(const std::string& method, NativeValue answer);
    // A function that answers (and may act on) every later call of `method`; replaces a fixed answer.
    void SetHandler(const std::string& method, Handler handler);
    // A class that fails to bind.
    void RefuseClass(const std::string& className);

    const std::vector<NativeCall>& Calls() const { return calls_; }
    std::vector<NativeCall> CallsTo(const std::string& method) const;
    int CountOf(const std::string& method) const;
    // Method names of the recorded calls, in order.
    std::vector<std::string> MethodNames() const;
    void ClearCalls() { calls_.clear(); }

    bool IsBound(const std::string& className) const;

private:
    std::vector<NativeCall> calls_;
    std::unordered_map<std::string, NativeValue> answers_;
    std::unordered_map<std::string, Handler> handlers_;
    std::vector<std::string> refused_;
    std::unordered_map<std::string, int> bound_;
};

}  // namespace Engine
