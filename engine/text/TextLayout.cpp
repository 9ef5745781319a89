#include "engine/text/TextLayout.h"

#include <fribidi.h>
#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "engine/io/Log.h"
#include "engine/text/private/FontLibrary.h"

namespace Engine {

namespace {

std::string& DefaultLanguage() {
    static std::string language = "en";
    return language;
}

int& LanguageEpoch() {
    static int epoch = 0;
    return epoch;
}

// How far best fit shrinks a text on its own lines before it wraps it.
constexpr float kShrinkBeforeWrap = 0.7f;

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x200B || (c >= 0x2000 && c <= 0x200A);
}

// ---- shaping: everything that does not depend on the font size ----

struct Run {
    int start = 0, end = 0;  // characters of the paragraph
    const FontFace* face = nullptr;
    float size = 0.0f;  // absolute size from markup; 0: the base size
    bool embolden = false;
    uint8_t level = 0;
    uint32_t firstGlyph = 0, glyphCount = 0;
};

struct ShapedGlyph {
    uint32_t glyph;
    int cluster;            // character of the paragraph
    float advance, dx, dy;  // in em
};

struct Paragraph {
    int offset = 0, length = 0;  // in the plain text
    std::vector<uint8_t> levels;
    bool rightToLeft = false;  // its base direction
    std::vector<Run> runs;
    std::vector<int> breaks;  // characters a line may start at, rising, ending with `length`
    // Where a piece between two breaks that is wider than a line may break; empty: between any clusters.
    std::vector<int> innerBreaks;
    bool innerAreWords = false;  // the inner breaks lie between words (a Japanese or Thai phrase's)
    // Every break opportunity of the language's rules, words or not: a word cut to fit still keeps to
    // them where it can (no line starts with a closing mark).
    std::vector<int> cuts;
};

struct Shaped {
    StyledText styled;
    std::vector<Paragraph> paragraphs;
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> advance;  // per character of the plain text, in em
    std::vector<float> absSize;  // per character: its markup size, 0 for the base size
};

// Languages written from right to left: a paragraph of theirs that holds right-to-left letters reads
// from the right even when it starts with a number or a Latin word ("22.6M / min" in Arabic).
bool IsRightToLeft(const std::string& language) {
    for (const char* code : {"ar", "he", "fa", "ur"}) {
        const size_t n = std::char_traits<char>::length(code);
        if (language.compare(0, n, code) == 0 &&
            (language.size() == n || language[n] == '-' || language[n] == '_'))
            return true;
    }
    return false;
}

bool IsJapanese(const std::string& language) {
    return language == "ja" || language.rfind("ja-", 0) == 0 || language.rfind("ja_", 0) == 0;
}

bool IsThai(const std::string& language) {
    return language == "th" || language.rfind("th-", 0) == 0 || language.rfind("th_", 0) == 0;
}

// The language's line breaker; Japanese by phrase (a word and its particles), unless `plain` asks for
// the ordinary rules, which allow a break between most characters.
icu::BreakIterator* LineBreaker(const std::string& language, bool plain) {
    static std::map<std::pair<std::string, bool>, std::unique_ptr<icu::BreakIterator>> breakers;
    auto it = breakers.find({language, plain});
    if (it != breakers.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(language, status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        locale = icu::Locale::getRoot();
    }
    if (!plain && IsJapanese(language)) {
        locale.setKeywordValue("lw", "phrase", status);
        if (U_FAILURE(status)) status = U_ZERO_ERROR;
    }
    std::unique_ptr<icu::BreakIterator> bi(icu::BreakIterator::createLineInstance(locale, status));
    if (U_FAILURE(status)) {
        Log::Error("Text: ICU has no line breaker for '" + language + "'");
        bi.reset();
    }
    return breakers.emplace(std::make_pair(language, plain), std::move(bi)).first->second.get();
}

// The paragraph as ICU's UTF-16 text in `u`, and for each of its code units the character it belongs to
// (one more entry for the end).
std::vector<int> ToIcu(const std::u32string& text, const Paragraph& p, icu::UnicodeString& u) {
    const char32_t* chars = text.data() + p.offset;
    u = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(chars), p.length);
    std::vector<int> unitToChar(static_cast<size_t>(u.length()) + 1, 0);
    for (int i = 0, unit = 0; i < p.length; ++i) {
        unitToChar[static_cast<size_t>(unit)] = i;
        unit += chars[i] > 0xFFFF ? 2 : 1;
        unitToChar[static_cast<size_t>(unit)] = i + 1;
    }
    return unitToChar;
}

// Characters of the paragraph a line may start at, rising, ending with its length.
void BreaksOf(const std::u32string& text, const Paragraph& p, icu::BreakIterator* bi, std::vector<int>& out) {
    out.clear();
    if (!bi || p.length == 0) {
        out.push_back(p.length);
        return;
    }
    icu::UnicodeString u;
    const std::vector<int> unitToChar = ToIcu(text, p, u);
    bi->setText(u);
    for (int32_t b = bi->next(); b != icu::BreakIterator::DONE; b = bi->next())
        out.push_back(unitToChar[static_cast<size_t>(std::min<int32_t>(b, u.length()))]);
    if (out.empty() || out.back() != p.length) out.push_back(p.length);
}

// Where the language's words start and end (ICU word boundaries: dictionaries for Chinese, Japanese and
// Thai, which write no blanks), as a mask over the paragraph's characters and its end.
std::vector<bool> WordEdges(const std::u32string& text, const Paragraph& p, const std::string& language) {
    std::vector<bool> edge(static_cast<size_t>(p.length) + 1, true);
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>> breakers;
    auto it = breakers.find(language);
    if (it == breakers.end()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::forLanguageTag(language, status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            locale = icu::Locale::getRoot();
        }
        std::unique_ptr<icu::BreakIterator> bi(icu::BreakIterator::createWordInstance(locale, status));
        if (U_FAILURE(status)) bi.reset();
        it = breakers.emplace(language, std::move(bi)).first;
    }
    icu::BreakIterator* bi = it->second.get();
    if (!bi || p.length == 0) return edge;
    icu::UnicodeString u;
    const std::vector<int> unitToChar = ToIcu(text, p, u);
    std::fill(edge.begin(), edge.end(), false);
    bi->setText(u);
    for (int32_t b = bi->first(); b != icu::BreakIterator::DONE; b = bi->next())
        edge[static_cast<size_t>(unitToChar[static_cast<size_t>(std::min<int32_t>(b, u.length()))])] = true;
    edge.back() = true;
    return edge;
}

void FindBreaks(const std::u32string& text, Paragraph& p, const std::string& language) {
    std::vector<int> line, inner;
    BreaksOf(text, p, LineBreaker(language, false), line);
    // A line breaks between words only: Chinese may break between any two characters and Japanese
    // between phrases, but a word such as 回来 or マネージャー stays whole. A piece wider than the line
    // breaks inside where the language allows (between words of a Japanese phrase first), and only a
    // word wider than the line is cut between its characters.
    // Thai writes no blanks between words but one between phrases: its lines break there, and between
    // the words of a phrase only when the phrase is wider than the line, so a compound its dictionary
    // parts (กลุ้ม|ใจ, คนตัด|ไม้) stays whole wherever its phrase fits.
    const std::vector<bool> edge = WordEdges(text, p, language);
    const bool japanese = IsJapanese(language), thai = IsThai(language);
    if (japanese) BreaksOf(text, p, LineBreaker(language, true), inner);
    const auto afterBlank = [&](int b) {
        return b == p.length || (b > 0 && IsBlank(text[static_cast<size_t>(p.offset + b - 1)]));
    };
    p.breaks.clear();
    for (int b : line)
        if (edge[static_cast<size_t>(b)] && (!thai || afterBlank(b))) p.breaks.push_back(b);
    if (p.breaks.empty() || p.breaks.back() != p.length) p.breaks.push_back(p.length);
    p.innerBreaks.clear();
    p.innerAreWords = japanese || thai;
    if (japanese) {
        for (int b : inner)
            if (edge[static_cast<size_t>(b)]) p.innerBreaks.push_back(b);
    } else if (thai) {
        for (int b : line)
            if (edge[static_cast<size_t>(b)]) p.innerBreaks.push_back(b);
    } else if (line.size() != p.breaks.size()) {
        p.innerBreaks = line;
    }
    p.cuts = IsJapanese(language) ? std::move(inner) : std::move(line);
}

void ShapeParagraph(Shaped& s, Paragraph& p, bool boldText, const std::string& language) {
    const char32_t* chars = s.styled.text.data() + p.offset;
    const int n = p.length;
    // Bidi levels, the paragraph direction taken from its first strong character.
    p.levels.assign(static_cast<size_t>(n), 0);
    p.rightToLeft = false;
    if (n > 0) {
        std::vector<FriBidiCharType> types(static_cast<size_t>(n));
        std::vector<FriBidiBracketType> brackets(static_cast<size_t>(n));
        const FriBidiChar* fc = reinterpret_cast<const FriBidiChar*>(chars);
        fribidi_get_bidi_types(fc, n, types.data());
        fribidi_get_bracket_types(fc, n, types.data(), brackets.data());
        FriBidiParType base = FRIBIDI_PAR_ON;
        if (IsRightToLeft(language) &&
            std::any_of(types.begin(), types.end(), [](FriBidiCharType t) { return FRIBIDI_IS_RTL(t); }))
            base = FRIBIDI_PAR_RTL;
        std::vector<FriBidiLevel> levels(static_cast<size_t>(n));
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
            std::fill(levels.begin(), levels.end(), 0);
        for (int i = 0; i < n; ++i)
            p.levels[static_cast<size_t>(i)] = static_cast<uint8_t>(levels[static_cast<size_t>(i)]);
        p.rightToLeft = base == FRIBIDI_PAR_RTL;
    }

    // Scripts: common and inherited characters take the script around them.
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(static_cast<size_t>(n), HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_INVALID;
    for (int i = 0; i < n; ++i) {
        hb_script_t sc = hb_unicode_script(uf, chars[i]);
        if (sc == HB_SCRIPT_COMMON || sc == HB_SCRIPT_INHERITED || sc == HB_SCRIPT_UNKNOWN) sc = last;
        scripts[static_cast<size_t>(i)] = sc;
        if (sc != HB_SCRIPT_INVALID) last = sc;
    }
    hb_script_t next = HB_SCRIPT_LATIN;
    for (int i = n - 1; i >= 0; --i) {
        if (scripts[static_cast<size_t>(i)] == HB_SCRIPT_INVALID)
            scripts[static_cast<size_t>(i)] = next;
        else
            next = scripts[static_cast<size_t>(i)];
    }
    // A bracket read right to left is mirrored by the shaper in the run of the right-to-left letters around
    // it; after a Latin word ("3h25m (...)") it would join the Latin run and keep its left-to-right shape.
    for (int i = 0; i < n; ++i) {
        const uint8_t level = p.levels[static_cast<size_t>(i)];
        FriBidiChar mirrored = 0;
        if (!(level & 1) || !fribidi_get_mirror_char(chars[i], &mirrored)) continue;
        auto sameLevelScript = [&](int from, int step) {
            for (int k = from; k >= 0 && k < n; k += step) {
                if (p.levels[static_cast<size_t>(k)] != level) continue;
                const hb_script_t sc = hb_unicode_script(uf, chars[k]);
                if (sc != HB_SCRIPT_COMMON && sc != HB_SCRIPT_INHERITED && sc != HB_SCRIPT_UNKNOWN) return sc;
            }
            return HB_SCRIPT_INVALID;
        };
        hb_script_t sc = sameLevelScript(i - 1, -1);
        if (sc == HB_SCRIPT_INVALID) sc = sameLevelScript(i + 1, 1);
        if (sc != HB_SCRIPT_INVALID) scripts[static_cast<size_t>(i)] = sc;
    }

    // Faces per character; marks stay with the face of their base.
    FontLibrary& fonts = FontLibrary::Instance();
    std::vector<const FontFace*> faces(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        const TextStyle& st = s.styled.styles[s.styled.styleOf[static_cast<size_t>(p.offset + i)]];
        const bool bold = boldText || st.bold;
        const char32_t c = chars[i];
        const hb_unicode_general_category_t cat = hb_unicode_general_category(uf, c);
        const bool mark = cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                          cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
                          cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || c == 0x200C || c == 0x200D;
        if (i > 0 && faces[static_cast<size_t>(i - 1)] && (mark || IsBlank(c)) &&
            (faces[static_cast<size_t>(i - 1)]->HasGlyph(c) || c == 0x200B || c == 0x200C || c == 0x200D)) {
            faces[static_cast<size_t>(i)] = faces[static_cast<size_t>(i - 1)];
            continue;
        }
        faces[static_cast<size_t>(i)] = fonts.FaceFor(c, scripts[static_cast<size_t>(i)], language, bold);
        if (!faces[static_cast<size_t>(i)]) faces[static_cast<size_t>(i)] = fonts.BaseFace(bold);
    }

    // Runs: same level, script, face and size.
    p.runs.clear();
    for (int i = 0; i < n;) {
        const TextStyle& st = s.styled.styles[s.styled.styleOf[static_cast<size_t>(p.offset + i)]];
        Run r;
        r.start = i;
        r.face = faces[static_cast<size_t>(i)];
        r.size = st.size;
        r.embolden = (boldText || st.bold) && r.face && !r.face->bold;
        r.level = p.levels[static_cast<size_t>(i)];
        const hb_script_t script = scripts[static_cast<size_t>(i)];
        int j = i + 1;
        while (j < n) {
            const TextStyle& sj = s.styled.styles[s.styled.styleOf[static_cast<size_t>(p.offset + j)]];
            if (faces[static_cast<size_t>(j)] != r.face || p.levels[static_cast<size_t>(j)] != r.level ||
                scripts[static_cast<size_t>(j)] != script || sj.size != r.size ||
                ((boldText || sj.bold) && r.face && !r.face->bold) != r.embolden)
                break;
            ++j;
        }
        r.end = j;
        r.firstGlyph = static_cast<uint32_t>(s.glyphs.size());
        if (r.face) {
            static hb_buffer_t* buffer = hb_buffer_create();
            hb_buffer_clear_contents(buffer);
            hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(chars), n,
                                static_cast<unsigned>(r.start), r.end - r.start);
            hb_buffer_set_direction(buffer, (r.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer, script);
            hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
            // The Arabic UI face kerns ر and ز before an isolated ع a word's space apart ("المزار ع"):
            // Arabic is shaped without the face's pair kerning.
            static const hb_feature_t noKerning{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START,
                                                HB_FEATURE_GLOBAL_END};
            const bool arabic = script == HB_SCRIPT_ARABIC;
            hb_shape(r.face->hb, buffer, arabic ? &noKerning : nullptr, arabic ? 1u : 0u);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
            const float em = 1.0f / static_cast<float>(r.face->unitsPerEm);
            for (unsigned g = 0; g < count; ++g) {
                const int cluster = static_cast<int>(info[g].cluster);
                const ShapedGlyph sg{info[g].codepoint, cluster, pos[g].x_advance * em, pos[g].x_offset * em,
                                     pos[g].y_offset * em};
                s.glyphs.push_back(sg);
                if (cluster >= 0 && cluster < n)
                    s.advance[static_cast<size_t>(p.offset + cluster)] += sg.advance;
            }
        }
        r.glyphCount = static_cast<uint32_t>(s.glyphs.size()) - r.firstGlyph;
        p.runs.push_back(r);
        i = j;
    }
}

void Shape(const TextSettings& settings, const std::string& language, Shaped& s) {
    s.styled = RichText::Parse(settings.text, settings.richText);
    const std::u32string& text = s.styled.text;
    s.advance.assign(text.size(), 0.0f);
    s.absSize.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) s.absSize[i] = s.styled.styles[s.styled.styleOf[i]].size;
    int start = 0;
    for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
        if (i < static_cast<int>(text.size()) && text[static_cast<size_t>(i)] != U'\n') continue;
        Paragraph p;
        p.offset = start;
        p.length = i - start;
        if (p.length > 0 && text[static_cast<size_t>(i - 1)] == U'\r') --p.length;
        ShapeParagraph(s, p, settings.fontStyle == FontStyle::Bold, language);
        FindBreaks(text, p, language);
        s.paragraphs.push_back(std::move(p));
        start = i + 1;
    }
}

