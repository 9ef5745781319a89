/*
 * Draws a sprite's texture as a single quad and reports its preferred size to layout. Both setters
 * go through one helper that marks the graphic dirty on a real change, and texture and size are
 * then read from the override sprite, or the plain one without it.
 */
#include "ui/framework/BaseImage.h"

#include "engine/ui/Canvas.h"

void BaseImage::Set(std::shared_ptr<Engine::Sprite>& slot, std::shared_ptr<Engine::Sprite> value) {
    // Compares pointers, so setting the same sprite again costs no rebuild.
    if (slot == value) return;
    slot = std::move(value);
    SetAllDirty();
}

void BaseImage::sprite(std::shared_ptr<Engine::Sprite> value) {
    Set(m_Sprite, std::move(value));
}

void BaseImage::overrideSprite(std::shared_ptr<Engine::Sprite> value) {
    Set(m_OverrideSprite, std::move(value));
}

const Engine::Texture* BaseImage::mainTexture() const {
    const Engine::Sprite* s = overrideSprite().get();
    return s ? s->texture().get() : nullptr;
}

float BaseImage::pixelsPerUnit() const {
    // Taken from the plain sprite even while an override is set. A sprite at 200 on a canvas at
    // 100 gives 2, so a 300 pixel wide rect prefers a width of 150.
    const float spritePpu = m_Sprite ? m_Sprite->pixelsPerUnit() : 100.0f;
    const Engine::UI::Canvas* c = canvas();
    return spritePpu / (c ? c->referencePixelsPerUnit() : 100.0f);
}

float BaseImage::preferredWidth() const {
    const Engine::Sprite* s = overrideSprite().get();
    return s ? s->rect().width / pixelsPerUnit() : 0.0f;
}

float BaseImage::preferredHeight() const {
    const Engine::Sprite* s = overrideSprite().get();
    return s ? s->rect().height / pixelsPerUnit() : 0.0f;
}

void BaseImage::OnPopulateMesh(Engine::UI::VertexHelper& vh) {
    vh.Clear();
    const Engine::Rect r = GetPixelAdjustedRect();
    const Engine::Color c = color();
    vh.AddVert({r.x, r.y, 0}, c, {0, 0});
    vh.AddVert({r.x, r.y + r.height, 0}, c, {0, 1});
    vh.AddVert({r.x + r.width, r.y + r.height, 0}, c, {1, 1});
    vh.AddVert({r.x + r.width, r.y, 0}, c, {1, 0});
    // The two triangles share the diagonal from corner 0 to corner 2 and wind the same way.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}
