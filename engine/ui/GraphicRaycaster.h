#pragma once

#include <vector>

#include "engine/ui/BaseRaycaster.h"

namespace Engine::UI {

class Canvas;
class Graphic;

// Finds the graphics of the canvas on its object under a pointer: raycast targets that are drawn, whose
// rectangle holds the point and that every filter above them lets through (canvas groups, rect masks).
class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    const Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    const BaseRaycaster* rootRaycaster() const override;

private:
    Canvas* canvas() const;
    std::vector<Graphic*> hits_;
};

}  // namespace Engine::UI
