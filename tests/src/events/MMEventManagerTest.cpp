/*
 * Exercises an event bus by subscribing small listeners, publishing records and comparing the text
 * they log with the exact calls expected. A log entry is the listener's name and the record's
 * number, such as "a:1", so one comparison covers who was called, how often and in what order.
 * Handlers can be hooked to subscribe, unsubscribe, publish again or destroy a neighbour while a
 * delivery is running. The bus is reached through static calls and so outlives each test, which
 * means listeners have to be off its lists before the next test starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/EventRegister.h"
#include "events/MMEventManager.h"

namespace {

struct Ping {
    int value = 0;
};
struct Other {
    int value = 0;
};

// A named listener that records what it received into a shared log and may act on each record.
struct Listener : MMEventListener<Ping>, MMEventListener<Other> {
    Listener(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    // Leaves both lists, although most tests join only the Ping one; stopping a subscription that
    // doesn't exist has no effect. Without this the bus would keep a pointer to a stack object
    // that is gone.
    ~Listener() override {
        EventRegister::MMEventStopListening<Ping>(this);
        EventRegister::MMEventStopListening<Other>(this);
    }
    void OnMMEvent(const Ping& e) override {
        // Logged before the hook runs, so a record published from inside the hook appears after
        // this entry: "b:1" comes before the nested "a:2".
        log.push_back(name + ":" + std::to_string(e.value));
        // Calling an empty std::function throws, so listeners without a hook stop here.
        if (onPing) onPing(e);
    }
    void OnMMEvent(const Other& e) override { log.push_back(name + ":other" + std::to_string(e.value)); }

    std::string name;
    // A reference, so the log has to be declared before the listeners that write to it.
    std::vector<std::string>& log;
    std::function<void(const Ping&)> onPing;
};

using Log = std::vector<std::string>;

class Bus : public ::testing::Test {
protected:
    // The flag is static: a test that ended while it was set would silence the bus for the tests
    // after it.
    void TearDown() override { MMEventManager::StopMessage = false; }
    Log log;
};

TEST_F(Bus, DeliversInSubscriptionOrderAndResubscribingMovesToTheEnd) {
    Listener a("a", log), b("b", log), c("c", log);
    EventRegister::MMEventStartListening<Ping>(&a);
    EventRegister::MMEventStartListening<Ping>(&b);
    EventRegister::MMEventStartListening<Ping>(&c);
    EventRegister::MMEventStartListening<Ping>(&a);  // twice is harmless
    MMEventManager::TriggerEvent(Ping{1});
    // Leaving first is what gives up the place. The repeated subscription above kept a in front
    // with a single call, while stop and start puts it behind c, giving b:2, c:2, a:2.
    EventRegister::MMEventStopListening<Ping>(&a);
    EventRegister::MMEventStartListening<Ping>(&a);
    MMEventManager::TriggerEvent(Ping{2});
    EXPECT_EQ(log, (Log{"a:1", "b:1", "c:1", "b:2", "c:2", "a:2"}));
}

TEST_F(Bus, TypesHaveListsOfTheirOwn) {
    Listener a("a", log), b("b", log);
    EventRegister::MMEventStartListening<Ping>(&a);
    EventRegister::MMEventStartListening<Other>(&b);
    MMEventManager::TriggerEvent(Other{5});
    // Listener a could handle Other as well, but it subscribed only to Ping, so delivery follows
    // the subscription and not the base classes.
    EXPECT_EQ(log, (Log{"b:other5"}));
    EXPECT_TRUE(MMEventManager::SubscriptionExists<Ping>(&a));
    EXPECT_FALSE(MMEventManager::SubscriptionExists<Other>(&a));
}

TEST_F(Bus, StopMessageDropsWithoutQueueing) {
    Listener a("a", log);
    EventRegister::MMEventStartListening<Ping>(&a);
    MMEventManager::StopMessage = true;
    MMEventManager::TriggerEvent(Ping{1});
    MMEventManager::StopMessage = false;
    EXPECT_TRUE(log.empty());
    MMEventManager::TriggerEvent(Ping{2});
    EXPECT_EQ(log, (Log{"a:2"}));  // the dropped record never arrives
}

TEST_F(Bus, ListenerSubscribedDuringDeliveryReceivesTheRecord) {
    Listener a("a", log), late("late", log);
    // The list grows while it is being walked, and the newcomer at its end still gets the record
    // in progress.
    a.onPing = [&](const Ping&) { EventRegister::MMEventStartListening<Ping>(&late); };
    EventRegister::MMEventStartListening<Ping>(&a);
    MMEventManager::TriggerEvent(Ping{1});
    EXPECT_EQ(log, (Log{"a:1", "late:1"}));
}

// Unsubscribing during a delivery must not make the bus skip the listener that comes next.
TEST_F(Bus, UnsubscribingDuringDeliverySkipsNobody) {
    // Each case hooks three fresh listeners subscribed as a, b, c, then publishes 1 and 2; want is
    // the log of both deliveries together.
    struct Case {
        const char* what;
        std::function<void(Listener&, Listener&, Listener&)> arrange;
        Log want;
    };
    const Case cases[] = {
        {"a leaves while handling",
         [](Listener& a, Listener&, Listener&) {
             // If b moved into a's place and the walk simply stepped on, b:1 would be missing.
             a.onPing = [&a](const Ping&) { EventRegister::MMEventStopListening<Ping>(&a); };
         },
         {"a:1", "b:1", "c:1", "b:2", "c:2"}},
        {"a removes c before its turn",
         [](Listener& a, Listener&, Listener& c) {
             a.onPing = [&c](const Ping& e) {
                 if (e.value == 1) EventRegister::MMEventStopListening<Ping>(&c);
             };
         },
         {"a:1", "b:1", "a:2", "b:2"}},
        {"b removes a, already called",
         [](Listener& a, Listener& b, Listener&) {
             // The removed entry lies before the current one, so c moves from the third place to
             // the second while b is still being handled. On record 2 the same call finds a
             // already gone.
             b.onPing = [&a](const Ping&) { EventRegister::MMEventStopListening<Ping>(&a); };
         },
         {"a:1", "b:1", "c:1", "b:2", "c:2"}},
        {"everyone leaves",
         [](Listener& a, Listener& b, Listener& c) {
             // The pointer is captured by value because the loop variable is gone by the time the
             // hook runs.
             for (Listener* l : {&a, &b, &c})
                 l->onPing = [l](const Ping&) { EventRegister::MMEventStopListening<Ping>(l); };
         },
         {"a:1", "b:1", "c:1"}},
    };
    for (const auto& k : cases) {
        // Declared outside the inner block so that it outlives the listeners, whose destructors
        // run before the checks below. Those destructors also remove whoever is still subscribed,
        // so the list must be gone in every case.
        Log got;
        {
            Listener a("a", got), b("b", got), c("c", got);
            for (Listener* l : {&a, &b, &c}) EventRegister::MMEventStartListening<Ping>(l);
            k.arrange(a, b, c);
            MMEventManager::TriggerEvent(Ping{1});
            MMEventManager::TriggerEvent(Ping{2});
        }
        EXPECT_EQ(got, k.want) << k.what;
        EXPECT_FALSE(MMEventManager::HasListenerList<Ping>()) << k.what;
    }
}

// A listener that triggers the same type again: the inner delivery completes first, and the outer
// listeners still see the outer record.
TEST_F(Bus, ReentrantPublishKeepsEachDeliverysRecord) {
    Listener a("a", log), b("b", log), c("c", log);
    b.onPing = [](const Ping& e) {
        // The condition ends the recursion, since b receives the nested record 2 as well. That
        // delivery runs through a, b and c before the outer one goes on to c:1.
        if (e.value == 1) MMEventManager::TriggerEvent(Ping{2});
    };
    for (Listener* l : {&a, &b, &c}) EventRegister::MMEventStartListening<Ping>(l);
    MMEventManager::TriggerEvent(Ping{1});
    EXPECT_EQ(log, (Log{"a:1", "b:1", "a:2", "b:2", "c:2", "c:1"}));
}

TEST_F(Bus, UnsubscribingInsideANestedDeliveryIsSafe) {
    Listener a("a", log), b("b", log), c("c", log);
    b.onPing = [&](const Ping& e) {
        if (e.value == 1) MMEventManager::TriggerEvent(Ping{2});
        // After the nested call returns, the outer e still holds 1, so this branch runs only in
        // the inner delivery. Both removals then change a list that two deliveries are walking,
        // and c must still get each record once.
        if (e.value == 2) {
            EventRegister::MMEventStopListening<Ping>(&b);
            EventRegister::MMEventStopListening<Ping>(&a);
        }
    };
    for (Listener* l : {&a, &b, &c}) EventRegister::MMEventStartListening<Ping>(l);
    MMEventManager::TriggerEvent(Ping{1});
    EXPECT_EQ(log, (Log{"a:1", "b:1", "a:2", "b:2", "c:2", "c:1"}));
    log.clear();
    MMEventManager::TriggerEvent(Ping{3});
    EXPECT_EQ(log, (Log{"c:3"}));
}

TEST_F(Bus, LastListenerLeavingRemovesTheTypesList) {
    Listener a("a", log), b("b", log);
    // Also fails if an earlier test left a Ping listener behind.
    EXPECT_FALSE(MMEventManager::HasListenerList<Ping>());
    EventRegister::MMEventStopListening<Ping>(&a);  // not subscribed: nothing happens
    EventRegister::MMEventStartListening<Ping>(&a);
    EventRegister::MMEventStartListening<Ping>(&b);
    EventRegister::MMEventStopListening<Ping>(&a);
    EXPECT_TRUE(MMEventManager::HasListenerList<Ping>());
    EventRegister::MMEventStopListening<Ping>(&b);
    EXPECT_FALSE(MMEventManager::HasListenerList<Ping>());
    MMEventManager::TriggerEvent(Ping{1});  // no listeners: nothing happens
    // Subscribing after the list was removed has to start a new one, and a must not come back with
    // it.
    EventRegister::MMEventStartListening<Ping>(&b);
    EXPECT_TRUE(MMEventManager::SubscriptionExists<Ping>(&b));
    EXPECT_FALSE(MMEventManager::SubscriptionExists<Ping>(&a));
    MMEventManager::TriggerEvent(Ping{2});
    EXPECT_EQ(log, (Log{"b:2"}));
}

// A listener that never unsubscribes by hand, destroyed before, between and during deliveries.
struct Forgetful : MMEventListener<Ping> {
    // Subscribes itself but declares no destructor, so coming off the list at destruction has to
    // happen without any help from this type.
    Forgetful(std::string name, Log& log) : name(std::move(name)), log(log) {
        MMEventManager::AddListener<Ping>(this);
    }
    void OnMMEvent(const Ping& e) override {
        log.push_back(name + ":" + std::to_string(e.value));
        if (onPing) onPing();
    }
    std::string name;
    Log& log;
    std::function<void()> onPing;
};

TEST_F(Bus, ADestroyedListenerIsNeverCalled) {
    auto a = std::make_unique<Forgetful>("a", log);
    auto b = std::make_unique<Forgetful>("b", log);
    auto c = std::make_unique<Forgetful>("c", log);
    // On the second record c is already null and the reset does nothing.
    a->onPing = [&] { c.reset(); };  // destroyed by the one before it, during the delivery
    MMEventManager::TriggerEvent(Ping{1});
    b.reset();
    MMEventManager::TriggerEvent(Ping{2});
    EXPECT_EQ(log, (Log{"a:1", "b:1", "a:2"}));
    a.reset();
    EXPECT_FALSE(MMEventManager::HasListenerList<Ping>());
}

}  // namespace
