#pragma once

// Composite format texts: "{0}/sec", "{0:N0}", "{1:F2}", "{0:00}:{1:00}", "{0,-8}|", "{{literal}}".
//
//   StringFormat::Format("{0} finished:{1:0.00} ms", name, ms);
//
// Items are {index[,alignment][:format]}. Numbers follow the usual .NET meaning:
//   standard  N/n (grouped, default 2 decimals), F/f (fixed, default 2), D/d (integers, minimum digits),
//             G/g (general; doubles default to 15 significant digits, floats to 7), E/e, X/x (integers),
//             P/p (percent), R/r (shortest text that reads back the same);
//   custom    0 and # digit places, "." decimal point, "," grouping (or thousands scaling right before the
//             point), "%", quoted 'literals' and \-escapes.
// Rounding goes half away from zero on the value's 15 (double) or 7 (float) significant digits.
// bool prints True/False; strings as they are (a null one as nothing); a type with a ToString() member
// (BigNum) or a free ToString(value) found beside it (enum names) prints that; other enums print their
// number. An item with a missing argument or a bad format is logged as an error and kept as written, so the
// fault shows on screen too.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

class FormatArg {
public:
    // False when the format does not suit the value (out is then left as it was).
    using AppendFn = bool (*)(std::string& out, const void* value, std::string_view spec);

    template <class T>
    FormatArg(const T& value) : value_(&value), append_(&AppendOf<T>) {}  // NOLINT: implicit on purpose

    bool Append(std::string& out, std::string_view spec) const { return append_(out, value_, spec); }

    static bool AppendInt(std::string& out, int64_t v, std::string_view spec);
    static bool AppendUInt(std::string& out, uint64_t v, std::string_view spec);
    static bool AppendDouble(std::string& out, double v, std::string_view spec);
    static bool AppendFloat(std::string& out, float v, std::string_view spec);

private:
    template <class T, class = void>
    struct HasMemberToString : std::false_type {};
    template <class T>
    struct HasMemberToString<T, std::void_t<decltype(std::string(std::declval<const T&>().ToString()))>>
        : std::true_type {};
    template <class T, class = void>
    struct HasFreeToString : std::false_type {};
    template <class T>
    struct HasFreeToString<T, std::void_t<decltype(std::string(ToString(std::declval<const T&>())))>>
        : std::true_type {};

    template <class T>
    static bool AppendOf(std::string& out, const void* p, std::string_view spec) {
        const T& v = *static_cast<const T*>(p);
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return true;  // an absent value writes nothing
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            if (v) out += v;
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            out += v ? "True" : "False";
            return true;
        } else if constexpr (std::is_same_v<T, char>) {
            out += v;
            return true;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            out += std::string_view(v);
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            return AppendFloat(out, v, spec);
        } else if constexpr (std::is_floating_point_v<T>) {
            return AppendDouble(out, static_cast<double>(v), spec);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return AppendInt(out, static_cast<int64_t>(v), spec);
        } else if constexpr (std::is_integral_v<T>) {
            return AppendUInt(out, static_cast<uint64_t>(v), spec);
        } else if constexpr (HasMemberToString<T>::value) {
            out += v.ToString();
            return true;
        } else if constexpr (HasFreeToString<T>::value) {
            out += ToString(v);
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            return AppendInt(out, static_cast<int64_t>(v), spec);
        } else {
            static_assert(sizeof(T) == 0, "no text form for this argument: give it a ToString()");
        }
    }

    const void* value_;
    AppendFn append_;
};

struct StringFormat {
    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        if constexpr (sizeof...(A) == 0) {
            return FormatList(format, {});
        } else {
            const FormatArg list[] = {FormatArg(args)...};
            return FormatList(format, list);
        }
    }
    static std::string FormatList(std::string_view format, std::span<const FormatArg> args);

    // Separators of grouped and decimal numbers (N, F, G, custom formats), and the digits a number
    // needs before its first group separator (2: "1234" but "12.345"). English by default; the shown
    // language sets its own.
    static void SetNumberSeparators(std::string group, std::string decimal, int minimumGrouping = 1);
    static const std::string& GroupSeparator();
    static const std::string& DecimalSeparator();
};
