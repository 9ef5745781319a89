#include "core/BigNum.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "core/StringFormat.h"
#include "engine/io/Log.h"
#include "engine/json/Json.h"

namespace {

static_assert(BigNum::MaxUnit == BigNumUnit::Count - 1, "every unit has a suffix");

// The largest mantissa after rounding to 6 decimals, kept at the last unit.
constexpr double kLargestMantissa = 999.999999;

constexpr double kPow10[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
constexpr int64_t kPow10i[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Nearest integer, ties to even, without a library call: adding and taking away 2^52 leaves the
// rounding to the FPU's default mode.
inline double RoundHalfEven(double y) {
    if (!(std::fabs(y) < 0x1p52)) return y;
    return y >= 0 ? (y + 0x1p52) - 0x1p52 : (y - 0x1p52) + 0x1p52;
}

// Rounds to n decimals (n <= 6), ties to even; magnitudes of 1e16 or more are left as they are.
inline double RoundTo(double x, int n) {
    if (!(std::fabs(x) < 1e16)) return x;
    return RoundHalfEven(x * kPow10[n]) / kPow10[n];
}

// At most 15 significant digits, "." as the point, no trailing zeros (exponent form "1E+20" past that).
void AppendG15(std::string& out, double v) {
    if (std::isfinite(v) && std::fabs(v) < 1e15) {
        // Exact when v has few decimals, as all the callers' values do: print v's nearest 15-digit decimal.
        char buf[48];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
        out.append(buf, r.ptr);
        return;
    }
    FormatArg::AppendDouble(out, v, "");
}

// Fast short text for a mantissa already rounded to `decimals` decimals, |m| < 1e12.
void AppendShort(std::string& out, double m, int decimals) {
    double scaled = RoundHalfEven(m * kPow10[decimals]);
    int64_t s = static_cast<int64_t>(scaled);
    char buf[32];
    char* p = buf + sizeof buf;
    bool negative = s < 0;
    uint64_t mag = negative ? uint64_t(0) - static_cast<uint64_t>(s) : static_cast<uint64_t>(s);
    uint64_t intPart = mag / static_cast<uint64_t>(kPow10i[decimals]);
    uint64_t frac = mag % static_cast<uint64_t>(kPow10i[decimals]);
    int fracDigits = decimals;
    while (fracDigits > 0 && frac % 10 == 0) {
        frac /= 10;
        --fracDigits;
    }
    for (int i = 0; i < fracDigits; ++i) {
        *--p = static_cast<char>('0' + frac % 10);
        frac /= 10;
    }
    if (fracDigits > 0) *--p = '.';
    do {
        *--p = static_cast<char>('0' + intPart % 10);
        intPart /= 10;
    } while (intPart);
    if (negative && mag != 0) *--p = '-';
    out.append(p, static_cast<size_t>(buf + sizeof buf - p));
}

// A mantissa moved down by `distance` units (m / 1000^distance). Far enough down it is 0, which the
// six-decimal rounding of the other operand would have dropped anyway.
inline double Shifted(double m, int distance) {
    constexpr double kPow1000[] = {1.0, 1e3, 1e6, 1e9, 1e12, 1e15};
    if (distance < static_cast<int>(std::size(kPow1000))) return m / kPow1000[distance];
    return 0.0;
}

bool AllDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

BigNum::BigNum(int value) : tempValue(value), unit(0) {
    FixValue();
}

BigNum::BigNum(std::string_view text) {
    // One rule at every length: blanks around, an optional sign, digits with an optional point and
    // fraction ("1500", "0.71", ".5", "12.5", " +7 "). The whole part sets the unit; past unit 0 the
    // mantissa keeps its first three decimals and the rest is dropped, fraction included.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        if (!text.empty())
            Engine::Log::Error("BigNum: \"" + std::string(text) + "\" is not a number; read as 0");
        return;
    }
    std::string_view t = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const bool negative = t.front() == '-';
    if (negative || t.front() == '+') t.remove_prefix(1);
    const size_t point = t.find('.');
    std::string_view whole = t.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : t.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) {
        Engine::Log::Error("BigNum: \"" + std::string(text) + "\" is not a number; read as 0");
        return;
    }
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    if (negative) {
        if (!whole.empty() || fraction.find_first_not_of('0') != std::string_view::npos)
            Engine::Log::Error("BigNum: \"" + std::string(text) + "\" is below 0; an amount reads as 0");
        return;
    }
    const size_t n = whole.size();
    if (n <= 3) {
        std::string digits(whole.empty() ? "0" : whole);
        if (!fraction.empty()) digits.append(".").append(fraction);
        double v = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::fixed);
        tempValue = v;
        FixValue();
        return;
    }
    size_t units = n / 3;
    size_t r = n % 3;
    if (r == 0) {
        units -= 1;
        r = 3;
    }
    if (units > static_cast<size_t>(MaxUnit)) {
        Engine::Log::Error("BigNum: a digit string of " + std::to_string(n) +
                           " digits is past the last unit; read as the largest amount");
        tempValue = kLargestMantissa;
        unit = MaxUnit;
        return;
    }
    const int u = static_cast<int>(units);
    std::string_view head = whole.substr(0, r), next = whole.substr(r, 3);
    // head.next as a decimal number, e.g. "1234567" gives 1.234 at unit 2.
    int64_t intPart = 0, part = 0;
    for (char c : head) intPart = intPart * 10 + (c - '0');
    for (char c : next) part = part * 10 + (c - '0');
    tempValue = static_cast<double>(intPart) + static_cast<double>(part) / 1000.0;
    unit = u;
    FixValue();
}

