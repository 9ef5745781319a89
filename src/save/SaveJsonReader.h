/*
 * Parses JSON text into typed records by recursive descent. ReadDocument and ReadLastMember start
 * Read, which picks a branch at compile time from the type and, through Object and Array, calls
 * itself for members, elements and map entries. A record's JsonFields is given a MemberMatcher,
 * which finds the field for a name in the text. Errors travel as a Failure exception that gathers
 * its path on the way up, until one of those two turns it into a message and returns false. A
 * versioned file needs LeadingInteger first and then ReadLastMember on the same reader.
 */
#pragma once

// Reads the text of a save file straight into the records, without building a JSON tree first: members
// are matched by name in any order, unknown members are skipped, missing ones keep their defaults, null
// makes a text, list or record absent, and a JSON integer is accepted for a floating-point field. Types
// with a JSON form of their own (JsonRead) get their value as a small JSON tree.
//
//   HarvestInfoSet set;
//   std::string error;
//   if (!SaveJsonReader(text).ReadDocument(set, error)) ...   // "harvest_01.workers[1].ID: expected an
//                                                               //  integer (at byte 312)"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "engine/json/Json.h"
#include "save/NullableString.h"
#include "save/SaveList.h"

namespace Brenlow::UI {

// Holds pointers into the caller's text and no copy, so the text must outlive the reader. Read is
// public but lets a Failure escape; ReadDocument and ReadLastMember catch it.
class SaveJsonReader {
public:
    explicit SaveJsonReader(std::string_view text)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

    // The whole text as one value of T, with nothing but white space after it.
    template <class T>
    bool ReadDocument(T& out, std::string& error);

    template <class T>
    void Read(T& out);

    // For a text that starts {"<name>":N, (a versioned save file): N, with the reader standing after it.
    // None, with the reader left at the start, for any other text.
    std::optional<int64_t> LeadingInteger(std::string_view name);
    // After LeadingInteger: the next member, which must be `name`, read as T, then the object's end and
    // nothing but white space.
    template <class T>
    bool ReadLastMember(std::string_view name, T& out, std::string& error);

private:
    // offset is fixed at the throw, while path starts empty and each enclosing member or element
    // adds its part in front. It is not a std::exception, so the catch around JsonRead does not
    // take it.
    struct Failure {
        std::string path;
        std::string what;
        size_t offset;
        void Prefix(std::string_view member);
        void PrefixIndex(size_t index);
    };

    // Made anew for each member of the text and offered the record's fields by JsonFields. found
    // lets only the first field of that name read, since the value can be consumed just once, and
    // tells the caller whether to skip it.
    struct MemberMatcher {
        SaveJsonReader& reader;
        std::string_view key;
        bool found = false;
        template <class F>
        void operator()(const char* name, F& field) {
            if (!found && key == name) {
                found = true;
                reader.Read(field);
            }
        }
    };

    [[noreturn]] void Fail(std::string what) const;
    char Peek();  // the next character after white space; '\0' at the end
    void Expect(char c, const char* what);
    bool TryNull();
    bool ReadBool();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    double ReadDouble();
    void ReadString(std::string& out);
    std::string_view ReadKey(std::string& scratch);
    std::string_view ScanNumber(bool& integer);
    void SkipValue();
    void ReadAny(Engine::Json::Value& out);
    void Enter();
    void Leave() { --depth_; }

    template <class I>
    I ReadInteger() {
        if constexpr (std::is_signed_v<I>) {
            const int64_t v = ReadInt64();
            // The value is read at full width and then narrowed: 300 for an int8_t field fails
            // instead of wrapping to 44.
            if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
                Fail("integer out of range");
            return static_cast<I>(v);
        } else {
            const uint64_t v = ReadUInt64();
            if (v > std::numeric_limits<I>::max()) Fail("integer out of range");
            return static_cast<I>(v);
        }
    }

    // Walks an object: onMember(key) reads or skips each member's value.
    template <class F>
    void Object(F&& onMember) {
        Expect('{', "expected an object");
        // Each normal way out of the walk must call Leave, or siblings read later would count as
        // nested deeper.
        Enter();
        if (Peek() == '}') {
            ++p_;
            Leave();
            return;
        }
        std::string scratch;
        for (;;) {
            if (Peek() != '"') Fail("expected a member name");
            // key may lie in scratch, which the next round overwrites. Nested objects have a
            // scratch of their own, so key stays good while onMember runs and for the Prefix call.
            const std::string_view key = ReadKey(scratch);
            Expect(':', "expected ':' after a member name");
            try {
                onMember(key);
            } catch (Failure& f) {
                f.Prefix(key);
                throw;
            }
            const char c = Peek();
            ++p_;
            if (c == ',') continue;
            if (c == '}') break;
            --p_;
            Fail(c ? "expected ',' or '}'" : "unexpected end of text: expected ',' or '}'");
        }
        Leave();
    }

