/*
 * Appends numbers, texts and JSON trees to a growing string as compact JSON. The templates in the
 * header pick a function by field type and call in here. A tree goes through AppendValue, which
 * recurses for object members and hands arrays to the AppendArray template, from where each
 * element comes round to AppendValue again. The output string is the one thing passed along, and
 * it is only ever appended to.
 */
#include "save/SaveJson.h"

#include <charconv>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/text/Utf8.h"

namespace Brenlow::UI {

// The longest values, such as -9223372036854775808, take 20 characters, so 24 bytes are enough;
// callers must bring that many. No terminator is written: the returned pointer marks the end.
char* SaveJson::ToChars(char* buffer, int64_t value) {
    return std::to_chars(buffer, buffer + 24, value).ptr;
}
char* SaveJson::ToChars(char* buffer, uint64_t value) {
    return std::to_chars(buffer, buffer + 24, value).ptr;
}

void SaveJson::AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        // Not representable in JSON; a save file must stay readable.
        Engine::Log::Error("SaveJson: a non-finite number was saved as 0.0");
        out += "0.0";
        return;
    }
    char buffer[32];
    // The general form drops trailing zeros, so 1 comes out as 1 and 1e20 as 1e+20, and 32 bytes
    // hold the longest result. Fifteen digits round away the last bits: the sum 0.1 + 0.2 is
    // written as 0.3.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    bool marked = false;
    for (char* p = buffer; p != end; ++p) {
        if (*p == 'e') *p = 'E';
        if (*p == '.' || *p == 'E') marked = true;
    }
    out.append(buffer, end);
    // The mark keeps the kind of number: without it a double 1 in a JSON tree would be read back
    // as an integer.
    if (!marked) out += ".0";
}

namespace {

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

void SaveJson::AppendString(std::string& out, std::string_view text) {
    out += '"';
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t plain = 0;  // start of the run of bytes copied as they are
    auto flush = [&](size_t i) { out.append(text.data() + plain, i - plain); };
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            char32_t cp;
            const size_t len = Engine::ReadUtf8(s + i, n - i, cp);
            // A valid multi-byte character joins the current run and is copied unescaped.
            if (len > 0) {
                i += len;
                continue;
            }
            // A byte that starts no valid character is kept as a lone low surrogate escape (\udc80 to
            // \udcff), which the reader turns back into that byte: the file stays valid UTF-8 and two
            // texts that differ only there stay two (two records under such keys never merge).
            flush(i);
            out += "\\udc";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            plain = ++i;
            continue;
        }
        flush(i);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
        plain = ++i;
    }
    flush(n);
    out += '"';
}

void SaveJson::AppendValue(std::string& out, const Engine::Json::Value& value) {
    using VT = nlohmann::json::value_t;
    switch (value.type()) {
        case VT::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        case VT::number_integer:
            AppendInteger(out, value.get<int64_t>());
            break;
        case VT::number_unsigned:
            AppendInteger(out, value.get<uint64_t>());
            break;
        case VT::number_float:
            AppendDouble(out, value.get<double>());
            break;
        case VT::string:
            AppendString(out, value.get_ref<const std::string&>());
            break;
        case VT::array:
            AppendArray(out, value);
            break;
        case VT::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                AppendString(out, it.key());
                out += ':';
                AppendValue(out, it.value());
            }
            out += '}';
            break;
        }
        // Null itself, and the kinds that JSON has no text for.
        default:
            out += "null";
            break;
    }
}

}  // namespace Brenlow::UI
