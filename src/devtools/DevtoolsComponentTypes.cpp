// The developer window, as its template names it.

#include "devtools/UITestWindow.h"
#include "engine/assets/ComponentRegistry.h"

namespace {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<Brenlow::UI::UITestWindow>("UITestWindow");
}

const Engine::ComponentRegistry::Module kTypes("game.devtools", &RegisterTypes);

}  // namespace
