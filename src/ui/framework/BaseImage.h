#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

// A minimal image: the whole texture of its sprite (or of the override sprite, when one is set) stretched
// over its rectangle in one quad, answering layout from the sprite's size. The tutorial's highlight mask
// derives from it.
class BaseImage : public Engine::UI::MaskableGraphic, public Engine::UI::ILayoutElement {
public:
    const std::shared_ptr<Engine::Sprite>& sprite() const { return m_Sprite; }
    // Stores a different sprite and marks the graphic dirty; the same one changes nothing.
    void sprite(std::shared_ptr<Engine::Sprite> value);
    // The override sprite when set, else the sprite.
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }
    void overrideSprite(std::shared_ptr<Engine::Sprite> value);

    // The override sprite's texture; none (plain white) without a sprite.
    const Engine::Texture* mainTexture() const override;
    // The sprite's pixels per unit over the canvas's reference pixels per unit (100 each when absent).
    float pixelsPerUnit() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    // Every point of the rectangle counts.
    bool IsRaycastLocationValid(Engine::Vector2, const Engine::Camera*) const override { return true; }

protected:
    // One quad: bottom-left, top-left, top-right, bottom-right, uv (0,0) (0,1) (1,1) (1,0).
    void OnPopulateMesh(Engine::UI::VertexHelper& vh) override;

private:
    void Set(std::shared_ptr<Engine::Sprite>& slot, std::shared_ptr<Engine::Sprite> value);

    std::shared_ptr<Engine::Sprite> m_Sprite;
    std::shared_ptr<Engine::Sprite> m_OverrideSprite;
};
