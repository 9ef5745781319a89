#include "ui/framework/UIComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/framework/UIManager.h"

namespace Brenlow::UI {

void UIComponentTypes::Register() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<UIManager>("UIManager");
    // Windows, one line each, by the name their templates give.
}

}  // namespace Brenlow::UI
