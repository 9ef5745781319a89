#pragma once

#include <string>

#include "engine/text/TextDraw.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

// A text label in the element's rectangle, laid out by the engine's text engine (rich-text tags, any
// script, wrapping, truncation, best fit). Canvas units are its layout units: a font size of 40 is 40
// canvas units. Its preferred size is the text's: the width on one line per paragraph, the height when
// wrapped at its width.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    Text();
    Text(const Text& other);

    const std::string& text() const { return settings_.text; }
    virtual void SetText(const std::string& text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle style);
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
    // Language hint for fonts and line breaks ("ja", "th"...); empty: the text engine's default.
    const std::string& language() const { return settings_.language; }
    void SetLanguage(const std::string& language);

    // The text laid out in the current rectangle.
    const TextLayoutResult& layout() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

    void Draw(UIDrawContext& ctx) override;
    void OnRectTransformDimensionsChange() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }

private:
    // Every change of `settings_` goes through here: what was laid out and measured is stale.
    void Changed(bool layoutToo = true);
    Vector2 Extents() const;  // the current rectangle's size
    // A text of the default language is laid out again once that language has changed.
    void FollowLanguage() const;

    TextSettings settings_;
    int fontSize_ = 14;
    // Laid out and measured from `settings_` as it stands, in rectangles of the recorded sizes.
    mutable TextLayoutResult layout_;
    mutable Vector2 laidOutIn_;
    mutable bool laidOutValid_ = false;
    mutable int laidOutEpoch_ = TextLayout::languageEpoch();
    mutable float preferredWidth_ = -1.0f;
    mutable float preferredHeight_ = -1.0f;
    mutable float heightForWidth_ = 0.0f;
    mutable GlyphQuads glyphs_;
};

}  // namespace Engine::UI
