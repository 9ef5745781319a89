/*
 * Runs a star effect on a pool of cloned objects. Awake seeds the pool with the template star,
 * Init tops it up and hides everything, Show raises a flag, and Update then launches stars on a
 * timer until Hide lowers it. An inactive object counts as a free star: StartStar takes one, and
 * the end of its grow tween frees it by deactivating it. Awake has to run before Init, because it
 * empties the pool.
 */
#include "ui/framework/TwinkleAnim.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Brenlow::UI {

using Engine::Tweens;
using Engine::UI::RectTransform;

void TwinkleAnim::Awake() {
    itemList.clear();
    if (m_Item1) itemList.push_back(m_Item1);
    animList.clear();
    _canShow = false;
    zPo = transform()->position().z;
}

void TwinkleAnim::Init(int /*type*/, float newInterval, int itemNum, float boomRadius, float scale) {
    ItemNum = itemNum;
    interval = newInterval;
    BoomRadius = boomRadius;
    if (RectTransform* item = m_Item1.Get()) {
        item->SetLocalScale({scale, scale, scale});
        // Set on the template before the cloning below; clones left from an earlier Init are not
        // updated here.
        if (auto* image = item->gameObject()->GetComponent<Engine::UI::Image>()) image->SetSprite(m_Star);
        tarScale = item->localScale() * 1.1f;
        while (static_cast<int>(itemList.size()) < ItemNum) CloneStar()->gameObject()->SetActive(false);
    }
    Hide();
}

RectTransform* TwinkleAnim::CloneStar() {
    Engine::GameObject* copy = Engine::Object::Instantiate(m_Item1->gameObject(), transform());
    copy->SetName(std::to_string(itemList.size() + 1));
    auto* rt = copy->GetComponent<RectTransform>();
    itemList.emplace_back(rt);
    return rt;
}

void TwinkleAnim::Show(bool newRotate) {
    _canShow = false;
    rotate = newRotate;
    show = true;
}

void TwinkleAnim::Show(Engine::Vector2 worldPosition, bool newRotate) {
    transform()->SetPosition({worldPosition.x, worldPosition.y, zPo});
    Show(newRotate);
}

void TwinkleAnim::Show(Engine::Transform* tarGameObj, bool newRotate) {
    if (tarGameObj) {
        transform()->SetParent(tarGameObj, false);
        if (auto* rt = gameObject()->GetComponent<RectTransform>()) rt->SetAnchoredPosition({0, 0});
    }
    Show(newRotate);
}

void TwinkleAnim::Hide(std::function<void()> completeAction) {
    show = false;
    if (showCo) StopRoutine(showCo);
    // Relies on Kill not running the grow callback, whose Forget would erase from animList in the
    // middle of this loop.
    for (Engine::TweenRef& t : animList) t.Kill();
    animList.clear();
    for (const auto& item : itemList) {
        if (RectTransform* rt = item.Get()) {
            rt->gameObject()->SetActive(false);
            rt->SetLocalPosition({0, 0, 0});
        }
    }
    if (completeAction) completeAction();
    _canShow = true;
}

void TwinkleAnim::Update() {
    if (!show) return;
    timer += Engine::Time::deltaTime();
    if (timer > interval) {
        // The excess is dropped, so a frame starts at most one star. With an interval of 0.15 and
        // frames of 0.04 s, a star starts on every fourth frame, at 0.16.
        timer = 0.0f;
        StartStar(false);
    }
}

// Reuses the first inactive star, skips destroyed ones and clones when none is free. At an
// interval of 0.15 s and a life of 1.4 s about ten stars overlap, so a pool of 7 grows.
RectTransform* TwinkleAnim::TakeStar() {
    for (const auto& item : itemList) {
        RectTransform* rt = item.Get();
        if (rt && !rt->gameObject()->activeSelf()) {
            rt->gameObject()->SetActive(true);
            return rt;
        }
    }
    if (!m_Item1) return nullptr;
    RectTransform* rt = CloneStar();
    rt->gameObject()->SetActive(true);
    return rt;
}

void TwinkleAnim::Forget(const Engine::TweenRef& tween) {
    std::erase(animList, tween);
}

void TwinkleAnim::StartStar(bool spinAlways) {
    RectTransform* star = TakeStar();
    if (!star) return;
    star->SetAnchoredPosition(Engine::Random::InsideUnitCircle() * BoomRadius);
    Engine::TweenRef spin;
    if (rotate || spinAlways) {
        star->SetLocalEulerAngles({0, 0, 0});
        // The sign flips with each spinning star, so neighbours turn opposite ways. Half a turn
        // per 0.6 s, added up by the incremental loops, makes about 420 degrees in 1.4 s.
        const int r = rote;
        rote = -rote;
        spin = Tweens::LocalRotateZ(star, -180.0f * r, SpinSeconds, Engine::RotateMode::FastBeyond360)
                   .SetEase(Engine::Ease::Linear)
                   .SetLoops(-1, Engine::LoopType::Incremental);
        animList.push_back(spin);
    }
    star->SetLocalScale({0, 0, 0});
    // Shared because the callback is built before the tween it must forget exists; it reads the
    // reference once the assignment below has filled it.
    auto grow = std::make_shared<Engine::TweenRef>();
    Engine::Ref<RectTransform> starRef(star);
    *grow = Tweens::Scale(star, tarScale, GrowSeconds)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(2, Engine::LoopType::Yoyo)
                .OnComplete([this, spin, grow, starRef]() mutable {
                    // The spin loops without end, so it has to be stopped here or it would go on
                    // turning a pooled star.
                    spin.Kill();
                    Forget(spin);
                    Forget(*grow);
                    if (RectTransform* rt = starRef.Get()) rt->gameObject()->SetActive(false);
                });
    animList.push_back(*grow);
}

Engine::Routine TwinkleAnim::ShowAnim() {
    co_await Engine::NextFrame{};
    for (;;) {
        StartStar(true);
        co_await Engine::WaitForSeconds{0.15f};
    }
}

}  // namespace Brenlow::UI
