// The language selection window, as its template names it.

#include "engine/assets/ComponentRegistry.h"
#include "ui/meta/UILanguageWindow.h"

namespace {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<Brenlow::UI::UILanguageWindow>("UILanguageWindow");
}

const Engine::ComponentRegistry::Module kTypes("game.ui.language", &RegisterTypes);

}  // namespace
