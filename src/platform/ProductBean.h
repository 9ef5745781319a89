#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"

#include "platform/ProductType.h"

namespace Brenlow::NativeBridge {

// The product list of a store message: ids with the store's price texts.
class ProductBean {
public:
    // Wire codes of the product kinds.
    static constexpr int SUB_CODE = 1;
    static constexpr int INAPP_CODE = 3;

    struct ProductInfo {
        ProductInfo(std::string code, std::string price, std::string orderID = "")
            : _code(std::move(code)), _price(std::move(price)), _orderID(std::move(orderID)) {}
        const std::string _code;     // product id; empty when the store gave none
        const std::string _price;    // as the store formats it
        const std::string _orderID;  // the store's order id of a purchase ("orderId"), empty when not given
    };

    // An empty list (what the empty text gives).
    ProductBean() = default;
    explicit ProductBean(std::vector<ProductInfo> lists) : lists_(std::move(lists)) {}

    // Reads the text of a message's "info": empty gives an empty list; otherwise JSON text read as FromJson
    // reads its value. None, with the reason, when the text is anything else.
    static std::optional<ProductBean> FromText(const std::string& text, std::string& error);
    // Reads a JSON array of objects with "code", "price" and optionally "orderId" (keys in any case; strings
    // or numbers). None, with the reason, for any other value.
    static std::optional<ProductBean> FromJson(const Engine::Json::Value& list, std::string& error);

    const std::vector<ProductInfo>& lists() const { return lists_; }

    // Code 1 is a subscription, every other code an in-app product.
    static ProductType GetProductType(int code) {
        return code == SUB_CODE ? ProductType::SUB : ProductType::INAPP;
    }
    static int GetProductTypeValue(ProductType type) {
        return type == ProductType::SUB ? SUB_CODE : INAPP_CODE;
    }

private:
    std::vector<ProductInfo> lists_;
};

}  // namespace Brenlow::NativeBridge
