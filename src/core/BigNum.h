#pragma once

// Amounts of currency and goods: a mantissa and a power-of-1000 unit (1.5 at unit 2 is 1.5 million).
// After every change the mantissa is 0 (unit 0), a fraction below 1 at unit 0 (0.75 stays 0.75), or in
// [1, 1000), rounded to 6 decimals. The unit lies in 0..MaxUnit, the last unit with a suffix; a carry past
// it keeps the largest amount. Amounts are never negative: a - b is zero when b is the larger.
//
//   BigNum gold(1500);                 // 1.5K
//   gold = gold + BigNum("2500000");   // digit strings from the configuration tables
//   gold.ToString();                   // "2.5M"
//   gold.ToFormat(2);                  // "2,501.5K"  (the HUD form)
//   Engine::Json::ToText(gold);        // {"TempValue":2.5015,"Unit":2}

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/JsonFwd.h"

class BigNum {
public:
    // The last unit with a suffix of its own ("zz"); larger amounts stay at 999.999999zz.
    static constexpr int MaxUnit = 680;

    BigNum() = default;
    // The integer as an amount, normalised (0 and below give zero).
    explicit BigNum(int value);
    // The two fields as given, not normalised (the unit kept in 0..MaxUnit); used to make zero as
    // BigNum(0, 0).
    BigNum(double tempValue, int unit) : tempValue(tempValue), unit(ClampUnit(unit)) {}
    // A decimal text as the configuration tables write prices ("1500", "2500000") and ToValueStr writes
    // amounts ("0.71", "12.5"). A negative number or anything else is logged as an error and reads as zero.
    explicit BigNum(std::string_view text);

    double TempValue() const { return tempValue; }
    void TempValue(double value) {  // stores and normalises
        tempValue = value;
        FixValue();
    }
    int Unit() const { return unit; }
    void Unit(int value) { unit = ClampUnit(value); }  // clamps to 0..MaxUnit, does not normalise

    void Clear() {
        tempValue = 0;
        unit = 0;
    }
    // Normalises in place. A non-finite mantissa (from a division by zero in bad data) gives zero and
    // an error log.
    void FixValue();

    // Sums and differences take the smaller operand at any unit distance, to the six decimals the larger
    // unit keeps: 1.6898M + 375 is 1.690175M, while 1.5B + 375 is 1.5B (a B's sixth decimal is 1,000).
    friend BigNum operator+(const BigNum& a, const BigNum& b);
    // Zero when b is the larger: a price above the wallet leaves nothing. A shortfall is price - wallet.
    friend BigNum operator-(const BigNum& a, const BigNum& b);
    // Scalars act on the mantissa alone and keep the unit: 1K + 1.0f is 2K.
    friend BigNum operator+(const BigNum& a, float f) { return a.WithMantissa(a.tempValue + f); }
    friend BigNum operator-(const BigNum& a, float f) { return a.WithMantissa(a.tempValue - f); }
    friend BigNum operator*(const BigNum& a, float f) { return a.WithMantissa(a.tempValue * f); }
    friend BigNum operator*(const BigNum& a, double f) { return a.WithMantissa(a.tempValue * f); }
    friend BigNum operator*(const BigNum& a, int f) { return a.WithMantissa(a.tempValue * f); }
    friend BigNum operator/(const BigNum& a, float f) { return a.WithMantissa(a.tempValue / f); }
    friend BigNum operator/(const BigNum& a, double f) { return a.WithMantissa(a.tempValue / f); }
    // The ratio of two amounts, at any unit distance; past the float's range it is the largest float.
    friend float operator/(const BigNum& a, const BigNum& b);

    // Units first, then mantissas.
    friend bool operator<(const BigNum& a, const BigNum& b) {
        return a.unit != b.unit ? a.unit < b.unit : a.tempValue < b.tempValue;
    }
    friend bool operator>(const BigNum& a, const BigNum& b) { return b < a; }
    friend bool operator<=(const BigNum& a, const BigNum& b) {
        return a.unit != b.unit ? a.unit < b.unit : a.tempValue <= b.tempValue;
    }
    friend bool operator>=(const BigNum& a, const BigNum& b) { return b <= a; }
    friend bool operator==(const BigNum& a, const BigNum& b) {
        return a.unit == b.unit && a.tempValue == b.tempValue;
    }
    friend bool operator!=(const BigNum& a, const BigNum& b) { return !(a == b); }
    bool Equals(const BigNum& other) const { return *this == other; }
    size_t GetHashCode() const;

    // Short text: 0, 1 or 2 decimals by size, no trailing zeros, then the unit's suffix ("1.5K", "12.3M").
    std::string ToString() const;
    // Grouped text with up to digits - 1 units folded into the number ("1,500" for 1.5K with 2 digits).
    std::string ToFormat(int digits) const;
    // The whole amount as a digit string ("1500" for 1.5K).
    std::string ToValueStr() const;

private:
    static constexpr int ClampUnit(int value) { return value < 0 ? 0 : value > MaxUnit ? MaxUnit : value; }
    BigNum WithMantissa(double m) const {
        BigNum r(m, unit);
        r.FixValue();
        return r;
    }

    double tempValue = 0;
    int unit = 0;
};

// JSON form (engine/json/Json.h): {"TempValue": mantissa, "Unit": unit}. Reading takes both members
// first and normalises once, so every stored value comes back as it was written. A stored unit outside
// 0..MaxUnit is clamped with an error log.
void JsonRead(const Engine::Json::Value& j, BigNum& out);
Engine::Json::Value JsonWrite(const BigNum& value);

template <>
struct std::hash<BigNum> {
    size_t operator()(const BigNum& b) const noexcept { return b.GetHashCode(); }
};

// The unit suffixes: "", "K", "M", "B", "T", then "aa" to "zz"; units past the table show "zz".
class BigNumUnit {
public:
    static constexpr int Count = 681;
    static BigNumUnit& I();
    const std::string& operator[](int index) const {
        return units[index < 0 ? 0 : index >= Count ? Count - 1 : index];
    }

    std::array<std::string, Count> units;

private:
    BigNumUnit() { Init(); }
    void Init();
};
