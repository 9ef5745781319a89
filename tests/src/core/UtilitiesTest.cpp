/*
 * Covers small helpers that work without the engine runtime: the first entry of a map, the list of
 * camera listeners, a point on a line, generated keys and number parsing. The tests share nothing
 * except StateManager's static listener list, which its test empties at both ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/Extend.h"
#include "core/NumberText.h"
#include "core/OrderedMap.h"
#include "core/StateManager.h"
#include "core/Utils.h"

namespace {

struct Record {
    int level = 0;
};

TEST(ExtendTest, FirstGivesTheFirstInsertedEntryAndItsOwnRecord) {
    OrderedMap<std::string, Record> areas;
    // The keys go in against their alphabetical order, so a map that sorted its entries would
    // answer reception_01 and fail.
    areas.insert_or_assign("reception_02", Record{2});
    areas.insert_or_assign("reception_01", Record{1});
    auto [key, record] = Extend::First(areas);
    EXPECT_EQ(key, "reception_02");
    ASSERT_NE(record, nullptr);
    record->level = 7;  // the map's record itself, not a copy
    EXPECT_EQ(areas.at("reception_02").level, 7);

    // An empty map gives a default key and a null record. The pointer is what to test, since 0 or
    // "" could also be a real key.
    const OrderedMap<int, int> empty;
    auto [noKey, noValue] = Extend::First(empty);
    EXPECT_EQ(noKey, 0);
    EXPECT_EQ(noValue, nullptr);
    std::map<std::string, int> none;
    EXPECT_EQ(Extend::First(none).first, "");
    EXPECT_EQ(Extend::First(none).second, nullptr);
}

// A listener that writes down what it hears and may change the list while it is told.
struct Listener : ICameraState {
    std::vector<float>* heard;
    float tag;
    std::function<void()> onTold;
    Listener(std::vector<float>* h, float t) : heard(h), tag(t) {}
    void OnCameraStateChange(Engine::Camera*, float ratio) override {
        // One number records both who heard and what: listener 1 told 0.5 writes 100.5.
        heard->push_back(tag * 100 + ratio);
        if (onTold) onTold();
    }
};

TEST(StateManagerTest, CameraListenersAreToldInOrderOnceEachAndLateAddsInTheSamePass) {
    StateManager::_cameraStates.Clear();
    std::vector<float> heard;
    Listener a(&heard, 1), b(&heard, 2), late(&heard, 3);
    StateManager::AddICameraStateCallback(&a);
    StateManager::AddICameraStateCallback(&b);
    StateManager::AddICameraStateCallback(&a);  // already there
    EXPECT_EQ(StateManager::_cameraStates.size(), 2u);
    // The list grows while it is being walked. The pass has to survive that and still reach the
    // newcomer, hence the 300.5 at the end.
    b.onTold = [&] { StateManager::AddICameraStateCallback(&late); };
    StateManager::OnCallBackICameraState(nullptr, 0.5f);
    EXPECT_EQ(heard, (std::vector<float>{100.5f, 200.5f, 300.5f}));

    heard.clear();
    b.onTold = nullptr;
    // Only the first listener goes; the one added during the earlier pass is still listed, and the
    // order of the rest holds.
    StateManager::RemoveICameraStateCallback(&a);
    StateManager::RemoveICameraStateCallback(&a);  // not there any more
    StateManager::OnCallBackICameraState(nullptr, 2.0f);
    EXPECT_EQ(heard, (std::vector<float>{202.0f, 302.0f}));
    // The listeners are locals of this test, so pointers left in the static list would dangle.
    StateManager::_cameraStates.Clear();
}

TEST(UtilsTest, BetweenPointWalksTheLineFromStart) {
    struct Case {
        Engine::Vector2 start, end;
        float progress;
        Engine::Vector2 want;
    };
    // Progress is a fraction of the way and is not clamped: 1.5 on a line of length 10 gives 15.
    // From (1, 1) to (4, 5), 0.2 gives 1 + 0.2 * 3 = 1.6 and 1 + 0.2 * 4 = 1.8. A line of no
    // length must give its start, not a NaN from a zero-length direction.
    const Case cases[] = {
        {{0, 0}, {10, 0}, 0.25f, {2.5f, 0}},
        {{0, 0}, {10, 0}, 1.5f, {15, 0}},  // past the end
        {{1, 1}, {4, 5}, 0.2f, {1.6f, 1.8f}},
        {{3, 3}, {3, 3}, 0.5f, {3, 3}},  // start equals end
    };
    for (const Case& c : cases) {
        const Engine::Vector2 got = Utils::BetweenPoint(c.start, c.end, c.progress);
        EXPECT_NEAR(got.x, c.want.x, 1e-5f);
        EXPECT_NEAR(got.y, c.want.y, 1e-5f);
    }
}

TEST(UtilsTest, CreateKeyHasTheGuidFormAndDoesNotRepeat) {
    // The form of a random (version 4) GUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> keys;
    for (int i = 0; i < 200; ++i) {
        const std::string key = Utils::CreateKey();
        ASSERT_TRUE(std::regex_match(key, form)) << key;
        keys.insert(key);
    }
    // A set drops duplicates, so 200 entries mean that no key came twice.
    EXPECT_EQ(keys.size(), 200u);
}

TEST(NumberTextTest, ReadsANumberBetweenBlanksAndLeavesTheTargetAloneOtherwise) {
    struct Case {
        const char* text;
        const char* blanks;
        bool ok;
        int64_t want;
    };
    // The caller names the characters that count as blanks: a tab before 42 is skipped only when
    // the tab is listed. Blanks inside the number, a lone sign and trailing text are refused.
    const Case cases[] = {
        {"42", " ", true, 42},   {"  +42 ", " ", true, 42},
        {"-7", " ", true, -7},   {"\t42\n", " \t\r\n", true, 42},
        {"\t42", " ", false, 0}, {"4 2", " ", false, 0},
        {"42x", " ", false, 0},  {"+", " ", false, 0},
        {"   ", " ", false, 0},  {"", " ", false, 0},
        {"1.0", " ", false, 0},
    };
    for (const Case& c : cases) {
        // No case parses to -99, so finding it afterwards proves that a refused text left the
        // target alone.
        int64_t value = -99;
        EXPECT_EQ(NumberText::ParseTrimmed(c.text, value, c.blanks), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.want : -99) << '"' << c.text << '"';
    }

    int small = -99;
    // The limit is that of the target's type; this value would fit in 64 bits.
    EXPECT_FALSE(NumberText::ParseTrimmed("99999999999", small));  // past an int
    EXPECT_EQ(small, -99);
    double d = -1.0;
    EXPECT_TRUE(NumberText::ParseTrimmed(" +2.5 ", d));
    EXPECT_EQ(d, 2.5);
    EXPECT_FALSE(NumberText::ParseTrimmed("1e3", d));  // fixed notation only
    EXPECT_EQ(d, 2.5);
}

}  // namespace
