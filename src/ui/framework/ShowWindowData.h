#pragma once

#include <memory>

namespace Brenlow::UI {

// Base of every window's open arguments.
class BaseWindowContextData {
public:
    virtual ~BaseWindowContextData() = default;
};

// A window opening request: the arguments the window receives when it opens.
struct ShowWindowData {
    std::shared_ptr<BaseWindowContextData> contextData;
};

}  // namespace Brenlow::UI
