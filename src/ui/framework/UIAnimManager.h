#pragma once

#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "ui/framework/UIBaseAnim.h"

namespace Brenlow::UI {

// A registry of show and hide animations by kind.
class UIAnimManager : public Singleton<UIAnimManager> {
public:
    std::unordered_map<AnimKind, std::vector<Engine::Ref<UIBaseAnim>>> animDic;

    // Does nothing: the animations show themselves.
    void Show(AnimKind kind);
    void Hide(AnimKind kind);
    void HideAll();
};

}  // namespace Brenlow::UI

extern template class Singleton<Brenlow::UI::UIAnimManager>;
