#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Brenlow::UI {

// Makes `onClick` of `owner` the button's only listener, called while the owner lives. A copied item's
// button comes with the listeners of the item it was copied from; they are dropped here.
template <class C>
void BindClick(Engine::UI::Button* button, C* owner, void (C::*onClick)()) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    Engine::Ref<C> self(owner);
    button->onClick().AddListener([self, onClick] {
        if (C* c = self.Get()) (c->*onClick)();
    });
}

}  // namespace Brenlow::UI
