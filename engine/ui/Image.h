#pragma once

#include <memory>

#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

// Texture coordinates and sizes of a sprite as UI meshes use them: (xMin, yMin, xMax, yMax) with v
// upwards from the texture's bottom.
struct DataUtility {
    static Vector4 GetOuterUV(const Sprite* sprite);
    // The part inside the nine-slice borders.
    static Vector4 GetInnerUV(const Sprite* sprite);
    // Transparent margins trimmed off the sprite (left, bottom, right, top); sprites here have none.
    static Vector4 GetPadding(const Sprite* sprite);
    // The borders' total size in texture pixels.
    static Vector2 GetMinSize(const Sprite* sprite);
};

// A sprite (or a plain colour without one) in the element's rectangle:
//   Simple   the whole sprite stretched over the rectangle (or fitted inside it, keeping its aspect)
//   Sliced   nine-slice: the corners keep their size, edges and centre stretch
//   Tiled    drawn as sliced
//   Filled   only `fillAmount` of it, cut horizontally, vertically or as a pie (90, 180 or 360 degrees
//            around a corner, an edge's middle or the centre), starting at `fillOrigin`
// Its sprite's size is its preferred layout size.
class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    Image() = default;
    Image(const Image& other);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // The sprite drawn: the override when one is set, else the sprite.
    const std::shared_ptr<Sprite>& overrideSprite() const { return override_ ? override_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);

    Type type() const { return type_; }
    void SetType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // kept within 0..1
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);
    // One of the origin enums of the fill method, as an int.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);
    bool hasBorder() const;
    // Sizes the rectangle to the sprite (keeping the anchor point).
    void SetNativeSize();

    const Texture* mainTexture() const override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // The rectangle drawn: the element's, fitted to the sprite's aspect when asked.
    Rect GetDrawingRect(bool preserveAspect) const;
    // Nine-slice borders in canvas units, shrunk to fit `r` when they are larger.
    Vector4 GetAdjustedBorders(Vector4 border, const Rect& r) const;

private:
    void GenerateSimple(VertexHelper& vh);
    void GenerateSliced(VertexHelper& vh);
    void GenerateFilled(VertexHelper& vh);
    void GenerateRadial(VertexHelper& vh, const Rect& r, const Vector4& uv);

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> override_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float ppuMultiplier_ = 1.0f;
};

}  // namespace Engine::UI
