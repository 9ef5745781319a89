#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "platform/ADManager.h"
#include "platform/MessageManager.h"
#include "src/platform/PlatformFixture.h"

using namespace Brenlow::NativeBridge;

namespace {

class ADManagerTest : public PlatformTests::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        ads = ADManager::I();
        ASSERT_NE(ads, nullptr);
    }
    ADManager* ads = nullptr;
};

TEST_F(ADManagerTest, VideoActions) {
    std::string ran;
    const int owner = 0;
    ads->RegistVideoAction("AD_CASH", &owner, [&] { ran += "first;"; });
    ads->RegistVideoAction("AD_CASH", &owner, [&] { ran += "second;"; });  // the same owner: replaces
    ads->RegistVideoAction("AD_OFFLINE", &owner, [&] {
        ran += "offline;";
        ads->DeregisterVideoAction("AD_OFFLINE", &owner);  // removing itself while it runs is safe
    });
    ADManager::ShowVideo("AD_CASH", "ADID_SPEED_UP", "main", "main",
                         "-1");  // off the phone: rewarded at once
    ads->OnVideoRewardedCallback("AD_OFFLINE");
    ads->OnVideoRewardedCallback("AD_OFFLINE");
    ads->OnVideoRewardedCallback("AD_UNKNOWN");
    ads->RegistVideoAction("AD_EMPTY", &owner, {});
    ads->OnVideoRewardedCallback("AD_EMPTY");
    MessageManager::OnCallBackVideoRewarded(
        "AD_CASH");  // the native layer's report; running does not remove it
    EXPECT_EQ(ran, "second;offline;second;");
    EXPECT_EQ(ADManager::GetBannerHeight(), 100);
}

// Two owners of one tag, as a window opened over another that asks for the same video: the reward goes to
// the latest registration still held, and each owner's removal takes only its own.
TEST_F(ADManagerTest, AVideoTagSharedByTwoOwnersRewardsTheLatestAndEachRemovesItsOwn) {
    const int below = 0, above = 0;
    const struct {
        const char* name;
        std::vector<std::pair<char, const int*>> steps;  // '+' registers the owner, '-' removes it
        std::string rewarded;                            // "" when the reward finds no action
    } cases[] = {
        {"the one above is rewarded", {{'+', &below}, {'+', &above}}, "above"},
        {"removing the one above gives the tag back", {{'+', &below}, {'+', &above}, {'-', &above}}, "below"},
        {"removing the one below leaves the one above",
         {{'+', &below}, {'+', &above}, {'-', &below}},
         "above"},
        {"registering again comes on top", {{'+', &below}, {'+', &above}, {'+', &below}}, "below"},
        {"a removal by an owner that holds nothing", {{'+', &below}, {'-', &above}}, "below"},
        {"both removed", {{'+', &below}, {'+', &above}, {'-', &above}, {'-', &below}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string ran;
        for (const auto& [op, owner] : c.steps) {
            if (op == '-') {
                ads->DeregisterVideoAction("ORDER_WAIT", owner);
                continue;
            }
            const std::string name = owner == &below ? "below" : "above";
            ads->RegistVideoAction("ORDER_WAIT", owner, [&ran, name] { ran += name; });
        }
        ads->OnVideoRewardedCallback("ORDER_WAIT");
        EXPECT_EQ(ran, c.rewarded);
        ads->DeregisterVideoAction("ORDER_WAIT", &below);
        ads->DeregisterVideoAction("ORDER_WAIT", &above);
    }
}

// The registry hears the native layer once, from its creation until it goes: a reward is paid once, and
// a destroyed registry leaves no listener behind in the static list.
TEST_F(ADManagerTest, HearsTheNativeRewardsOnceWhileItLives) {
    EXPECT_EQ(MessageManager::VideoRewardedCount(), 1u);
    int paid = 0;
    const int owner = 0;
    ads->RegistVideoAction("SPEED_UP", &owner, [&] { ++paid; });
    MessageManager::OnCallBackVideoRewarded("SPEED_UP");
    EXPECT_EQ(paid, 1);
    Engine::Object::DestroyImmediate(ads->gameObject());
    EXPECT_EQ(MessageManager::VideoRewardedCount(), 0u);
    MessageManager::OnCallBackVideoRewarded("SPEED_UP");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(ADManager::Find(), nullptr);
}

}  // namespace
