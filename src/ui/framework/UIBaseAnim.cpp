/*
 * Shows and hides by switching the object's active state; subclasses may override both.
 */
#include "ui/framework/UIBaseAnim.h"

#include "engine/core/GameObject.h"

namespace Brenlow::UI {

void UIBaseAnim::Show() {
    gameObject()->SetActive(true);
}

void UIBaseAnim::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace Brenlow::UI
