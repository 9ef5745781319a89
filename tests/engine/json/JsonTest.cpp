/*
 * Checks JSON writing and reading through types that list their members in a JsonFields template.
 * The same function serves both directions: the visitor passed in either writes each member or
 * fills it by reference, so the call order sets the order of the written keys. Reading reports
 * failure by returning false and filling an error text.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace {

// The values have a gap, so writing B as 3 shows that the number is stored and not the position.
enum class Kind { A = 0, B = 3 };

struct Base {
    int baseId = 7;
    template <class V>
    void JsonFields(V& v) {
        v("baseId", baseId);
    }
};

struct Row : Base {
    std::string name = "none";
    double speed = 1.0;
    Kind kind = Kind::A;
    std::vector<int> drops;
    std::optional<std::vector<std::string>> tags;
    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("speed", speed);
        v("kind", kind);
        v("drops", drops);
        v("tags", tags);
        // Base's function is hidden by the one here, so it must be called by name or baseId would
        // be neither written nor read.
        Base::JsonFields(v);
    }
};

TEST(Json, WritesOwnFieldsBeforeBaseInDeclaredOrder) {
    Row r;
    r.name = "oak";
    r.speed = 2.0;
    r.kind = Kind::B;
    r.drops = {1, 2};
    EXPECT_EQ(Engine::Json::ToText(r),
              R"({"name":"oak","speed":2.0,"kind":3,"drops":[1,2],"tags":null,"baseId":7})");
}

TEST(Json, ReadSkipsUnknownAndKeepsDefaultsForMissing) {
    Row r;
    std::string err;
    ASSERT_TRUE(Engine::Json::FromText(R"({"name":"pine","extra":{"x":1},"tags":["a"]})", r, err)) << err;
    EXPECT_EQ(r.name, "pine");
    EXPECT_EQ(r.speed, 1.0);
    EXPECT_EQ(r.baseId, 7);
    ASSERT_TRUE(r.tags.has_value());
    EXPECT_EQ((*r.tags)[0], "a");
}

TEST(Json, ErrorsNameTheMemberPath) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"speed":"fast"})", "speed: expected a number"},
        {R"({"drops":[1,"x"]})", "drops[1]: expected an integer"},
        {R"({"name":5})", "name: expected a string"},
        {R"({"name":)", "parse error"},
        // Numbers no field can hold fail the read instead of escaping it or wrapping.
        {R"({"speed":1e999})", "number overflow"},
        {R"({"speed":-1e999})", "number overflow"},
        {R"({"baseId":2147483648})", "baseId: integer out of range"},
        {R"({"baseId":-2147483649})", "baseId: integer out of range"},
        {R"({"drops":[18446744073709551615]})", "drops[0]: integer out of range"},
        {R"({"kind":4294967299})", "kind: integer out of range"},
    };
    // Each case starts from a fresh Row and error text, so nothing carries over. The kind case is
    // 2^32 + 3, which would wrap to the valid value 3 if it were cut to 32 bits.
    for (const auto& c : cases) {
        Row r;
        std::string err;
        EXPECT_FALSE(Engine::Json::FromText(c.text, r, err)) << c.text;
        EXPECT_NE(err.find(c.expected), std::string::npos) << c.text << " -> " << err;
    }
}

TEST(Json, ParseReportsEveryFailureAsAnError) {
    // The inputs cover overflow at the top level and inside an object, an unclosed array, a lone
    // surrogate and empty text.
    for (const char* text : {"1e999", "[1,2", "{\"a\":1e400}", "\"\\ud800\"", ""}) {
        Engine::Json::Value v;
        std::string err;
        EXPECT_FALSE(Engine::Json::Parse(text, v, err)) << text;
        EXPECT_FALSE(err.empty()) << text;
    }
}

}  // namespace
