#include "save/SaveJson.h"

#include <charconv>
#include <cmath>

#include "engine/io/Log.h"

namespace Brenlow::UI {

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
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    bool marked = false;
    for (char* p = buffer; p != end; ++p) {
        if (*p == 'e') *p = 'E';
        if (*p == '.' || *p == 'E') marked = true;
    }
    out.append(buffer, end);
    if (!marked) out += ".0";
}

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Length of the valid UTF-8 sequence at s (n bytes left), or 0 when it is not valid.
size_t Utf8Length(const unsigned char* s, size_t n) {
    const unsigned char c = s[0];
    size_t len;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (n < len) return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return len;
}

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
            const size_t len = Utf8Length(s + i, n - i);
            if (len > 0) {
                i += len;
                continue;
            }
            flush(i);
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no valid character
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
        default:
            out += "null";
            break;
    }
}

}  // namespace Brenlow::UI
