#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/private/FontLibrary.h"

namespace {

using namespace Engine;

TEST(RichTextTest, TagsSetStylesAndBadOnesStayAsText) {
    struct Case {
        const char* in;
        const char* plain;
    } cases[] = {
        {"plain", "plain"},
        {"<color=#FF0000>red</color> rest", "red rest"},
        {"<b>bold <size=30>big</size></b>", "bold big"},
        {"<color=red>x</color><color=#11223344>y</color>", "xy"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},  // bad colour: literal, closer too
        {"a</b>c", "a</b>c"},                                      // closes nothing
        {"<b>unclosed", "unclosed"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<i>slanted</i>", "slanted"},
        {"<b><color=#00FF00>x</b></color>", "x</b>"},  // crossed: </b> does not close the open <color>
    };
    for (const Case& c : cases) {
        const StyledText s = RichText::Parse(c.in, true);
        EXPECT_EQ(RichText::EncodeUtf8(s.text), c.plain) << c.in;
        EXPECT_EQ(s.styleOf.size(), s.text.size());
    }
    const StyledText s = RichText::Parse("a<color=#00FF00>b<b>c</b></color><size=20>d</size>", true);
    ASSERT_EQ(s.text, U"abcd");
    const TextStyle& b = s.styles[s.styleOf[1]];
    EXPECT_TRUE(b.hasColor);
    EXPECT_EQ(b.color, Color(0, 1, 0, 1));
    EXPECT_FALSE(b.bold);
    const TextStyle& c = s.styles[s.styleOf[2]];
    EXPECT_TRUE(c.hasColor && c.bold);
    EXPECT_EQ(s.styleOf[0], 0);
    EXPECT_FLOAT_EQ(s.styles[s.styleOf[3]].size, 20.0f);
    EXPECT_FALSE(s.styles[s.styleOf[3]].hasColor);
    // Without rich text every tag is text.
    EXPECT_EQ(RichText::Parse("<b>x</b>", false).text, U"<b>x</b>");
}

TEST(RichTextTest, Utf8DecodingReplacesBadBytes) {
    EXPECT_EQ(RichText::DecodeUtf8("h\xC3\xA9!"), U"h\u00E9!");
    EXPECT_EQ(RichText::DecodeUtf8("\xF0\x9F\x98\x80"), U"\U0001F600");
    EXPECT_EQ(RichText::DecodeUtf8("a\xFF"
                                   "b"),
              U"a\uFFFD"
              "b");
    EXPECT_EQ(RichText::DecodeUtf8("\xE4\xB8"), U"\uFFFD\uFFFD");            // cut short
    EXPECT_EQ(RichText::DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(RichText::DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
    EXPECT_EQ(RichText::EncodeUtf8(U"\u0627\u00E9\U0001F600"), "\xD8\xA7\xC3\xA9\xF0\x9F\x98\x80");
}

TextSettings Settings(const char* text, float size = 20.0f, Vector2 extents = {}) {
    TextSettings s;
    s.text = text;
    s.fontSize = size;
    s.extents = extents;
    return s;
}

TextLayoutResult Lay(const TextSettings& s) {
    TextLayoutResult r;
    TextLayout::Layout(s, r);
    return r;
}

// Mean x of the glyphs made from plain-text characters [from, to).
float MeanX(const TextLayoutResult& r, int from, int to) {
    float sum = 0;
    int n = 0;
    for (const TextGlyph& g : r.glyphs)
        if (g.source >= from && g.source < to) sum += g.x, ++n;
    return n ? sum / static_cast<float>(n) : -1.0f;
}

TEST(TextLayoutTest, FontsAreChosenPerScriptWithFallbackInsideOneString) {
    const TextLayoutResult r = Lay(Settings("Aд\u0628\u0915\u0e01\u4e2d\u3042\ud55c"));
    ASSERT_EQ(r.glyphs.size(), 8u);
    std::set<std::string> families;
    for (const TextGlyph& g : r.glyphs) {
        ASSERT_TRUE(g.face);
        EXPECT_NE(g.glyph, 0u) << "missing glyph for character " << g.source;
        families.insert(g.face->family);
    }
    EXPECT_TRUE(families.count("Noto Sans"));
    EXPECT_TRUE(families.count("Noto Sans Arabic UI"));  // tall scripts in their UI faces
    EXPECT_TRUE(families.count("Noto Sans Devanagari UI"));
    EXPECT_TRUE(families.count("Noto Sans Thai UI"));
    EXPECT_TRUE(families.count("Noto Sans CJK SC"));  // Han, in the default language
    EXPECT_TRUE(families.count("Noto Sans CJK JP"));  // kana
    EXPECT_TRUE(families.count("Noto Sans CJK KR"));  // hangul
    // The language picks the Han face.
    TextSettings ja = Settings("\u4e2d");
    ja.language = "ja";
    EXPECT_EQ(Lay(ja).glyphs.at(0).face->family, "Noto Sans CJK JP");
    ja.language = "zh-Hant";
    EXPECT_EQ(Lay(ja).glyphs.at(0).face->family, "Noto Sans CJK TC");
}

TEST(TextLayoutTest, BoldUsesTheBoldFace) {
    const TextLayoutResult r = Lay(Settings("a<b>b</b>"));
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_FALSE(r.glyphs[0].face->bold);
    EXPECT_TRUE(r.glyphs[1].face->bold);
    EXPECT_FALSE(r.glyphs[1].embolden);
}

TEST(TextLayoutTest, ArabicIsJoinedAndRunsRightToLeftWithDigitsInOrder) {
    // "confirm spending 25 diamonds": first word, then the number, in reading order.
    const char* text =
        "\u062a\u0623\u0643\u064a\u062f \u0625\u0646\u0641\u0627\u0642 25 \u0645\u0627\u0633\u0629";
    const TextLayoutResult r = Lay(Settings(text));
    const std::u32string& t = r.text;
    const int digits = static_cast<int>(t.find(U'2'));
    ASSERT_GT(digits, 0);
    EXPECT_GT(MeanX(r, 0, 5), MeanX(r, 6, 11));                // the first word stands rightmost
    EXPECT_GT(MeanX(r, 6, 11), MeanX(r, digits, digits + 2));  // then the second, then the number
    EXPECT_LT(MeanX(r, digits, digits + 1), MeanX(r, digits + 1, digits + 2));  // "2" left of "5"
    EXPECT_GT(MeanX(r, digits, digits + 2), MeanX(r, digits + 3, static_cast<int>(t.size())));
    // Joined: the shaper picks contextual forms, so the same letter gets different glyphs in its word.
    const TextLayoutResult alone = Lay(Settings("\u0643"));
    const TextLayoutResult joined = Lay(Settings("\u0643\u0643\u0643"));
    ASSERT_EQ(joined.glyphs.size(), 3u);
    EXPECT_NE(joined.glyphs[0].glyph, alone.glyphs[0].glyph);
    EXPECT_NE(joined.glyphs[0].glyph, joined.glyphs[1].glyph);
}

TEST(TextLayoutTest, RightToLeftParagraphsAlignFromTheirStart) {
    // An Arabic paragraph and a Latin one under the same anchors: left and right are the start and the
    // end of the reading direction, centre stays centre.
    const std::string arabic =
        "\u0627\u0636\u063a\u0637 \u0632\u0631 \u0627\u0644\u062a\u0633\u0631\u064a\u0639";
    const std::string mixed = "Start here\n" + arabic;
    for (auto [anchor, latinSide, arabicSide] : {std::tuple{TextAnchor::UpperLeft, 0, 2},
                                                 {TextAnchor::UpperCenter, 1, 1},
                                                 {TextAnchor::UpperRight, 2, 0}}) {
        TextSettings s = Settings(mixed.c_str(), 20.0f, {400, 0});
        s.alignment = anchor;
        const TextLayoutResult r = Lay(s);
        ASSERT_EQ(r.lines.size(), 2u);
        for (auto [line, side] : {std::pair{0, latinSide}, {1, arabicSide}}) {
            const TextLine& l = r.lines[static_cast<size_t>(line)];
            const float expected = side == 0 ? 0.0f : side == 1 ? (400 - l.width) / 2 : 400 - l.width;
            EXPECT_NEAR(l.x, expected, 0.01f) << "line " << line << " anchor " << static_cast<int>(anchor);
        }
    }
}

TEST(TextLayoutTest, LatinInsideArabicKeepsItsOwnOrder) {
    const TextLayoutResult r = Lay(Settings("\u0627\u062d\u0635\u0644 Shark Regal:"));
    const int s = static_cast<int>(r.text.find(U'S')), g = static_cast<int>(r.text.find(U'R'));
    EXPECT_LT(MeanX(r, s, s + 5), MeanX(r, g, g + 5));
    EXPECT_GT(MeanX(r, 0, 4), MeanX(r, s, g + 5));
}

// A letter that joins nothing on its left (ر, ز, ا) leaves no gap before the next letter of its word: each
// word is as wide as its letters laid out alone.
TEST(TextLayoutTest, ArabicWordsShowNoGapAfterALetterThatDoesNotJoin) {
    for (const char* word : {"\u0627\u0632\u0631\u0639", "\u0627\u0644\u0645\u0632\u0627\u0631\u0639",
                             "\u0623\u0633\u0631\u0639", "\u0632\u0639"}) {
        for (bool bold : {false, true}) {
            SCOPED_TRACE(std::string(word) + (bold ? " bold" : ""));
            TextSettings whole = Settings(word, 100.0f);
            whole.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
            std::string head = word;
            head.resize(head.size() - 2);  // the last letter, ع, is two bytes
            TextSettings first = whole, last = whole;
            first.text = head;
            last.text = "\u0639";
            EXPECT_NEAR(TextLayout::PreferredWidth(whole),
                        TextLayout::PreferredWidth(first) + TextLayout::PreferredWidth(last), 4.0f);
        }
    }
}

// In a right-to-left language a paragraph holding its letters reads from the right even when it starts with
// a number: "22.6M / minute" shows the number rightmost, then the unit. Elsewhere the first strong letter
// decides, and a number alone stays as it is.
TEST(TextLayoutTest, RightToLeftLanguageReadsAParagraphStartingWithANumberFromTheRight) {
    const std::string text = "22.6M / \u062f\u0642\u064a\u0642\u0629";
    struct Case {
        const char* language;
        bool numberRightmost;
    } cases[] = {{"ar", true}, {"en", false}, {"de", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TextSettings s = Settings(text.c_str());
        s.language = c.language;
        const TextLayoutResult r = Lay(s);
        const int unit = static_cast<int>(r.text.size()) - 5;
        EXPECT_EQ(MeanX(r, 0, 5) > MeanX(r, unit, unit + 5), c.numberRightmost);
        EXPECT_LT(MeanX(r, 0, 1), MeanX(r, 4, 5)) << "the number keeps its own order";
    }
    TextSettings number = Settings("22.6M");
    number.language = "ar";
    const TextLayoutResult alone = Lay(number);
    EXPECT_LT(MeanX(alone, 0, 1), MeanX(alone, 4, 5));
}

// Brackets read right to left show mirrored, also when a Latin word stands before the opening one: in
// "text 3h25m (text 10)" the opening bracket stands right of its text and shows as ")".
TEST(TextLayoutTest, BracketsInRightToLeftTextAreMirrored) {
    const TextLayoutResult latin = Lay(Settings("()"));
    ASSERT_EQ(latin.glyphs.size(), 2u);
    const uint32_t opening = latin.glyphs[0].glyph, closing = latin.glyphs[1].glyph;
    const std::string text = "\u0646\u062a 3h25m (\u0623\u0642\u0635\u0649 10)";
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        TextSettings s = Settings(text.c_str());
        s.language = language;
        const TextLayoutResult r = Lay(s);
        const int open = static_cast<int>(r.text.find(U'(')), close = static_cast<int>(r.text.find(U')'));
        int seen = 0;
        for (const TextGlyph& g : r.glyphs) {
            if (g.source != open && g.source != close) continue;
            ++seen;
            ASSERT_EQ(g.face, latin.glyphs[0].face) << "the brackets come from the Latin face";
            EXPECT_EQ(g.glyph, g.source == open ? closing : opening) << "bracket " << g.source;
        }
        EXPECT_EQ(seen, 2);
        EXPECT_GT(MeanX(r, open, open + 1), MeanX(r, open + 1, open + 5))
            << "opening bracket right of its text";
        EXPECT_LT(MeanX(r, close, close + 1), MeanX(r, open + 1, open + 5));
    }
}

TEST(TextLayoutTest, ThaiBreaksBetweenWordsWithoutSpaces) {
    // "hello" + "glad to welcome": สวัสดี | ครับ | ยินดี | ต้อนรับ
    const char* text =
        "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a\u0e22\u0e34\u0e19\u0e14\u0e35"
        "\u0e15\u0e49\u0e2d\u0e19\u0e23\u0e31\u0e1a";
    TextSettings s = Settings(text, 20.0f);
    const float full = TextLayout::PreferredWidth(s);
    s.extents = {full * 0.5f, 0};
    const TextLayoutResult r = Lay(s);
    ASSERT_GE(r.lines.size(), 2u);
    const std::set<int> words{0, 6, 10, 15};
    for (const TextLine& l : r.lines) {
        EXPECT_TRUE(words.count(l.start)) << "a line starts inside a word at " << l.start;
        EXPECT_LE(l.width, full * 0.5f + 0.01f);
    }
}

TEST(TextLayoutTest, ChineseBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
    const char* text =
        "\u4e2d\u6587\u6c34\u7535\u8d39\u591a\u5c11\uff0c\u53d1\u7684\u8bf4\u6cd5\u3002\u4e2d\u6587"
        "\u6c34\u7535\u8d39\u591a\u5c11\u53d1\u7684\u8bf4\u6cd5";
    for (float width : {60.0f, 70.0f, 80.0f, 90.0f, 100.0f, 130.0f}) {
        const TextLayoutResult r = Lay(Settings(text, 20.0f, {width, 0}));
        ASSERT_GE(r.lines.size(), 2u);
        for (const TextLine& l : r.lines) {
            EXPECT_LE(l.width, width + 0.01f);
            const char32_t first = r.text[static_cast<size_t>(l.start)];
            EXPECT_TRUE(first != U'\uff0c' && first != U'\u3002') << "width " << width;
        }
    }
}

// Lines break between the language's words: Chinese and Japanese write none of the blanks Latin breaks
// at, and may break between most characters, yet a word stays whole; a word joiner keeps a compound
// together that the dictionary would part, and Thai breaks at the blanks between its phrases first.
TEST(TextLayoutTest, LinesBreakBetweenWordsNeverInsideOne) {
    struct Case {
        const char* language;
        const char* text;
        float share;  // of the text's width on one line
        std::set<int> starts;
    } cases[] = {
        {"zh", "欢迎回来", 0.7f, {0, 2}},  // 欢迎 | 回来
        {"zh", "要退出游戏吗？工人们会等你回来。", 0.45f, {0, 1, 3, 5, 7, 8, 10, 11, 12, 13}},
        {"ja", "マネージャー募集", 0.8f, {0, 6}},    // one phrase, two words
        {"ko", "매니저 모집", 0.7f, {0, 4}},         // at the blank only
        {"th", "แต่กลุ้ม\u2060ใจที่", 0.8f, {0, 3, 11}},  // แต่ | กลุ้ม⁠ใจ | ที่
        // Thai breaks between phrases first: the compound กลุ้มใจ stays whole when its phrase fits.
        {"th", "ฉันมีเงินเยอะมาก แต่กลุ้มใจที่ไม่รู้", 0.7f, {0, 17}},
        {"th", "คนตัดไม้ของเรามาแล้ว ดูเขาโค่นต้นไม้", 0.7f, {0, 21}},
        {"de", "Holzfäller-Gewinn", 0.7f, {0, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings s = Settings(c.text, 20.0f);
        s.language = c.language;
        const float full = TextLayout::PreferredWidth(s);
        s.extents = {full * c.share, 0};
        const TextLayoutResult r = Lay(s);
        ASSERT_GE(r.lines.size(), 2u);
        for (const TextLine& l : r.lines) {
            EXPECT_TRUE(c.starts.count(l.start)) << "a line starts inside a word at " << l.start;
            EXPECT_LE(l.width, s.extents.x + 0.01f);
        }
    }
    // A word wider than the line is still cut, between characters: nothing is lost.
    const TextLayoutResult cut = Lay(Settings("Holzfällergewinn", 20.0f, {60.0f, 0}));
    EXPECT_GE(cut.lines.size(), 2u);
    EXPECT_EQ(cut.glyphs.size(), 16u);
}

// Best fit shrinks a text on its own lines, to 70% of its size, before it wraps it; wraps only between
// words; and cuts a word only when no size keeps every word whole.
TEST(TextLayoutTest, BestFitShrinksBeforeItWrapsAndKeepsWordsWhole) {
    const auto at = [](const char* text, float size) {
        return TextLayout::PreferredWidth(Settings(text, size));
    };
    const FontFace* face = FontLibrary::Instance().BaseFace(false);
    ASSERT_TRUE(face);
    const float line = face->ascender + face->descender;
    struct Case {
        const char* text;
        float width;  // of the rectangle, three lines of 40 tall
        int lines;
        int smallest, largest;  // the size best fit may choose
    } cases[] = {
        {"Manager offline", at("Manager offline", 32.0f), 1, 28, 32},      // shrinks, stays on its line
        {"Manager offline", at("Manager", 40.0f) + 1.0f, 2, 38, 40},       // 70% is not enough: wraps
        {"Holzfällergewinn:", at("Holzfällergewinn:", 20.0f), 1, 19, 20},  // one word: never cut in two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        TextSettings s = Settings(c.text, 40.0f, {c.width, 3.0f * 40.0f * line});
        s.bestFit = true;
        s.minSize = 10;
        s.maxSize = 40;
        const TextLayoutResult r = Lay(s);
        EXPECT_EQ(static_cast<int>(r.lines.size()), c.lines);
        EXPECT_GE(r.fontSize, static_cast<float>(c.smallest));
        EXPECT_LE(r.fontSize, static_cast<float>(c.largest));
        EXPECT_LE(r.bounds.width, c.width + 0.01f);
        EXPECT_FALSE(r.truncated);
    }
    // No size down to the smallest keeps the word whole: it is cut, at the largest size its pieces fit.
    TextSettings s =
        Settings("Holzfällergewinn:", 40.0f, {at("Holzfällergewinn:", 9.0f), 3.0f * 40.0f * line});
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 40;
    const TextLayoutResult cut = Lay(s);
    EXPECT_GE(cut.lines.size(), 2u);
    EXPECT_GT(cut.fontSize, 10.0f);
    EXPECT_FALSE(cut.truncated);
}

// Characters of a line with ink of their own.
int Visible(const TextLayoutResult& r, const TextLine& l) {
    int n = 0;
    for (int c = l.start; c < l.end; ++c)
        if (r.text[static_cast<size_t>(c)] != U' ') ++n;
    return n;
}

TEST(TextLayoutTest, AParagraphDoesNotEndOnALineOfOneCharacter) {
    // "Raises the profit and speed of felling, and adds lumberjacks": ends in the kana す.
    const char* japanese =
        "伐採の利益と速度を上げ、木こりを"
        "増やす";
    const float full = TextLayout::PreferredWidth(Settings(japanese, 20.0f));
    int lonely = 0;
    for (float width = 45.0f; width < full; width += 5.0f) {
        TextSettings s = Settings(japanese, 20.0f, {width, 0});
        s.language = "ja";
        const TextLayoutResult r = Lay(s);
        ASSERT_GE(r.lines.size(), 2u) << width;
        EXPECT_GE(Visible(r, r.lines.back()), 2) << "width " << width;
        for (size_t i = 0; i < r.lines.size(); ++i) {
            EXPECT_LE(r.lines[i].width, width + 0.01f) << width;
            EXPECT_NE(r.text[static_cast<size_t>(r.lines[i].start)], U'、') << width;
            if (i > 0) {
                EXPECT_EQ(r.lines[i].start, r.lines[i - 1].end) << width;
            }
        }
        // Some of these widths fill the lines before it up to the last kana, which a plain greedy fill
        // would then leave alone.
        s.text = std::string(japanese).substr(0, std::string(japanese).size() - 3);
        if (Lay(s).lines.size() < r.lines.size()) ++lonely;
    }
    EXPECT_GT(lonely, 0) << "no width put the last kana on a line of its own";

    // A lone character stays where the word before it would not fit beside it, and a hard line break
    // ends a paragraph as it is.
    const float word = TextLayout::PreferredWidth(Settings("Extraordinarily", 20.0f));
    const TextLayoutResult longWord = Lay(Settings("Extraordinarily a", 20.0f, {word + 2.0f, 0}));
    ASSERT_EQ(longWord.lines.size(), 2u);
    EXPECT_EQ(Visible(longWord, longWord.lines[1]), 1);
    const TextLayoutResult hard = Lay(Settings("one two\nx", 20.0f, {500.0f, 0}));
    ASSERT_EQ(hard.lines.size(), 2u);
    EXPECT_EQ(Visible(hard, hard.lines[0]), 6);
}

TEST(TextLayoutTest, WrappingAlignmentSpacingAndTruncation) {
    TextSettings s = Settings("one two three four five six seven", 20.0f, {100, 0});
    const TextLayoutResult r = Lay(s);
    ASSERT_GE(r.lines.size(), 3u);
    for (const TextLine& l : r.lines) EXPECT_LE(l.width, 100.01f);
    EXPECT_EQ(r.lines[1].start, r.lines[0].end);                         // lines cover the text in order
    EXPECT_EQ(r.text[static_cast<size_t>(r.lines[1].start) - 1], U' ');  // broken at blanks

    // Horizontal alignment within the rectangle.
    for (auto [anchor, where] :
         {std::pair{TextAnchor::UpperLeft, 0}, {TextAnchor::UpperCenter, 1}, {TextAnchor::UpperRight, 2}}) {
        s.alignment = anchor;
        const TextLayoutResult a = Lay(s);
        for (const TextLine& l : a.lines) {
            const float expected = where == 0 ? 0.0f : where == 1 ? (100 - l.width) / 2 : 100 - l.width;
            EXPECT_NEAR(l.x, expected, 0.01f);
        }
    }
    // Line spacing scales the distance between baselines.
    s.alignment = TextAnchor::UpperLeft;
    const float gap1 = Lay(s).lines[1].baseline - Lay(s).lines[0].baseline;
    s.lineSpacing = 2.0f;
    const TextLayoutResult spaced = Lay(s);
    EXPECT_NEAR(spaced.lines[1].baseline - spaced.lines[0].baseline, gap1 * 2.0f, 0.01f);
    // Vertical alignment and truncation.
    s.lineSpacing = 1.0f;
    s.extents.y = 200;
    s.alignment = TextAnchor::LowerLeft;
    const TextLayoutResult low = Lay(s);
    EXPECT_NEAR(low.bounds.yMax(), 200.0f, 0.01f);
    s.extents.y = gap1 * 1.5f;  // room for one line only
    const TextLayoutResult cut = Lay(s);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.lines.size(), 1u);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(Lay(s).lines.size(), r.lines.size());
    // Hard line breaks and trailing blanks.
    const TextLayoutResult two = Lay(Settings("ab   \ncd"));
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_NEAR(two.lines[0].width, Lay(Settings("ab")).lines[0].width, 0.01f);
    EXPECT_EQ(two.glyphs.size(), 4u);
}

TEST(TextLayoutTest, PreferredSizesAndBestFit) {
    TextSettings s = Settings("The quick brown fox jumps over the lazy dog", 20.0f);
    const float w = TextLayout::PreferredWidth(s);
    EXPECT_GT(w, 200.0f);
    s.fontSize = 40.0f;
    EXPECT_NEAR(TextLayout::PreferredWidth(s), w * 2.0f, w * 0.02f);  // shaping scales linearly
    s.extents = {w, 0};
    const float h = TextLayout::PreferredHeight(s);
    EXPECT_GT(h, TextLayout::PreferredHeight(Settings("x", 40.0f)) * 1.5f);  // wraps to at least two lines

    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 60;
    s.extents = {w, 30};
    const TextLayoutResult fit = Lay(s);
    EXPECT_LE(fit.fontSize, 21.0f);
    EXPECT_GE(fit.fontSize, 14.0f);
    EXPECT_LE(fit.bounds.height, 30.01f);
    EXPECT_FALSE(fit.truncated);
    s.text = "x";
    const FontFace* base = FontLibrary::Instance().BaseFace(false);
    ASSERT_TRUE(base);
    const float oneLine = std::floor(30.0f / (base->ascender + base->descender));
    EXPECT_FLOAT_EQ(Lay(s).fontSize, oneLine);  // one line of "x" grows until its height fills the box
    s.extents = {1, 1};
    s.text = "nothing fits";
    EXPECT_FLOAT_EQ(Lay(s).fontSize, 8.0f);
}

}  // namespace
