/*
 * Loads one actor template that carries a skeleton, a sound, a collider, a tap and a path seeker,
 * and instantiates it. The values written in the JSON are then read back through each component's
 * own accessors, which shows that the fields reached the components.
 */
#include <gtest/gtest.h>

#include <string>

#include "AssetTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/gesture/SimpleTap.h"
#include "engine/path/private/PathSeeker.h"
#include "engine/physics/BoxCollider2D.h"

using namespace Engine;
using AssetTests::AssetTest;

// An actor template as the game's are written: a skeleton, an engine sound, a collider, taps and a seeker.
TEST_F(AssetTest, ActorTemplatesCarryTheMotionComponents) {
    Write("Prefabs/LogTruck.prefab", R"({
      "name": "LogTruck",
      "components": [
        {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": "Skeletons/LogTruck", "animationName": "B_idle",
          "loop": false, "initialSkinName": "", "timeScale": 1.5, "sortingOrder": 3}},
        {"type": "AudioSource", "fields": {"clip": "Audio/logtruck_engine", "loop": true, "volume": 0.4,
          "playOnAwake": false}},
        {"type": "BoxCollider2D", "fields": {"size": [1.7, 0.9], "offset": [0, 0.45]}},
        {"type": "SimpleTap", "fields": {"maxDuration": 0.3, "maxDistance": 100}},
        {"type": "PathSeeker"}
      ]
    })");
    std::string error;
    // LoadNow returns a general asset, so the cast gives null both when loading fails and when the
    // asset is not a template. The error text is printed in either case.
    auto t = std::dynamic_pointer_cast<Template>(Assets::LoadNow("Prefabs/LogTruck.prefab", error));
    ASSERT_TRUE(t) << error;
    GameObject* truck = t->Instantiate();
    auto* skel = truck->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(skel && skel->valid());
    EXPECT_EQ(skel->skeletonDataAsset(), "Skeletons/LogTruck");
    // No Step has run, so the starting clip must already be set on the track once Instantiate
    // returns.
    EXPECT_EQ(skel->state()->GetCurrent(0)->animationName(), "B_idle");
    EXPECT_FLOAT_EQ(skel->timeScale(), 1.5f);
    EXPECT_EQ(skel->sortingOrder(), 3);
    auto* audio = truck->GetComponent<AudioSource>();
    ASSERT_TRUE(audio && audio->clip());
    EXPECT_EQ(audio->clipName(), "Audio/logtruck_engine");
    EXPECT_TRUE(audio->loop());
    EXPECT_FLOAT_EQ(audio->volume(), 0.4f);
    // With playOnAwake false the source has its clip but stays silent until Play is called.
    EXPECT_FALSE(audio->isPlaying());
    audio->Play();
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_FLOAT_EQ(truck->GetComponent<BoxCollider2D>()->size().x, 1.7f);
    EXPECT_FLOAT_EQ(truck->GetComponent<SimpleTap>()->maxDistance, 100.0f);
    // The seeker's entry has no "fields" object, so this also covers a component that is created
    // with its defaults.
    EXPECT_TRUE(truck->GetComponent<PathSeeker>());
}
