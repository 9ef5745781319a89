#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace Brenlow::UI {

enum class GoodsAnimationType { Cash = 0, Diamond = 1, star = 2, Fragment = 3 };

// Eight reward icons flying one after another from one point of the screen to another (a collected
// reward to the HUD's gold counter). Icon k starts (k - 1) x 0.105 s after the first, pops from half
// size, travels 0.42 s and fades in 0.3 s; when the eighth has faded the effect runs its close action
// and destroys itself, 1.455 s after its template loaded.
class UIGoodsFlyAnimation : public Engine::Component {
public:
    static constexpr int MaxAnimationCount = 8;
    static constexpr float PopSeconds = 0.105f;
    static constexpr float TravelSeconds = 0.42f;
    static constexpr float FadeSeconds = 0.3f;
    // "UI_Animation/UIGoodsFlyAnimation.prefab", from the UI animation address pattern.
    static std::string TemplatePath();

    Engine::Ref<Engine::UI::RectTransform> m_Container;
    std::vector<std::shared_ptr<Engine::Sprite>> m_sprints;  // by GoodsAnimationType
    int m_Count = 0;

    // Loads the effect and flies it under `parent`, between two world positions of the UI (a reward's
    // and a counter's icon). Fire and forget; a failed load does nothing.
    static void Show(Engine::Transform* parent, GoodsAnimationType type, Engine::Vector2 fromScreen,
                     Engine::Vector2 toScreen, std::function<void()> closeAction = nullptr);
    // Starts the next icon; the first call starts the chain of eight.
    void ShowFly(GoodsAnimationType type, Engine::Vector2 fromScreen, Engine::Vector2 toScreen,
                 std::function<void()> action);

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("m_Container", m_Container);
        v("m_sprints", m_sprints);
    }

private:
    Engine::Vector3 ContainerPoint(Engine::Vector2 world) const;
};

}  // namespace Brenlow::UI
