/*
 * Checks how save text is read: which malformed JSON is refused and with what message, and which
 * unusual but valid JSON is accepted. ErrorOf runs a read that has to fail and returns the message
 * for comparison, while the later tests read into records and inspect the fields. Two of them also
 * write the result back with ToText, which ties the reader to the writer's form.
 */
#include <gtest/gtest.h>

#include "core/OrderedMapJson.h"
#include "save/KeyValue.h"
#include "save/OrderInfo.h"
#include "save/SaveJson.h"
#include "save/SaveSets.h"

namespace Brenlow::UI {
namespace {

// The check is EXPECT_FALSE because gtest's fatal ASSERT macros need a function returning void. If
// a read wrongly succeeds, the test therefore goes on and compares whatever error text was left.
template <class T>
std::string ErrorOf(const std::string& text) {
    T out{};
    std::string error;
    EXPECT_FALSE(SaveJson::FromText(text, out, error)) << text;
    return error;
}

TEST(SaveJsonReader, BrokenTextIsAnErrorWithItsPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Offsets count from zero and point at the offending character, after any blanks. In the case
    // ending in "}} x" the braces close at byte 28, the blank is byte 29 and the error names byte
    // 30. Array positions count from zero too, so "[1,2,}" fails at a.extra[2].
    const Case cases[] = {
        {"", "unexpected end of text: expected an object (at byte 0)"},
        {"{", "expected a member name (at byte 1)"},
        {R"({"a":{"areaID":"a","type":1})", "unexpected end of text: expected ',' or '}'"},
        {R"({"a":{"areaID":"a","type":1}} x)", "unexpected text after the value (at byte 30)"},
        {R"({"a":{"areaID":"a",}})", "a: expected a member name (at byte 19)"},
        {R"({"a":{"areaID":"a" "type":1}})", "a: expected ',' or '}' (at byte 19)"},
        {R"({"a":{"type":01}})", "a: expected ',' or '}'"},
        {R"({"a":{"type":1.}})", "a.type: invalid number"},
        {R"({"a":{"type":1.5}})", "a.type: expected an integer"},
        {R"({"a":{"type":99999999999}})", "a.type: integer out of range"},
        {R"({"a":{"type":"1"}})", "a.type: expected an integer"},
        {R"({"a":{"areaID":"bad\q"}})", "a.areaID: invalid escape in a string"},
        {R"({"a":{"areaID":"\u12"}})", "a.areaID: invalid \\u escape"},
        {R"({"a":{"areaID":"open}})", "unexpected end of text in a string"},
        {R"({"a":{"extra":[1,2,}})", "a.extra[2]: expected a number"},
        {R"({"a":{"extra":nul}})", "a.extra: invalid literal"},
        {R"({"a":[]})", "a: expected an object"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf<AreaInfoSet>(c.text);
        // A substring match lets a case leave out the member path or the byte offset.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
    // Nesting too deep for any save is refused rather than followed down.
    EXPECT_NE(ErrorOf<AreaInfoSet>(R"({"a":{"extra":)" + std::string(2000, '[')).find("nested too deeply"),
              std::string::npos);
}

TEST(SaveJsonReader, AcceptsAnyValidLayoutOfTheSameContent) {
    const std::string text =
        "\xEF\xBB\xBF \n{ \"o\" :\t{ \"multiple\" : 2 , \"id\" : \"o\\u00e9\\ud83c\\udf32\\n\" ,\r\n"
        " \"totalAmount\" : { \"Unit\" : 1 , \"TempValue\" : 1.5E0 , \"x\" : [ ] } ,"
        " \"deadLine\" : -12 , \"productList\" : [ { \"total\" : 3 } ] } }  ";
    OrderInfoSet orders;
    std::string error;
    ASSERT_TRUE(SaveJson::FromText(text, orders, error)) << error;
    const OrderInfo& o = orders.at("o");
    EXPECT_EQ(o.id, "o\xC3\xA9\xF0\x9F\x8C\xB2\n");
    EXPECT_EQ(o.multiple, 2.0);
    EXPECT_EQ(o.totalAmount, BigNum(1.5, 1));
    EXPECT_EQ(o.deadLine, -12);
    ASSERT_EQ(o.productList.size(), 1u);
    EXPECT_EQ(o.productList[0].total, 3);
    // rfind with position 0 can only match at the start, so this is a prefix test: id is written
    // first, with its non-ASCII characters raw and the newline escaped.
    EXPECT_EQ(SaveJson::ToText(orders).rfind("{\"o\":{\"id\":\"o\xC3\xA9\xF0\x9F\x8C\xB2\\n\",", 0), 0u);
}

TEST(SaveJsonReader, LoneSurrogatesBecomeReplacementCharacters) {
    NullableString s;
    std::string error;
    ASSERT_TRUE(SaveJson::FromText(R"("a\ud800b\udc00c")", s, error)) << error;
    // The expected literal is split because a hex escape takes in every hex digit after it, so b
    // and c would otherwise join \xBD.
    EXPECT_EQ(s,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD"
              "c");
}

TEST(SaveJsonReader, AnyValueForOpenFields) {
    KeyValue kv;
    std::string error;
    ASSERT_TRUE(SaveJson::FromText(R"({"key":"level","value":{"n":[1,-2,3.5,true,null,"x"]}})", kv, error))
        << error;
    EXPECT_EQ(kv.value["n"][2].get<double>(), 3.5);
    // Integers in an open value stay integers: 1 is written back as 1, not 1.0.
    EXPECT_EQ(SaveJson::ToText(kv), R"({"key":"level","value":{"n":[1,-2,3.5,true,null,"x"]}})");
}

TEST(SaveJsonReader, TopLevelNullGivesAnAbsentSet) {
    // Starts with a set present, so the null has to clear the pointer and "{}" then has to create
    // a new, empty set.
    std::unique_ptr<OrderInfoSet> set = std::make_unique<OrderInfoSet>();
    std::string error;
    ASSERT_TRUE(SaveJson::FromText(" null ", set, error)) << error;
    EXPECT_EQ(set, nullptr);
    ASSERT_TRUE(SaveJson::FromText("{}", set, error)) << error;
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->empty());
}

}  // namespace
}  // namespace Brenlow::UI