    template <class F>
    void Array(F&& onElement) {
        Expect('[', "expected an array");
        Enter();
        if (Peek() == ']') {
            ++p_;
            Leave();
            return;
        }
        for (size_t i = 0;; ++i) {
            try {
                onElement();
            } catch (Failure& f) {
                f.PrefixIndex(i);
                throw;
            }
            const char c = Peek();
            ++p_;
            if (c == ',') continue;
            if (c == ']') break;
            --p_;
            Fail(c ? "expected ',' or ']'" : "unexpected end of text: expected ',' or ']'");
        }
        Leave();
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    int depth_ = 0;
};

template <class T>
bool SaveJsonReader::ReadDocument(T& out, std::string& error) {
    try {
        if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") p_ += 3;  // a byte-order mark
        Read(out);
        if (Peek() != '\0') Fail("unexpected text after the value");
        return true;
    } catch (const Failure& f) {
        error = (f.path.empty() ? std::string() : f.path + ": ") + f.what + " (at byte " +
                std::to_string(f.offset) + ")";
        return false;
    }
}

template <class T>
bool SaveJsonReader::ReadLastMember(std::string_view name, T& out, std::string& error) {
    try {
        // Carries on where a successful LeadingInteger stopped, right after the number. That call
        // opened the object by hand, so this one checks the comma, the name and the closing brace
        // itself and adds the path prefix that Object would add.
        Expect(',', "expected ',' after the version");
        std::string scratch;
        if (Peek() != '"' || ReadKey(scratch) != name)
            Fail("expected the member \"" + std::string(name) + "\"");
        Expect(':', "expected ':' after a member name");
        try {
            Read(out);
        } catch (Failure& f) {
            f.Prefix(name);
            throw;
        }
        Expect('}', "expected '}' after the last member");
        if (Peek() != '\0') Fail("unexpected text after the value");
        return true;
    } catch (const Failure& f) {
        error = (f.path.empty() ? std::string() : f.path + ": ") + f.what + " (at byte " +
                std::to_string(f.offset) + ")";
        return false;
    }
}

template <class T>
void SaveJsonReader::Read(T& out) {
    // The order of the tests matters: bool is an integral type too and must be caught before the
    // integers, and a record with both JsonFields and JsonRead goes by its fields.
    if constexpr (std::is_same_v<T, NullableString>) {
        if (TryNull()) {
            out = nullptr;
        } else {
            std::string text;
            ReadString(text);
            out = std::move(text);
        }
    } else if constexpr (std::is_same_v<T, DateTime>) {
        std::string text;
        ReadString(text);
        std::optional<DateTime> value = DateTime::ParseInvariant(text);
        if (!value) Fail("not a date-time: \"" + text + "\"");
        out = *value;
    } else if constexpr (IsSaveList<T>::value) {
        // A null list and an empty one stay different: null calls SetNull, [] leaves a cleared
        // list.
        if (TryNull()) {
            out.SetNull();
            return;
        }
        out.clear();
        Array([&] { Read(out.emplace_back()); });
    } else if constexpr (IsOrderedMap<T>::value) {
        using K = typename T::key_type;
        out.clear();
        Object([&](std::string_view key) {
            typename T::mapped_type value{};
            Read(value);
            if constexpr (std::is_same_v<K, std::string>) {
                out.insert_or_assign(std::string(key), std::move(value));
            } else {
                static_assert(std::is_integral_v<K>, "map keys must be texts or integers");
                // JSON names are texts, so an integer key gets a reader of its own over the name:
                // "12" becomes 12, while "12x" fails on the text after the number.
                SaveJsonReader keyReader(key);
                K k{};
                std::string error;
                if (!keyReader.ReadDocument(k, error))
                    Fail("member name " + std::string(key) + " is not an integer key");
                out.insert_or_assign(k, std::move(value));
            }
        });
    } else if constexpr (Engine::Json::IsOptional<T>::value) {
        if (TryNull()) {
            out.reset();
            return;
        }
        // emplace starts from a fresh value, so members missing in the text take the type's
        // defaults and not those of an earlier value.
        Read(out.emplace());
    } else if constexpr (Engine::Json::IsUniquePtr<T>::value) {
        if (TryNull()) {
            out.reset();
            return;
        }
        out = std::make_unique<typename T::element_type>();
        Read(*out);
    } else if constexpr (Engine::Json::IsVector<T>::value) {
        // A plain vector has no absent state, so null and [] both leave it empty.
        out.clear();
        if (TryNull()) return;
        Array([&] { Read(out.emplace_back()); });
    } else if constexpr (std::is_same_v<T, bool>) {
        out = ReadBool();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(ReadDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(out);
    } else if constexpr (std::is_same_v<T, Engine::Json::Value>) {
        ReadAny(out);
    } else if constexpr (Engine::Json::HasFields<T>::value) {
        // out is not reset first: that is how fields the text leaves out keep their values. An
        // unknown member must still be skipped, or the walk would meet its value where it expects
        // a comma or brace.
        Object([&](std::string_view key) {
            MemberMatcher m{*this, key};
            out.JsonFields(m);
            if (!m.found) SkipValue();
        });
    } else if constexpr (Engine::Json::HasCustomRead<T>::value) {
        // JsonRead works on a finished tree and reports by exception, when p_ is already past the
        // value; the saved place lets the error point back to where reading it began.
        const size_t at = static_cast<size_t>(p_ - begin_);
        Engine::Json::Value value;
        ReadAny(value);
        try {
            JsonRead(value, out);
        } catch (const std::exception& e) {
            p_ = begin_ + at;
            Fail(e.what());
        }
    } else {
        static_assert(sizeof(T) == 0, "type has no save form: add JsonFields or JsonRead/JsonWrite");
    }
}

}  // namespace Brenlow::UI