void BigNum::FixValue() {
    if (!std::isfinite(tempValue)) {
        Engine::Log::Error(std::isnan(tempValue) ? "BigNum: mantissa is not a number; set to 0"
                                                 : "BigNum: mantissa is infinite; set to 0");
        tempValue = 0;
        unit = 0;
        return;
    }
    if (tempValue <= 0) {
        tempValue = 0;
        unit = 0;
        return;
    }
    unit = ClampUnit(unit);
    while (tempValue >= 1000 && unit < MaxUnit) {
        tempValue /= 1000;
        ++unit;
    }
    // A fraction below 1 at unit 0 is an amount of its own (0.75 gold), not a thousand times more.
    while (tempValue < 1 && unit > 0) {
        tempValue *= 1000;
        --unit;
    }
    tempValue = RoundHalfEven(tempValue * 1e6) / 1e6;
    // Rounding can carry a mantissa just below 1000 up to 1000 itself; keep it inside [1, 1000).
    if (tempValue >= 1000 && unit < MaxUnit) {
        tempValue /= 1000;
        ++unit;
        tempValue = RoundHalfEven(tempValue * 1e6) / 1e6;
    }
    if (tempValue >= 1000) tempValue = kLargestMantissa;  // past the last unit: the largest amount
    if (tempValue == 0) unit = 0;                         // a fraction too small for 6 decimals
}

BigNum operator+(const BigNum& a, const BigNum& b) {
    const BigNum& larger = a.unit >= b.unit ? a : b;
    const BigNum& smaller = a.unit >= b.unit ? b : a;
    BigNum r(larger.tempValue + Shifted(smaller.tempValue, larger.unit - smaller.unit), larger.unit);
    r.FixValue();
    return r;
}

BigNum operator-(const BigNum& a, const BigNum& b) {
    if (!(b < a)) return BigNum();  // b is the larger or equal: nothing is left
    BigNum r(a.tempValue - Shifted(b.tempValue, a.unit - b.unit), a.unit);
    r.FixValue();
    return r;
}

float operator/(const BigNum& a, const BigNum& b) {
    if (b.tempValue == 0) return static_cast<float>(a.tempValue / b.tempValue);  // no ratio to zero
    const double ratio = (a.tempValue / b.tempValue) * std::pow(1000.0, a.unit - b.unit);
    // Past the float's range the ratio is the largest float.
    return ratio > std::numeric_limits<float>::max() ? std::numeric_limits<float>::max()
                                                     : static_cast<float>(ratio);
}

