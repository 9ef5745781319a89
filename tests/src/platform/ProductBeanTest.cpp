/*
 * Checks how a store product list is read from JSON, and how product types map to and from their
 * integer codes. FromText takes raw text and FromJson an already parsed value. Both give an
 * optional bean plus an error string, and the last test holds them to the same result and the same
 * message. Lists that read are compared entry by entry, while refused input must leave the
 * optional empty and the reason filled in.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "platform/ProductBean.h"

using Brenlow::NativeBridge::ProductBean;
using Brenlow::NativeBridge::ProductType;

namespace {

TEST(ProductBean, WireCodes) {
    // The mapping is not one to one. Of the codes tried only 1 reads as SUB, and the rest, even
    // negative ones, fall back to INAPP. Code 0 therefore reads as INAPP and would be written back
    // as 3.
    const struct {
        int code;
        ProductType type;
    } cases[] = {{1, ProductType::SUB},   {3, ProductType::INAPP},  {0, ProductType::INAPP},
                 {2, ProductType::INAPP}, {-1, ProductType::INAPP}, {99, ProductType::INAPP}};
    for (const auto& c : cases) EXPECT_EQ(ProductBean::GetProductType(c.code), c.type) << c.code;
    EXPECT_EQ(ProductBean::GetProductTypeValue(ProductType::SUB), 1);
    EXPECT_EQ(ProductBean::GetProductTypeValue(ProductType::INAPP), 3);
}

TEST(ProductBean, ReadsProductLists) {
    std::string error;
    // Empty text counts as an empty list and not as a failure, so a caller gets a bean in both
    // this case and the "[]" case.
    auto empty = ProductBean::FromText("", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->lists().empty());
    auto none = ProductBean::FromText("[]", error);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->lists().empty());

    auto bean = ProductBean::FromText(
        R"([{"code":"inapp_diamond_lv1","price":"$0.99"},{"CODE":"noads","Price":5},{"price":"1"},{"code":null}])",
        error);
    ASSERT_TRUE(bean) << error;
    // An entry without a usable code still takes its place in the list, so indexes match the JSON
    // array: four objects in, four entries out.
    ASSERT_EQ(bean->lists().size(), 4u);
    EXPECT_EQ(bean->lists()[0]._code, "inapp_diamond_lv1");
    EXPECT_EQ(bean->lists()[0]._price, "$0.99");
    EXPECT_EQ(bean->lists()[1]._code, "noads");  // keys in any case
    EXPECT_EQ(bean->lists()[1]._price, "5");     // numbers as their text
    EXPECT_EQ(bean->lists()[2]._code, "");       // no code
    EXPECT_EQ(bean->lists()[3]._code, "");
}

TEST(ProductBean, RefusesWhatIsNotAProductList) {
    // Some of these are malformed JSON, others parse but have the wrong shape: an object or number
    // at the top, elements that are not objects, or an array or object where a plain value
    // belongs.
    const char* bad[] = {"not json",
                         "{}",
                         R"({"code":"a"})",
                         "[1,2]",
                         R"(["a"])",
                         R"([{"code":["a"]}])",
                         R"([{"code":"a","price":{"v":1}}])",
                         "[{\"code\":\"a\"}",
                         "3"};
    for (const char* text : bad) {
        // Declared inside the loop so each text starts with an empty error. A reason left from the
        // previous text would otherwise satisfy the check below.
        std::string error;
        EXPECT_FALSE(ProductBean::FromText(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(ProductBean, ReadsAParsedValueAsItsText) {
    // Lists that read and values that are refused after parsing.
    const char* texts[] = {"[]", R"([{"CODE":"noads","Price":5},{"price":"1"},{"code":null}])",
                           "{}", "[1,2]",
                           "3",  R"([{"code":"a","price":{"v":1}}])"};
    for (const char* text : texts) {
        Engine::Json::Value j;
        std::string error;
        // Each text here must be valid JSON, because FromJson needs a parsed value to start from.
        // Malformed text belongs in the test above.
        ASSERT_TRUE(Engine::Json::Parse(text, j, error)) << text;
        std::string textError, valueError;
        const auto fromText = ProductBean::FromText(text, textError);
        const auto fromValue = ProductBean::FromJson(j, valueError);
        ASSERT_EQ(fromText.has_value(), fromValue.has_value()) << text;
        EXPECT_EQ(textError, valueError) << text;
        // Both sides refused the value, so there is no bean to dereference and the matching
        // messages were all there was to compare.
        if (!fromText) continue;
        ASSERT_EQ(fromText->lists().size(), fromValue->lists().size()) << text;
        for (size_t i = 0; i < fromText->lists().size(); ++i) {
            EXPECT_EQ(fromText->lists()[i]._code, fromValue->lists()[i]._code) << text;
            EXPECT_EQ(fromText->lists()[i]._price, fromValue->lists()[i]._price) << text;
        }
    }
}

}  // namespace
