/*
 * Replaces the base image's sliced mesh with three quads side by side, each as tall as the whole
 * rectangle, so the top and bottom borders are not drawn apart. The quads share four x positions
 * and four texture coordinates, chosen by whether the filled width has room for both caps.
 */
#include "ui/framework/childImage.h"

#include <algorithm>

#include "engine/ui/VertexHelper.h"

namespace Brenlow::UI {

using Engine::Vector2;
using Engine::Vector4;
using Engine::UI::VertexHelper;

void childImage::AddQuad(VertexHelper& vertexHelper, Vector2 posMin, Vector2 posMax, Engine::Color color,
                         Vector2 uvMin, Vector2 uvMax) {
    vertexHelper.AddQuad(posMin, posMax, color, uvMin, uvMax);
}

void childImage::OnPopulateMesh(VertexHelper& toFill) {
    Image::OnPopulateMesh(toFill);
    if (overrideSprite() && type() == Type::Sliced) GenerateSlicedSprite(toFill);
}

void childImage::GenerateSlicedSprite(VertexHelper& toFill) {
    const Engine::Sprite* sprite = overrideSprite().get();
    const Vector4 outer = Engine::UI::DataUtility::GetOuterUV(sprite);
    const Vector4 inner = Engine::UI::DataUtility::GetInnerUV(sprite);
    const Engine::SpriteBorder b = sprite->border();
    const Engine::Rect r = GetPixelAdjustedRect();
    // Borders come in sprite pixels; dividing by pixels per unit brings them to the rectangle's
    // units.
    const float ppu = pixelsPerUnit();
    const Vector4 border = GetAdjustedBorders({b.left / ppu, b.bottom / ppu, b.right / ppu, b.top / ppu}, r);

    const float left = border.x, right = border.z, w = r.width, f = fillAmount();
    // Share of the width the two caps need: 20 + 20 of 200 gives 0.2. An empty rectangle gives 0
    // to avoid dividing by zero.
    const float t = w > 0 ? (left + right) / w : 0;
    float x[4], u[4];
    // Texture coordinates run over the sprite's own part of its atlas page.
    const float uSpan = outer.z - outer.x;
    if (f >= t) {
        // Fill 0.5 of 200 with caps of 20 puts the edges at 0, 20, 80 and 100: just the middle
        // shrinks.
        const float xs[4] = {0, left, w * f - right, w * f};
        const float us[4] = {outer.x, inner.x, inner.z, outer.z};
        std::copy(xs, xs + 4, x);
        std::copy(us, us + 4, u);
    } else {
        const float spriteWidth = sprite->rect().width;
        // Each cap is cropped, not squeezed: with fill 0.1 of 200 and a sprite 100 wide, a cap 10
        // wide shows 0.1 of the texture span.
        const float c = spriteWidth > 0 ? (f * w / 2) / spriteWidth : 0;
        const float xs[4] = {0, w * f / 2, w * f / 2, w * f};
        const float us[4] = {outer.x, outer.x + c * uSpan, outer.z - c * uSpan, outer.z};
        std::copy(xs, xs + 4, x);
        std::copy(us, us + 4, u);
    }
    toFill.Clear();
    for (int i = 0; i < 3; ++i)
        AddQuad(toFill, {r.x + x[i], r.y}, {r.x + x[i + 1], r.y + r.height}, color(), {u[i], outer.y},
                {u[i + 1], outer.w});
}

}  // namespace Brenlow::UI
