/*
 * Judges configuration values stored as text: each rule returns an empty string when the text
 * passes, otherwise the words that describe the problem.
 */
#include "config/ConfigRule.h"

#include "config/ConfigCheck.h"

namespace Brenlow::UI::Rule {

std::string DigitsRule::operator()(const std::string& text, const RuleContext&) const {
    return ConfigCheck::IsDigitString(text) ? "" : "\"" + text + "\" is not a digit string";
}

std::string IntTextRule::operator()(const std::string& text, const RuleContext&) const {
    int value = 0;
    return ConfigCheck::ParseInt(text, value) ? "" : "\"" + text + "\" is not an integer";
}

std::string CountTextRule::operator()(const std::string& text, const RuleContext&) const {
    int value = 0;
    // Parsing goes first, so "abc" is reported as not an integer, while "0" parses and is reported
    // as below 1.
    if (!ConfigCheck::ParseInt(text, value)) return "\"" + text + "\" is not an integer";
    return value >= 1 ? "" : "must be at least 1, is " + text;
}

std::string TextKeyRule::operator()(const std::string& key, const RuleContext& context) const {
    // Without a lookup even an empty key passes.
    if (!context.hasTextKey) return "";
    if (key.empty()) return "no text key";
    return context.hasTextKey(key) ? "" : "text key \"" + key + "\" is not in the language tables";
}

}  // namespace Brenlow::UI::Rule
