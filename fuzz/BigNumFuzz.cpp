// Big numbers from every place they come from: digit texts of the tables, the stored JSON form of saves
// and preferences, and arithmetic on any two amounts. The first byte picks the source. Every value that
// results is normalised, its text forms stay short, and its digit text and stored form read back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/BigNum.h"
#include "engine/json/Json.h"

namespace {

// Mantissa 0 at unit 0, a fraction below 1 at unit 0, or [1, 1000) at a unit of the table.
void CheckNormal(const BigNum& b, std::string_view from) {
    const double m = b.TempValue();
    const int u = b.Unit();
    const bool zero = m == 0 && u == 0;
    const bool fraction = u == 0 && m > 0 && m < 1;
    const bool normal = m >= 1 && m < 1000 && u >= 0 && u <= BigNum::MaxUnit;
    Fuzz::Check(std::isfinite(m) && (zero || fraction || normal), "a big number is not normalised",
                std::string(from) + " -> " + Engine::Json::ToText(b));
    // Text forms never grow with the unit past the table's last one.
    Fuzz::Check(b.ToString().size() <= 24, "short text too long", b.ToString());
    Fuzz::Check(b.ToFormat(2).size() <= 40, "grouped text too long", b.ToFormat(2));
    Fuzz::Check(b.ToValueStr().size() <= 24 + 3 * BigNum::MaxUnit, "digit text too long", from);
    // The digit text reads back: to the same amount at unit 0, past it to no more than the amount (the
    // digits after the first three decimals are dropped).
    const std::string digits = b.ToValueStr();
    const BigNum again{std::string_view(digits)};
    Fuzz::Check(u == 0 ? again == b : !(b < again), "digit text does not read back",
                std::string(from) + " -> " + digits + " -> " + Engine::Json::ToText(again));
    // The stored form reads back to the same amount.
    BigNum back;
    std::string error;
    const std::string stored = Engine::Json::ToText(b);
    Fuzz::Check(Engine::Json::FromText(stored, back, error) && back == b, "stored form does not read back",
                stored + " " + error);
}

double DoubleAt(const uint8_t* p) {
    double d = 0;
    std::memcpy(&d, p, sizeof d);
    return d;
}

int IntAt(const uint8_t* p) {
    int32_t i = 0;
    std::memcpy(&i, p, sizeof i);
    return i;
}

// Two amounts from raw fields (mantissa, unit), normalised as every setter leaves them.
void Arithmetic(const uint8_t* data, size_t size) {
    if (size < 2 * (sizeof(double) + sizeof(int32_t)) + sizeof(float)) return;
    double ma = DoubleAt(data), mb = DoubleAt(data + 12);
    if (!std::isfinite(ma) || !std::isfinite(mb)) return;  // non-finite inputs are logged and zeroed
    BigNum a(ma, IntAt(data + 8)), b(mb, IntAt(data + 20));
    a.FixValue();
    b.FixValue();
    float f = 0;
    std::memcpy(&f, data + 24, sizeof f);
    CheckNormal(a + b, "a + b");
    Fuzz::Check(!(a + b < a) && !(a + b < b), "a sum is below one of its parts",
                Engine::Json::ToText(a) + " + " + Engine::Json::ToText(b));
    const BigNum d = a - b;
    CheckNormal(d, "a - b");
    Fuzz::Check(!(a < d), "a difference is above the amount it was taken from",
                Engine::Json::ToText(a) + " - " + Engine::Json::ToText(b));
    if (!(b < a))
        Fuzz::Check(d == BigNum(), "a larger amount taken away leaves something",
                    Engine::Json::ToText(a) + " - " + Engine::Json::ToText(b));
    if (std::isfinite(f)) {
        CheckNormal(a * f, "a * f");
        CheckNormal(a + f, "a + f");
        CheckNormal(a - f, "a - f");
        if (f != 0) CheckNormal(a / f, "a / f");
    }
    (void)(a / b);  // a ratio, any finite or infinite float
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text = Fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:  // a digit text of the tables
            CheckNormal(BigNum(text), text);
            break;
        case 1: {  // a stored form
            BigNum b;
            std::string error;
            if (Engine::Json::FromText(std::string(text), b, error)) CheckNormal(b, text);
            break;
        }
        default:
            Arithmetic(data + 1, size - 1);
            break;
    }
    return 0;
}
