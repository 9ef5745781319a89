/*
 * Expands templates such as "{0,8:N2}" into text. FormatList scans the template and asks the
 * matching argument to append itself; the FormatArg methods turn numbers into a Decimal, and
 * AppendNumber then writes it by a standard letter or a custom pattern. Rounding works on decimal
 * digits, so the writers share one rounding rule. The separators are shared state that
 * SetNumberSeparators replaces for all later calls. A writer that cannot use its format returns
 * false, and FormatList then restores the item as written.
 */
#include "core/StringFormat.h"

#include "engine/core/Runtime.h"
#include "engine/io/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Strings, not characters, because a separator may take several bytes in UTF-8, as a no-break
// space does.
std::string g_group = ",";
std::string g_decimal = ".";
// How many digits must stand before the first separator: 1 groups 1234 as "1,234", while 2 leaves
// it plain and starts at "12,345".
int g_minimumGrouping = 1;

// A decimal number: 0.d1 d2 d3 ... x 10^exp, digits without leading or trailing zeros (empty for zero).
struct Decimal {
    // May stay true when rounding leaves zero, so writers test IsZero as well: -0.001 with two
    // decimals gives "0.00", without a sign.
    bool negative = false;
    std::string digits;
    // Places the point: digits "125" mean 1.25 with exp 1, 1250 with exp 4 and 0.0125 with exp -1.
    int exp = 0;

    bool IsZero() const { return digits.empty(); }

    // Restores the form the other methods count on. Dropping a leading zero moves the point, so
    // exp falls with it: "0012" with exp 3 becomes "12" with exp 1, both 1.2. Trailing zeros go
    // without touching exp.
    void Trim() {
        size_t lead = digits.find_first_not_of('0');
        if (lead == std::string::npos) {
            digits.clear();
            exp = 0;
            return;
        }
        if (lead > 0) {
            digits.erase(0, lead);
            exp -= static_cast<int>(lead);
        }
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    // Keeps `keep` digits (counted from the first), rounding half away from zero.
    void RoundToDigits(int keep) {
        // The rounding place lies more than one digit left of the first digit, so the value is
        // below half a unit: 0.004 to one decimal has keep -1 and becomes zero.
        if (keep < 0) {
            digits.clear();
            exp = 0;
            return;
        }
        // Digits past the stored ones are zeros, so there is nothing to round; this also keeps
        // digits[keep] below in range.
        if (static_cast<size_t>(keep) >= digits.size()) return;
        // The first dropped digit decides alone. The sign is held apart, so rounding the magnitude
        // up moves negative values away from zero too.
        bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            // The carry ran past the first digit: 9.99 to one decimal keeps "99", turns it into
            // "00", then "100" with exp 2, which is 10. With keep 0 it turns 0.6 into 1.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exp;
            } else {
                ++digits[i];
            }
        }
        // A carry leaves zeros at the end and cutting can leave nothing, so the form is restored
        // before anyone reads it.
        Trim();
    }

    // exp is the number of digits before the point: 12.345 has exp 2, so two decimals keep four
    // digits and give 12.35.
    void RoundToDecimals(int decimals) { RoundToDigits(exp + decimals); }

    // The integer digits, zero-padded on the left to at least minDigits.
    std::string IntPart(int minDigits) const {
        std::string out;
        // Places beyond the stored digits are zeros: "12" with exp 4 gives "1200". A value below 1
        // gives no digits, so minDigits decides between "0.5" and ".5".
        for (int i = 0; i < exp; ++i) out += i < static_cast<int>(digits.size()) ? digits[i] : '0';
        if (static_cast<int>(out.size()) < minDigits) out.insert(0, minDigits - out.size(), '0');
        return out;
    }

    // `places` fraction digits, trailing zeros dropped down to minPlaces.
    std::string Fraction(int places, int minPlaces) const {
        std::string out;
        for (int i = 0; i < places; ++i) {
            // Negative while still in the zeros after the point: 0.05 has exp -1, so two places
            // read index -1 as '0' and index 0 as '5'.
            int idx = exp + i;
            out += (idx >= 0 && idx < static_cast<int>(digits.size())) ? digits[idx] : '0';
        }
        while (!out.empty() && static_cast<int>(out.size()) > minPlaces && out.back() == '0') out.pop_back();
        return out;
    }
};

Decimal FromUnsigned(uint64_t v, bool negative) {
    Decimal d;
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    d.digits.assign(buf, r.ptr);
    // Taken from the full length before Trim shortens the digits: 1200 ends as "12" with exp 4.
    d.exp = static_cast<int>(d.digits.size());
    d.negative = negative;
    d.Trim();
    return d;
}

