/*
 * Collects the level labels of moving actors, works out which world rectangles the HUD takes up,
 * and shifts or hides labels so they do not collide. WalkingLabels and HudCover are static and
 * build the two inputs of Space, which does the placing. Space restarts each label from the place
 * HomeOf remembers, so offsets do not add up from call to call. That memory is the only state kept
 * between calls.
 */
#include "scene/LevelLabelSpacing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "scene/GamePresenter.h"
#include "scene/Worker.h"
#include "scene/actors/PorterCar.h"
#include "scene/actors/TrackWorker.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIMenuWindow.h"

namespace Brenlow::Game {

// The first call for a label must come before Space moves it, or a shifted position would be
// stored as its home. Entries whose label is gone are dropped first. The result is a copy, so
// later growth of homes_ cannot affect it.
Engine::Vector3 LevelLabelSpacing::HomeOf(Engine::TextMesh& label) {
    std::erase_if(homes_, [](const Home& h) { return !h.label; });
    for (const Home& h : homes_)
        if (h.label.Get() == &label) return h.local;
    homes_.push_back({&label, label.transform()->localPosition()});
    return homes_.back().local;
}

void LevelLabelSpacing::Space(const std::vector<Engine::TextMesh*>& labels,
                              const std::vector<Engine::Rect>& covered) {
    std::vector<Engine::Rect> placed;
    placed.reserve(labels.size());
    for (Engine::TextMesh* label : labels) {
        if (!label || !label->gameObject() || !label->gameObject()->activeInHierarchy()) continue;
        Engine::Transform* t = label->transform();
        const Engine::Vector3 home = HomeOf(*label);
        t->SetLocalPosition(home);
        // A label hidden by an earlier pass gets a new chance, as its actor or the HUD may have
        // moved since.
        if (!label->enabled()) label->SetEnabled(true);
        Engine::Rect box;
        if (!label->GetTextWorldBounds(box)) continue;
        // Captures box by reference, so the second call below tests the label where it ended up.
        auto underHud = [&] {
            return std::any_of(covered.begin(), covered.end(),
                               [&](const Engine::Rect& c) { return c.Overlaps(box); });
        };
        if (underHud()) {
            label->SetEnabled(false);
            continue;
        }
        // One line down in the world, as the label's own space scales it.
        const Engine::Vector3 down = t->parent()
                                         ? t->parent()->InverseTransformVector({0, -box.height * 1.05f, 0})
                                         : Engine::Vector3{0, -box.height * 1.05f, 0};
        // A label takes at most as many steps as there are labels placed, which bounds the loop.
        // With a text height of 0.4 the steps lie 0.42, 0.84 and so on below home.
        for (size_t step = 1; step <= placed.size(); ++step) {
            if (std::none_of(placed.begin(), placed.end(),
                             [&](const Engine::Rect& p) { return p.Overlaps(box); }))
                break;
            t->SetLocalPosition(home + down * static_cast<float>(step));
            label->GetTextWorldBounds(box);
        }
        if (underHud()) {  // stepped down under the HUD
            label->SetEnabled(false);
            continue;
        }
        // Hidden labels never get here, so they push no later label down.
        placed.push_back(box);
    }
}

std::vector<Engine::TextMesh*> LevelLabelSpacing::WalkingLabels(const GamePresenter& presenter) {
    std::vector<Engine::TextMesh*> labels;
    for (const auto& [key, worker] : presenter.GetWorkerMap())
        if (worker && worker->levelText()) labels.push_back(worker->levelText());
    for (const auto& [key, porter] : presenter.GetPorterMap()) {
        Engine::TextMesh* label = nullptr;
        // A cast of a null porter gives null, so empty registry entries fall through both
        // branches.
        if (const auto* onFoot = dynamic_cast<const TrackWorker*>(porter))
            label = onFoot->levelText();
        else if (const auto* car = dynamic_cast<const PorterCar*>(porter))
            label = car->levelText();
        if (label) labels.push_back(label);
    }
    return labels;
}

std::vector<Engine::Rect> LevelLabelSpacing::HudCover(const Engine::Camera* camera) {
    std::vector<Engine::Rect> cover;
    Brenlow::UI::UIManager* ui = Brenlow::UI::UIManager::I();
    if (!camera || !ui || !ui->IsWindowShown(WindowID::WindowID_Menu)) return cover;
    const UIMenuWindow* hud = ui->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
    if (!hud) return cover;
    // The margin follows the screen height: 12 becomes 6 pixels on a screen 960 high.
    const float margin = kHudMargin * static_cast<float>(Engine::Screen::height()) / 1920.0f;
    for (const Engine::Rect& r : hud->CoveredScreenRects()) {
        const Engine::Vector3 a = camera->ScreenToWorldPoint({r.x - margin, r.y - margin, 0});
        const Engine::Vector3 b = camera->ScreenToWorldPoint({r.xMax() + margin, r.yMax() + margin, 0});
        // Taking the minimum and the absolute difference keeps width and height from going
        // negative, whichever way the corners map.
        cover.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    }
    return cover;
}

}  // namespace Brenlow::Game
