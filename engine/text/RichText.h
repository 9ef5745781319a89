#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// The style of a span of rich text.
struct TextStyle {
    bool hasColor = false;
    Color color;
    float size = 0.0f;  // absolute size from a <size> tag; 0: the label's size
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

// Text with its markup taken out: the characters and, for each, the index of its style.
struct StyledText {
    std::u32string text;
    std::vector<uint16_t> styleOf;
    std::vector<TextStyle> styles;  // styles[0] is the plain style
};

struct RichText {
    // Decodes UTF-8 (bad bytes become U+FFFD). With `parseTags`, <color=C> (C an HTML colour text, as
    // ColorUtility reads it), <size=N>, <b> and <i> with their closing tags set styles (italics are not
    // drawn); a tag that is malformed or closes the wrong tag stays in the text as written.
    static StyledText Parse(const std::string& utf8, bool parseTags);
    static std::u32string DecodeUtf8(const std::string& utf8);
    static std::string EncodeUtf8(const std::u32string& text);
};

}  // namespace Engine
