#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Engine::UI {

// A list of listeners that a widget invokes (a button's click, a slider's value change). Listeners added
// or removed while the event runs take effect from the next invocation.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a token for RemoveListener.
    int AddListener(Listener listener) {
        if (!listener) return 0;
        const int token = ++lastToken_;
        listeners_.push_back({token, std::move(listener)});
        return token;
    }
    void RemoveListener(int token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) e.fn(args...);
    }

private:
    struct Entry {
        int token;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int lastToken_ = 0;
};

}  // namespace Engine::UI
