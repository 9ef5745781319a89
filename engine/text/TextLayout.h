#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/json/EnumNames.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/text/RichText.h"

namespace Engine {

struct FontFace;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold };

// Their names in data files ("alignment": "MiddleCenter").
inline std::span<const EnumName<TextAnchor>> EnumNames(TextAnchor) {
    static constexpr std::array<EnumName<TextAnchor>, 9> names{{{"UpperLeft", TextAnchor::UpperLeft},
                                                                {"UpperCenter", TextAnchor::UpperCenter},
                                                                {"UpperRight", TextAnchor::UpperRight},
                                                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                                                {"MiddleRight", TextAnchor::MiddleRight},
                                                                {"LowerLeft", TextAnchor::LowerLeft},
                                                                {"LowerCenter", TextAnchor::LowerCenter},
                                                                {"LowerRight", TextAnchor::LowerRight}}};
    return names;
}
inline std::span<const EnumName<FontStyle>> EnumNames(FontStyle) {
    static constexpr std::array<EnumName<FontStyle>, 2> names{
        {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}}};
    return names;
}
inline std::span<const EnumName<HorizontalWrapMode>> EnumNames(HorizontalWrapMode) {
    static constexpr std::array<EnumName<HorizontalWrapMode>, 2> names{
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}}};
    return names;
}
inline std::span<const EnumName<VerticalWrapMode>> EnumNames(VerticalWrapMode) {
    static constexpr std::array<EnumName<VerticalWrapMode>, 2> names{
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}}};
    return names;
}

// What a label asks of the text engine. Sizes are in layout units (the label's own units: canvas
// pixels for UI, pixels-per-unit scaled world units for world labels).
struct TextSettings {
    std::string text;  // UTF-8, in logical (reading) order
    float fontSize = 14.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Best fit: the largest size in [minSize, maxSize] at which the text fits the rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // The text rectangle. A width of 0 never wraps; a height of 0 never truncates.
    Vector2 extents;
    // Language hint (BCP 47: "ja", "zh-Hant", "th") for the choice of Han fonts and for line breaking;
    // empty: TextLayout::defaultLanguage().
    std::string language;

    bool operator==(const TextSettings&) const = default;
};

// A positioned glyph: the pen position on its baseline, in layout units from the rectangle's top-left
// corner, y down.
struct TextGlyph {
    const FontFace* face = nullptr;
    uint32_t glyph = 0;
    float x = 0.0f, y = 0.0f;
    float size = 0.0f;
    bool embolden = false;
    uint16_t style = 0;  // index into the result's styles
    int source = 0;      // index of its first character in the plain text
};

struct TextLine {
    int start = 0, end = 0;  // characters of the plain text, end exclusive
    float x = 0.0f;          // left edge after alignment
    float width = 0.0f;      // without trailing blanks
    float baseline = 0.0f;
};

struct TextLayoutResult {
    std::u32string text;  // the plain text, markup removed
    std::vector<TextStyle> styles;
    std::vector<TextGlyph> glyphs;  // in drawing order (visual order line by line)
    std::vector<TextLine> lines;
    float fontSize = 0.0f;   // the size used (best fit chooses it)
    Rect bounds;             // the laid-out block, in layout space (y down)
    bool truncated = false;  // lines were dropped to fit the height
};

// Turns text into positioned glyphs: rich-text markup, bidirectional reordering (FriBidi), per-script
// font choice with fallback (fontconfig), shaping (HarfBuzz), line breaking (ICU: dictionary breaks
// for Thai, CJK rules, Japanese by phrase), alignment, line spacing, truncation and best fit.
class TextLayout {
public:
    static void Layout(const TextSettings& settings, TextLayoutResult& out);
    // Width of the text on one line per paragraph, at the font size (no wrapping, no best fit).
    static float PreferredWidth(const TextSettings& settings);
    // Height of the text wrapped at the rectangle's width, at the font size.
    static float PreferredHeight(const TextSettings& settings);

    // The language of texts that name none: the shown language. Changing it counts up languageEpoch(),
    // by which labels laid out before know to lay out again.
    static void SetDefaultLanguage(const std::string& language);
    static const std::string& defaultLanguage();
    static int languageEpoch();
};

}  // namespace Engine