Decimal FromInt(int64_t v) {
    // Negating in unsigned arithmetic gives the lowest int64_t its magnitude of 2^63, which a
    // signed negation could not hold.
    uint64_t mag = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return FromUnsigned(mag, v < 0);
}

// significant = 0 asks for the shortest digits that read back as the same value.
Decimal FromDouble(double v, int significant, bool isFloat) {
    Decimal d;
    d.negative = std::signbit(v);
    double mag = std::fabs(v);
    // Zero has no first digit; leaving the digits empty is its form, for negative zero as well.
    if (mag == 0) return d;
    char buf[64];
    std::to_chars_result r;
    // Scientific precision counts the digits after the point, hence one less. The shortest form of
    // a float must be taken from the float itself: 0.1f gives "1e-01", while its widened value
    // would show many more digits.
    if (significant > 0)
        r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, significant - 1);
    else if (isFloat)
        r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(mag), std::chars_format::scientific);
    else
        r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.digits += c;
    int x = 0;
    std::string_view ex = s.substr(e + 1);
    // from_chars accepts a minus sign but no plus, and to_chars writes exponents as "e+01".
    if (!ex.empty() && ex[0] == '+') ex.remove_prefix(1);
    std::from_chars(ex.data(), ex.data() + ex.size(), x);
    // One digit stands before the point in scientific form and none in Decimal, so 1.25e+01
    // becomes "125" with exp 2.
    d.exp = x + 1;
    d.Trim();
    return d;
}

void AppendGrouped(std::string& out, std::string_view intDigits, bool group) {
    // With a minimum grouping of 1, four digits are the fewest that get a separator.
    if (!group || intDigits.size() < static_cast<size_t>(3 + g_minimumGrouping)) {
        out += intDigits;
        return;
    }
    size_t n = intDigits.size();
    for (size_t i = 0; i < n; ++i) {
        out += intDigits[i];
        // Counts the digits still to come, so groups form from the right: 1234567 gets separators
        // with 6 and 3 left, giving "1,234,567". None follows the last digit.
        size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += g_group;
    }
}

// Writes d with exactly `decimals` fraction digits (d already rounded to them).
void AppendFixed(std::string& out, const Decimal& d, int decimals, bool group, int minIntDigits = 1,
                 int minDecimals = -1) {
    // By default every fraction digit stays, zeros included; passing 0 lets trailing zeros drop,
    // as the general form needs.
    if (minDecimals < 0) minDecimals = decimals;
    if (d.negative && !d.IsZero()) out += '-';
    AppendGrouped(out, d.IntPart(minIntDigits), group);
    const std::string frac = d.Fraction(decimals, minDecimals);
    // Without fraction digits the decimal sign is left out too, so 5 is not written as "5.".
    if (!frac.empty()) {
        out += g_decimal;
        out += frac;
    }
}

void AppendExponent(std::string& out, int e, char letter, int minDigits) {
    out += letter;
    out += e < 0 ? '-' : '+';
    std::string digits = std::to_string(std::abs(e));
    // An exponent of -7 becomes "E-07" with two digits and "E-007" with three; longer exponents
    // are not cut.
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

void AppendScientific(std::string& out, Decimal d, int decimals, char letter, int minExpDigits, bool trim) {
    // Keeps one digit before the point plus the decimals; d is a copy, so the caller's value is
    // untouched.
    d.RoundToDigits(decimals + 1);
    if (d.negative && !d.IsZero()) out += '-';
    // Read after rounding because a carry raises it: 9.99 with one decimal becomes 1.0 with
    // exponent 1, not 0.
    int e = d.IsZero() ? 0 : d.exp - 1;
    out += d.IsZero() ? '0' : d.digits[0];
    std::string frac;
    for (int i = 1; i <= decimals; ++i) frac += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    if (trim) frac.erase(frac.find_last_not_of('0') + 1);
    if (!frac.empty()) {
        out += g_decimal;
        out += frac;
    }
    AppendExponent(out, e, letter, minExpDigits);
}

// General form: fixed for exponents in [-4, precision), else scientific; no trailing zeros.
void AppendGeneral(std::string& out, Decimal d, int precision, char letter) {
    // Rounds before the form is chosen, since a carry can lift the exponent over the limit.
    d.RoundToDigits(precision);
    int e = d.IsZero() ? 0 : d.exp - 1;
    // 0.0001 has exponent -4 and stays fixed, while 0.00001 has -5 and becomes "1E-05".
    if (e > -5 && e < precision) {
        int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exp);
        AppendFixed(out, d, decimals, false, 1, 0);
    } else {
        AppendScientific(out, d, precision - 1, letter, 2, true);
    }
}

