#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Brenlow::UI {

class UIReception2Window;

// The panel of the reception window's orders tab. It holds the window it belongs to; the window fills
// the tab's rows itself.
class ManualOrder : public Engine::Component {
public:
    std::shared_ptr<Engine::GameObject> resObj;
    UIReception2Window* window = nullptr;

    template <class V>
    void Fields(V&) {}

    void Init(UIReception2Window* owner) { window = owner; }
    void RefreshShow() {}
};

}  // namespace Brenlow::UI
