#include "ui/framework/OpeningShield.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

namespace {

OpeningShield* FindShield(const Engine::GameObject* root) {
    for (size_t i = 0; i < root->childCount(); ++i)
        if (auto* shield = root->child(i)->GetComponent<OpeningShield>()) return shield;
    return nullptr;
}

}  // namespace

void OpeningShield::Raise(UIWindowBase& window) {
    Engine::GameObject* root = window.gameObject();
    // The HUD on the bottom site frames the map for as long as the game runs: it is never a window a tap
    // opens, and a cover over it would hold the map.
    if (!root || !window.isShown || window.windowData.windowSite == UIWindowSite::Bottom) return;
    OpeningShield* shield = FindShield(root);
    if (!shield) {
        Engine::GameObject* go = Engine::GameObject::Create(ObjectName, window.transform());
        go->AddComponent<Engine::UI::RectTransform>()->Stretch();
        go->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color{0, 0, 0, 0});
        shield = go->AddComponent<OpeningShield>();
    }
    shield->transform()->SetAsLastSibling();
    shield->gameObject()->SetActive(true);
    shield->entrance.clear();
    shield->framesToLook = LateEntranceFrames;
    shield->Look();
}

bool OpeningShield::IsOpening(const UIWindowBase& window) {
    const Engine::GameObject* root = window.gameObject();
    const OpeningShield* shield = root ? FindShield(root) : nullptr;
    return shield && shield->gameObject()->activeSelf();
}

void OpeningShield::Look() {
    if (Engine::Transform* window = transform()->parent()) entrance = Engine::Tweens::FiniteWithin(window);
}

void OpeningShield::Update() {
    std::erase_if(entrance, [](const Engine::TweenRef& t) { return !t.IsActive() || t.IsComplete(); });
    if (!entrance.empty()) {
        framesToLook = 0;  // the entrance is known: later tweens are the window's own business
        return;
    }
    if (framesToLook > 0) {
        --framesToLook;
        Look();
        if (!entrance.empty() || framesToLook > 0) return;
    }
    gameObject()->SetActive(false);
}

}  // namespace Brenlow::UI
