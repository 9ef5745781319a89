#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers a window shows, written as the shown language writes them: its group and decimal signs
// (StringFormat's separators, which the language sets).
//
//   ShownNumber::Count(12345);      // "12,345" in English, "12.345" in German, "12 345" in Russian
//   ShownNumber::Fixed(8.55, 1);    // "8.6" in English, "8,6" in German
//   ShownNumber::OfText("1.5");     // a configuration's decimal text: "1.5", "1,5"; a text that is no
//                                   // number stays as it is
//
// The big-number short form ("1.5K", BigNum::ToString) is a form of its own and stays as it is.
struct ShownNumber {
    static std::string Count(int64_t value);
    static std::string Fixed(double value, int decimals);
    static std::string OfText(std::string_view text);
};