// ---- arranging at one size ----

struct LineSpan {
    int paragraph, start, end;  // characters of the paragraph
};

float CharWidth(const Shaped& s, int index, float base) {
    const float size = s.absSize[static_cast<size_t>(index)];
    return s.advance[static_cast<size_t>(index)] * (size > 0.0f ? size : base);
}

// Characters of a line that show ink of their own (blanks and marks riding on a base do not count).
int VisibleCharacters(const Shaped& s, const Paragraph& p, int start, int end) {
    int count = 0;
    for (int c = start; c < end; ++c)
        if (!IsBlank(s.styled.text[static_cast<size_t>(p.offset + c)]) &&
            s.advance[static_cast<size_t>(p.offset + c)] > 0.0f)
            ++count;
    return count;
}

float InkWidth(const Shaped& s, const Paragraph& p, int start, int end, float base) {
    float width = 0.0f, ink = 0.0f;
    for (int c = start; c < end; ++c) {
        width += CharWidth(s, p.offset + c, base);
        if (!IsBlank(s.styled.text[static_cast<size_t>(p.offset + c)])) ink = width;
    }
    return ink;
}

// A paragraph's last line holding one character alone (a kana, a digit) reads as a stray: the line
// before gives it its last break opportunity's piece, when that still fits and leaves the line before
// something to show.
void KeepLastCharacterCompany(const Shaped& s, const Paragraph& p, float base, float maxWidth,
                              LineSpan& before, LineSpan& last) {
    if (VisibleCharacters(s, p, last.start, last.end) != 1) return;
    // A last line that starts a word takes a whole word more; one cut out of a word, a piece of it.
    const auto holds = [](const std::vector<int>& v, int b) {
        return std::binary_search(v.begin(), v.end(), b);
    };
    const bool cutOff = !holds(p.breaks, last.start) && !holds(p.innerBreaks, last.start);
    int move = -1;
    for (const std::vector<int>* breaks : {&p.breaks, &p.innerBreaks, cutOff ? &p.cuts : &p.breaks})
        for (int b : *breaks)
            if (b > before.start && b < last.start) move = std::max(move, b);
    if (move < 0 || VisibleCharacters(s, p, before.start, move) == 0) return;
    if (InkWidth(s, p, move, last.end, base) > maxWidth + 1e-3f) return;
    before.end = move;
    last.start = move;
}

