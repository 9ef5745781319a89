#pragma once

#include "engine/core/Component.h"

namespace Brenlow::UI {

// A placeholder of the home-UI dialog kit; its test button logs an error.
class HomeUI : public Engine::Component {
public:
    void OnClickTest();
};

}  // namespace Brenlow::UI
