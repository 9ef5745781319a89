#include "engine/text/NumberSeparators.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <map>

#include "engine/io/Log.h"

namespace Engine {

namespace {

// ICU's text of a number in the language, empty when ICU cannot write it.
icu::UnicodeString Formatted(const icu::Locale& locale, double value, int decimals) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(locale)
                                        .precision(icu::number::Precision::fixedFraction(decimals))
                                        .formatDouble(value, status)
                                        .toString(status);
    return U_FAILURE(status) ? icu::UnicodeString() : text;
}

// What stands between two digits of a formatted number, from `from` on: "1" ... "2" gives the group.
bool Between(const icu::UnicodeString& text, UChar before, UChar after, int32_t& from, std::string& out) {
    const int32_t b = text.indexOf(before, from);
    const int32_t a = b < 0 ? -1 : text.indexOf(after, b + 1);
    if (a < 0 || a == b + 1) return false;
    out.clear();
    text.tempSubStringBetween(b + 1, a).toUTF8String(out);
    from = a;
    return true;
}

NumberSeparators Read(const std::string& language) {
    NumberSeparators s;
    if (language.empty()) return s;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(language, status);
    if (!U_FAILURE(status)) locale.setKeywordValue("numbers", "latn", status);  // the game's digits are ASCII
    if (U_FAILURE(status)) {
        Log::Error("Text: no number format for the language '" + language + "'; English separators");
        return s;
    }
    // 1234567.5 shows both separators; whether 1234 is grouped tells the minimum grouping.
    const icu::UnicodeString sample = Formatted(locale, 1234567.5, 1);
    NumberSeparators read;
    int32_t at = 0;
    if (!Between(sample, u'1', u'2', at, read.group) || !Between(sample, u'7', u'5', at, read.decimal)) {
        Log::Error("Text: ICU's number format for '" + language + "' has no separators; English ones");
        return s;
    }
    read.minimumGrouping = Formatted(locale, 1234, 0).length() > 4 ? 1 : 2;
    return read;
}

}  // namespace

const NumberSeparators& NumberSeparators::Of(const std::string& language) {
    static std::map<std::string, NumberSeparators> known;
    auto it = known.find(language);
    if (it == known.end()) it = known.emplace(language, Read(language)).first;
    return it->second;
}

}  // namespace Engine