size_t BigNum::GetHashCode() const {
    size_t h = std::hash<double>{}(tempValue);
    return h ^
           (static_cast<size_t>(static_cast<uint32_t>(unit)) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

std::string BigNum::ToString() const {
    double m = tempValue;
    int decimals = m >= 100 ? 0 : m >= 10 ? 1 : 2;
    double rounded = RoundTo(m, decimals);
    std::string out;
    if (std::fabs(rounded) < 1e12)
        AppendShort(out, rounded, decimals);
    else
        AppendG15(out, rounded);
    out += BigNumUnit::I()[unit];
    return out;
}

std::string BigNum::ToFormat(int digits) const {
    int k = digits - 1 < 0 ? 0 : digits - 1;
    double v = tempValue;
    int rest = 0;
    int folds = unit > k ? k : (unit < 0 ? 0 : unit);
    for (int i = 0; i < folds; ++i) v *= 1000;
    if (unit > k) rest = unit - k;
    v = RoundTo(v, 1);
    std::string out = StringFormat::Format(rest == 0 ? "{0:N0}" : "{0:N1}", v);
    out += BigNumUnit::I()[rest];
    return out;
}

std::string BigNum::ToValueStr() const {
    std::string out;
    if (unit < 3) {
        double v = tempValue;
        for (int i = 0; i < unit; ++i) v *= 1000;
        if (v > 0 && v < 1e-4) {
            // The shortest form would take an exponent ("1e-06"); the mantissa has 6 decimals at most.
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
            std::string_view digits(buf, static_cast<size_t>(r.ptr - buf));
            out.append(digits.substr(0, digits.find_last_not_of('0') + 1));
            return out;
        }
        AppendG15(out, v);
        return out;
    }
    AppendG15(out, tempValue * 1e6);
    out.reserve(out.size() + 3 * static_cast<size_t>(unit - 2));
    for (int i = 0; i < unit - 2; ++i) out += "000";
    return out;
}

void JsonRead(const Engine::Json::Value& j, BigNum& out) {
    if (!j.is_object()) throw Engine::Json::Error("expected an object with TempValue and Unit");
    double mantissa = 0;
    int unit = 0;
    if (auto it = j.find("TempValue"); it != j.end()) {
        if (!it->is_number()) throw Engine::Json::Error("TempValue: expected a number");
        mantissa = it->get<double>();
        if (mantissa < 0) {
            Engine::Log::Error("BigNum: stored TempValue " + Engine::Json::Dump(*it) +
                               " is below 0; an amount reads as 0");
            mantissa = 0;
        }
    }
    if (auto it = j.find("Unit"); it != j.end()) {
        // Any whole number is taken, and one outside the units is clamped (never wrapped to 32 bits).
        double u = 0;
        if (it->is_number_unsigned())
            u = static_cast<double>(it->get<uint64_t>());
        else if (it->is_number_integer())
            u = static_cast<double>(it->get<int64_t>());
        else if (it->is_number_float() && std::floor(it->get<double>()) == it->get<double>())
            u = it->get<double>();
        else
            throw Engine::Json::Error("Unit: expected an integer");
        if (u < 0 || u > BigNum::MaxUnit) {
            const int clamped = u < 0 ? 0 : BigNum::MaxUnit;
            Engine::Log::Error("BigNum: stored unit " + Engine::Json::Dump(*it) + " is outside 0.." +
                               std::to_string(BigNum::MaxUnit) + "; read as " + std::to_string(clamped));
            unit = clamped;
        } else {
            unit = static_cast<int>(u);
        }
    }
    // Both members first, then one normalisation: a mantissa stored as 1000 keeps its unit's worth.
    out = BigNum(mantissa, unit);
    out.FixValue();
}

Engine::Json::Value JsonWrite(const BigNum& value) {
    Engine::Json::Value o = Engine::Json::Value::object();
    o["TempValue"] = value.TempValue();
    o["Unit"] = value.Unit();
    return o;
}

BigNumUnit& BigNumUnit::I() {
    static BigNumUnit instance;
    return instance;
}

void BigNumUnit::Init() {
    const char single[] = {'K', 'M', 'B', 'T'};
    units[0].clear();
    for (int k = 0; k < 4; ++k) units[k + 1] = std::string(1, single[k]);
    int i = 5;
    for (char x = 'a'; x <= 'z'; ++x)
        for (char y = 'a'; y <= 'z'; ++y) units[i++] = std::string{x, y};
}
