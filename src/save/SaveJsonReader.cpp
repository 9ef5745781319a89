/*
 * Turns the characters of a save text into values, moving one cursor, p_, over memory the reader
 * does not own. The functions that read a value begin with Peek, which skips white space, and then
 * consume just that value; ScanNumber and ReadKey start right at the cursor instead. A mistake
 * throws a Failure that records the cursor's offset, which is why several functions set the cursor
 * back before failing. SkipValue and ReadAny walk nested values through the Object and Array
 * templates, which call back into them.
 */
#include "save/SaveJsonReader.h"

#include <charconv>
#include <cstring>

#include "engine/text/Utf8.h"

namespace Brenlow::UI {

namespace {

// Reading recurses for each open object or array, so this bounds the stack: 512 levels pass, the
// 513th fails.
constexpr int kMaxDepth = 512;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Paths grow from the inside out as the exception passes each level. For workers[1].ID the calls
// are Prefix("ID"), PrefixIndex(1) and Prefix("workers"), giving ID, then [1].ID, then
// workers[1].ID. No dot goes in front of a bracket.
void SaveJsonReader::Failure::Prefix(std::string_view member) {
    if (path.empty())
        path = std::string(member);
    else if (path[0] == '[')
        path = std::string(member) + path;
    else
        path = std::string(member) + "." + path;
}

void SaveJsonReader::Failure::PrefixIndex(size_t index) {
    const std::string at = "[" + std::to_string(index) + "]";
    path = path.empty() || path[0] == '[' ? at + path : at + "." + path;
}

// The offset is taken from p_ at this moment, so a caller that wants to point elsewhere moves p_
// first.
void SaveJsonReader::Fail(std::string what) const {
    throw Failure{std::string(), std::move(what), static_cast<size_t>(p_ - begin_)};
}

char SaveJsonReader::Peek() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    return p_ < end_ ? *p_ : '\0';
}

void SaveJsonReader::Expect(char c, const char* what) {
    if (Peek() != c) Fail(p_ < end_ ? what : std::string("unexpected end of text: ") + what);
    ++p_;
}

void SaveJsonReader::Enter() {
    if (++depth_ > kMaxDepth) Fail("nested too deeply");
}

bool SaveJsonReader::TryNull() {
    if (Peek() != 'n') return false;
    if (end_ - p_ < 4 || std::memcmp(p_, "null", 4) != 0) Fail("invalid literal");
    p_ += 4;
    return true;
}

bool SaveJsonReader::ReadBool() {
    const char c = Peek();
    if (c == 't' && end_ - p_ >= 4 && std::memcmp(p_, "true", 4) == 0) {
        p_ += 4;
        return true;
    }
    if (c == 'f' && end_ - p_ >= 5 && std::memcmp(p_, "false", 5) == 0) {
        p_ += 5;
        return false;
    }
    Fail("expected true or false");
}

// Checks the number's grammar and steps over it without converting; the view points into the text.
// integer turns false at a point or exponent, whatever the value: 1.0 and 1e3 are not integers
// here. p_ must already be on the first character.
std::string_view SaveJsonReader::ScanNumber(bool& integer) {
    const char* start = p_;
    const char* q = p_;
    integer = true;
    if (q < end_ && *q == '-') ++q;
    if (q < end_ && *q == '0') {
        ++q;
    } else if (q < end_ && IsDigit(*q)) {
        while (q < end_ && IsDigit(*q)) ++q;
    } else {
        Fail("expected a number");
    }
    if (q < end_ && *q == '.') {
        integer = false;
        ++q;
        if (q >= end_ || !IsDigit(*q)) {
            p_ = q;
            Fail("invalid number");
        }
        while (q < end_ && IsDigit(*q)) ++q;
    }
    if (q < end_ && (*q == 'e' || *q == 'E')) {
        integer = false;
        ++q;
        if (q < end_ && (*q == '+' || *q == '-')) ++q;
        if (q >= end_ || !IsDigit(*q)) {
            p_ = q;
            Fail("invalid number");
        }
        while (q < end_ && IsDigit(*q)) ++q;
    }
    p_ = q;
    return std::string_view(start, static_cast<size_t>(q - start));
}

int64_t SaveJsonReader::ReadInt64() {
    const char c = Peek();
    if (c != '-' && !IsDigit(c)) Fail("expected an integer");
    const char* start = p_;
    bool integer = false;
    const std::string_view text = ScanNumber(integer);
    if (!integer) {
        // Back to the number's first character, so that the error gives its start and not its end.
        p_ = start;
        Fail("expected an integer");
    }
    int64_t v = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc()) {
        p_ = start;
        Fail("integer out of range");
    }
    return v;
}

