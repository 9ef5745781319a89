#pragma once

// Rules a configuration field keeps, written beside the field in its record's JsonFields:
//
//   v("attackDamage", attackDamage, Rule::Positive);
//   v("quantity", quantity, Rule::AtLeast(1));
//   v("goldValue", goldValue, Rule::Digits);
//   v("priceType", priceType, Rule::OneOf(Rule::Currencies, "must be gold, diamonds, fame or tickets"));
//
// Reading and writing pass over them. ConfigCheck walks every row of every table with them, into nested
// records and lists of records, and names the table, row and field of each one broken
// ("Harvest row 3 (level 3): attackDamage: must be above 0, is 0"). Rules that span fields, rows or tables
// stay in ConfigCheck.

#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

namespace Brenlow::UI {

// What a rule may ask beyond its field: whether a text key is known (unset: text keys go unchecked).
struct RuleContext {
    std::function<bool(const std::string& key)> hasTextKey;
};

// Each rule takes the field's value and answers "" when the value keeps it, else what is wrong.
namespace Rule {

template <class N>
std::string NumberText(N value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

struct PositiveRule {
    template <class N>
    std::string operator()(N value, const RuleContext&) const {
        return value > 0 ? "" : "must be above 0, is " + NumberText(value);
    }
};
// Speeds, amounts and times that mean nothing at zero.
inline constexpr PositiveRule Positive{};

struct AtLeast {
    long long least;
    constexpr explicit AtLeast(long long n) : least(n) {}
    template <class N>
    std::string operator()(N value, const RuleContext&) const {
        return value >= static_cast<N>(least)
                   ? ""
                   : "must be at least " + NumberText(least) + ", is " + NumberText(value);
    }
};

struct Between {
    long long lowest, highest;
    constexpr Between(long long lo, long long hi) : lowest(lo), highest(hi) {}
    template <class N>
    std::string operator()(N value, const RuleContext&) const {
        return value >= lowest && value <= highest ? ""
                                                   : "must be " + NumberText(lowest) + " to " +
                                                         NumberText(highest) + ", is " + NumberText(value);
    }
};

struct NotZeroRule {
    template <class N>
    std::string operator()(N value, const RuleContext&) const {
        return value != 0 ? "" : "must not be 0";
    }
};
// A count of minutes where a negative value has a meaning of its own (for ever) and zero has none.
inline constexpr NotZeroRule NotZero{};

struct IdRule {
    std::string operator()(int value, const RuleContext&) const {
        if (value == 0) return "the row has no id";
        return value > 0 ? "" : "must be above 0, is " + NumberText(value);
    }
};
// The id of a row that others look up.
inline constexpr IdRule Id{};

struct DigitsRule {
    std::string operator()(const std::string& text, const RuleContext&) const;
};
// A big-number text of the tables: a non-empty run of decimal digits.
inline constexpr DigitsRule Digits{};

struct IntTextRule {
    std::string operator()(const std::string& text, const RuleContext&) const;
};
// A whole number the game parses from a text field.
inline constexpr IntTextRule IntText{};

struct CountTextRule {
    std::string operator()(const std::string& text, const RuleContext&) const;
};
// A count the game parses from a text field and shows one by one: a whole number of at least 1.
inline constexpr CountTextRule CountText{};

struct TextKeyRule {
    std::string operator()(const std::string& key, const RuleContext& context) const;
};
// A key the windows pass to the text lookup.
inline constexpr TextKeyRule TextKey{};

// A list or text that must hold something, with what an empty one means ("draws no group").
struct NotEmpty {
    const char* problem;
    constexpr explicit NotEmpty(const char* what) : problem(what) {}
    template <class T>
    std::string operator()(const T& value, const RuleContext&) const {
        return value.empty() ? problem : "";
    }
};

// One of a few values, with what the allowed ones are ("must be gold, diamonds or tickets, is 100003").
struct OneOf {
    std::span<const int> allowed;
    const char* problem;
    constexpr OneOf(std::span<const int> values, const char* what) : allowed(values), problem(what) {}
    std::string operator()(int value, const RuleContext&) const {
        for (int v : allowed)
            if (v == value) return "";
        return std::string(problem) + ", is " + NumberText(value);
    }
};

// One of a few names; the problem quotes the text ("\"dance\" is not a task kind").
struct OneOfNames {
    std::span<const std::string_view> allowed;
    const char* kind;
    constexpr OneOfNames(std::span<const std::string_view> names, const char* what)
        : allowed(names), kind(what) {}
    std::string operator()(const std::string& value, const RuleContext&) const {
        for (std::string_view v : allowed)
            if (v == value) return "";
        return "\"" + value + "\" is not " + kind;
    }
};

// The currencies a price or a reward is paid in.
inline constexpr int Currencies[] = {100001, 100002, 100003, 100004};  // gold, diamonds, fame, tickets
inline constexpr int SkinCurrencies[] = {100001, 100002, 100004};      // gold, diamonds, tickets
inline constexpr int LevelCurrencies[] = {100001};                     // the level windows charge gold
inline constexpr int Ores[] = {100005, 100006};                        // iron, copper
inline constexpr int RewardKinds[] = {1, 2};                           // gold, diamonds

}  // namespace Rule

}  // namespace Brenlow::UI
