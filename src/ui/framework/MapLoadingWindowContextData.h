#pragma once

#include <functional>

#include "events/window/ShowWindowData.h"

class UIMapLoadingWindow;

namespace Brenlow::UI {

// Open arguments of the map-loading window: it hands itself to ShowAction when it shows (which must be
// set) and runs hideAction (may be empty) when it hides.
class MapLoadingWindowContextData : public BaseWindowContextData {
public:
    std::function<void(UIMapLoadingWindow*)> ShowAction;
    std::function<void()> hideAction;
};

}  // namespace Brenlow::UI
