#include "scene/LevelLabelSpacing.h"

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/text/TextMesh.h"
#include "scene/GamePresenter.h"
#include "scene/Worker.h"
#include "scene/actors/PorterCar.h"
#include "scene/actors/TrackWorker.h"

namespace Brenlow::Game {

void LevelLabelSpacing::Space(const std::vector<Engine::TextMesh*>& labels) {
    std::vector<Engine::Rect> drawn;
    drawn.reserve(labels.size());
    for (Engine::TextMesh* label : labels) {
        if (!label || !label->gameObject() || !label->gameObject()->activeInHierarchy()) continue;
        Engine::Rect box;
        if (!label->GetTextWorldBounds(box)) continue;
        bool clear = true;
        for (const Engine::Rect& other : drawn)
            if (box.Overlaps(other)) {
                clear = false;
                break;
            }
        if (clear) drawn.push_back(box);
        if (label->enabled() != clear) label->SetEnabled(clear);
    }
}

std::vector<Engine::TextMesh*> LevelLabelSpacing::WalkingLabels(const GamePresenter& presenter) {
    std::vector<Engine::TextMesh*> labels;
    for (const auto& [key, worker] : presenter.GetWorkerMap())
        if (worker && worker->levelText()) labels.push_back(worker->levelText());
    for (const auto& [key, porter] : presenter.GetPorterMap()) {
        Engine::TextMesh* label = nullptr;
        if (const auto* onFoot = dynamic_cast<const TrackWorker*>(porter))
            label = onFoot->levelText();
        else if (const auto* car = dynamic_cast<const PorterCar*>(porter))
            label = car->levelText();
        if (label) labels.push_back(label);
    }
    return labels;
}

}  // namespace Brenlow::Game
