/*
 * Fills one icon-and-amount row, waking its object first if it is inactive; an icon or label that
 * is not set is skipped.
 */
#include "ui/framework/IconNumItem.h"

#include "engine/core/GameObject.h"

namespace Brenlow::UI {

void IconNumItem::SetInfo(const std::string& numStr, std::shared_ptr<Engine::Sprite> sprite) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (auto* text = NumText.Get()) text->SetText(numStr);
    if (sprite)
        if (auto* icon = Icon.Get()) icon->SetSprite(std::move(sprite));
}

}  // namespace Brenlow::UI
