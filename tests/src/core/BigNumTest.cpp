/*
 * Checks BigNum, an amount held as a mantissa times 1000 to the power of a unit, through its
 * arithmetic, ordering, parsing, text forms and JSON. A normalised amount has a mantissa from 1 up
 * to but not including 1000, rounded to six decimals; it is below 1 only at unit 0, and zero is at
 * unit 0. Most tests are tables of cases whose values are computed while the table is built and
 * then compared by ExpectValue. Cases that expect errors open a LogCapture before the value is
 * made, because the logging happens at that moment.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "core/BigNum.h"
#include "core/Extend.h"
#include "engine/json/Json.h"
#include "support/LogCapture.h"

namespace {

// Mantissa and unit are compared separately, so an amount of the right worth that was not
// normalised, such as 1000 at unit 0 instead of 1 at unit 1, still fails.
struct Expect {
    double m;
    int unit;
};

// The tolerance is a few units in the last place of a double, far finer than the sixth decimal. An
// unrounded 1.23456789 would therefore not pass for 1.234568.
void ExpectValue(const BigNum& got, Expect want, const std::string& what) {
    EXPECT_DOUBLE_EQ(got.TempValue(), want.m) << what;
    EXPECT_EQ(got.Unit(), want.unit) << what;
}

// Uses the raw constructor, which keeps the mantissa as given, even a negative one, while a unit
// outside 0 to MaxUnit reads back bounded. Cases should pass a normalised pair unless the raw form
// is what they test.
BigNum N(double m, int unit) {
    return BigNum(m, unit);
}

TEST(BigNum, NormalisesIntoOneToAThousand) {
    struct Case {
        const char* what;
        BigNum got;
        Expect want;
    };
    BigNum half;
    half.TempValue(0.5);
    BigNum tiny;
    tiny.TempValue(0.0002);
    BigNum edge;
    edge.TempValue(999.9999996);  // rounds up to 1000 at 6 decimals
    BigNum big;
    // The mantissa setter normalises: from unit 0, 2.5e9 is divided by 1000 three times and ends
    // as 2.5 at unit 3.
    big.TempValue(2.5e9);
    BigNum raw(0.5, 0);
    raw.FixValue();
    BigNum negativeUnit(5, -2);
    negativeUnit.FixValue();
    const Case cases[] = {
        {"int 0", BigNum(0), {0, 0}},
        {"int -3", BigNum(-3), {0, 0}},
        {"int 1500", BigNum(1500), {1.5, 1}},
        {"int 999", BigNum(999), {999, 0}},
        {"int 1000", BigNum(1000), {1, 1}},
        // A fraction at unit 0 is an amount of its own, never a thousand times more.
        {"1 times 0.5f", BigNum(1) * 0.5f, {0.5, 0}},
        {"setter 0.5", half, {0.5, 0}},
        {"setter 0.0002", tiny, {0.0002, 0}},
        {"rounding carry stays below 1000", edge, {1, 1}},
        {"setter 2.5e9", big, {2.5, 3}},
        {"raw 0.5 fixed", raw, {0.5, 0}},
        {"negative unit clamps", negativeUnit, {5, 0}},
        {"six decimals", BigNum(1) * 1.23456789, {1.234568, 0}},
        {"ToBigNum", Extend::ToBigNum(2500000), {2.5, 2}},
    };
    for (const auto& c : cases) ExpectValue(c.got, c.want, c.what);
    BigNum u;
    u.Unit(-4);
    EXPECT_EQ(u.Unit(), 0);
    // This leaves a zero mantissa at unit 3, a pair that normalising would return to unit 0.
    u.Unit(3);
    EXPECT_EQ(u.Unit(), 3);
    EXPECT_EQ(u.TempValue(), 0);  // the unit setter does not normalise
}

TEST(BigNum, NonFiniteMantissaGivesZeroWithAnError) {
    // Has to stand before the table, since the divisions and products in it log while it is being
    // built.
    TestSupport::LogCapture log;
    const BigNum five(5);
    struct Case {
        const char* what;
        BigNum got;
    };
    BigNum setInf;
    setInf.TempValue(std::numeric_limits<double>::infinity());
    const Case cases[] = {
        {"divided by zero", five / 0.0},
        {"divided by zero float", five / 0.0f},
        {"times NaN", five * std::numeric_limits<double>::quiet_NaN()},
        {"times infinity", five * std::numeric_limits<double>::infinity()},
        {"setter infinity", setInf},
    };
    for (const auto& c : cases) ExpectValue(c.got, {0, 0}, c.what);
    // One error for each bad result: four from the operators and one from the setter on setInf.
    // Copying the finished values into the table adds none.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 5);
    // Zero over zero is NaN as well.
    ExpectValue(BigNum() / 0.0, {0, 0}, "0 / 0");
    // The count runs on from the five above; this division adds the sixth.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 6);
}

// The smaller amount is brought to the larger unit before the mantissas are added or subtracted.
// For 1.5K + 500, 500 becomes 0.5 at unit 1 and the sum is 2K. For 1M - 1K, 0.999 at unit 2 is
// below 1 and falls to 999K.
TEST(BigNum, AdditionAndSubtractionFollowTheUnitDistance) {
    struct Case {
        const char* what;
        BigNum got;
        Expect want;
    };
    // A float operand of + or - works on the mantissa, not on the amount: 1K + 1.0f is 2K rather
    // than 1001, and 1K - 0.5f is 500. To add a plain amount, wrap it in a BigNum as the first
    // rows do.
    const Case cases[] = {
        {"1.5K + 500", N(1.5, 1) + BigNum(500), {2, 1}},
        {"500 + 1.5K", BigNum(500) + N(1.5, 1), {2, 1}},
        {"equal units", N(600, 1) + N(500, 1), {1.1, 2}},
        {"1M + 1 (two apart)", N(1, 2) + BigNum(1), {1.000001, 2}},
        {"1 + 1M", BigNum(1) + N(1, 2), {1.000001, 2}},
        {"8 - 5", BigNum(8) - BigNum(5), {3, 0}},
        {"1K - 1K", N(1, 1) - N(1, 1), {0, 0}},
        {"1K - 1", N(1, 1) - BigNum(1), {999, 0}},
        {"1M - 1K", N(1, 2) - N(1, 1), {999, 1}},
        {"1B - 1 (three apart)", N(1, 3) - BigNum(1), {999.999999, 2}},
        {"zero + 1.5K", BigNum() + N(1.5, 1), {1.5, 1}},
        {"1K + 1.0f on the mantissa", N(1, 1) + 1.0f, {2, 1}},
        {"1K - 0.5f", N(1, 1) - 0.5f, {500, 0}},
        {"1.5K * 2", N(1.5, 1) * 2, {3, 1}},
        {"600K * 2.0", N(600, 1) * 2.0, {1.2, 2}},
        {"1.5K / 3.0", N(1.5, 1) / 3.0, {500, 0}},
        {"3K / 4.0f", N(3, 1) / 4.0f, {750, 0}},
    };
    for (const auto& c : cases) ExpectValue(c.got, c.want, c.what);
}

// Every unit distance, in both orders: the larger plus the smaller either way round, the larger less the
// smaller, and the smaller less the larger (nothing). The smaller counts to the larger unit's sixth decimal.
TEST(BigNum, SumsAndDifferencesAtEveryUnitDistance) {
    struct Case {
        const char* what;
        BigNum larger, smaller;
        Expect sum, difference;
    };
    // Rounding comes after the result has settled in its own unit, so a difference can keep digits
    // that the sum loses. With 1B and 600, the sum 1.0000006 rounds to 1.000001B, while the
    // difference 0.9999994 first becomes 999.9994M and keeps them. In the other direction,
    // 999.999999M + 1 carries to 1B.
    const Case cases[] = {
        // Equal units.
        {"600K, 500K", N(600, 1), N(500, 1), {1.1, 2}, {100, 1}},
        {"1.6898M, 1.0002M", N(1.6898, 2), N(1.0002, 2), {2.69, 2}, {689.6, 1}},
        // One apart.
        {"1.5K, 500", N(1.5, 1), BigNum(500), {2, 1}, {1, 1}},
        {"1.6898M, 375K", N(1.6898, 2), N(375, 1), {2.0648, 2}, {1.3148, 2}},
        // Two apart: an order of 375 and a price of 260 at a million and more.
        {"1.6898M, 375", N(1.6898, 2), BigNum(375), {1.690175, 2}, {1.689425, 2}},
        {"1.6898M, 260", N(1.6898, 2), BigNum(260), {1.69006, 2}, {1.68954, 2}},
        {"1M, 1", N(1, 2), BigNum(1), {1.000001, 2}, {999.999, 1}},
        {"999.999999M, 1", N(999.999999, 2), BigNum(1), {1, 3}, {999.999998, 2}},
        {"2.5B, 375K", N(2.5, 3), N(375, 1), {2.500375, 3}, {2.499625, 3}},
        // Three apart: the billion's sixth decimal is a thousand, so less than 500 rounds away.
        {"1B, 600", N(1, 3), BigNum(600), {1.000001, 3}, {999.9994, 2}},
        {"1B, 1", N(1, 3), BigNum(1), {1, 3}, {999.999999, 2}},
        {"1.5B, 375", N(1.5, 3), BigNum(375), {1.5, 3}, {1.5, 3}},
        {"27.4B, 287K (two apart)", N(27.4, 3), N(287, 1), {27.400287, 3}, {27.399713, 3}},
        {"2T, 750K", N(2, 4), N(750, 1), {2.000001, 4}, {1.999999, 4}},
        // Six apart: far below the sixth decimal, yet never a wrong amount.
        {"2ab, 999", N(2, 6), BigNum(999), {2, 6}, {2, 6}},
        {"1ab, 999", N(1, 6), BigNum(999), {1, 6}, {1, 6}},
        {"1ag, 999aa", N(1, 11), N(999, 5), {1, 11}, {1, 11}},
    };
    for (const auto& c : cases) {
        const std::string what = c.what;
        ExpectValue(c.larger + c.smaller, c.sum, what + ": larger + smaller");
        ExpectValue(c.smaller + c.larger, c.sum, what + ": smaller + larger");
        ExpectValue(c.larger - c.smaller, c.difference, what + ": larger - smaller");
        // Subtracting too much gives a plain zero at unit 0, not a negative amount or a zero left
        // at the larger unit.
        ExpectValue(c.smaller - c.larger, {0, 0}, what + ": smaller - larger");
    }
    // Money back and forth: what was added comes off again, to the digit.
    const BigNum wallet = N(1.6898, 2);
    // At unit 2 the sixth decimal is worth exactly 1, so whole amounts survive: 1.6898M + 375 is
    // 1.690175M. A wallet at unit 3 would resolve only steps of 1000, and this round trip would
    // not hold for amounts such as 260.
    for (const int amount : {1, 260, 375, 999, 1000, 123456}) {
        const BigNum after = wallet + BigNum(amount);
        // In doubles the difference of the mantissas is only close to 0.000375; rounding after the
        // fall to unit 0 is what makes it exactly 375.
        EXPECT_EQ((after - wallet).ToValueStr(), std::to_string(amount)) << amount;
        EXPECT_EQ(after - BigNum(amount), wallet) << amount;
    }
}

// Payments and shares of small amounts: what is left is what was there, never more, never below zero.
TEST(BigNum, FractionsAndShortfallsKeepTheirWorth) {
    struct Case {
        const char* what;
        BigNum got;
        Expect want;
    };
    BigNum wallet;
    wallet.TempValue(20.75);
    // The largest amount there is: the highest normalised mantissa at the last unit.
    const BigNum max = N(999.999999, BigNum::MaxUnit);
    // 0.15f is slightly more than 0.15, about 0.150000006, and rounding to six decimals removes
    // the excess, leaving exactly 0.75. The huge factor 1e300 is worth 100 units; from unit 600
    // that leads to 700, past the last unit 680, so the result is the largest amount.
    const Case cases[] = {
        {"20.75 paying 20 leaves 0.75", wallet - BigNum(20), {0.75, 0}},
        {"5 x 0.15f", BigNum(5) * 0.15f, {0.75, 0}},
        {"0.75 + 0.5", (BigNum(5) * 0.15f) + (BigNum(1) * 0.5f), {1.25, 0}},
        {"1 / 4.0", BigNum(1) / 4.0, {0.25, 0}},
        {"too small for 6 decimals is zero", BigNum(1) * 1e-7, {0, 0}},
        {"3 - 5 gives nothing", BigNum(3) - BigNum(5), {0, 0}},
        {"1 - 1K", BigNum(1) - N(1, 1), {0, 0}},
        {"1K - 1M", N(1, 1) - N(1, 2), {0, 0}},
        {"1 - 1B (three apart)", BigNum(1) - N(1, 3), {0, 0}},
        {"999.5 - 999.6", N(999.5, 0) - N(999.6, 0), {0, 0}},
        {"shortfall the other way round", N(1, 1) - wallet, {979.25, 0}},
        {"1K - 999.5 falls to unit 0", N(1, 1) - N(999.5, 0), {0.5, 0}},
        // The last unit holds: a carry past it keeps the largest amount.
        {"carry at the last unit", max + max, {999.999999, BigNum::MaxUnit}},
        {"times a huge factor", N(1, 600) * 1e300, {999.999999, BigNum::MaxUnit}},
        {"raw unit past the table", N(2, 5000), {2, BigNum::MaxUnit}},
        {"raw negative unit", N(5, -2), {5, 0}},
    };
    for (const auto& c : cases) ExpectValue(c.got, c.want, c.what);
    EXPECT_EQ((BigNum(5) * 0.15f).ToString(), "0.75");
    EXPECT_EQ((BigNum(5) * 0.15f).ToValueStr(), "0.75");
    BigNum u;
    // The unit setter bounds its argument at the top as well as at zero.
    u.Unit(700);
    EXPECT_EQ(u.Unit(), BigNum::MaxUnit);
}

// Stored units and amounts come from files a player or a bug may have damaged: bounded with a log, never
// wrapped.
TEST(BigNum, StoredUnitsAreBoundedWithALog) {
    struct Case {
        const char* text;
        Expect want;
        // Errors expected while the text is read, one for each member that had to be clamped: a
        // negative amount with a negative unit logs two.
        int errors;
    };
    // The large units would look harmless if they were cut down to 32 bits: 4294967298 is 2^32 + 2
    // and would become unit 2. They must be compared with the bounds before any narrowing. A
    // mantissa too large for the last unit is held at the largest amount without an error, and
    // -0.0 does not count as negative.
    const Case cases[] = {
        {R"({"TempValue":5,"Unit":-2})", {5, 0}, 1},
        {R"({"TempValue":1.5,"Unit":2147483647})", {1.5, BigNum::MaxUnit}, 1},
        {R"({"TempValue":1.5,"Unit":4294967298})", {1.5, BigNum::MaxUnit}, 1},
        {R"({"TempValue":1.5,"Unit":18446744073709551615})", {1.5, BigNum::MaxUnit}, 1},
        {R"({"TempValue":1.5,"Unit":-9223372036854775808})", {1.5, 0}, 1},
        {R"({"TempValue":1.5,"Unit":1e300})", {1.5, BigNum::MaxUnit}, 1},
        {R"({"TempValue":1.5,"Unit":681})", {1.5, BigNum::MaxUnit}, 1},
        {R"({"TempValue":1.5,"Unit":680})", {1.5, BigNum::MaxUnit}, 0},
        {R"({"TempValue":1e300,"Unit":680})", {999.999999, BigNum::MaxUnit}, 0},
        // A negative amount is clamped too, and named as the units are.
        {R"({"TempValue":-5.0,"Unit":3})", {0, 0}, 1},
        {R"({"TempValue":-0.000001,"Unit":0})", {0, 0}, 1},
        {R"({"TempValue":-5.0,"Unit":-1})", {0, 0}, 2},
        {R"({"TempValue":-0.0,"Unit":0})", {0, 0}, 0},
        {R"({"TempValue":0.0,"Unit":3})", {0, 0}, 0},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture log;
        BigNum b;
        std::string error;
        // Out-of-range numbers still read successfully; only the value is clamped. Members of the
        // wrong type are what make FromText fail.
        ASSERT_TRUE(Engine::Json::FromText(c.text, b, error)) << c.text << ": " << error;
        ExpectValue(b, c.want, c.text);
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors) << c.text;
        // Every text form stays small, whatever the unit said.
        EXPECT_LE(b.ToValueStr().size(), 16u + 3u * BigNum::MaxUnit) << c.text;
        EXPECT_LE(b.ToString().size(), 12u) << c.text;
    }
    // A digit string longer than the units reads as the largest amount, with a log.
    TestSupport::LogCapture log;
    // 3000 digits make 1000 groups of three, which puts the leading group at unit 999, past the
    // last unit 680.
    ExpectValue(BigNum(std::string_view(std::string(3000, '9'))), {999.999999, BigNum::MaxUnit},
                "3000 nines");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    // 2043 digits are 681 groups, so the leading one sits exactly at unit 680 and nothing is
    // clamped. The mantissa is 999.999 and not 999.999999 because only three digits after the
    // leading group are read.
    ExpectValue(BigNum(std::string_view(std::string(2043, '9'))), {999.999, BigNum::MaxUnit}, "2043 nines");
}

// Dividing one BigNum by another gives a plain float, not a BigNum: the ratio of the mantissas
// times 1000 for each unit between them. For 1.5M / 3K that is 0.5 times 1000, or 500.
TEST(BigNum, RatioOfTwoAmounts) {
    struct Case {
        const char* what;
        float got, want;
    };
    // The range of a float is far smaller than that of BigNum. 1zz is 10 to the power 2040, so its
    // ratio to 1 is held at FLT_MAX instead of infinity, and the inverse comes out as 0.
    const Case cases[] = {
        {"1.5M / 3K", N(1.5, 2) / N(3, 1), 500.0f},
        {"3K / 1.5M", N(3, 1) / N(1.5, 2), 0.002f},
        {"6 / 3", BigNum(6) / BigNum(3), 2.0f},
        {"1B / 1", N(1, 3) / BigNum(1), 1e9f},
        {"1 / 1B", BigNum(1) / N(1, 3), 1e-9f},
        {"2M / 1 (two apart)", N(2, 2) / BigNum(1), 2e6f},
        {"3aa / 2K", N(3, 5) / N(2, 1), 1.5e12f},
        {"1zz / 1 is the largest float", N(1, 680) / BigNum(1), FLT_MAX},
        {"1 / 1zz", BigNum(1) / N(1, 680), 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
}

// The unit decides first, so 999 is below 1K although its mantissa is larger. This order is right
// only for normalised amounts.
TEST(BigNum, OrdersByUnitThenMantissa) {
    EXPECT_LT(BigNum(999), N(1, 1));
    EXPECT_GT(N(1, 1), BigNum(999));
    EXPECT_LE(N(2, 1), N(2, 1));
    EXPECT_GE(N(2, 1), N(2, 1));
    EXPECT_LT(N(2, 1), N(3, 1));
    EXPECT_FALSE(N(3, 1) <= N(2, 1));
    EXPECT_NE(N(2, 1), N(3, 1));
    EXPECT_EQ(N(2, 1), BigNum(2000));
    EXPECT_TRUE(N(2, 1).Equals(BigNum(2000)));
    // Equal amounts must hash alike, or a hashed container could hold 2K and 2000 as two keys.
    EXPECT_EQ(N(2, 1).GetHashCode(), BigNum(2000).GetHashCode());
    EXPECT_NE(N(2, 1), N(2, 2));
}

// One rule at every length: a text that reads at three characters reads at four, and a negative amount
// is named wherever it stands.
TEST(BigNum, ParsesDigitStrings) {
    struct Case {
        const char* text;
        Expect want;
        // Text that is not a number and amounts below zero both read as zero with a single error;
        // -0 is zero and logs nothing.
        int errors;
    };
    // The leading group takes the one to three digits left over when the rest is split into
    // threes, and each further group adds a unit. 1234567 has the leading group 1 and two groups
    // after it, giving unit 2 and 1.234. 123456789012345 has the leading group 123 and four after
    // it, giving 123.456 at unit 4. Signs, outer spaces and leading zeros are not counted as
    // digits.
    const Case cases[] = {
        {"999999", {999.999, 1}, 0},
        {"1234567", {1.234, 2}, 0},  // digits past the first r + 3 are dropped
        {"1000", {1, 1}, 0},
        {"0100", {100, 0}, 0},
        {"0001234", {1.234, 1}, 0},  // leading zeros add no unit
        {"", {0, 0}, 0},
        {"000", {0, 0}, 0},
        {"7", {7, 0}, 0},
        {"999", {999, 0}, 0},
        {"1.5", {1.5, 0}, 0},
        {".71", {0.71, 0}, 0},
        {"0.71", {0.71, 0}, 0},
        {"12.5", {12.5, 0}, 0},
        {"999.25", {999.25, 0}, 0},
        {"1234.5", {1.234, 1}, 0},  // past unit 0 the fraction goes with the dropped digits
        {"5.", {5, 0}, 0},
        {"+5", {5, 0}, 0},
        {"+1500", {1.5, 1}, 0},
        {" 7", {7, 0}, 0},
        {"  2500000 ", {2.5, 2}, 0},
        {"123456789012345", {123.456, 4}, 0},
        {"-0", {0, 0}, 0},
        {"-5", {0, 0}, 1},
        {"-1500", {0, 0}, 1},
        {"-0.5", {0, 0}, 1},
        {"abc", {0, 0}, 1},
        {".", {0, 0}, 1},
        {"+", {0, 0}, 1},
        {"   ", {0, 0}, 1},
        {"1.2.3", {0, 0}, 1},
        {"1,500", {0, 0}, 1},
        {"1e10", {0, 0}, 1},
        {"1 500", {0, 0}, 1},
        {"123456x", {0, 0}, 1},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture log;
        ExpectValue(BigNum(std::string_view(c.text)), c.want, c.text);
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.errors) << c.text;
    }
}

TEST(BigNum, ShortText) {
    struct Case {
        BigNum value;
        const char* want;
    };
    // About three digits are shown: two decimals below 10, one below 100 and none above, with
    // trailing zeros dropped. A tie is judged on the decimal value, so 12.25 gives 12.2 and 12.35
    // gives 12.4. Rounding for display does not change the unit, which is why 999.999K reads 1000K
    // and not 1M.
    const Case cases[] = {
        {BigNum(0), "0"},         {BigNum(-3), "0"},     {N(12.34, 0), "12.3"},
        {N(12.25, 0), "12.2"},  // tie goes to the even digit
        {N(12.35, 0), "12.4"},    {N(1.125, 0), "1.12"}, {N(1.375, 0), "1.38"},
        {N(123.4, 0), "123"},     {N(100.5, 0), "100"},  {N(2, 0), "2"},
        {N(9.999, 0), "10"},      {N(99.96, 0), "100"},  {N(1.5, 1), "1.5K"},
        {N(999.999, 1), "1000K"}, {N(1.05, 2), "1.05M"}, {N(7, 3), "7B"},
        {N(7, 4), "7T"},          {N(1, 5), "1aa"},      {N(1, 30), "1az"},
        {N(1, 31), "1ba"},        {N(1, 679), "1zy"},    {N(1, 680), "1zz"},
        {N(1, 700), "1zz"},       {N(-5, 0), "-5"},  // only the raw constructor makes these
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.want) << c.want;
    EXPECT_EQ(BigNumUnit::I()[4], "T");
    // From index 5 the names are letter pairs counted in base 26. Here q is 16 and x is 23, so the
    // index is 5 + 416 + 23 = 444; zz lands on 680, the last unit.
    EXPECT_EQ(BigNumUnit::I()[5 + 26 * ('q' - 'a') + ('x' - 'a')], "qx");
}

TEST(BigNum, GroupedText) {
    struct Case {
        BigNum value;
        int digits;
        const char* want;
    };
    // The argument is how many groups of three to show. Each group beyond the first moves the unit
    // down by one, never below 0: 2.5 at unit 3 reads 2,500.0M with 2 and 2,500,000.0K with 3. One
    // decimal stays as long as a unit name remains, and 0 acts like 1.
    const Case cases[] = {
        {N(1.5, 1), 2, "1,500"},
        {N(1.5, 2), 2, "1,500.0K"},
        {N(1.5, 1), 1, "1.5K"},
        {N(1.5, 1), 0, "1.5K"},
        {N(12.345, 1), 2, "12,345"},
        {N(123.456, 0), 2, "124"},  // 123.5 after one decimal, then grouped without decimals
        {N(999.99, 0), 2, "1,000"},
        {N(2.5, 3), 2, "2,500.0M"},
        {N(2.5, 3), 3, "2,500,000.0K"},
        {BigNum(0), 2, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToFormat(c.digits), c.want) << c.want;
}

TEST(BigNum, DigitString) {
    struct Case {
        BigNum value;
        const char* want;
    };
    // Each unit is written out as three more digits, so 1.234567 at unit 4 becomes 1234567000000.
    // At unit 0 the fraction is kept, so the string can contain a point.
    const Case cases[] = {
        {N(1.5, 1), "1500"},          {N(2, 3), "2000000000"},      {N(1.234567, 4), "1234567000000"},
        {N(1.5, 0), "1.5"},           {N(999.999, 2), "999999000"}, {BigNum(0), "0"},
        {N(0.000001, 0), "0.000001"},  // never an exponent
        {N(0.00025, 0), "0.00025"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToValueStr(), c.want) << c.want;
    // Digit strings read back to the same amount, fractions at unit 0 included.
    for (const char* d : {"1500", "999999", "2000000000", "45000000", "0.71", "12.5", "999.999"})
        EXPECT_EQ(BigNum(std::string_view(BigNum(std::string_view(d)).ToValueStr())),
                  BigNum(std::string_view(d)))
            << d;
    // All of these are at unit 0, where a fraction is read back whole. Higher units do not promise
    // that for six decimals: 1.234567T writes 1234567000000, and parsing that keeps only 1.234T.
    for (const BigNum& b : {N(0.71, 0), BigNum(5) * 0.15f, N(12.5, 0), N(0.000001, 0)}) {
        TestSupport::LogCapture log;
        EXPECT_EQ(BigNum(std::string_view(b.ToValueStr())), b) << b.ToValueStr();
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << b.ToValueStr();
    }
}

// Holds a BigNum as a member of a larger object. The one JsonFields template serves both reading
// and writing; its names become the JSON keys, and its order is the order in which they are
// written.
struct Wallet {
    BigNum gold;
    int id = 0;
    template <class V>
    void JsonFields(V& v) {
        v("gold", gold);
        v("id", id);
    }
};

TEST(BigNum, JsonRoundTrip) {
    struct Case {
        const char* text;
        Expect want;
        // The text written back after reading, which shows the normalised amount and not the
        // input.
        const char* written;
    };
    // Members may come in either order, and a missing one keeps its default. A whole number
    // written as 1.0 is accepted as a unit and goes back out as 1.
    const Case cases[] = {
        {R"({"TempValue":1.5,"Unit":2})", {1.5, 2}, R"({"TempValue":1.5,"Unit":2})"},
        {R"({"TempValue":0.0,"Unit":0})", {0, 0}, R"({"TempValue":0.0,"Unit":0})"},
        // A mantissa stored as 1000 keeps the factor of its unit.
        {R"({"TempValue":1000.0,"Unit":1})", {1, 2}, R"({"TempValue":1.0,"Unit":2})"},
        {R"({"Unit":3,"TempValue":999.5})", {999.5, 3}, R"({"TempValue":999.5,"Unit":3})"},
        {R"({"TempValue":0.5})", {0.5, 0}, R"({"TempValue":0.5,"Unit":0})"},
        {R"({"TempValue":2.0,"Unit":1.0})", {2, 1}, R"({"TempValue":2.0,"Unit":1})"},
        {R"({})", {0, 0}, R"({"TempValue":0.0,"Unit":0})"},
    };
    for (const auto& c : cases) {
        BigNum b;
        std::string error;
        ASSERT_TRUE(Engine::Json::FromText(c.text, b, error)) << c.text << ": " << error;
        ExpectValue(b, c.want, c.text);
        EXPECT_EQ(Engine::Json::ToText(b), c.written) << c.text;
    }
    Wallet w;
    w.gold = N(1.5, 2);
    w.id = 3;
    std::string text = Engine::Json::ToText(w);
    EXPECT_EQ(text, R"({"gold":{"TempValue":1.5,"Unit":2},"id":3})");
    Wallet back;
    std::string error;
    ASSERT_TRUE(Engine::Json::FromText(text, back, error)) << error;
    EXPECT_EQ(back.gold, w.gold);
}

TEST(BigNum, BadJsonIsAnErrorNamingTheMember) {
    // A unit of 1.5 is refused because it is not whole, whereas a whole unit outside the range is
    // merely clamped.
    const char* bad[] = {
        R"({"gold":{"TempValue":"12","Unit":1}})",
        R"({"gold":{"TempValue":1.5,"Unit":"x"}})",
        R"({"gold":{"TempValue":1.5,"Unit":1.5}})",
        R"({"gold":[1,2]})",
        R"({"gold":12})",
    };
    for (const char* text : bad) {
        Wallet w;
        std::string error;
        EXPECT_FALSE(Engine::Json::FromText(text, w, error)) << text;
        // The message has to name the wallet's member, so that a failure inside the nested amount
        // can be traced to its place in the file.
        EXPECT_NE(error.find("gold"), std::string::npos) << error;
    }
}

}  // namespace
