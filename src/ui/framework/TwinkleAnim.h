#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Brenlow::UI {

// Stars that pop up around the effect's place, spin and vanish, one every `interval` seconds until
// hidden. Each lives 1.4 s (0.7 s growing, 0.7 s shrinking); the stars come from a pool that only grows.
class TwinkleAnim : public Engine::Component {
public:
    static constexpr float GrowSeconds = 0.7f;
    static constexpr float SpinSeconds = 0.6f;

    Engine::Ref<Engine::UI::RectTransform> m_Item1;  // the star image the pool is cloned from
    std::shared_ptr<Engine::Sprite> m_Star;
    int ItemNum = 7;
    float interval = 0.15f;
    float BoomRadius = 0.0f;
    bool rotate = true;

    // Sets the effect up (the star's size, the pool) and hides it. `type` is not used.
    void Init(int type, float interval, int itemNum, float boomRadius, float scale);
    // Starts the stars where the effect is, at a world position, or centred under another object.
    void Show(bool rotate);
    void Show(Engine::Vector2 worldPosition, bool rotate);
    void Show(Engine::Transform* tarGameObj, bool rotate);
    // Stops the stars at once and recentres them.
    void Hide(std::function<void()> completeAction = nullptr);
    bool CanShow() const { return _canShow; }
    void CanShow(bool) {}  // writing it does nothing

    const std::vector<Engine::Ref<Engine::UI::RectTransform>>& Items() const { return itemList; }
    Engine::Vector3 TarScale() const { return tarScale; }
    size_t RunningTweens() const { return animList.size(); }

    void Awake() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("m_Item1", m_Item1);
        v("m_Star", m_Star);
        v("ItemNum", ItemNum);
        v("interval", interval);
        v("BoomRadius", BoomRadius);
        v("rotate", rotate);
    }

private:
    Engine::UI::RectTransform* TakeStar();
    Engine::UI::RectTransform* CloneStar();
    void StartStar(bool spinAlways);
    void Forget(const Engine::TweenRef& tween);
    // A routine nothing starts: a spinning star every 0.15 s, endlessly.
    Engine::Routine ShowAnim();

    std::vector<Engine::Ref<Engine::UI::RectTransform>> itemList;
    std::vector<Engine::TweenRef> animList;
    Engine::Vector3 tarScale{1, 1, 1};
    int rote = 1;
    bool show = false;
    float timer = 0.0f;
    float zPo = 0.0f;
    bool _canShow = false;
    Engine::RoutineHandle showCo;
};

}  // namespace Brenlow::UI
