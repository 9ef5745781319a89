/*
 * Hides registered animations, either one kind or all of them, skipping references whose object is
 * gone.
 */
#include "ui/framework/UIAnimManager.h"

namespace Brenlow::UI {

void UIAnimManager::Show(AnimKind) {}

void UIAnimManager::Hide(AnimKind kind) {
    // Looked up with find, so asking for an unknown kind adds no empty entry.
    auto it = animDic.find(kind);
    if (it == animDic.end()) return;
    for (const auto& anim : it->second)
        if (UIBaseAnim* a = anim.Get()) a->Hide();
}

void UIAnimManager::HideAll() {
    for (const auto& [kind, list] : animDic)
        for (const auto& anim : list)
            if (UIBaseAnim* a = anim.Get()) a->Hide();
}

}  // namespace Brenlow::UI

template class Singleton<Brenlow::UI::UIAnimManager>;
