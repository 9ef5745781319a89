/*
 * Checks StringFormat::Format with tables that pair a finished call with the text it must give,
 * from plain indexed items through alignment, standard and custom number formats to items it
 * cannot fill. The calls run while each table is being built, and the loop after it only compares.
 * No engine fixture is needed. The number separators are shared by later calls, so the test that
 * changes them also puts them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/StringFormat.h"
#include "support/LogCapture.h"

namespace {

// Has a free ToString, so Format writes the name. Pear is 3, which tells "Pear" apart from a
// numeric fallback.
enum class Fruit { Apple = 0, Pear = 3 };
std::string ToString(Fruit f) {
    return f == Fruit::Apple ? "Apple" : "Pear";
}
// Has no ToString, so its underlying number is written: "7".
enum class Plain { Seven = 7 };

// A type with a member ToString is written through that member.
struct Amount {
    std::string ToString() const { return "1.5K"; }
};

TEST(StringFormat, FillsItemsByIndex) {
    struct Case {
        std::string got, want;
    };
    // A doubled brace is one literal brace, so "{{0}}" gives {0} without touching an argument.
    // After the comma stands the least width: positive pads on the left, negative on the right, so
    // 42 in width 5 gets three blanks. The format after a colon is applied before padding: 2.25
    // becomes 2.3, then gets three blanks to fill 6.
    const Case cases[] = {
        {StringFormat::Format("{0}/sec", 12), "12/sec"},
        {StringFormat::Format("{1}-{0}-{1}", "a", "b"), "b-a-b"},
        {StringFormat::Format("{{0}} {0}", 5), "{0} 5"},
        {StringFormat::Format("}}{{"), "}{"},
        {StringFormat::Format("{0}", true), "True"},
        {StringFormat::Format("{0}", std::string("text")), "text"},
        {StringFormat::Format("{0}", 'x'), "x"},
        {StringFormat::Format("{0}", int64_t{-9000000000}), "-9000000000"},
        {StringFormat::Format("{0}", uint64_t{18446744073709551615u}), "18446744073709551615"},
        {StringFormat::Format("{0}", Fruit::Pear), "Pear"},
        {StringFormat::Format("{0}", Plain::Seven), "7"},
        {StringFormat::Format("{0}", Amount{}), "1.5K"},
        {StringFormat::Format("[{0,5}]", 42), "[   42]"},
        {StringFormat::Format("[{0,-5}]", "ab"), "[ab   ]"},
        {StringFormat::Format("[{0,4}]", "木材"), "[  木材]"},  // width counts characters
        {StringFormat::Format("[{0,6:F1}]", 2.25), "[   2.3]"},
        {StringFormat::Format("解锁 区域ID:{0} 等级:{1}", "forest_01", 3), "解锁 区域ID:forest_01 等级:3"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringFormat, BadItemsStayAsWrittenAndAreLogged) {
    TestSupport::LogCapture log;
    // A bad item does not spoil the rest: {1} has no argument and stays, while {0} is still
    // filled.
    EXPECT_EQ(StringFormat::Format("{1} and {0}", 1), "{1} and 1");
    EXPECT_EQ(StringFormat::Format("{x}", 1), "{x}");
    EXPECT_EQ(StringFormat::Format("{0:D2}", 1.5), "{0:D2}");  // D is for integers only
    EXPECT_EQ(StringFormat::Format("{0,z}", 1), "{0,z}");
    EXPECT_EQ(StringFormat::Format("open {0", 1), "open {0");
    EXPECT_EQ(StringFormat::Format("{0:Q}", 1), "{0:Q}");
    // Six calls but five errors, one for each bad item.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 5);  // an unclosed brace is plain text
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "no argument for {1}"));
}

TEST(StringFormat, DefaultNumberText) {
    struct Case {
        std::string got, want;
    };
    // Trailing zeros are dropped, and the exponent form takes over for very large and very small
    // values: 0.0001 is still written out, 0.00001 becomes 1E-05. R keeps enough digits to read
    // back the same double, which brings out the 0.30000000000000004 that the default hides.
    const Case cases[] = {
        {StringFormat::Format("{0}", 2.0), "2"},
        {StringFormat::Format("{0}", 12.30), "12.3"},
        {StringFormat::Format("{0}", 0.1 + 0.2), "0.3"},  // 15 significant digits
        {StringFormat::Format("{0}", 0.1f), "0.1"},       // floats show 7
        {StringFormat::Format("{0}", 1.0 / 3.0), "0.333333333333333"},
        {StringFormat::Format("{0}", 123456789012345678.0), "1.23456789012346E+17"},
        {StringFormat::Format("{0}", 0.00001), "1E-05"},
        {StringFormat::Format("{0}", 0.0001), "0.0001"},
        {StringFormat::Format("{0}", -0.5), "-0.5"},
        {StringFormat::Format("{0}", 0.0), "0"},
        {StringFormat::Format("{0:R}", 0.1 + 0.2), "0.30000000000000004"},
        {StringFormat::Format("{0}", 1.0 / 0.0), "Infinity"},
        {StringFormat::Format("{0}", -1.0 / 0.0), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringFormat, StandardNumberFormats) {
    struct Case {
        std::string got, want;
    };
    // The digits after the letter set the decimals for N, F, E and P, and the least number of
    // digits for D and X; N alone means two decimals. D pads the digits and not the sign, so -7
    // becomes -007. E writes a three-digit exponent where G writes two. P multiplies by 100 first.
    // Rounding may carry into a new digit: 999.96 with one decimal is 1000.0.
    const Case cases[] = {
        {StringFormat::Format("{0:N0}", 12345), "12,345"},
        {StringFormat::Format("{0:N0}", 1234567.5), "1,234,568"},  // half away from zero
        {StringFormat::Format("{0:N0}", 2.5), "3"},
        {StringFormat::Format("{0:N0}", -2.5), "-3"},
        {StringFormat::Format("{0:N0}", 999.4), "999"},
        {StringFormat::Format("{0:N1}", 1500.0), "1,500.0"},
        {StringFormat::Format("{0:N1}", 0.05), "0.1"},
        {StringFormat::Format("{0:N}", 1234.5), "1,234.50"},
        {StringFormat::Format("{0:N0}", -0.4), "0"},      // no sign on a zero result
        {StringFormat::Format("{0:F2}", 1.005), "1.01"},  // rounds the 15-digit value, as shown
        {StringFormat::Format("{1:F2}", 0, 3.14159), "3.14"},
        {StringFormat::Format("{0:F0}", 0.5), "1"},
        {StringFormat::Format("{0:F3}", 7), "7.000"},
        {StringFormat::Format("{0:F1}", 999.96), "1000.0"},
        {StringFormat::Format("{0:D3}", 7), "007"},
        {StringFormat::Format("{0:D3}", -7), "-007"},
        {StringFormat::Format("{0:D}", 1234), "1234"},
        {StringFormat::Format("{0:X}", 255), "FF"},
        {StringFormat::Format("{0:x4}", 255), "00ff"},
        {StringFormat::Format("{0:E2}", 12345.0), "1.23E+004"},
        {StringFormat::Format("{0:G3}", 12345.0), "1.23E+04"},
        {StringFormat::Format("{0:G3}", 1.5), "1.5"},
        {StringFormat::Format("{0:P1}", 0.125), "12.5 %"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringFormat, CustomNumberFormats) {
    struct Case {
        std::string got, want;
    };
    // A 0 forces a digit and a # shows one only when it is needed, so 0.5 under "#.##" loses its
    // leading zero. A comma between digit places groups by thousands, % multiplies by 100, and
    // quoted text is copied as it stands. Rounding goes half away from zero here too: 1.25 gives
    // 1.3.
    const Case cases[] = {
        {StringFormat::Format("{0:00}:{1:00}", 2, 5), "02:05"},
        {StringFormat::Format("{0:00}:{1:00}", 100, 0), "100:00"},  // minutes are not capped
        {StringFormat::Format("{0:00} : {1:00}", 0, 59), "00 : 59"},
        {StringFormat::Format("{0:0.0}s/", 1.25), "1.3s/"},
        {StringFormat::Format("{0:0.0}s/", 0.04), "0.0s/"},
        {StringFormat::Format("{1:0.00} ms", 0, 12.345), "12.35 ms"},
        {StringFormat::Format("{0:0.000000}", 1.0 / 3.0), "0.333333"},
        {StringFormat::Format("{0:0.00}", -1.234), "-1.23"},
        {StringFormat::Format("{0:#,##0}", 1234567), "1,234,567"},
        {StringFormat::Format("{0:#.##}", 0.5), ".5"},
        {StringFormat::Format("{0:0.##}", 2.0), "2"},
        {StringFormat::Format("{0:0,}", 12345), "12"},  // comma before the end scales by 1000
        {StringFormat::Format("{0:0%}", 0.25), "25%"},
        {StringFormat::Format("{0:0'h'}", 3), "3h"},
        {StringFormat::Format("{0:00}", 3.7), "04"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringFormat, SeparatorsFollowTheSetting) {
    // The first argument separates groups and the second the decimals. Both kinds of format must
    // follow them, the standard N1 as well as the custom 0.00.
    StringFormat::SetNumberSeparators(".", ",");
    std::string grouped = StringFormat::Format("{0:N1}", 1500.25);
    std::string custom = StringFormat::Format("{0:0.00}", 2.5);
    // Put back before anything is compared, so that a failing check cannot leave the swapped
    // separators to other tests. The last line then shows that the usual ones are in force again.
    StringFormat::SetNumberSeparators(",", ".");
    EXPECT_EQ(grouped, "1.500,3");
    EXPECT_EQ(custom, "2,50");
    EXPECT_EQ(StringFormat::Format("{0:N1}", 1500.25), "1,500.3");
}

}  // namespace
