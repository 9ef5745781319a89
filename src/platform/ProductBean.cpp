/*
 * Turns the store's product text into a list of ids, prices and order ids. FromText deals with
 * empty text and parsing, then hands the value to FromJson, which reads three fields of each
 * object through FieldText. The first bad entry rejects the whole list, so a caller gets a
 * complete list or none.
 */
#include "platform/ProductBean.h"

#include <cctype>

#include "engine/json/Json.h"

namespace Brenlow::NativeBridge {

namespace {

bool SameKey(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both texts must end together, so neither "cod" nor "codes" matches "code".
    return i == a.size() && !b[i];
}

// The text of a product field: a string's characters or a number's decimal text; absent or null gives "".
bool FieldText(const Engine::Json::Value& product, const char* key, std::string& out, std::string& error) {
    for (auto it = product.begin(); it != product.end(); ++it) {
        if (!SameKey(it.key(), key)) continue;
        const auto& v = it.value();
        if (v.is_string()) {
            out = v.get<std::string>();
        } else if (v.is_number()) {
            out = Engine::Json::Dump(v);
        } else if (!v.is_null()) {
            error = std::string("product \"") + key + "\" is neither a text nor a number";
            return false;
        }
        // The first matching key decides, even when its value is null; a later key that differs
        // only in case is not read.
        return true;
    }
    return true;
}

}  // namespace

std::optional<ProductBean> ProductBean::FromText(const std::string& text, std::string& error) {
    if (text.empty()) return ProductBean();
    Engine::Json::Value j;
    if (!Engine::Json::Parse(text, j, error)) return std::nullopt;
    return FromJson(j, error);
}

std::optional<ProductBean> ProductBean::FromJson(const Engine::Json::Value& j, std::string& error) {
    if (!j.is_array()) {
        error = "the product list is not a JSON array";
        return std::nullopt;
    }
    std::vector<ProductInfo> lists;
    lists.reserve(j.size());
    for (const auto& product : j) {
        if (!product.is_object()) {
            error = "a product is not a JSON object";
            return std::nullopt;
        }
        // Declared inside the loop, so a field absent from this product stays empty instead of
        // keeping the previous product's text.
        std::string code, price, orderID;
        if (!FieldText(product, "code", code, error) || !FieldText(product, "price", price, error) ||
            !FieldText(product, "orderId", orderID, error))
            return std::nullopt;
        lists.emplace_back(std::move(code), std::move(price), std::move(orderID));
    }
    return ProductBean(std::move(lists));
}

}  // namespace Brenlow::NativeBridge
