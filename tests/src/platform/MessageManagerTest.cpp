/*
 * Checks how MessageManager adds, removes and notifies the listeners in its static lists. Video
 * listeners are objects registered by pointer, while product and remove-ad listeners are callbacks
 * keyed by an owner's address. Most callbacks append to the fixture's heard vector, so one
 * comparison shows who was called, in which order and with what.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MessageManager.h"

using namespace Brenlow::NativeBridge;

namespace {

class MessageManagerTest : public ::testing::Test {
protected:
    void SetUp() override { MessageManager::Clear(); }
    // Listeners are locals of the test body and already gone at this point. Emptying the lists
    // drops their pointers before a later test can notify them.
    void TearDown() override { MessageManager::Clear(); }
    std::vector<std::string> heard;
};

// Records its call as name:tag before running onPass, so a listener that changes the list during a
// pass is still logged first.
struct VideoListener : IVideoRewarded {
    VideoListener(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void OnVideoRewardedCallback(const std::string& onlyTag) override {
        log.push_back(name + ":" + onlyTag);
        if (onPass) onPass();
    }
    std::vector<std::string>& log;
    std::string name;
    // Optional hook, empty by default. It is tested before use because calling an empty
    // std::function throws.
    std::function<void()> onPass;
};

TEST_F(MessageManagerTest, VideoListenersInRegistrationOrderOncePerListener) {
    VideoListener a(heard, "a"), b(heard, "b");
    MessageManager::AddVideoRewardedCallback(&b);
    MessageManager::AddVideoRewardedCallback(&a);
    MessageManager::AddVideoRewardedCallback(&b);  // already there
    MessageManager::AddVideoRewardedCallback(nullptr);
    // Four adds leave two entries: the repeat and the null are ignored. The repeat doesn't move b
    // either, which is still called ahead of a.
    EXPECT_EQ(MessageManager::VideoRewardedCount(), 2u);
    MessageManager::OnCallBackVideoRewarded("SPEED_UP");
    EXPECT_EQ(heard, (std::vector<std::string>{"b:SPEED_UP", "a:SPEED_UP"}));

    VideoListener stranger(heard, "x");
    MessageManager::RemoveVideoRewardedCallback(&stranger);  // not registered: nothing
    MessageManager::RemoveVideoRewardedCallback(&b);
    heard.clear();
    MessageManager::OnCallBackVideoRewarded("AD_CASH");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:AD_CASH"}));
}

TEST_F(MessageManagerTest, APassRunsOverTheListAsItStoodWhenItBegan) {
    VideoListener a(heard, "a"), b(heard, "b"), c(heard, "c"), late(heard, "late");
    MessageManager::AddVideoRewardedCallback(&a);
    MessageManager::AddVideoRewardedCallback(&b);
    MessageManager::AddVideoRewardedCallback(&c);
    // a adds a listener and removes c during the pass; b removes itself.
    a.onPass = [&] {
        MessageManager::AddVideoRewardedCallback(&late);
        MessageManager::RemoveVideoRewardedCallback(&c);
    };
    // Removing the running listener must not disturb the rest of the pass.
    b.onPass = [&] { MessageManager::RemoveVideoRewardedCallback(&b); };
    MessageManager::OnCallBackVideoRewarded("t1");
    // The late one waits for the next pass; c, removed before its turn, is not called.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:t1", "b:t1"}));
    // Without its hook, a changes nothing in the second pass, which runs over what the first one
    // left: a and late.
    a.onPass = nullptr;
    heard.clear();
    MessageManager::OnCallBackVideoRewarded("t2");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:t2", "late:t2"}));
}

TEST_F(MessageManagerTest, EveryProductListReachesOnlyItsOwnListeners) {
    using Add = void (*)(const void*, MessageManager::ProductCallback);
    using Remove = void (*)(const void*);
    using Notify = void (*)(ProductType, const ProductBean&);
    const struct {
        const char* name;
        Add add;
        Remove remove;
        Notify notify;
    } lists[] = {
        {"info", MessageManager::AddGetProductInfoCallback, MessageManager::RemoveGetProductInfoCallback,
         MessageManager::OnGetProductInfoCallback},
        {"success", MessageManager::AddProductBuySuccessCallback,
         MessageManager::RemoveProductBuySuccessCallback, MessageManager::OnProductBuySuccessCallback},
        {"history", MessageManager::AddBuyHistoryCallback, MessageManager::RemoveBuyHistoryCallback,
         MessageManager::OnBuyHistoryCallback},
        {"reset", MessageManager::AddBuyResetCallback, MessageManager::RemoveBuyResetCallback,
         MessageManager::OnBuyResetCallback},
    };
    // Only the addresses matter, as keys; the values are never read. Both owners register in all
    // four lists, so a notification reaching a wrong list would show up as an extra tag.
    int owners[2];
    for (const auto& l : lists) {
        for (int i = 0; i < 2; ++i) {
            const std::string tag = std::string(l.name) + std::to_string(i);
            l.add(&owners[i], [this, tag](ProductType t, const ProductBean& b) {
                heard.push_back(tag + ":" + ToString(t) + ":" + std::to_string(b.lists().size()));
            });
            // A second callback for the same owner is dropped and the first one stays, so
            // "duplicate" must never be heard.
            l.add(&owners[i], [this](ProductType, const ProductBean&) { heard.push_back("duplicate"); });
        }
    }
    // One product here and none in the later empty bean, which explains the endings :1 and :0.
    const ProductBean bean({ProductBean::ProductInfo("noads", "1")});
    for (const auto& l : lists) {
        heard.clear();
        l.notify(ProductType::SUB, bean);
        EXPECT_EQ(heard, (std::vector<std::string>{std::string(l.name) + "0:SUB:1",
                                                   std::string(l.name) + "1:SUB:1"}));
        l.remove(&owners[0]);
        // Removing an owner that is no longer registered does nothing; owner 1 must still be
        // notified.
        l.remove(&owners[0]);
        heard.clear();
        l.notify(ProductType::INAPP, ProductBean());
        EXPECT_EQ(heard, (std::vector<std::string>{std::string(l.name) + "1:INAPP:0"}));
    }
}

TEST_F(MessageManagerTest, RemoveAdChangeListeners) {
    int owner = 0;
    int calls = 0;
    MessageManager::OnRemoveAdChange();  // nobody listens: nothing happens
    MessageManager::AddRemoveAdChange(&owner, [&] { ++calls; });
    // Adds 100 so that the total tells which callback ran: 1 means the first alone, 101 would mean
    // both.
    MessageManager::AddRemoveAdChange(&owner, [&] { calls += 100; });
    MessageManager::OnRemoveAdChange();
    EXPECT_EQ(calls, 1);
    MessageManager::RemoveRemoveAdChange(&owner);
    MessageManager::OnRemoveAdChange();
    EXPECT_EQ(calls, 1);
}

}  // namespace