// Greedy filling between break opportunities; a word wider than the line is cut between characters.
// Answers whether a word had to be cut.
bool BreakLines(const Shaped& s, float base, float maxWidth, std::vector<LineSpan>& lines) {
    lines.clear();
    bool cut = false;
    for (int pi = 0; pi < static_cast<int>(s.paragraphs.size()); ++pi) {
        const Paragraph& p = s.paragraphs[static_cast<size_t>(pi)];
        if (maxWidth <= 0.0f) {
            lines.push_back({pi, 0, p.length});
            continue;
        }
        int lineStart = 0, prev = 0;
        float lineWidth = 0.0f;
        for (int b : p.breaks) {
            float seg = 0.0f, segInk = 0.0f;
            for (int c = prev; c < b; ++c) {
                seg += CharWidth(s, p.offset + c, base);
                if (!IsBlank(s.styled.text[static_cast<size_t>(p.offset + c)])) segInk = seg;
            }
            if (lineWidth > 0.0f && lineWidth + segInk > maxWidth + 1e-3f) {
                lines.push_back({pi, lineStart, prev});
                lineStart = prev;
                lineWidth = 0.0f;
            }
            if (segInk > maxWidth + 1e-3f) {
                // Cut inside the word: at its inner break opportunities, else between clusters.
                auto inner = std::upper_bound(p.innerBreaks.begin(), p.innerBreaks.end(), prev);
                float w = lineWidth;
                for (int c = prev; c < b;) {
                    int next = b;
                    if (!p.innerBreaks.empty()) {
                        while (inner != p.innerBreaks.end() && *inner <= c) ++inner;
                        if (inner != p.innerBreaks.end()) next = std::min(*inner, b);
                    }
                    float piece = 0.0f, pieceInk = 0.0f;
                    for (int k = c; k < next; ++k) {
                        piece += CharWidth(s, p.offset + k, base);
                        if (!IsBlank(s.styled.text[static_cast<size_t>(p.offset + k)])) pieceInk = piece;
                    }
                    if (!p.innerBreaks.empty() && pieceInk <= maxWidth + 1e-3f) {
                        if (w > 0.0f && w + pieceInk > maxWidth + 1e-3f) {
                            lines.push_back({pi, lineStart, c});
                            lineStart = c;
                            w = 0.0f;
                            cut = cut || !p.innerAreWords;
                        }
                        w += piece;
                    } else {
                        for (int k = c; k < next; ++k) {
                            const float cw = CharWidth(s, p.offset + k, base);
                            if (w > 0.0f && cw > 0.0f && w + cw > maxWidth + 1e-3f &&
                                !IsBlank(s.styled.text[static_cast<size_t>(p.offset + k)])) {
                                // Back to the last opportunity of the line when k is none.
                                int at = k;
                                auto cutAt = std::lower_bound(p.cuts.begin(), p.cuts.end(), k);
                                if ((cutAt == p.cuts.end() || *cutAt != k) && cutAt != p.cuts.begin() &&
                                    *(cutAt - 1) > lineStart)
                                    at = *(cutAt - 1);
                                lines.push_back({pi, lineStart, at});
                                lineStart = at;
                                w = 0.0f;
                                cut = true;
                                for (int j = at; j < k; ++j) w += CharWidth(s, p.offset + j, base);
                            }
                            w += cw;
                        }
                    }
                    c = next;
                }
                lineWidth = w;
            } else {
                lineWidth += seg;
            }
            prev = b;
        }
        const size_t first = lines.size();
        lines.push_back({pi, lineStart, p.length});
        if (first > 0 && lines[first - 1].paragraph == pi)
            KeepLastCharacterCompany(s, p, base, maxWidth, lines[first - 1], lines[first]);
    }
    return cut;
}