uint64_t SaveJsonReader::ReadUInt64() {
    const char c = Peek();
    // A minus sign is refused before scanning, so even -0 fails for an unsigned field.
    if (!IsDigit(c)) Fail("expected an integer");
    const char* start = p_;
    bool integer = false;
    const std::string_view text = ScanNumber(integer);
    uint64_t v = 0;
    if (!integer || std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc()) {
        p_ = start;
        Fail(integer ? "integer out of range" : "expected an integer");
    }
    return v;
}

double SaveJsonReader::ReadDouble() {
    const char c = Peek();
    if (c != '-' && !IsDigit(c)) Fail("expected a number");
    const char* start = p_;
    bool integer = false;
    const std::string_view text = ScanNumber(integer);
    double v = 0;
    // Integers are taken too, since the scan's flag is not looked at; 1e999 fails here instead of
    // becoming infinity.
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc()) {
        p_ = start;
        Fail("number out of range");
    }
    return v;
}

void SaveJsonReader::ReadString(std::string& out) {
    if (Peek() != '"') Fail("expected a string");
    ++p_;
    const char* run = p_;
    while (p_ < end_ && *p_ != '"' && *p_ != '\\') ++p_;
    // Without an escape the whole text is a single copy. Otherwise the part so far is kept, and
    // the loop below alternates between plain runs and escapes.
    if (p_ < end_ && *p_ == '"') {
        out.assign(run, p_);
        ++p_;
        return;
    }
    out.assign(run, p_);
    while (p_ < end_) {
        const char c = *p_;
        if (c == '"') {
            ++p_;
            return;
        }
        if (c != '\\') {
            run = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\') ++p_;
            out.append(run, p_);
            continue;
        }
        if (++p_ >= end_) break;
        switch (*p_++) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                // p_ moves only after all four digits check out, so a bad escape is reported at
                // the place of its first digit.
                auto hex4 = [&]() -> int {
                    if (end_ - p_ < 4) Fail("invalid \\u escape");
                    int v = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int h = HexValue(p_[i]);
                        if (h < 0) Fail("invalid \\u escape");
                        v = v * 16 + h;
                    }
                    p_ += 4;
                    return v;
                };
                uint32_t cp = static_cast<uint32_t>(hex4());
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
                        const char* back = p_;
                        p_ += 2;
                        const uint32_t low = static_cast<uint32_t>(hex4());
                        if (low >= 0xDC00 && low <= 0xDFFF) {
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        } else {
                            // The second escape is no low half, so it is put back to be decoded by
                            // itself in the next round; only the high half becomes U+FFFD.
                            p_ = back;
                            cp = 0xFFFD;
                        }
                    } else {
                        cp = 0xFFFD;
                    }
                } else if (cp >= 0xDC80 && cp <= 0xDCFF) {
                    out += static_cast<char>(cp & 0xFF);  // a byte of a text that was not UTF-8
                    break;
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    cp = 0xFFFD;  // a lone low surrogate
                }
                Engine::AppendUtf8(out, static_cast<char32_t>(cp));
                break;
            }
            default:
                --p_;
                Fail("invalid escape in a string");
        }
    }
    Fail("unexpected end of text in a string");
}