// Accepts a letter with up to two digits: "N2" gives N and 2, "N" gives -1 for no precision. False
// sends AppendNumber on to the custom patterns.
bool ParseStandard(std::string_view spec, char& kind, int& precision) {
    if (spec.empty() || !((spec[0] >= 'A' && spec[0] <= 'Z') || (spec[0] >= 'a' && spec[0] <= 'z')))
        return false;
    if (spec.size() > 3) return false;
    precision = -1;
    if (spec.size() > 1) {
        int p = 0;
        for (char c : spec.substr(1)) {
            if (c < '0' || c > '9') return false;
            p = p * 10 + (c - '0');
        }
        precision = p;
    }
    kind = spec[0];
    return true;
}

// Custom pattern such as "00", "0.00", "#,##0.0", "0'%'". Only the first section is used for every value.
bool AppendCustom(std::string& out, Decimal d, std::string_view spec) {
    if (size_t semi = spec.find(';'); semi != std::string_view::npos) spec = spec.substr(0, semi);
    // First pass: the shape of the number.
    int intPlaces = 0, minInt = 0, fracPlaces = 0, minFrac = 0;
    bool seenPoint = false, seenZero = false, group = false;
    // A comma's meaning depends on what follows. Before another digit place it asks for grouping;
    // at the end of the integer part each one divides by 1000, so "0,.0" shows 12345 as "12.3".
    int scaleCommas = 0, pendingCommas = 0, percent = 0;
    bool anyPlace = false;
    for (size_t i = 0; i < spec.size(); ++i) {
        char c = spec[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        // Quoted text is skipped, so its characters have no effect on the number: in "0'%'" the
        // value 5 shows as "5%", not "500%".
        if (c == '\'' || c == '"') {
            size_t end = spec.find(c, i + 1);
            // An unclosed quote fails the format here, before anything is written, so the later
            // passes can rely on finding each closing quote.
            if (end == std::string_view::npos) return false;
            i = end;
            continue;
        }
        if (c == '0' || c == '#') {
            anyPlace = true;
            if (pendingCommas > 0 && !seenPoint) group = true;
            pendingCommas = 0;
            if (seenPoint) {
                ++fracPlaces;
                // The last '0' sets how many fraction digits must show: "0.0#" gives 1, "0.0#0"
                // gives 3.
                if (c == '0') minFrac = fracPlaces;
            } else {
                ++intPlaces;
                if (c == '0') seenZero = true;
                // From the first '0' on, '#' places count as required too: "0##" pads to three
                // digits, "#,##0" to one.
                if (seenZero) ++minInt;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            scaleCommas += pendingCommas;
            pendingCommas = 0;
        } else if (c == ',' && !seenPoint && anyPlace) {
            ++pendingCommas;
        } else if (c == '%') {
            ++percent;
        }
    }
    // Without a point the pattern's end closes the integer part, so "0,," shows 5000000 as "5".
    if (!seenPoint) scaleCommas += pendingCommas;
    if (!anyPlace) {
        // No digit places: the pattern is all literal.
        for (size_t i = 0; i < spec.size(); ++i) {
            char c = spec[i];
            if (c == '\\' && i + 1 < spec.size()) {
                out += spec[++i];
            } else if (c == '\'' || c == '"') {
                size_t end = spec.find(c, i + 1);
                out += spec.substr(i + 1, end - i - 1);
                i = end;
            } else {
                out += c;
            }
        }
        return true;
    }
    // Percent signs and scaling commas just move the point: 0.5 under "0%" becomes 50. This comes
    // before rounding, so that the shown digits are the ones rounded. Zero keeps its exp of 0.
    if (!d.IsZero()) d.exp += 2 * percent - 3 * scaleCommas;
    d.RoundToDecimals(fracPlaces);

    std::string number;
    if (d.negative && !d.IsZero()) number += '-';
    AppendGrouped(number, d.IntPart(minInt), group);
    const std::string frac = d.Fraction(fracPlaces, minFrac);

    // Second pass: literals in place, the integer part at the first digit place, the fraction at the point.
    bool numberDone = false, inFraction = false;
    for (size_t i = 0; i < spec.size(); ++i) {
        char c = spec[i];
        if (c == '\\') {
            if (i + 1 < spec.size()) out += spec[++i];
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t end = spec.find(c, i + 1);
            out += spec.substr(i + 1, end - i - 1);
            i = end;
            continue;
        }
        if ((c == '0' || c == '#' || c == ',') && !inFraction) {
            // The whole integer part goes out at the first place, so the later integer places and
            // commas write nothing.
            if (!numberDone && c != ',') {
                out += number;
                numberDone = true;
            }
            continue;
        }
        if (c == '.' && !inFraction) {
            // A pattern such as ".00" has no integer place, so the number goes out at the point:
            // 12.5 gives "12.50".
            if (!numberDone) {
                out += number;
                numberDone = true;
            }
            inFraction = true;
            // When the optional digits are all dropped, the decimal sign goes too: "0.##" shows 3
            // as "3".
            if (!frac.empty()) {
                out += g_decimal;
                out += frac;
            }
            continue;
        }
        // The fraction was written in full at the point, so its places are passed over while
        // literals between them are still copied.
        if ((c == '0' || c == '#') && inFraction) continue;
        out += c;
    }
    return true;
}

bool AppendNumber(std::string& out, const Decimal& exact, bool isInteger, std::string_view spec,
                  int defaultG) {
    char kind = 0;
    int precision = -1;
    if (spec.empty()) spec = "G";
    // Anything that is not a letter with up to two digits, such as "00", is read as a pattern.
    if (!ParseStandard(spec, kind, precision)) return AppendCustom(out, exact, spec);
    Decimal d = exact;
    switch (kind) {
        case 'D':
        case 'd': {
            // D is for integers; a floating-point argument fails, and FormatList shows the item as
            // written.
            if (!isInteger) return false;
            if (d.negative && !d.IsZero()) out += '-';
            // Puts back the trailing zeros Trim removed: "12" with exp 4 gets two. An integer's
            // exp is at least its digit count, so the length cannot go negative.
            std::string digits = d.IsZero() ? "0" : d.digits + std::string(d.exp - d.digits.size(), '0');
            // The precision counts digits without the sign: -5 under D3 gives "-005".
            if (precision > static_cast<int>(digits.size())) out.append(precision - digits.size(), '0');
            out += digits;
            return true;
        }
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            int decimals = precision < 0 ? 2 : precision;
            d.RoundToDecimals(decimals);
            // N and F differ in grouping alone; both use the shared decimal sign.
            AppendFixed(out, d, decimals, kind == 'N' || kind == 'n');
            return true;
        }
        case 'P':
        case 'p': {
            int decimals = precision < 0 ? 2 : precision;
            // Two more places before the point multiply by 100 without binary error: 0.125 under
            // P1 gives "12.5 %".
            if (!d.IsZero()) d.exp += 2;
            d.RoundToDecimals(decimals);
            AppendFixed(out, d, decimals, true);
            out += " %";
            return true;
        }
        case 'E':
        case 'e':
            // Six decimals and three exponent digits by default: 1234.5 gives "1.234500E+003". The
            // letter's case carries over to the exponent.
            AppendScientific(out, d, precision < 0 ? 6 : precision, kind, 3, false);
            return true;
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            bool shortest = kind == 'R' || kind == 'r';
            // Integers without a precision are written in full, with no scientific form however
            // long they are.
            if (isInteger && (precision <= 0 || shortest)) {
                if (d.negative && !d.IsZero()) out += '-';
                out += d.IsZero() ? "0" : d.digits + std::string(d.exp - d.digits.size(), '0');
                return true;
            }
            // R must not lose digits, so its precision grows to the number of digits the shortest
            // form needed, up from the type's default.
            int p = shortest ? std::max(defaultG, static_cast<int>(d.digits.size()))
                             : (precision <= 0 ? defaultG : precision);
            AppendGeneral(out, d, p, kind == 'g' ? 'e' : 'E');
            return true;
        }
        default:
            return false;
    }
}

