#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/ShownNumber.h"
#include "core/StringFormat.h"
#include "engine/json/Json.h"
#include "engine/text/TextLayout.h"
#include "game/BuildConfig.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"

// Texts follow the writing of the language shown: Japanese lines break between phrases, and numbers take
// the language's own separators, wherever the game shows them.
namespace {

class ShownLanguageWriting : public ::testing::Test {
protected:
    void SetUp() override { GlobalManager::Destory(); }  // no window listens here
    void TearDown() override { Show("en"); }

    // The language chosen as the player chooses it, from whatever was current.
    static void Show(const char* code) {
        const std::optional<int> id = LangTextManager::IdOf(code);
        ASSERT_TRUE(id) << code;
        BuildConfig::SetLanguage(0);
        GlobalManager::SetLanguage(*id);
    }
};

Engine::TextLayoutResult Lay(const std::string& text, float width) {
    Engine::TextSettings s;
    s.text = text;
    s.fontSize = 40.0f;
    s.extents = {width, 0.0f};
    s.horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
    Engine::TextLayoutResult r;
    Engine::TextLayout::Layout(s, r);
    return r;
}

TEST_F(ShownLanguageWriting, JapaneseParagraphsBreakBetweenPhrasesNeverInsideAWord) {
    Show("ja");
    EXPECT_EQ(Engine::TextLayout::defaultLanguage(), "ja");
    // The tutorial's and the managers' paragraphs, and words of theirs that no line may split.
    const char* keys[] = {"tutorial_start_01",   "tutorial_manager_01", "tutorial_manager_02",
                          "tutorial_gacha_01",   "tutorial_gacha_02",   "tutorial_gacha_03",
                          "GE_text_manager_hire"};
    const std::vector<std::u32string> words = {U"マネージャー", U"シャーキー",   U"アシスタント", U"エリア",
                                               U"カード",       U"レベルアップ", U"ボーナス",     U"タップ",
                                               U"作業員",       U"ボックス"};
    int checkedBreaks = 0;
    for (const char* key : keys) {
        const std::string text = StringFormat::Format(LangTextManager::GetText(key),
                                                      LangTextManager::GetText("ManagerName_510001"));
        const float full = Engine::TextLayout::PreferredWidth([&] {
            Engine::TextSettings s;
            s.text = text;
            s.fontSize = 40.0f;
            return s;
        }());
        // From a line of twelve characters, the width of every phrase here, to the whole paragraph.
        for (float width = 12 * 40.0f; width < full; width += 40.0f) {
            const Engine::TextLayoutResult r = Lay(text, width);
            ASSERT_GE(r.lines.size(), 2u) << key << " at " << width;
            for (size_t i = 1; i < r.lines.size(); ++i) {
                const int at = r.lines[i].start;
                ++checkedBreaks;
                for (const std::u32string& word : words)
                    for (size_t w = r.text.find(word); w != std::u32string::npos;
                         w = r.text.find(word, w + 1))
                        EXPECT_FALSE(static_cast<int>(w) < at && at < static_cast<int>(w + word.size()))
                            << key << " at " << width << ": a line starts inside a word, \""
                            << LangTextManager::GetText(key) << "\"";
            }
        }
    }
    EXPECT_GT(checkedBreaks, 40);

    // The plain rules break between kana, inside the word; the other languages keep them.
    Show("zh");
    const int plain = Lay("マネージャーは担当エリアで働きます", 5 * 40.0f).lines.at(1).start;
    EXPECT_TRUE(plain > 0 && plain < 6) << plain;
    Show("en");
    const Engine::TextLayoutResult english = Lay("Managers work in their area", 9 * 40.0f);
    ASSERT_GE(english.lines.size(), 2u);
    EXPECT_EQ(english.text[static_cast<size_t>(english.lines[1].start) - 1], U' ');
}

TEST_F(ShownLanguageWriting, NumbersAreGroupedAsTheShownLanguageWritesThem) {
    const BigNum big(1234567);
    const BigNum gold(2719);
    struct Case {
        const char* code;
        const char* whole;    // ToFormat(3): the amount as one grouped number
        const char* folded;   // ToFormat(2), the HUD's: a million on shows thousands with a decimal
        const char* small;    // ToFormat(2) of 2719
        const char* seconds;  // a time with one decimal, as the machines' speed shows it
    };
    const Case cases[] = {
        {"en", "1,234,567", "1,234.6K", "2,719", "9.5s"},
        {"de", "1.234.567", "1.234,6K", "2.719", "9,5s"},
        {"fr", "1\u202f234\u202f567", "1\u202f234,6K", "2\u202f719", "9,5s"},  // narrow no-break spaces
        {"ru", "1\u00a0234\u00a0567", "1\u00a0234,6K", "2\u00a0719", "9,5s"},  // no-break spaces
        {"es", "1.234.567", "1234,6K", "2719", "9,5s"},    // four digits stand ungrouped in Spanish
        {"ar", "1,234,567", "1,234.6K", "2,719", "9.5s"},  // in ASCII digits
        {"ja", "1,234,567", "1,234.6K", "2,719", "9.5s"},
    };
    for (const Case& c : cases) {
        Show(c.code);
        EXPECT_EQ(big.ToFormat(3), c.whole) << c.code;
        EXPECT_EQ(big.ToFormat(2), c.folded) << c.code;
        EXPECT_EQ(gold.ToFormat(2), c.small) << c.code;
        EXPECT_EQ(StringFormat::Format("{0:0.0}s", 9.5f), c.seconds) << c.code;
        // The short form, the digit string and the stored form stay invariant.
        EXPECT_EQ(big.ToString(), "1.23M") << c.code;
        EXPECT_EQ(big.ToValueStr(), "1234567") << c.code;
        EXPECT_EQ(Engine::Json::ToText(gold), R"({"TempValue":2.719,"Unit":1})") << c.code;
    }
}

// The numbers windows write themselves (counts, decimals, a configuration's decimal texts) take the
// language's signs as the grouped amounts do, so one window never mixes "8,6s" with "77.1".
TEST_F(ShownLanguageWriting, WindowNumbersTakeTheSignsOfTheShownLanguage) {
    struct Case {
        const char* code;
        const char* count;    // 12345
        const char* small;    // 2719
        const char* seconds;  // 8.55 to one decimal
        const char* speed;    // the configuration's "1.25"
    };
    const Case cases[] = {
        {"en", "12,345", "2,719", "8.6", "1.25"},
        {"de", "12.345", "2.719", "8,6", "1,25"},
        {"ru", "12\u00a0345", "2\u00a0719", "8,6", "1,25"},
        {"fr", "12\u202f345", "2\u202f719", "8,6", "1,25"},
        {"es", "12.345", "2719", "8,6", "1,25"},
        {"ar", "12,345", "2,719", "8.6", "1.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Show(c.code);
        EXPECT_EQ(ShownNumber::Count(12345), c.count);
        EXPECT_EQ(ShownNumber::Count(2719), c.small);
        EXPECT_EQ(ShownNumber::Count(-40), "-40");
        EXPECT_EQ(ShownNumber::Fixed(8.55, 1), c.seconds);
        EXPECT_EQ(ShownNumber::Fixed(8.55, 1), StringFormat::Format("{0:0.0}", 8.55))
            << "one way per language";
        EXPECT_EQ(ShownNumber::OfText("1.25"), c.speed);
        EXPECT_EQ(ShownNumber::OfText("12345"), c.count);
        // What is no number is shown as it is; the big-number short form keeps its point.
        EXPECT_EQ(ShownNumber::OfText("fast"), "fast");
        EXPECT_EQ(ShownNumber::OfText("1.2.3"), "1.2.3");
        EXPECT_EQ(BigNum(1240000).ToString(), "1.24M");
    }
}

TEST_F(ShownLanguageWriting, EveryLanguageDrawsItsNumberSeparators) {
    for (const char* code : {"en", "de", "es", "fr", "it", "pt", "id", "vi", "tr", "zh", "zh-Hant", "ja",
                             "ko", "ru", "th", "ar"}) {
        Show(code);
        const std::string shown = BigNum(1234567).ToFormat(3) + " " + BigNum(1234567).ToFormat(2);
        const Engine::TextLayoutResult r = Lay(shown, 0.0f);
        std::set<int> drawn;
        for (const Engine::TextGlyph& g : r.glyphs) {
            EXPECT_NE(g.glyph, 0u) << code << ": no glyph for U+" << std::hex
                                   << static_cast<int>(r.text[static_cast<size_t>(g.source)]) << " in "
                                   << shown;
            drawn.insert(g.source);
        }
        EXPECT_EQ(drawn.size(), r.text.size()) << code << ": a character of " << shown << " is not drawn";
    }
}

}  // namespace
