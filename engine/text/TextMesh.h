#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextDraw.h"
#include "engine/text/TextLayout.h"

namespace Engine {

// A text label in the world, drawn like a sprite (sorting layer and order, sorting groups). The text
// rectangle is `size` layout units, placed around the transform by `pivot`; `pixelsPerUnit` layout units
// make one world unit. A zero width (or height) sizes the rectangle to the text. The layout is redone
// only when a setting changes, so an unchanged label costs only its glyph quads each frame.
class TextMesh : public Renderer {
public:
    TextMesh() = default;
    TextMesh(const TextMesh& other);

    const std::string& text() const { return settings_.text; }
    void SetText(const std::string& text);
    float fontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle style);
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor anchor);
    bool supportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool on);
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return settings_.bestFit; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return settings_.minSize; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return settings_.maxSize; }
    void SetResizeTextMaxSize(int size);
    const std::string& language() const { return settings_.language; }
    void SetLanguage(const std::string& language);
    Vector2 size() const { return settings_.extents; }
    void SetSize(Vector2 size);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0.0f ? ppu : 100.0f; }
    // An edge of `outlineColor` drawn round every glyph, `outlineWidth` text pixels wide (scaled with the
    // text, at least one screen pixel), so a label reads on any ground. None while the width is 0 or the
    // colour clear.
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(const Color& color) { outlineColor_ = color; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float width) { outlineWidth_ = width > 0.0f ? width : 0.0f; }

    // The laid-out text (laid out now if a setting changed).
    const TextLayoutResult& layout() const;
    float preferredWidth() const { return TextLayout::PreferredWidth(settings_); }
    float preferredHeight() const { return TextLayout::PreferredHeight(settings_); }
    // How often the text was laid out (for tests and diagnostics).
    int layoutCount() const { return layoutCount_; }

    // World rectangle of the laid-out lines themselves (not the text rectangle); false without glyphs.
    bool GetTextWorldBounds(Rect& out) const;

    bool GetWorldBounds(Rect& out) const override;
    void Render(RenderContext& ctx) const override;

private:
    Rect WorldRect(float x0, float y0, float x1, float y1) const;
    void Changed() { dirty_ = true; }
    // The text rectangle in local (world-unit, y-up) space.
    Rect LocalRect() const;

    TextSettings settings_;
    Color color_ = Color::White();
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Color outlineColor_{0, 0, 0, 0};
    float outlineWidth_ = 0.0f;
    mutable TextLayoutResult layout_;
    mutable bool dirty_ = true;
    mutable int laidOutEpoch_ =
        TextLayout::languageEpoch();  // a change of the default language lays out again
    mutable int layoutCount_ = 0;
    mutable GlyphQuads glyphs_;
    mutable GlyphQuads outlineGlyphs_;
};

}  // namespace Engine
