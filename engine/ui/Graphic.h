#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {
class Camera;
class Texture;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
struct UIDrawContext;

// Something a canvas draws: a mesh in the element's rectangle, built when it is marked dirty, drawn with
// one texture (plain white when none) in the graphic's colour. Graphics are hit by the event system when
// they are raycast targets.
class Graphic : public UIBehaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other);
    ~Graphic() override;

    Color color() const { return color_; }
    virtual void SetColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The nearest enabled canvas above (or on) the object while the graphic is enabled.
    Canvas* canvas() const { return canvas_.Get(); }
    // Painting index within its drawing canvas; -1 when it is not drawn.
    int depth() const { return depth_; }

    // The texture drawn; null draws plain white.
    virtual const Texture* mainTexture() const { return nullptr; }
    Rect GetPixelAdjustedRect() const;

    // A colour multiplier on top of `color` that transitions fade (a button's pressed tint).
    Color rendererColor() const;
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Grey-out strength from a colour effect on the object: 0 colour as is, 1 fully grey.
    float greyFactor() const { return grey_; }
    void SetGreyFactor(float f);

    // Whether a screen point hits the graphic: inside its rectangle, accepted by its own test and by
    // every raycast filter above it (canvas groups, rect masks) up to its canvas.
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // The graphic's own test of a point inside its rectangle; every point by default.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

    void SetAllDirty();
    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetMaterialDirty() { SetVerticesDirty(); }

    // The mesh in local space, rebuilt first when dirty.
    const UIMesh& mesh();
    void Rebuild();
    // Emits the graphic's drawing (its mesh with its texture, by default).
    virtual void Draw(UIDrawContext& ctx);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

protected:
    // Fills the mesh; the default is one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    friend class Canvas;
    void FindCanvas();
    void LeaveCanvas();

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Ref<Canvas> canvas_;
    int depth_ = -1;
    bool verticesDirty_ = true;
    UIMesh mesh_;
    float grey_ = 0.0f;
    struct Fade {
        Color from{1, 1, 1, 1};
        Color to{1, 1, 1, 1};
        double start = 0.0;
        float duration = 0.0f;
        bool unscaled = false;
    } fade_;
};

// A graphic that rect masks above it clip.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool on) { maskable_ = on; }

private:
    bool maskable_ = true;
};

}  // namespace Engine::UI
