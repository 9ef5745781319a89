/*
 * Pins the shop's catalogue tables and the daily video counter to exact values. The first group
 * looks goods up by key and maps store product ids to goods and pack numbers. The second writes
 * counters into PlayerPrefs at a chosen local time, moves the clock and asks again, since whether
 * a video is allowed depends on the stored day, the stored limit and the uses so far.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/PlayerPrefs.h"
#include "sim/CurrencyDefine.h"
#include "sim/VideoLimitBean.h"
#include "support/LogCapture.h"
#include "support/SimTest.h"

using namespace Brenlow::UI;

namespace {

class ShopCatalogueTest : public TestSupport::SimTest {};

TEST_F(ShopCatalogueTest, GoodsAreFoundByTheirExactKeys) {
    // In these rows a price of 0 goes with a good earned by a video, -1 with one sold by the
    // store, and a perDay of -1 with a good that has no daily count.
    const struct {
        CurrencyDefine::Table& table;
        const char* key;
        GoodsType type;
        int price, count, perDay;
        std::string tag;
    } goods[] = {
        {CurrencyDefine::FragmentInfos(), "itemFragment2", GoodsType::Fragment, 100, 100, -1, ""},
        {CurrencyDefine::CashInfos(), "itemCash1", GoodsType::Cash, 0, 10, 5, "AD_CASH"},
        {CurrencyDefine::CashInfos(), "itemCash3", GoodsType::Cash, 100, 120, -1, ""},
        {CurrencyDefine::DiamondInfos(), "ItemDiamond1", GoodsType::Diamond, 0, 5, 5, "AD_DIAMOND"},
        {CurrencyDefine::DiamondInfos(), "ItemDiamond6", GoodsType::Diamond, -1, 2500, -1, ""},
        {CurrencyDefine::SpecialInfos(), "ItemMarket", GoodsType::Market, config().GetGlobalInt(21),
         config().GetGlobalInt(21), -1, "AD_MARKET"},
        // No price text until the store tells it: the row shows "Buy".
        {CurrencyDefine::SpecialInfos(), "ItemOfflineManager", GoodsType::OfflineManager, -1, 0, -1, ""},
    };
    for (const auto& g : goods) {
        const ShopItemInfo* info = g.table.TryGet(g.key);
        // TryGet answers null for an unknown key, so the ASSERT stops the test before the reads
        // below would follow a null pointer.
        ASSERT_NE(info, nullptr) << g.key;
        EXPECT_EQ(info->key, g.key);
        EXPECT_EQ(info->goodsType, g.type) << g.key;
        EXPECT_EQ(info->price, g.price) << g.key;
        EXPECT_EQ(info->count, g.count) << g.key;
        EXPECT_EQ(info->buyByDayCount, g.perDay) << g.key;
        EXPECT_EQ(info->m_tag, g.tag) << g.key;
    }
    // Case counts: the cash and box keys begin with a small letter, the others with a capital.
    for (const char* wrong : {"ItemCash1", "ItemFragment1", "itemDiamond1", "itemMarket"}) {
        EXPECT_EQ(CurrencyDefine::CashInfos().TryGet(wrong), nullptr) << wrong;
        EXPECT_EQ(CurrencyDefine::FragmentInfos().TryGet(wrong), nullptr) << wrong;
        EXPECT_EQ(CurrencyDefine::DiamondInfos().TryGet(wrong), nullptr) << wrong;
        EXPECT_EQ(CurrencyDefine::SpecialInfos().TryGet(wrong), nullptr) << wrong;
    }
    // The sections list their goods in shop order.
    std::string order;
    // Drops the 11 letters of "ItemDiamond" and joins what remains, so the iteration order shows
    // as one string of digits.
    for (const auto& [key, info] : CurrencyDefine::DiamondInfos()) order += key.substr(11);
    EXPECT_EQ(order, "123456");
}

TEST_F(ShopCatalogueTest, StoreProductsStandForTheirGoods) {
    // ItemDiamond1 is the video's good, so the store packs begin at ItemDiamond2: lv1 has pack
    // index 0, and lv5 has index 4 and stands for ItemDiamond6. Product ids are matched with case
    // counted, and one that is no diamond pack has the index -1, the offline manager included.
    const struct {
        const char* product;
        const char* good;  // null: none
        int pack, diamonds;
    } products[] = {
        {"inapp_diamond_lv1", "ItemDiamond2", 0, 50},
        {"inapp_diamond_lv2", "ItemDiamond3", 1, 150},
        {"inapp_diamond_lv3", "ItemDiamond4", 2, 350},
        {"inapp_diamond_lv4", "ItemDiamond5", 3, 800},
        {"inapp_diamond_lv5", "ItemDiamond6", 4, 2500},
        {"inapp_manager_offline", "ItemOfflineManager", -1, 0},
        {"noads", nullptr, -1, 0},
        {"INAPP_DIAMOND_LV1", nullptr, -1, 0},
    };
    for (const auto& p : products) {
        const char* good = CurrencyDefine::GoodOfProduct(p.product);
        // Null becomes an empty text on both sides, since a std::string must not be built from a
        // null pointer.
        EXPECT_EQ(good ? std::string(good) : "", p.good ? std::string(p.good) : "") << p.product;
        EXPECT_EQ(CurrencyDefine::DiamondPackIndex(p.product), p.pack) << p.product;
        if (p.pack >= 0) {
            EXPECT_EQ(CurrencyDefine::DiamondInfos().at(good).count, p.diamonds) << p.product;
        }
    }
}

class VideoLimitTest : public TestSupport::SimTest {
protected:
    static constexpr const char* Key = VideoLimitBean::Video_Cash_SaveKey;
    static std::string Stored() { return Engine::PlayerPrefs::GetString(std::string("bk_ui_") + Key); }
    // A counter used `used` times at `local`, limit `limit`, stored.
    static void StoreUsed(const DateTime& local, int used, int limit) {
        // The clock is set first because ResetLastTime takes no argument and stamps the bean with
        // the current time.
        SetNow(local);
        VideoLimitBean bean;
        bean.limitCount = limit;
        bean.curUsedCount = used;
        bean.ResetLastTime();
        VideoLimitBean::UpLimitBean(Key, bean);
    }
};

TEST_F(VideoLimitTest, ANewCounterIsNotStoredUntilUsed) {
    const VideoLimitBean bean = VideoLimitBean::GetLimitBean(Key, 5);
    EXPECT_EQ(bean.lastTime, 0);
    EXPECT_EQ(bean.Remaining(), 5);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(std::string("bk_ui_") + Key));
    VideoLimitBean::CountWatched(Key, 5);
    const std::string stored = Stored();
    // The time itself depends on the clock, so the text is checked in two pieces around it; these
    // twelve characters are the opening of the JSON up to that value.
    EXPECT_EQ(stored.substr(0, 12), "{\"lastTime\":");
    EXPECT_NE(stored.find(",\"limitCount\":5,\"curUsedCount\":1}"), std::string::npos) << stored;
}

TEST_F(VideoLimitTest, TheCounterStartsAgainOnAnotherLocalDay) {
    // The day decides, not the time elapsed: two minutes across midnight give the full 5 back, and
    // so does a check on the day before. Within one day the uses stand, so 2 of 5 leaves 3, and 7
    // of 5 leaves 0 rather than -2.
    const struct {
        const char* name;
        DateTime used, check;
        int usedCount, limit;
        bool allowed;
        int remainingAfter;  // as the shop's refresh shows it at `check`
    } cases[] = {
        {"full today", DateTime(2024, 3, 7, 9, 0, 0), DateTime(2024, 3, 7, 23, 59, 0), 5, 5, false, 0},
        {"23:59 to 00:01", DateTime(2024, 3, 7, 23, 59, 0), DateTime(2024, 3, 8, 0, 1, 0), 5, 5, true, 5},
        {"an earlier day", DateTime(2024, 3, 7, 10, 0, 0), DateTime(2024, 3, 6, 22, 0, 0), 5, 5, true, 5},
        {"a stored limit wins", DateTime(2024, 3, 7, 8, 0, 0), DateTime(2024, 3, 7, 9, 0, 0), 3, 3, false, 0},
        {"some left", DateTime(2024, 3, 7, 8, 0, 0), DateTime(2024, 3, 7, 20, 0, 0), 2, 5, true, 3},
        {"more used than allowed", DateTime(2024, 3, 7, 8, 0, 0), DateTime(2024, 3, 7, 8, 5, 0), 7, 5, false,
         0},
    };
    for (const auto& c : cases) {
        StoreUsed(c.used, c.usedCount, c.limit);
        SetNow(c.check);
        // The catalogue's daily count of 5 is asked for; a stored limit answers instead.
        EXPECT_EQ(VideoLimitBean::CanWatch(Key, 5), c.allowed) << c.name;
        EXPECT_EQ(VideoLimitBean::Refresh(Key, 5).Remaining(), c.remainingAfter) << c.name;
    }
}

TEST_F(VideoLimitTest, AStoredLimitOfThreeRefusesTheFourthVideo) {
    StoreUsed(DateTime(2024, 3, 7, 8, 0, 0), 0, 3);
    int watched = 0;
    // CanWatch asks and CountWatched records, in that order. Presses one to three raise the count
    // to 3, and the last two are refused without being counted.
    for (int press = 0; press < 5; ++press)
        if (VideoLimitBean::CanWatch(Key, 5)) {
            VideoLimitBean::CountWatched(Key, 5);
            ++watched;
        }
    EXPECT_EQ(watched, 3);
    EXPECT_EQ(VideoLimitBean::GetLimitBean(Key, 5).curUsedCount, 3);
}

TEST_F(VideoLimitTest, AnUnreadableCounterStartsAfreshAndIsOverwritten) {
    // Three ways to fail: not JSON at all, a field of the wrong type, and valid JSON that is not
    // an object.
    for (const char* text : {"not json", "{\"lastTime\":\"soon\"}", "[1,2,3]"}) {
        Engine::PlayerPrefs::SetString(std::string("bk_ui_") + Key, text);
        TestSupport::LogCapture log;
        const VideoLimitBean bean = VideoLimitBean::GetLimitBean(Key, 5);
        EXPECT_EQ(bean.curUsedCount, 0) << text;
        EXPECT_EQ(bean.limitCount, 5) << text;
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "video counter Video_Cash_SaveKey unreadable")) << text;
        // Unlike a counter that is merely absent, a broken one is replaced in the store by the
        // read itself, with the caller's limit of 5 and no time.
        EXPECT_EQ(Stored(), "{\"lastTime\":0,\"limitCount\":5,\"curUsedCount\":0}") << text;
        EXPECT_TRUE(VideoLimitBean::CanWatch(Key, 5)) << text;
    }
}

}  // namespace
