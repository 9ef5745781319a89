#pragma once

namespace Brenlow::HomeUI {

// A handler of the back key in the home-UI dialog kit.
class IEscapeCallback {
public:
    virtual ~IEscapeCallback() = default;
    virtual void OnEscapeCallback() = 0;
};

}  // namespace Brenlow::HomeUI
