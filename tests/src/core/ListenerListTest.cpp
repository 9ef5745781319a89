/*
 * Checks a listener list that may be changed by the listeners it is calling. Probes write their
 * names into one shared vector, so its order shows who was called and when, nested passes
 * included. The same scenarios run under both pass policies, which differ in whether a listener
 * added during a pass is heard in that pass or from the next one. The last test swaps pointers for
 * records identified by a key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ListenerList.h"

namespace {

// A listener that records its calls and may act on the list while it is called.
struct Probe {
    std::string name;
    std::vector<std::string>* heard = nullptr;
    std::function<void()> onCall;
    void Call() {
        heard->push_back(name);
        if (onCall) {
            // The action leaves the field before it runs, because a nested pass can call this
            // probe again. Left in place, the action in the nested test would start one pass
            // inside another without end.
            auto act = std::move(onCall);  // once
            act();
        }
    }
};

template <ListenerPass Pass>
using Probes = ListenerList<Probe*, Pass>;

class ListenerListTest : public ::testing::Test {
protected:
    template <ListenerPass Pass>
    std::vector<std::string> Walk(Probes<Pass>& list) {
        // Clearing here gives each walk its own names. A nested pass must therefore use ForEach
        // directly, since a second Walk would wipe what the outer pass has recorded.
        heard.clear();
        list.ForEach([](Probe* p) { p->Call(); });
        return heard;
    }
    // The probe points at the fixture's vector, so it must not outlive the test.
    Probe Make(const char* name) { return Probe{name, &heard, {}}; }
    std::vector<std::string> heard;
};

using Names = std::vector<std::string>;

TEST_F(ListenerListTest, AddsOnceInOrderAndNeverNull) {
    Probe a = Make("a"), b = Make("b");
    Probes<ListenerPass::AddedHeardInPass> list;
    EXPECT_TRUE(list.Add(&a));
    EXPECT_TRUE(list.Add(&b));
    EXPECT_FALSE(list.Add(&a));
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(Walk(list), (Names{"a", "b"}));
    // Removing reports whether the listener was there, so the second attempt gives false.
    EXPECT_TRUE(list.Remove(&a));
    EXPECT_FALSE(list.Remove(&a));
    EXPECT_TRUE(list.Add(&a));  // back, at the end
    EXPECT_EQ(Walk(list), (Names{"b", "a"}));
}

// What a listener does to the list while it is called, and who hears that pass and the next one,
// under each policy.
TEST_F(ListenerListTest, ChangesDuringAPass) {
    struct Case {
        const char* what;
        ListenerPass pass;
        Names first, second;
    };
    // When b adds d, the first policy hears a, b, c, d at once, while the second hears a, b, c and
    // then d in the next pass. Removal is the same under both: a listener taken out before its
    // turn is skipped in the running pass, so clearing from a leaves b and c unheard.
    const Case cases[] = {
        {"b removes itself", ListenerPass::AddedHeardInPass, {"a", "b", "c"}, {"a", "c"}},
        {"b removes itself", ListenerPass::AddedHeardNextPass, {"a", "b", "c"}, {"a", "c"}},
        {"a removes c", ListenerPass::AddedHeardInPass, {"a", "b"}, {"a", "b"}},
        {"a removes c", ListenerPass::AddedHeardNextPass, {"a", "b"}, {"a", "b"}},
        {"b adds d", ListenerPass::AddedHeardInPass, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"b adds d", ListenerPass::AddedHeardNextPass, {"a", "b", "c"}, {"a", "b", "c", "d"}},
        {"a clears", ListenerPass::AddedHeardInPass, {"a"}, {}},
        {"a clears", ListenerPass::AddedHeardNextPass, {"a"}, {}},
    };
    for (const Case& k : cases) {
        Probe a = Make("a"), b = Make("b"), c = Make("c"), d = Make("d");
        // A generic lambda, because the policy is a template argument and the two lists are
        // different types.
        auto run = [&](auto& list) {
            list.Add(&a);
            list.Add(&b);
            list.Add(&c);
            const std::string what = k.what;
            if (what == "b removes itself") b.onCall = [&] { list.Remove(&b); };
            if (what == "a removes c") a.onCall = [&] { list.Remove(&c); };
            if (what == "b adds d") b.onCall = [&] { list.Add(&d); };
            if (what == "a clears") a.onCall = [&] { list.Clear(); };
            EXPECT_EQ(Walk(list), k.first) << k.what;
            // The actions have been used up by the first walk, so this one shows the list as the
            // change left it.
            EXPECT_EQ(Walk(list), k.second) << k.what;
            // The size must count live listeners, without gaps left by a removal.
            EXPECT_EQ(list.size(), k.second.size()) << k.what;
        };
        if (k.pass == ListenerPass::AddedHeardInPass) {
            Probes<ListenerPass::AddedHeardInPass> list;
            run(list);
        } else {
            Probes<ListenerPass::AddedHeardNextPass> list;
            run(list);
        }
    }
}

TEST_F(ListenerListTest, NestedPassesCloseUpOnlyAtTheEnd) {
    Probe a = Make("a"), b = Make("b"), c = Make("c");
    Probes<ListenerPass::AddedHeardInPass> list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    // a walks the list again from inside the first pass, and b leaves during that inner pass.
    a.onCall = [&] {
        // Armed only once a is called, so b removes itself when the inner pass reaches it.
        b.onCall = [&] { list.Remove(&b); };
        list.ForEach([](Probe* p) { p->Call(); });
    };
    // The outer pass calls a, whose inner pass calls a, b and c; back outside, b is gone and only
    // c remains. That gives a, then a, b, c, then c.
    EXPECT_EQ(Walk(list), (Names{"a", "a", "b", "c", "c"}));
    EXPECT_EQ(Walk(list), (Names{"a", "c"}));
}

TEST_F(ListenerListTest, RecordsAreKnownByTheirKey) {
    struct Entry {
        const void* owner;
        int value;
    };
    // This supplies the key: Add compares owners and ignores the value, and Contains and Remove
    // take the owner alone.
    struct OwnerOf {
        const void* operator()(const Entry& e) const { return e.owner; }
    };
    int x = 0, y = 0;
    ListenerList<Entry, ListenerPass::AddedHeardNextPass, OwnerOf> list;
    EXPECT_TRUE(list.Add({&x, 1}));
    EXPECT_FALSE(list.Add({&x, 2}));  // one per owner
    EXPECT_TRUE(list.Add({&y, 3}));
    EXPECT_TRUE(list.Contains(&y));
    EXPECT_TRUE(list.Remove(&x));
    std::vector<int> values;
    list.ForEach([&](Entry& e) { values.push_back(e.value); });
    // Had the refused record replaced or joined the first, removing x could not be trusted to
    // leave just 3.
    EXPECT_EQ(values, (std::vector<int>{3}));
}

}  // namespace