struct Arranged {
    std::vector<LineSpan> spans;
    float width = 0.0f, height = 0.0f;
    bool cut = false;  // a piece between break opportunities was cut to fit the line
};

// A line's ink width, and its baseline and descent from the top of the block.
struct LineMetrics {
    float width, baseline, descent;
};

void Measure(const Shaped& s, float base, float maxWidth, float lineSpacing, float asc, float desc,
             Arranged& a, std::vector<LineMetrics>* lines = nullptr) {
    a.cut = BreakLines(s, base, maxWidth, a.spans);
    a.width = 0.0f;
    a.height = 0.0f;
    float baseline = 0.0f, prevDesc = 0.0f;
    for (size_t li = 0; li < a.spans.size(); ++li) {
        const LineSpan& l = a.spans[li];
        const Paragraph& p = s.paragraphs[static_cast<size_t>(l.paragraph)];
        float width = 0.0f, ink = 0.0f, size = 0.0f;
        for (int c = l.start; c < l.end; ++c) {
            width += CharWidth(s, p.offset + c, base);
            if (!IsBlank(s.styled.text[static_cast<size_t>(p.offset + c)])) ink = width;
            const float cs = s.absSize[static_cast<size_t>(p.offset + c)];
            size = std::max(size, cs > 0.0f ? cs : base);
        }
        if (size <= 0.0f) size = base;
        baseline = li == 0 ? asc * size : baseline + lineSpacing * (prevDesc + asc * size);
        prevDesc = desc * size;
        a.width = std::max(a.width, ink);
        a.height = baseline + prevDesc;
        if (lines) lines->push_back({ink, baseline, prevDesc});
    }
}

}  // namespace

