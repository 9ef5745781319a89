/*
 * Turns marked-up UTF-8 into plain characters plus a style index for each one. Parse decodes the
 * whole string first, then walks the characters with a current style index and a stack of open
 * tags. A recognised tag changes the index and is dropped; anything else is copied together with
 * the index in force, so `text` and `styleOf` keep equal lengths.
 */
#include "engine/text/RichText.h"

#include "engine/math/ColorUtility.h"
#include "engine/text/Utf8.h"

namespace Engine {

std::u32string RichText::DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        const size_t len = ReadUtf8(bytes + i, s.size() - i, cp);
        // A byte that starts no valid character reads as U+FFFD.
        out.push_back(len > 0 ? cp : 0xFFFD);
        // A bad byte is skipped alone, so decoding picks up again at the very next byte.
        i += len > 0 ? len : 1;
    }
    return out;
}

std::string RichText::EncodeUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

namespace {

// A character above 0x7F makes the result empty, which Parse treats as no tag, so the text stays
// as written.
std::string Ascii(const std::u32string& s, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (s[i] > 0x7F) return {};
        out += static_cast<char>(s[i]);
    }
    return out;
}

}  // namespace

StyledText RichText::Parse(const std::string& utf8, bool parseTags) {
    StyledText out;
    out.styles.push_back({});
    const std::u32string src = DecodeUtf8(utf8);
    if (!parseTags) {
        out.text = src;
        out.styleOf.assign(src.size(), 0);
        return out;
    }
    struct Open {
        std::string tag;
        uint16_t previous;
    };
    std::vector<Open> stack;
    uint16_t current = 0;
    // Equal styles share one entry, so a tag that changes nothing, such as <i>, gets the current
    // index back.
    auto styleIndex = [&](const TextStyle& s) {
        for (size_t i = 0; i < out.styles.size(); ++i)
            if (out.styles[i] == s) return static_cast<uint16_t>(i);
        out.styles.push_back(s);
        return static_cast<uint16_t>(out.styles.size() - 1);
    };
    for (size_t i = 0; i < src.size(); ++i) {
        if (src[i] == U'<') {
            const size_t close = src.find(U'>', i + 1);
            const std::string body = close == std::u32string::npos ? std::string() : Ascii(src, i + 1, close);
            bool consumed = false;
            if (!body.empty() && body[0] == '/') {
                const std::string name = body.substr(1);
                // Only the innermost open tag can close: in "<b><i></b>" the "</b>" stays as text.
                if (!stack.empty() && stack.back().tag == name) {
                    current = stack.back().previous;
                    stack.pop_back();
                    consumed = true;
                }
            } else if (!body.empty()) {
                const size_t eq = body.find('=');
                const std::string name = body.substr(0, eq);
                std::string value = eq == std::string::npos ? std::string() : body.substr(eq + 1);
                // The length check keeps a lone quote from counting as both the opening and the
                // closing one.
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                    value.back() == value.front())
                    value = value.substr(1, value.size() - 2);
                // Starting from the current style lets nested tags add up: <b> inside <size=20> is
                // bold at 20.
                TextStyle next = out.styles[current];
                bool known = true;
                if (name == "color" && eq != std::string::npos) {
                    Color c;
                    known = ColorUtility::TryParseHtmlString(value, c);
                    next.hasColor = true;
                    next.color = c;
                } else if (name == "size" && eq != std::string::npos) {
                    char* end = nullptr;
                    const double n = std::strtod(value.c_str(), &end);
                    // The whole value must be a number, so "12px" is refused; so is 0, which in
                    // TextStyle means the label's size.
                    known = end && *end == '\0' && !value.empty() && n > 0 && n <= 1000;
                    next.size = static_cast<float>(n);
                } else if (name == "b" && eq == std::string::npos) {
                    next.bold = true;
                } else if (name == "i" && eq == std::string::npos) {
                } else {
                    known = false;
                }
                if (known) {
                    // The index pushed is the one from before the tag, so it must be saved before
                    // `current` changes.
                    stack.push_back({name, current});
                    current = styleIndex(next);
                    consumed = true;
                }
            }
            if (consumed) {
                // The loop's own increment then steps past the '>'.
                i = close;
                continue;
            }
        }
        // After a refused tag only its '<' is copied and scanning goes on right behind it, so
        // "<<b>" yields one '<' and then a working bold tag.
        out.text.push_back(src[i]);
        out.styleOf.push_back(current);
    }
    return out;
}

}  // namespace Engine
