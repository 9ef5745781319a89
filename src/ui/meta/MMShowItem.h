#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// One cell of the gacha's result grid: a manager card (background, face, "+n", the new mark) or the
// tickets won. It waits at scale 0 until StartAnim pops it to full size.
class MMShowItem : public Engine::Component {
public:
    static constexpr float PopSeconds = 0.3f;

    Engine::Ref<Engine::UI::RectTransform> m_Self;
    Engine::Ref<Engine::UI::Image> m_BG;
    Engine::Ref<Engine::UI::Image> m_Head;
    Engine::Ref<Engine::UI::Text> m_NumText;
    Engine::Ref<Engine::GameObject> m_NewIcon;

    template <class V>
    void Fields(V& v) {
        v("m_Self", m_Self);
        v("m_BG", m_BG);
        v("m_Head", m_Head);
        v("m_NumText", m_NumText);
        v("m_NewIcon", m_NewIcon);
    }

    // A manager cell from the manager atlas's sprites.
    void SetInfo(const std::string& bgSprite, const std::string& headSprite, int num, bool isNew);
    // A ticket cell (its icon is the template's).
    void SetInfo(int num);
    void StartAnim();
    void Hide();

private:
    void ShowAtZero(int num);
    std::vector<Engine::TweenRef> twList;
};

}  // namespace Brenlow::UI