// These values have no digits, so the format text is ignored for them.
void AppendSpecial(std::string& out, double v) {
    if (std::isnan(v))
        out += "NaN";
    else
        out += v < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

bool FormatArg::AppendInt(std::string& out, int64_t v, std::string_view spec) {
    // The conversion keeps the 64-bit pattern, so -1 in hexadecimal gives sixteen F digits instead
    // of a minus sign.
    if (!spec.empty() && (spec[0] == 'X' || spec[0] == 'x'))
        return AppendUInt(out, static_cast<uint64_t>(v), spec);
    if (spec.empty()) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
        return true;
    }
    return AppendNumber(out, FromInt(v), true, spec, 19);
}

bool FormatArg::AppendUInt(std::string& out, uint64_t v, std::string_view spec) {
    if (!spec.empty() && (spec[0] == 'X' || spec[0] == 'x')) {
        char kind;
        int precision;
        if (!ParseStandard(spec, kind, precision)) return false;
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
        std::string hex(buf, r.ptr);
        // to_chars writes lower-case digits, so x needs no change. A precision pads with zeros:
        // 255 under X4 gives "00FF".
        if (kind == 'X')
            for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (precision > static_cast<int>(hex.size())) out.append(precision - hex.size(), '0');
        out += hex;
        return true;
    }
    if (spec.empty()) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
        return true;
    }
    return AppendNumber(out, FromUnsigned(v, false), true, spec, 20);
}

