/*
 * Reacts to camera changes by walking the children of its own transform, testing each position
 * against the widened view and passing the answer to OnChildItemActiveChange. Trees come from
 * GamePrefabs and go back to it, and GetAdorn hands a tree over through a callback, so a place can
 * change state between the request and the delivery. AdornFlag on the place carries the look from
 * one tree to the next. Awake and OnDestroy pair the subscription that drives all of this.
 */
#include "scene/actors/AdornManager.h"

#include <algorithm>

#include "core/StateManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "scene/GamePrefabs.h"
#include "scene/GestureControl.h"
#include "scene/actors/AdornFlag.h"
#include "scene/actors/BaseAdorn.h"

namespace Brenlow::Game {

void AdornManager::Awake() {
    StateManager::AddICameraStateCallback(this);
}

void AdornManager::OnDestroy() {
    StateManager::RemoveICameraStateCallback(this);
}

bool AdornManager::IsInView(Engine::Camera* camera, float x, float y, float minOrthographicSize) {
    if (!camera) return false;
    const Engine::Vector3 c = camera->transform()->position();
    const float h = camera->orthographicSize() * 2.0f;
    const float w =
        h * static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // The margin is split between both edges, so each side gains half of it. With a camera size of
    // 10, a screen twice as wide as high and a minimum size of 3, h is 20, w is 40 and the margin
    // is 5, so x must lie less than 22.5 from the centre.
    const float margin = std::max(h * 0.25f, minOrthographicSize);
    return x > c.x - (w + margin) / 2 && x < c.x + (w + margin) / 2 && y > c.y - (h + margin) / 2 &&
           y < c.y + (h + margin) / 2;
}

void AdornManager::OnCameraStateChange(Engine::Camera* gameCamera, float /*orthographicRatio*/) {
    if (!gameCamera) return;
    auto* gesture = Modules::Core::touch::GestureControl::m_Instance;
    const float minSize = gesture ? gesture->GetMinOrthographicSize() : 0.0f;
    Engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::Transform* place = t->GetChild(i);
        const Engine::Vector3 p = place->position();
        OnChildItemActiveChange(place, IsInView(gameCamera, p.x, p.y, minSize));
    }
}

void AdornManager::OnChildItemActiveChange(Engine::Transform* place, bool active) {
    if (!place) return;
    place->gameObject()->SetActive(active);
    const Brenlow::HomeUI::AdornType kind = m_AdornType;
    // A place that already has a child keeps it, since this runs again for each camera change.
    if (active && place->childCount() == 0) {
        Engine::Ref<Engine::Transform> held(place);
        GamePrefabs::GetAdorn(kind, [held, kind](BaseAdorn* tree) {
            if (!tree) return;
            Engine::Transform* at = held.Get();
            // The place may have gone off, or been given a tree, while the tree was loading.
            if (!at || !at->gameObject()->activeSelf() || at->childCount() > 0) {
                GamePrefabs::AddAdorn(kind, tree);
                return;
            }
            tree->transform()->SetParent(at, false);
            tree->transform()->SetLocalPosition({0, 0, 0});
            if (auto* flag = at->gameObject()->GetComponent<AdornFlag>(); flag && !flag->m_flag.empty()) {
                tree->SetUseLow(flag->m_useLow);
                tree->SetFlag(flag->m_flag);
            }
            tree->gameObject()->SetActive(true);
        });
        return;
    }
    if (!active && place->childCount() > 0) {
        Engine::Transform* child = place->GetChild(0);
        auto* tree = child->gameObject()->GetComponent<BaseAdorn>();
        if (!tree) return;
        // Before FixState has run the tree may have drawn no look, so the place keeps the one it
        // already remembers.
        if (tree->IsInitState()) {
            if (auto* flag = place->gameObject()->GetComponent<AdornFlag>()) {
                flag->m_flag = tree->GetFlag();
                flag->m_useLow = tree->IsUseLow();
            }
        }
        child->gameObject()->SetActive(false);  // off before it leaves, so it never shows at the root
        child->SetParent(nullptr, false);
        GamePrefabs::AddAdorn(kind, tree);
    }
}

}  // namespace Brenlow::Game
