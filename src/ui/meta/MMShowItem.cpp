/*
 * Prepares a result cell at scale 0 and later pops it to full size with a tween. Both SetInfo
 * forms end in ShowAtZero, so StartAnim has to follow before the cell can be seen.
 */
#include "ui/meta/MMShowItem.h"

#include "core/ShownNumber.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "media/SpriteManager.h"

namespace Brenlow::UI {

void MMShowItem::ShowAtZero(int num) {
    if (m_NumText) m_NumText->SetText("+" + ShownNumber::Count(num));
    gameObject()->SetActive(true);
    transform()->SetLocalScale({0, 0, 0});
}

void MMShowItem::SetInfo(const std::string& bgSprite, const std::string& headSprite, int num, bool isNew) {
    if (m_BG)
        if (auto sprite = SpriteManager::GetManagerSprite(bgSprite)) m_BG->SetSprite(sprite);
    if (m_Head)
        if (auto sprite = SpriteManager::GetManagerSprite(headSprite)) m_Head->SetSprite(sprite);
    if (m_NewIcon) m_NewIcon->SetActive(isNew);
    ShowAtZero(num);
}

// Leaves the pictures and the new mark as they are.
void MMShowItem::SetInfo(int num) {
    ShowAtZero(num);
}

void MMShowItem::StartAnim() {
    // The tween may finish after the cell is gone, so the callback holds a Ref and checks it
    // instead of using this.
    Engine::Ref<MMShowItem> self = this;
    twList.push_back(
        Engine::Tweens::Scale(transform(), 1.0f, PopSeconds).SetEase(Engine::Ease::Flash).OnComplete([self] {
            if (MMShowItem* cell = self.Get()) cell->Hide();
        }));
}

// Ends and forgets the tweens; the object itself stays active.
void MMShowItem::Hide() {
    for (auto& tween : twList) tween.Kill();
    twList.clear();
}

}  // namespace Brenlow::UI