bool FormatArg::AppendDouble(std::string& out, double v, std::string_view spec) {
    if (!std::isfinite(v)) {
        AppendSpecial(out, v);
        return true;
    }
    bool shortest = spec == "R" || spec == "r";
    // Fifteen digits hide binary noise before any further rounding: 0.1 + 0.2 shows as 0.3, and
    // 2.675 under F2 rounds to "2.68". R asks for the shortest exact digits instead.
    return AppendNumber(out, FromDouble(v, shortest ? 0 : 15, false), false, spec, 15);
}

bool FormatArg::AppendFloat(std::string& out, float v, std::string_view spec) {
    if (!std::isfinite(v)) {
        AppendSpecial(out, v);
        return true;
    }
    bool shortest = spec == "R" || spec == "r";
    // Seven digits suit a float: 0.1f widened to double is slightly above 0.1, but still shows as
    // "0.1".
    return AppendNumber(out, FromDouble(v, shortest ? 0 : 7, true), false, spec, 7);
}

std::string StringFormat::FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0, n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            out += '}';
            // A doubled closing brace gives one; a single one outside an item is copied as it is.
            i += (i + 1 < n && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = format.find('}', i + 1);
        // An item that is not closed ends the scan, and the rest of the template is copied
        // unchanged.
        if (close == std::string_view::npos) {
            out += format.substr(i);
            break;
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The format is split off before the comma is looked for, so the comma in "{0:#,##0}" is
        // not taken for an alignment.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int align = 0;
        bool alignOk = true;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
            auto r = std::from_chars(a.data(), a.data() + a.size(), align);
            alignOk = !a.empty() && r.ec == std::errc() && r.ptr == a.data() + a.size();
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        size_t index = 0;
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        // The index must be digits to its end and name an existing argument, so "{name}" or "{2}"
        // with two arguments is logged and left in the text.
        bool ok = alignOk && !item.empty() && r.ec == std::errc() && r.ptr == item.data() + item.size() &&
                  index < args.size();
        if (!ok) {
            Engine::Log::Error("StringFormat: no argument for " +
                               std::string(format.substr(i, close - i + 1)) + " in \"" + std::string(format) +
                               "\"");
            out += format.substr(i, close - i + 1);
            i = close + 1;
            continue;
        }
        // Marks where this item's text begins, for undoing a failed append and for padding below.
        size_t start = out.size();
        if (!args[index].Append(out, spec)) {
            // Keep the item as written so the fault shows.
            Engine::Log::Error("StringFormat: format " + std::string(spec) + " does not suit argument " +
                               std::to_string(index) + " in \"" + std::string(format) + "\"");
            // A writer may have appended a sign or part of the text before failing, so that is cut
            // off first.
            out.resize(start);
            out += format.substr(i, close - i + 1);
            i = close + 1;
            continue;
        }
        // A positive alignment pads on the left and a negative one on the right: 42 gives "   42"
        // under "{0,5}" and "42   " under "{0,-5}". Longer text is not cut.
        size_t width = static_cast<size_t>(std::abs(align));
        size_t written = 0;
        // UTF-8 continuation bytes have 10 as their top bits and are skipped, so a two-byte
        // separator counts as one character of width.
        for (size_t k = start; k < out.size(); ++k)
            if ((static_cast<unsigned char>(out[k]) & 0xC0) != 0x80)
                ++written;  // count characters, not bytes
        if (written < width) {
            if (align > 0)
                out.insert(start, width - written, ' ');
            else
                out.append(width - written, ' ');
        }
        i = close + 1;
    }
    return out;
}

void StringFormat::SetNumberSeparators(std::string group, std::string decimal, int minimumGrouping) {
    g_group = std::move(group);
    g_decimal = std::move(decimal);
    // Values below 1 are raised to 1, which keeps the threshold in AppendGrouped at four digits or
    // more.
    g_minimumGrouping = std::max(minimumGrouping, 1);
}

// Refers to the shared string itself, so a kept reference shows the new text after the next
// SetNumberSeparators.
const std::string& StringFormat::GroupSeparator() {
    return g_group;
}
const std::string& StringFormat::DecimalSeparator() {
    return g_decimal;
}

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { StringFormat::SetNumberSeparators(",", "."); });
}  // namespace
