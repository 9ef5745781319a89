/*
 * Holds the shop's four goods tables and the link from store product ids to goods. The first
 * accessor called builds all four tables at once, and they stay until the runtime's static reset
 * clears them. Accessors return references to the shared tables, so what a caller writes into an
 * entry is seen by later callers until that reset.
 */
#include "sim/CurrencyDefine.h"

#include <optional>
#include <string_view>
#include <utility>

#include "config/ConfigManager.h"
#include "engine/core/Runtime.h"

namespace Brenlow::UI {

namespace {

// The order matters: DiamondPackIndex takes the first five rows as packs 0 to 4, so another
// product belongs after them.
constexpr std::pair<std::string_view, const char*> Products[] = {
    {CurrencyDefine::Inapp_Diamond_01, CurrencyDefine::ItemDiamond2},
    {CurrencyDefine::Inapp_Diamond_02, CurrencyDefine::ItemDiamond3},
    {CurrencyDefine::Inapp_Diamond_03, CurrencyDefine::ItemDiamond4},
    {CurrencyDefine::Inapp_Diamond_04, CurrencyDefine::ItemDiamond5},
    {CurrencyDefine::Inapp_Diamond_05, CurrencyDefine::ItemDiamond6},
    {CurrencyDefine::Inapp_Offline, CurrencyDefine::ItemOfflineManager},
};

// Entries are keyed by the item's own key, and a repeated key would replace the earlier item.
// Trailing fields left out of a row take the defaults of ShopItemInfo.
CurrencyDefine::Table Build(std::initializer_list<ShopItemInfo> items) {
    CurrencyDefine::Table table;
    for (const ShopItemInfo& item : items) table.insert_or_assign(item.key, item);
    return table;
}

// The tables as the first use after start-up built them. They hold the store's price texts, so they go
// with the runtime that filled them.
struct Tables {
    CurrencyDefine::Table special, fragment, cash, diamond;
};

// A static inside a function exists from its first call, so the reset handler can reach it without
// depending on the order in which globals are initialised.
std::optional<Tables>& TheTables() {
    static std::optional<Tables> tables;
    return tables;
}

// The reset destroys the tables, so a reference taken from an accessor must not be kept across it.
const Engine::Runtime::StaticReset kReset([] { TheTables().reset(); });

Tables& Get() {
    std::optional<Tables>& tables = TheTables();
    if (tables) return *tables;
    const ConfigManager* config = ConfigManager::I();
    // Read once when the tables are built, so the market manager's price here does not follow a
    // later config change until the next build. It is the same global value that AutoOrderAction
    // charges.
    const int market = config ? config->GetGlobalInt(21) : 0;
    tables = Tables{
        Build({
            {CurrencyDefine::ItemOfflineManager, GoodsType::OfflineManager, -1, 0, -1, ""},
            {CurrencyDefine::ItemMarket, GoodsType::Market, market, market, -1, "AD_MARKET"},
        }),
        Build({
            {CurrencyDefine::ItemFragment1, GoodsType::Fragment, 25, 25},
            {CurrencyDefine::ItemFragment2, GoodsType::Fragment, 100, 100},
            {CurrencyDefine::ItemFragment3, GoodsType::Fragment, 250, 250},
        }),
        Build({
            {CurrencyDefine::ItemCash1, GoodsType::Cash, 0, 10, 5, "AD_CASH"},
            {CurrencyDefine::ItemCash2, GoodsType::Cash, 60, 60},
            {CurrencyDefine::ItemCash3, GoodsType::Cash, 100, 120},
        }),
        Build({
            {CurrencyDefine::ItemDiamond1, GoodsType::Diamond, 0, 5, 5, "AD_DIAMOND"},
            {CurrencyDefine::ItemDiamond2, GoodsType::Diamond, -1, 50},
            {CurrencyDefine::ItemDiamond3, GoodsType::Diamond, -1, 150},
            {CurrencyDefine::ItemDiamond4, GoodsType::Diamond, -1, 350},
            {CurrencyDefine::ItemDiamond5, GoodsType::Diamond, -1, 800},
            {CurrencyDefine::ItemDiamond6, GoodsType::Diamond, -1, 2500},
        }),
    };
    return *tables;
}

}  // namespace

CurrencyDefine::Table& CurrencyDefine::SpecialInfos() {
    return Get().special;
}
CurrencyDefine::Table& CurrencyDefine::FragmentInfos() {
    return Get().fragment;
}
CurrencyDefine::Table& CurrencyDefine::CashInfos() {
    return Get().cash;
}
CurrencyDefine::Table& CurrencyDefine::DiamondInfos() {
    return Get().diamond;
}

// The numbering of products and goods is shifted by one: Inapp_Diamond_01 gives ItemDiamond2, as
// ItemDiamond1 has no store product in the list. An unknown id gives null.
const char* CurrencyDefine::GoodOfProduct(const std::string& productID) {
    for (const auto& [id, good] : Products)
        if (id == productID) return good;
    return nullptr;
}

int CurrencyDefine::DiamondPackIndex(const std::string& productID) {
    // The bound of 5 leaves out the last row: Inapp_Diamond_03 gives 2, while Inapp_Offline gives
    // -1 like an unknown id.
    for (int i = 0; i < 5; ++i)
        if (Products[i].first == productID) return i;
    return -1;
}

}  // namespace Brenlow::UI
