#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Image.h"

namespace Brenlow::UI {

// An image whose sliced mode draws a horizontal bar in three parts, left cap, stretched middle and right
// cap, filled to `fillAmount` from the left with both caps kept whole. Below the caps' share of the width
// the middle vanishes and each cap shows half the filled width. Every other mode draws as an image does.
class childImage : public Engine::UI::Image {
public:
    // Adds a quad from `posMin` to `posMax` with texture coordinates from `uvMin` to `uvMax`.
    static void AddQuad(Engine::UI::VertexHelper& vertexHelper, Engine::Vector2 posMin,
                        Engine::Vector2 posMax, Engine::Color color, Engine::Vector2 uvMin,
                        Engine::Vector2 uvMax);

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& toFill) override;

private:
    void GenerateSlicedSprite(Engine::UI::VertexHelper& toFill);
};

}  // namespace Brenlow::UI
