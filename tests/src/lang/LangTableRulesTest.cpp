// The text rules every translated table keeps, checked over every row. A failure names the language, the
// key and the rule it breaks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lang/LangTextKey.h"
#include "support/LangTableCheck.h"

namespace {

using namespace LangTableCheck;

// Each line gets its own newline, so an empty list gives an empty string and the last fault is
// closed off like the others.
std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// The parameter is a table code from CheckedCodes, handed unchanged to LoadRows and CheckRows, so
// each table passes or fails as a test of its own.
class EveryTable : public testing::TestWithParam<std::string> {};

TEST_P(EveryTable, KeepsTheRulesOfItsScriptAndItsFixedRows) {
    const Rows rows = LoadRows(GetParam());
    const std::vector<std::string> faults = CheckRows(GetParam(), rows);
    // The whole fault list goes into one failure, so a single run shows a translator everything
    // CheckRows found in the table.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Join(faults);
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryTable, testing::ValuesIn(CheckedCodes()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             // gtest accepts only letters, digits and underscores in a case name,
                             // so "zh-Hant" must become "zh_Hant". Names must also stay unique:
                             // two codes that differ only in '-' and '_' would clash.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The check finds the faults it is there for: one row of a shipped table broken in one way each.
struct BrokenRow {
    const char* code;
    const char* key;
    // Replaces the row's text in the loaded copy only; the table file stays as it is.
    const char* text;
    const char* rule;  // a piece of the expected fault line
};

class BrokenTable : public testing::TestWithParam<BrokenRow> {};

TEST_P(BrokenTable, IsCaughtByItsRule) {
    const BrokenRow& b = GetParam();
    Rows rows = LoadRows(b.code);
    // The table must load with as many rows as English before it is broken; otherwise the faults
    // found could come from a short table.
    ASSERT_EQ(rows.size(), LoadRows("en").size()) << b.code;
    bool replaced = false;
    // The binding is a reference, so the assignment changes the row inside rows; a copy would
    // leave the table unbroken.
    for (auto& [key, text] : rows)
        if (key == b.key) text = b.text, replaced = true;
    // A mistyped key in kBroken stops here, instead of failing below as if the rule had missed the
    // fault.
    ASSERT_TRUE(replaced) << b.key;
    const std::vector<std::string> faults = CheckRows(b.code, rows);
    const std::string expected = std::string(b.code) + " " + b.key + ": ";
    // One matching line is enough. A broken text may break further rules too, so other faults
    // beside the expected one do not fail the case.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                            [&](const std::string& f) {
                                // Searching backwards from position 0 is a starts-with test: the
                                // line must open with, for example, "de TaskDesc_04: ", while the
                                // rule piece may stand anywhere in it.
                                return f.rfind(expected, 0) == 0 && f.find(b.rule) != std::string::npos;
                            }))
        << "expected \"" << expected << "..." << b.rule << "...\", got:\n"
        << Join(faults);
}

// Characters that can't be seen or told apart in an editor are written as escapes here. In the
// "placeholders" row {0} stands twice and {1} is gone, so counting the braces alone would not find
// it.
const BrokenRow kBroken[] = {
    {"de", "TaskDesc_04", "", "empty"},
    {"fr", "GE_text_gembuy", "Dépenser {0}\u00a0diamants pour {0}\u00a0?", "placeholders"},
    {"es", "GE_title_tip", "Pista {2}", "brace"},
    {"de", "GE_title_tip", "Hint", "same as English"},
    {"it", "harvest_label_persecond", "{0}/s", "same as English"},
    {"de", "setting_button_language_thai", "Thai", "language name"},
    {"fr", "GE_title_tip", "Astuce :", "no-break space expected"},
    {"fr", "GE_tip_coming_soon", "Bientôt disponible..", "no-break"},
    {"es", "BuffName_cutting_profit", "Beneficio de corte:", "trailing blank"},
    {"es", "ManagerDesc_510004", "Acelera la segunda ruta", "zero-width"},
    {"vi", "offline_desc_manager", "Sếp ơi, tôi có thể điều hành nhà máy 10 giờ", "word"},
    {"vi", "GE_title_tip", "Go\u031bi y\u0301", "combining mark"},
    {"vi", "lobby_desc_exit", "Thoát trò chơi? Công nhân sẽ đợi bạn.", "sếp"},
    {"ru", "GE_title_tip", "Подсказка ещё", "ё"},
    {"ru", "tutorial_lumberjack_03", "Попробуй прокачать дровосека до 6 уровня.", "fixed row"},
    {"th", "GE_title_tip", "คำ\u200bแนะนำ", "zero-width"},
    {"th", "TaskDesc_06", "ตัดต้นไม้  {0} ต้น", "two blanks"},
    {"ar", "GE_title_tip", "تلميح,", "ASCII comma"},
    {"ar", "GE_title_tip", "\ufe8e", "outside plain Arabic"},
    {"ar", "GE_title_tip", "تلميح؟", "question mark"},
    {"ar", "offline_button_tripleprofit", "ربح مضاعف", "numbers"},
    {"zh", "GE_title_tip", "提示.", "not used in Chinese"},
    {"zh-Hant", "GE_title_needcoin", "金币不足", "simplified characters"},
    {"ja", "GE_title_tip", "ヒントOK", "Latin letters"},
    {"ja", "TaskDesc_03", "{0}の{1}個の累積生産", "placeholder order"},
    {"ko", "GE_title_manager_hire", "{0}를 고용", "particle"},
    {"hindi", "GE_title_tip", "संकेत", "English row"},
};

// Without a name function gtest numbers the cases by position: /0 is the first row of kBroken, and
// a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenTable, testing::ValuesIn(kBroken));

}  // namespace
