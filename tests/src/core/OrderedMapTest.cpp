/*
 * Checks a map and a set that iterate in insertion order, including lookup, erasing, moving
 * entries between maps and the JSON form. The tests hold the containers to two promises that
 * callers lean on: an overwrite keeps an entry's place, and an entry keeps its address while
 * others come and go. A long random run compares the map with a plain std::map and an order list.
 * The JSON tests at the end need their own header and check that the order survives a round trip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/OrderedMap.h"

namespace {

template <class M>
std::vector<typename M::key_type> Keys(const M& m) {
    std::vector<typename M::key_type> out;
    for (const auto& e : m) {
        // A map yields pairs and a set yields the key itself; testing for a member called first
        // lets one helper serve both.
        if constexpr (requires { e.first; })
            out.push_back(e.first);
        else
            out.push_back(e);
    }
    return out;
}

TEST(OrderedMap, IteratesInInsertionOrderAndKeepsPlaceOnAssign) {
    OrderedMap<std::string, int> m;
    m.insert_or_assign("porterArea_03", 3);
    m.insert_or_assign("forest_01", 1);
    // On a missing key, operator[] appends at the end, as insert_or_assign does.
    m["reception"] = 9;
    m.insert_or_assign("forest_01", 10);              // existing key keeps its place
    EXPECT_FALSE(m.insert({"reception", 0}).second);  // insert never overwrites
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"porterArea_03", "forest_01", "reception"}));
    EXPECT_EQ(m.at("forest_01"), 10);
    EXPECT_EQ(m.at("reception"), 9);
    EXPECT_EQ(m.front().first, "porterArea_03");
    EXPECT_EQ(m.back().first, "reception");
}

TEST(OrderedMap, EraseKeepsOrderOfTheRestAndReinsertGoesToTheEnd) {
    OrderedMap<int, int> m{{1, 10}, {2, 20}, {3, 30}, {4, 40}};
    EXPECT_EQ(m.erase(1), 1u);  // first
    EXPECT_EQ(m.erase(4), 1u);  // last
    EXPECT_EQ(m.erase(7), 0u);  // absent
    EXPECT_EQ(Keys(m), (std::vector<int>{2, 3}));
    EXPECT_EQ(m.front().first, 2);
    EXPECT_EQ(m.back().first, 3);
    // Key 1 was the first entry before it was erased; coming back it goes to the end, not to its
    // old place.
    m[1] = 11;
    EXPECT_EQ(Keys(m), (std::vector<int>{2, 3, 1}));
    m.erase(2);
    m.erase(3);
    m.erase(1);
    EXPECT_TRUE(m.empty());
    // The map is emptied by single erases and then used again, so front and back must both be
    // right for the one new entry.
    EXPECT_EQ(m.begin(), m.end());
    m[5] = 50;
    EXPECT_EQ(m.front().first, 5);
    EXPECT_EQ(m.back().first, 5);
}

TEST(OrderedMap, EraseWhileIteratingVisitsEveryOtherEntryOnce) {
    OrderedMap<int, int> m;
    for (int i = 0; i < 100; ++i) m[i] = i;
    std::vector<int> seen;
    // The loop has no step of its own: erase returns the next entry, and advancing again after it
    // would skip one. Removing the even keys still visits all 100 and leaves 50.
    for (auto it = m.begin(); it != m.end();) {
        seen.push_back(it->first);
        if (it->first % 2 == 0)
            it = m.erase(it);
        else
            ++it;
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(m.size(), 50u);
    EXPECT_EQ(m.front().first, 1);
    // Erasing the last entry through its iterator yields end.
    auto last = m.find(99);
    auto after = m.erase(last);
    EXPECT_EQ(after, m.end());
    // Key 99 is already gone, so the odd keys from 51 to 97 are removed: (97 - 51) / 2 + 1 = 24.
    // The last key left is 49.
    EXPECT_EQ(m.erase_if([](const auto& e) { return e.first > 50; }), 24u);
    EXPECT_EQ(m.back().first, 49);
}

TEST(OrderedMap, ValuesKeepTheirAddressesWhileOthersComeAndGo) {
    OrderedMap<std::string, std::string> m;
    m["keep"] = "value";
    // Both addresses are taken before the map grows by 2000 entries, loses every third of them and
    // takes 500 more. Growth and closing up must move neither the value nor its key.
    std::string* kept = &m["keep"];
    const std::string* key = &m.find("keep")->first;
    auto name = [](char prefix, int i) { return std::to_string(i).insert(0, 1, prefix); };
    for (int i = 0; i < 2000; ++i) m[name('k', i)] = std::string(1, 'x');
    for (int i = 0; i < 2000; i += 3) m.erase(name('k', i));
    for (int i = 0; i < 500; ++i) m[name('n', i)] = std::string(1, 'y');  // closes up the holes
    EXPECT_EQ(kept, m.TryGet("keep"));
    EXPECT_EQ(key, &m.find("keep")->first);
    EXPECT_EQ(*kept, "value");
    EXPECT_EQ(m.front().first, "keep");
}

TEST(OrderedMap, ExtractedEntryMovesToAnotherTableAtItsAddress) {
    OrderedMap<std::string, std::string> from{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    OrderedMap<std::string, std::string> to{{"x", "9"}};
    std::string* b = from.TryGet("b");

    // The handle now owns the entry. It leaves the first map at once, and the others keep their
    // order.
    auto node = from.extract("b");
    ASSERT_TRUE(node);
    EXPECT_EQ(Keys(from), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(from.extract("b"));  // gone

    auto [it, inserted] = to.insert(std::move(node));
    EXPECT_TRUE(inserted);
    // The successful insert has taken the entry, so reading the moved-from handle is deliberate
    // here. The address is the same as before, meaning the value was handed over and not copied.
    EXPECT_TRUE(node.empty());
    EXPECT_EQ(&it->second, b);
    EXPECT_EQ(to.TryGet("b"), b);
    EXPECT_EQ(Keys(to), (std::vector<std::string>{"x", "b"}));

    // A present key refuses the entry; the handle keeps it and frees it at its end.
    OrderedMap<std::string, std::string> other{{"x", "other"}};
    auto x = other.extract("x");
    // The target already holds x with value 9. That entry stays, the result points to it, and the
    // handle passed in still owns its own x.
    auto refused = to.insert(std::move(x));
    EXPECT_FALSE(refused.second);
    EXPECT_EQ(refused.first->second, "9");
    ASSERT_TRUE(x);
    EXPECT_EQ(x.entry().second, "other");

    // Moved back and forth, the entry keeps serving lookups and the index stays whole.
    for (int i = 0; i < 100; ++i) {
        from.insert(to.extract("b"));
        to.insert(from.extract("b"));
    }
    EXPECT_EQ(to.TryGet("b"), b);
    EXPECT_EQ(*b, "2");
    EXPECT_EQ(from.size(), 2u);
}

TEST(OrderedMap, TryGetAndHeterogeneousLookup) {
    OrderedMap<std::string, int> m{{"a", 1}};
    // Lookup takes a string_view without first building a std::string key.
    std::string_view sv = "a";
    EXPECT_NE(m.TryGet(sv), nullptr);
    EXPECT_EQ(m.TryGet("b"), nullptr);
    EXPECT_TRUE(m.contains("a"));
    EXPECT_EQ(m.count(std::string("b")), 0u);
    const auto& cm = m;
    EXPECT_EQ(*cm.TryGet("a"), 1);
}

TEST(OrderedMap, CopyAndMoveKeepOrder) {
    OrderedMap<int, std::string> m{{3, "c"}, {1, "a"}, {2, "b"}};
    // Erasing first means the copy is made from a map that has lost an entry in its middle, and
    // the copy must still compare equal.
    m.erase(1);
    OrderedMap<int, std::string> copy = m;
    EXPECT_EQ(copy, m);
    // Adding to the copy makes it differ while the source stays as it was, so the two share no
    // storage.
    copy[1] = "a";
    EXPECT_FALSE(copy == m);
    OrderedMap<int, std::string> moved = std::move(copy);
    EXPECT_EQ(Keys(moved), (std::vector<int>{3, 2, 1}));
    m = moved;
    EXPECT_EQ(Keys(m), (std::vector<int>{3, 2, 1}));
    // Assigning an empty map must drop the old entries, not merge with them.
    m = OrderedMap<int, std::string>{};
    EXPECT_TRUE(m.empty());
}

TEST(OrderedMap, HoldsMoveOnlyValues) {
    OrderedMap<int, std::unique_ptr<int>> m;
    // Compiles only if no path used here copies the value.
    m.try_emplace(4, std::make_unique<int>(40));
    m[2] = std::make_unique<int>(20);
    EXPECT_EQ(*m.at(4), 40);
    EXPECT_EQ(Keys(m), (std::vector<int>{4, 2}));
}

// Random operations against a reference made of a std::map plus an order list.
TEST(OrderedMap, MatchesReferenceUnderRandomOperations) {
    // A fixed seed, so a failing step comes back on the next run.
    std::mt19937 rng(7);
    OrderedMap<int, int> m;
    std::map<int, int> ref;
    std::vector<int> order;
    for (int step = 0; step < 20000; ++step) {
        // Just 300 distinct keys over 20000 steps, so inserts keep hitting present keys and erases
        // keep hitting both present and absent ones. About one step in three erases.
        int key = static_cast<int>(rng() % 300) * 1000;  // multiples of 1000, like area-based ids
        if (rng() % 3 == 0) {
            bool had = ref.erase(key) > 0;
            if (had) order.erase(std::find(order.begin(), order.end(), key));
            ASSERT_EQ(m.erase(key), had ? 1u : 0u);
        } else {
            // The key joins the order list only when it is new, which mirrors the rule that an
            // overwrite keeps its place. This has to come before the assignment to ref, which
            // would make the key look present.
            if (!ref.count(key)) order.push_back(key);
            ref[key] = step;
            m.insert_or_assign(key, step);
        }
        ASSERT_EQ(m.size(), ref.size());
    }
    std::vector<int> values;
    // Values are listed in insertion order, since std::map itself would give them sorted by key.
    for (int k : order) values.push_back(ref[k]);
    std::vector<int> got;
    for (auto& [k, v] : m) got.push_back(v);
    EXPECT_EQ(Keys(m), order);
    EXPECT_EQ(got, values);
}

TEST(OrderedSet, KeepsInsertionOrderAndRejectsDuplicates) {
    OrderedSet<std::string> s{"b", "a"};
    EXPECT_TRUE(s.insert("c").second);
    EXPECT_FALSE(s.insert("a").second);
    s.erase("b");
    // Erased and inserted again, b moves from the front to the end, as a map key would.
    s.insert("b");
    EXPECT_EQ(Keys(s), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_TRUE(s.contains("c"));
    EXPECT_EQ(s.front(), "a");
    EXPECT_EQ(s.back(), "b");
}

}  // namespace

#include "core/OrderedMapJson.h"

namespace {

// Holds one map with text keys and one with integer keys, because JSON member names are text and
// the integers must be converted both ways.
struct Holder {
    OrderedMap<std::string, int> byName;
    OrderedMap<int, std::string> byId;
    template <class V>
    void JsonFields(V& v) {
        v("byName", byName);
        v("byId", byId);
    }
};

TEST(OrderedMapJson, RoundTripKeepsOrder) {
    Holder h;
    std::string error;
    ASSERT_TRUE(
        Engine::Json::FromText(R"({"byName":{"z":1,"a":2,"m":3},"byId":{"30":"c","4":"d"}})", h, error))
        << error;
    // The input order z, a, m is neither sorted nor reversed, so a sorting container on the way
    // would show. The integer keys 30 and 4 do the same job below.
    EXPECT_EQ(Keys(h.byName), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(Keys(h.byId), (std::vector<int>{30, 4}));
    EXPECT_EQ(Engine::Json::ToText(h), R"({"byName":{"z":1,"a":2,"m":3},"byId":{"30":"c","4":"d"}})");
}

TEST(OrderedMapJson, BadMembersNameTheirPath) {
    Holder h;
    std::string error;
    // The name x1 does not read as an integer key, and in the second case a string stands where an
    // int is expected. Both must fail with an error that names the member holding the bad entry.
    EXPECT_FALSE(Engine::Json::FromText(R"({"byId":{"x1":"c"}})", h, error));
    EXPECT_NE(error.find("byId"), std::string::npos) << error;
    EXPECT_FALSE(Engine::Json::FromText(R"({"byName":{"a":"text"}})", h, error));
    EXPECT_NE(error.find("byName"), std::string::npos) << error;
}

}  // namespace