void TextLayout::SetDefaultLanguage(const std::string& language) {
    if (DefaultLanguage() == language) return;
    DefaultLanguage() = language;
    ++LanguageEpoch();
}

int TextLayout::languageEpoch() {
    return LanguageEpoch();
}

const std::string& TextLayout::defaultLanguage() {
    return DefaultLanguage();
}

void TextLayout::Layout(const TextSettings& settings, TextLayoutResult& out) {
    out = TextLayoutResult{};
    const std::string& language = settings.language.empty() ? DefaultLanguage() : settings.language;
    Shaped s;
    Shape(settings, language, s);
    out.text = s.styled.text;
    out.styles = s.styled.styles;

    const FontFace* baseFace = FontLibrary::Instance().BaseFace(false);
    const float asc = baseFace ? baseFace->ascender : 1.069f;
    const float desc = baseFace ? baseFace->descender : 0.293f;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap && settings.extents.x > 0.0f;
    const float maxWidth = wrap ? settings.extents.x : 0.0f;
    const float boxW = settings.extents.x, boxH = settings.extents.y;
    const float spacing = settings.lineSpacing;

    float base = std::max(settings.fontSize, 0.0f);
    Arranged a;
    if (settings.bestFit && settings.maxSize >= 1) {
        // A text too big for its rectangle first shrinks on its own lines, down to kShrinkBeforeWrap of
        // its size; then it wraps at the largest size at which no word is cut; only when none is left
        // does it cut a word, at the largest size that fits. The smallest allowed when nothing fits.
        const int lowest = std::max(1, std::min(settings.minSize, settings.maxSize)),
                  highest = settings.maxSize;
        auto largest = [&](int lo, int hi, float width, bool cutting) {
            int best = 0;
            while (lo <= hi) {
                const int mid = (lo + hi) / 2;
                Measure(s, static_cast<float>(mid), width, spacing, asc, desc, a);
                const bool fits = (boxW <= 0.0f || a.width <= boxW + 1e-3f) &&
                                  (boxH <= 0.0f || a.height <= boxH + 1e-3f) && (cutting || !a.cut);
                if (fits) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            return best;
        };
        int best = 0;
        if (maxWidth > 0.0f) {
            const int floor = static_cast<int>(std::ceil(kShrinkBeforeWrap * static_cast<float>(highest)));
            best = largest(std::max(lowest, floor), highest, 0.0f, false);
        }
        if (best == 0) best = largest(lowest, highest, maxWidth, false);
        if (best == 0) best = largest(lowest, highest, maxWidth, true);
        base = static_cast<float>(std::max(best, lowest));
    }
    out.fontSize = base;
    std::vector<LineMetrics> metrics;
    Measure(s, base, maxWidth, spacing, asc, desc, a, &metrics);

    // Truncation keeps the lines that fit entirely.
    size_t kept = 0;
    for (; kept < metrics.size(); ++kept) {
        if (settings.verticalOverflow == VerticalWrapMode::Truncate && boxH > 0.0f &&
            metrics[kept].baseline + metrics[kept].descent > boxH + 1e-3f) {
            out.truncated = true;
            break;
        }
    }
    const float blockHeight = kept == 0 ? 0.0f : metrics[kept - 1].baseline + metrics[kept - 1].descent;

    const int anchor = static_cast<int>(settings.alignment);
    const int column = anchor % 3, row = anchor / 3;
    const float blockTop = boxH <= 0.0f || row == 0 ? 0.0f
                           : row == 1               ? (boxH - blockHeight) * 0.5f
                                                    : boxH - blockHeight;
    const float alignWidth = boxW > 0.0f ? boxW : a.width;

    float minX = 1e30f, maxX = -1e30f;
    for (size_t li = 0; li < kept; ++li) {
        const LineSpan& l = a.spans[li];
        const Paragraph& p = s.paragraphs[static_cast<size_t>(l.paragraph)];
        const float width = metrics[li].width;
        // Left and right mean the start and end of the reading direction: a right-to-left paragraph
        // aligned "left" starts at the right edge.
        const int side = p.rightToLeft && column != 1 ? 2 - column : column;
        const float x0 = side == 0 ? 0.0f : side == 1 ? (alignWidth - width) * 0.5f : alignWidth - width;
        TextLine line;
        line.start = p.offset + l.start;
        line.end = p.offset + l.end;
        line.x = x0;
        line.width = width;
        line.baseline = blockTop + metrics[li].baseline;
        out.lines.push_back(line);
        minX = std::min(minX, x0);
        maxX = std::max(maxX, x0 + width);

        // Drop trailing blanks, then lay the line's pieces of runs out in visual order.
        int end = l.end;
        while (end > l.start && IsBlank(s.styled.text[static_cast<size_t>(p.offset + end - 1)])) --end;
        struct Piece {
            const Run* run;
            int start, end;
        };
        std::vector<Piece> pieces;
        for (const Run& r : p.runs) {
            const int ps = std::max(r.start, l.start), pe = std::min(r.end, end);
            if (ps < pe) pieces.push_back({&r, ps, pe});
        }
        uint8_t maxLevel = 0, minOdd = 255;
        for (const Piece& pc : pieces) {
            maxLevel = std::max(maxLevel, pc.run->level);
            if (pc.run->level & 1) minOdd = std::min(minOdd, pc.run->level);
        }
        for (int lv = maxLevel; lv >= minOdd && lv > 0; --lv) {
            for (size_t i = 0; i < pieces.size();) {
                if (pieces[i].run->level < lv) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < pieces.size() && pieces[j].run->level >= lv) ++j;
                std::reverse(pieces.begin() + static_cast<long>(i), pieces.begin() + static_cast<long>(j));
                i = j;
            }
        }
        float pen = x0;
        for (const Piece& pc : pieces) {
            const Run& r = *pc.run;
            const float rs = r.size > 0.0f ? r.size : base;
            for (uint32_t g = r.firstGlyph; g < r.firstGlyph + r.glyphCount; ++g) {
                const ShapedGlyph& sg = s.glyphs[g];
                if (sg.cluster < pc.start || sg.cluster >= pc.end) continue;
                TextGlyph tg;
                tg.face = r.face;
                tg.glyph = sg.glyph;
                tg.x = pen + sg.dx * rs;
                tg.y = line.baseline - sg.dy * rs;
                tg.size = rs;
                tg.embolden = r.embolden;
                tg.source = p.offset + sg.cluster;
                tg.style = s.styled.styleOf[static_cast<size_t>(tg.source)];
                out.glyphs.push_back(tg);
                pen += sg.advance * rs;
            }
        }
    }
    if (out.lines.empty()) minX = maxX = 0.0f;
    out.bounds = {minX, blockTop, maxX - minX, blockHeight};
}

float TextLayout::PreferredWidth(const TextSettings& settings) {
    TextSettings s = settings;
    s.bestFit = false;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.extents = {};
    TextLayoutResult r;
    Layout(s, r);
    return r.bounds.width;
}

float TextLayout::PreferredHeight(const TextSettings& settings) {
    TextSettings s = settings;
    s.bestFit = false;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.extents.y = 0.0f;
    TextLayoutResult r;
    Layout(s, r);
    return r.bounds.height;
}

}  // namespace Engine
