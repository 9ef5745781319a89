/*
 * Flies a series of icons from one point to another and then removes itself. The static Show loads
 * the template and starts ShowFly, which launches one icon and, when that icon has popped to full
 * size, calls itself for the next until MaxAnimationCount is reached. Each icon moves, fades and
 * is destroyed on its own. The last one takes the whole effect down and runs the caller's action.
 */
#include "ui/framework/UIGoodsFlyAnimation.h"

#include "core/LoadUtil.h"
#include "core/StringFormat.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIResourceDefine.h"

namespace Brenlow::UI {

using Engine::Tweens;

std::string UIGoodsFlyAnimation::TemplatePath() {
    return StringFormat::Format(UIResourceDefine::UIAnimationPath, "UIGoodsFlyAnimation");
}

void UIGoodsFlyAnimation::Show(Engine::Transform* parent, GoodsAnimationType type, Engine::Vector2 fromScreen,
                               Engine::Vector2 toScreen, std::function<void()> closeAction) {
    // Held as a reference because the parent may be destroyed before the load callback runs.
    Engine::Ref<Engine::Transform> parentRef(parent);
    Quorvel::Util::LoadUtil::LoadRes<Engine::Template>(
        TemplatePath(),
        [parentRef, type, fromScreen, toScreen, closeAction](std::shared_ptr<Engine::Template> t) {
            Engine::Transform* p = parentRef.Get();
            // On this and the other early returns closeAction is not run, so a caller can't count
            // on it after a failed load.
            if (!t || !p) return;
            Engine::GameObject* go = t->Instantiate(p);
            if (!go) return;
            go->transform()->SetLocalPosition({0, 0, 0});
            auto* fly = go->GetComponent<UIGoodsFlyAnimation>();
            if (!fly) return;
            fly->ShowFly(type, fromScreen, toScreen, [closeAction] {
                if (closeAction) closeAction();
            });
        });
}

// Takes world coordinates, so the points named fromScreen and toScreen are treated as such; z is
// flattened to the container's plane.
Engine::Vector3 UIGoodsFlyAnimation::ContainerPoint(Engine::Vector2 world) const {
    Engine::Vector3 p = m_Container->InverseTransformPoint({world.x, world.y, 0});
    p.z = 0;
    return p;
}

void UIGoodsFlyAnimation::ShowFly(GoodsAnimationType type, Engine::Vector2 fromScreen,
                                  Engine::Vector2 toScreen, std::function<void()> action) {
    if (!m_Container) return;
    // The number stays with this icon while m_Count moves on, which is how the last icon
    // recognises itself later.
    const int index = ++m_Count;
    Engine::GameObject* icon = Engine::GameObject::Create("fly_" + std::to_string(index));
    icon->AddComponent<Engine::UI::RectTransform>();
    auto* image = icon->AddComponent<Engine::UI::Image>();
    image->SetRaycastTarget(false);
    const int t = static_cast<int>(type);
    // A type outside the sprite list leaves the icon without a sprite, and the flight still runs
    // and finishes.
    if (t >= 0 && t < static_cast<int>(m_sprints.size())) image->SetSprite(m_sprints[static_cast<size_t>(t)]);
    image->SetNativeSize();
    Engine::Transform* tf = icon->transform();
    tf->SetParent(m_Container.Get(), false);
    tf->SetLocalScale({0.5f, 0.5f, 1});
    tf->SetLocalPosition(ContainerPoint(fromScreen));

    Engine::Ref<UIGoodsFlyAnimation> self(this);
    // Runs alongside the move below, so icons follow each other at intervals of PopSeconds. With a
    // maximum of 3, icons 1 and 2 each start a successor and icon 3 doesn't.
    Tweens::Scale(tf, Engine::Vector3{1, 1, 1}, PopSeconds)
        .OnComplete([self, type, fromScreen, toScreen, action] {
            if (self && self->m_Count < MaxAnimationCount) self->ShowFly(type, fromScreen, toScreen, action);
        });
    Engine::Ref<Engine::GameObject> iconRef(icon);
    Tweens::LocalMove(tf, ContainerPoint(toScreen), TravelSeconds)
        .SetEase(Engine::Ease::InOutSine)
        .OnComplete([self, iconRef, image, index, action] {
            // Also protects image, a raw pointer that is valid only while the icon exists.
            if (!iconRef) return;
            Tweens::Fade(image, 0.0f, FadeSeconds).OnComplete([self, iconRef, index, action] {
                if (Engine::GameObject* done = iconRef.Get()) {
                    done->SetActive(false);
                    done->transform()->SetParent(nullptr, false);
                    Engine::Object::Destroy(done);
                }
                // All icons take equally long, so the last one started is the last to finish. The
                // effect is detached before the action runs, so the action no longer finds it
                // under the parent.
                if (index != MaxAnimationCount || !self) return;
                Engine::GameObject* effect = self->gameObject();
                effect->SetActive(false);
                effect->transform()->SetParent(nullptr, false);
                if (action) action();
                Engine::Object::Destroy(effect);
            });
        });
}

// Stops the tweens of icons still in flight when the effect is destroyed early. Finished icons
// were deactivated and detached, so they need nothing here.
void UIGoodsFlyAnimation::OnDestroy() {
    Engine::UI::RectTransform* container = m_Container.Get();
    if (!container) return;
    for (int i = 0; i < container->childCount(); ++i) {
        Engine::Transform* child = container->GetChild(i);
        if (child && child->gameObject()->activeSelf()) Tweens::Kill(child);
    }
}

}  // namespace Brenlow::UI