// p_ must stand on the opening quote. The result lies in the text or in scratch, so it may last
// only until scratch is next written. When an escape turns up, p_ has not moved yet and ReadString
// starts over from the quote.
std::string_view SaveJsonReader::ReadKey(std::string& scratch) {
    // Member names rarely hold escapes: give a view of the text itself when they do not.
    const char* q = p_ + 1;
    while (q < end_ && *q != '"' && *q != '\\') ++q;
    if (q < end_ && *q == '"') {
        const std::string_view key(p_ + 1, static_cast<size_t>(q - p_ - 1));
        p_ = q + 1;
        return key;
    }
    ReadString(scratch);
    return scratch;
}

// Looks ahead without commitment: a wrong shape, another name or a failed number such as 3.5 ends
// at the reset below. The opening brace is taken without Enter, to match ReadLastMember, which
// takes the closing one without Leave.
std::optional<int64_t> SaveJsonReader::LeadingInteger(std::string_view name) {
    const char* start = p_;
    try {
        if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") p_ += 3;  // a byte-order mark
        if (Peek() == '{') {
            ++p_;
            std::string scratch;
            if (Peek() == '"' && ReadKey(scratch) == name && Peek() == ':') {
                ++p_;
                const char c = Peek();
                if (c == '-' || IsDigit(c)) return ReadInt64();
            }
        }
    } catch (const Failure&) {
    }
    p_ = start;
    return std::nullopt;
}

// A skipped value must still be well formed, or reading fails. Strings are decoded and thrown
// away, and numbers are checked for form but not for range.
void SaveJsonReader::SkipValue() {
    switch (Peek()) {
        case '{':
            Object([&](std::string_view) { SkipValue(); });
            return;
        case '[':
            Array([&] { SkipValue(); });
            return;
        case '"': {
            std::string ignored;
            ReadString(ignored);
            return;
        }
        case 't':
        case 'f':
            ReadBool();
            return;
        case 'n':
            TryNull();
            return;
        case '\0':
            Fail("unexpected end of text");
        default: {
            bool integer = false;
            ScanNumber(integer);
        }
    }
}

void SaveJsonReader::ReadAny(Engine::Json::Value& out) {
    switch (Peek()) {
        case '{':
            out = Engine::Json::Value::object();
            Object([&](std::string_view key) {
                Engine::Json::Value v;
                ReadAny(v);
                // When a name repeats, the later value replaces the earlier one.
                out[std::string(key)] = std::move(v);
            });
            return;
        case '[':
            out = Engine::Json::Value::array();
            Array([&] {
                Engine::Json::Value v;
                ReadAny(v);
                out.push_back(std::move(v));
            });
            return;
        case '"': {
            std::string text;
            ReadString(text);
            out = std::move(text);
            return;
        }
        case 't':
        case 'f':
            out = ReadBool();
            return;
        case 'n':
            TryNull();
            out = nullptr;
            return;
        case '\0':
            Fail("unexpected end of text");
        default: {
            const char* start = p_;
            bool integer = false;
            const std::string_view text = ScanNumber(integer);
            const char* first = text.data();
            const char* last = first + text.size();
            if (integer) {
                // Unsigned is tried first, then signed, then double: 5 is stored unsigned, -5
                // signed, and 18446744073709551616, one past the unsigned 64-bit range, as a
                // double.
                if (uint64_t u = 0; text[0] != '-' && std::from_chars(first, last, u).ec == std::errc()) {
                    out = u;
                    return;
                }
                if (int64_t i = 0; std::from_chars(first, last, i).ec == std::errc()) {
                    out = i;
                    return;
                }
            }
            double d = 0;
            if (std::from_chars(first, last, d).ec != std::errc()) {
                p_ = start;
                Fail("number out of range");
            }
            out = d;
        }
    }
}

}  // namespace Brenlow::UI
