/*
 * Drives the animation playback code with a small skeleton parsed from JSON text and checks clip
 * notices, poses, skins, slot colours and listeners. The fixture parses the text into shared data,
 * then builds a skeleton, which holds the pose, and an animation state, which holds the tracks,
 * from it. Time moves in small fixed frames, and expected values follow from the key times and
 * setup values in the text. A separate test feeds the parser broken documents and checks the
 * message given for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

// A figure with an arm, a hat slot that skins dress differently, and three clips.
const char* kFigure = R"({
  "name": "figure",
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1},
    {"name": "arm", "parent": "body", "x": 0.5, "rotation": 10}
  ],
  "slots": [
    {"name": "torso", "bone": "body", "attachment": "torso"},
    {"name": "hat", "bone": "body", "attachment": "hat"},
    {"name": "tool", "bone": "arm", "attachment": "axe", "color": "FF000080"}
  ],
  "skins": [
    {"name": "default", "attachments": {"torso": {"torso": {"sprite": "Figure/torso"}},
                                        "tool": {"axe": {"sprite": "Figure/axe"}, "saw": {"sprite": "Figure/saw"}}}},
    {"name": "0", "attachments": {"hat": {"hat": {"sprite": "Figure/hat_red"}}}},
    {"name": "1", "attachments": {"hat": {"hat": {"sprite": "Figure/hat_blue"}}}}
  ],
  "events": [{"name": "step"}, {"name": "hit", "int": 3}],
  "animations": [
    {"name": "walk", "duration": 1.0,
     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 40}, {"time": 1, "angle": 0}]},
               "body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 0.2, "curve": "stepped"},
                                      {"time": 1, "x": 0, "y": 0}]}},
     "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "step"}]},
    {"name": "chop", "duration": 0.6,
     "slots": {"tool": {"attachment": [{"time": 0.3, "name": "saw"}],
                        "color": [{"time": 0, "color": "FFFFFFFF"}, {"time": 0.6, "color": "00FF00FF"}]}},
     "events": [{"time": 0.6, "name": "hit"}]},
    {"name": "idle", "bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 1, "y": 1.1}]}}}
  ]
})";

// Gives each test its own freshly parsed figure, so poses, skins and listeners never carry over
// from one test to the next.
class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A refused document gives a null result and fills the error text. The fatal assertion
        // then ends the setup, and the test body is skipped instead of using null pointers.
        data = SkeletonData::FromText(kFigure, error);
        ASSERT_TRUE(data) << error;
        skeleton = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(data);
        state->AddCompleteListener([this](TrackEntry& e) { completed.push_back(e.animationName()); });
    }
    // Plays time in frames of dt, rounding up to whole frames: 0.95 s is 19 frames of 0.05 s. The
    // order matters: Update moves the clock and sends notices, Apply writes the pose into the
    // skeleton, and UpdateWorldTransform then derives world positions from that pose. The 1e-4
    // margin keeps float rounding in the sum from adding an extra frame.
    void Run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            state->Update(dt);
            state->Apply(*skeleton);
            skeleton->UpdateWorldTransform();
        }
    }

    // Declared before the skeleton and the state built from it, so the fixture lets go of it after
    // them.
    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    // Clip names in the order they completed. It grows over the whole test, so later checks count
    // from the start.
    std::vector<std::string> completed;
};

}  // namespace

TEST_F(AnimationStateTest, LoopingClipCompletesAtEveryLoopEnd) {
    // Walk lasts 1 s. The checks sit at 0.95, 1.05 and 3.05 s, beside the loop ends rather than on
    // them, so rounding cannot shift a count.
    state->SetAnimation(0, "walk", true);
    Run(0.95f);
    EXPECT_TRUE(completed.empty());
    Run(0.1f);
    EXPECT_EQ(completed, (std::vector<std::string>{"walk"}));
    Run(2.0f);
    EXPECT_EQ(completed.size(), 3u);
    // A frame longer than two loops tells of both.
    state->Update(2.0f);
    // The single step goes from 3.05 to 5.05 s and crosses the ends at 4 and 5.
    EXPECT_EQ(completed.size(), 5u);
}

TEST_F(AnimationStateTest, OneShotCompletesOnceAndHoldsItsLastPose) {
    TrackEntry* e = state->SetAnimation(0, "chop", false);
    ASSERT_TRUE(e);
    int own = 0;
    // The entry's own callback runs beside the state-wide listener; neither replaces the other.
    e->onComplete = [&](TrackEntry&) { ++own; };
    Run(2.0f);
    EXPECT_EQ(completed, (std::vector<std::string>{"chop"}));
    EXPECT_EQ(own, 1);
    EXPECT_EQ(state->GetCurrent(0), e) << "a finished one-shot stays current";
    // The clip ran for 2 s, but its time stops at its 0.6 s duration. The saw keyed at 0.3 s
    // therefore stays in the slot.
    EXPECT_FLOAT_EQ(e->AnimationTime(), 0.6f);
    EXPECT_EQ(skeleton->FindSlot("tool")->attachmentName, "saw");
}

TEST_F(AnimationStateTest, MissingClipIsReportedAtOnce) {
    TrackEntry* walk = state->SetAnimation(0, "walk", true);
    TestSupport::LogCapture log;
    // An unknown name returns null, so a caller must check the result before using the entry.
    EXPECT_EQ(state->SetAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(log.Has(LogType::Error, "no animation 'dance'"));
    EXPECT_EQ(state->GetCurrent(0), walk) << "the track keeps what it had";
    EXPECT_TRUE(data->HasAnimation("walk"));
    EXPECT_FALSE(data->HasAnimation("dance"));
}

TEST_F(AnimationStateTest, SkinSwitchKeepsTheClip) {
    ASSERT_TRUE(skeleton->SetSkin("0"));
    TrackEntry* walk = state->SetAnimation(0, "walk", true);
    Run(0.3f);
    EXPECT_EQ(skeleton->FindSlot("hat")->attachment->sprite, "Figure/hat_red");
    ASSERT_TRUE(skeleton->SetSkin("1"));
    // Read without running another frame: switching the skin dresses the slots at once.
    EXPECT_EQ(skeleton->FindSlot("hat")->attachment->sprite, "Figure/hat_blue");
    EXPECT_EQ(skeleton->FindSlot("torso")->attachment->sprite, "Figure/torso") << "the default skin fills in";
    EXPECT_EQ(state->GetCurrent(0), walk);
    EXPECT_NEAR(walk->trackTime(), 0.3f, 1e-4f);
    // An unknown skin is refused and the current one stays on.
    EXPECT_FALSE(skeleton->SetSkin("9"));
    EXPECT_EQ(skeleton->skin()->name, "1");
    // Without a skin, a slot only the skins dress has nothing to draw.
    ASSERT_TRUE(skeleton->SetSkin(""));
    EXPECT_FALSE(skeleton->FindSlot("hat")->hasAttachment());
}

TEST_F(AnimationStateTest, SlotAlphaStaysUntilAClipKeysTheColour) {
    Slot* torso = skeleton->FindSlot("torso");
    Slot* tool = skeleton->FindSlot("tool");
    EXPECT_FLOAT_EQ(tool->color.a, 128.0f / 255.0f);
    // Walk has no slot keys, so an alpha set by code must outlive both its frames and its restart.
    torso->SetAlpha(0.0f);
    state->SetAnimation(0, "walk", true);
    Run(0.5f);
    state->SetEmptyAnimation(0, 0);
    state->SetAnimation(0, "walk", true);
    Run(0.5f);
    EXPECT_FLOAT_EQ(torso->color.a, 0.0f) << "clips that do not key it leave it";
    state->SetAnimation(0, "chop", false);
    Run(0.3f);
    // Halfway through chop's 0.6 s, white to green gives red 0.5 and green 1. The slot's setup
    // colour has no green, so the key replaces that colour rather than tinting it.
    EXPECT_NEAR(tool->color.g, 1.0f, 1e-5f);
    EXPECT_NEAR(tool->color.r, 0.5f, 0.03f) << "keyed colour interpolates";
    EXPECT_EQ(tool->attachmentName, "saw");
    state->SetAnimation(0, "walk", true);
    // One frame is enough. Walk has no attachment key, so the axe can only come from the setup
    // pose.
    Run(0.05f);
    EXPECT_EQ(tool->attachmentName, "axe") << "a new clip starts from the setup attachments";
}

TEST_F(AnimationStateTest, BonesFollowKeysAndParents) {
    state->SetAnimation(0, "walk", true);
    Run(0.25f);
    const Bone* arm = skeleton->FindBone("arm");
    // Keys add to the setup pose: halfway to the 40 degree key is 20, on top of the bone's own 10.
    // Likewise the body's y is 1 plus half of 0.2.
    EXPECT_NEAR(arm->rotation, 10.0f + 20.0f, 1e-3f);
    EXPECT_NEAR(skeleton->FindBone("body")->y, 1.1f, 1e-5f);
    Run(0.3f);
    // At 0.55 s the 0.5 s key is in force, and its stepped curve keeps 1.2 until the key at 1 s.
    // Blending would already have lowered it.
    EXPECT_NEAR(skeleton->FindBone("body")->y, 1.2f, 1e-5f) << "a stepped key holds until the next";
    // The arm hangs from the body: its world origin is the body's origin plus (0.5, 0).
    EXPECT_NEAR(arm->world.tx, 0.5f, 1e-5f);
    EXPECT_NEAR(arm->world.ty, 1.2f, 1e-5f);
    Run(0.3f);
    EXPECT_NEAR(skeleton->FindBone("body")->y, 1.2f, 1e-5f);
    state->SetEmptyAnimation(0, 0);
    // Applied without an Update, so the setup pose returns with no time passing.
    state->Apply(*skeleton);
    EXPECT_FLOAT_EQ(skeleton->FindBone("arm")->rotation, 10.0f)
        << "the empty clip brings the setup pose back";
    EXPECT_FLOAT_EQ(skeleton->FindBone("body")->y, 1.0f);
}

TEST_F(AnimationStateTest, EventsAndNoticesComeInTimeOrder) {
    std::vector<std::string> log;
    state->AddEventListener([&](TrackEntry&, const EventData& ev) { log.push_back(ev.name); });
    state->AddStartListener([&](TrackEntry& e) { log.push_back("start " + e.animationName()); });
    state->AddEndListener([&](TrackEntry& e) { log.push_back("end " + e.animationName()); });
    state->AddCompleteListener([&](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
    state->SetAnimation(0, "walk", true);
    state->Update(0.4f);
    state->Update(0.7f);  // passes 0.5 and the loop end, then 0 of the next loop
    // The first step is the key at time 0, which the first update must send although the clock
    // starts on it.
    EXPECT_EQ(log, (std::vector<std::string>{"start walk", "step", "step", "complete walk", "step"}));

    log.clear();
    state->SetAnimation(0, "chop", false);
    state->Update(1.0f);
    // The hit is keyed at 0.6 s, exactly the clip's end, and still comes before the completion.
    // The old clip's end is told before the new one's start.
    EXPECT_EQ(log, (std::vector<std::string>{"end walk", "start chop", "hit", "complete chop"}));
}

TEST_F(AnimationStateTest, ListenerMayStartTheNextClip) {
    int walks = 0;
    state->AddCompleteListener([&](TrackEntry& e) {
        // Replaces the entry whose notice is being sent. The next line still reads that entry, so
        // it has to stay alive until its listeners return.
        if (e.animationName() == "chop") state->SetAnimation(0, "walk", true);
        if (e.animationName() == "walk") ++walks;
    });
    state->SetAnimation(0, "chop", false);
    Run(0.7f);
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "walk");
    Run(1.0f);
    // Walk starts at about 0.6 s and has played about 1.1 s by now, which holds one loop end.
    EXPECT_EQ(walks, 1);
}

// A listener that a listener adds hears the notices after the one being sent, not that one itself.
TEST_F(AnimationStateTest, ListenerAddedDuringANoticeHearsOnlyLaterOnes) {
    int late = 0;
    bool added = false;
    state->AddCompleteListener([&](TrackEntry&) {
        if (added) return;
        added = true;
        // Restarting chop provides a second completion, at about 1.2 s, for the new listener to
        // hear. The flag above keeps this from happening again.
        state->SetAnimation(0, "chop", false);
        state->AddCompleteListener([&](TrackEntry&) { ++late; });
    });
    state->SetAnimation(0, "chop", false);
    Run(0.65f);  // the first chop (0.6 s) completes and the second starts
    EXPECT_EQ(late, 0);
    Run(0.65f);
    EXPECT_EQ(late, 1);
}

TEST_F(AnimationStateTest, PoseBetweenTwoTrackTimesHolds) {
    TrackEntry* e = state->SetAnimation(0, "walk", false);
    // The window is 0.01 s long, less than one frame, so the first frame already jumps past its
    // end.
    e->SetAnimationStart(0.25f);
    e->SetAnimationEnd(0.26f);
    Run(1.0f);
    EXPECT_EQ(completed, (std::vector<std::string>{"walk"}));
    // The pose holds at 0.26 s, the window's end: 40 * 0.26 / 0.5 = 20.8 degrees over the setup
    // 10. The window's start would give 20, well outside the tolerance.
    EXPECT_NEAR(skeleton->FindBone("arm")->rotation, 10.0f + 20.8f, 0.01f);
}

TEST_F(AnimationStateTest, DurationDefaultsToTheLastKeyAndTimeScaleApplies) {
    // Idle states no duration, so its last key, at 2 s, sets it.
    EXPECT_FLOAT_EQ(data->FindAnimation("idle")->duration, 2.0f);
    state->SetTimeScale(2.0f);
    state->SetAnimation(0, "idle", false);
    // At double speed 1 s of frames covers the clip's 2 s.
    Run(1.0f);
    EXPECT_EQ(completed, (std::vector<std::string>{"idle"}));
}

TEST_F(AnimationStateTest, ListenersComeAndGo) {
    int calls = 0;
    const int token = state->AddCompleteListener([&](TrackEntry&) { ++calls; });
    int selfRemoving = 0;
    int selfToken = 0;
    // The lambda holds selfToken by reference because the token is only assigned once this call
    // returns. It then removes itself during its own notice, which must leave the other listener's
    // count intact.
    selfToken = state->AddCompleteListener([&](TrackEntry&) {
        ++selfRemoving;
        state->RemoveListener(selfToken);
    });
    state->SetAnimation(0, "walk", true);
    Run(2.05f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(selfRemoving, 1);
    state->RemoveListener(token);
    // Crosses the loop end at 3 s, which the removed listener must not hear.
    Run(1.0f);
    EXPECT_EQ(calls, 2);
}

TEST(SkeletonData, MalformedDocumentsAreRefused) {
    // Each row pairs a document with a fragment its error must contain, so the rest of the wording
    // may change. The first row shows that order counts: a parent that exists but is listed after
    // its child is refused.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "must come before"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "repeated"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "no bone 'x'"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "bad colour"},
        {R"({"skins": [{"name": "k", "attachments": {"nope": {}}}]})", "no slot 'nope'"},
        {R"({"animations": [{"name": "x", "bones": {"ghost": {}}}]})", "no bone 'ghost'"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "bones": {"a": {"rotate": [{"time": 0, "curve": "wobbly"}]}}}]})",
         "unknown curve"},
        {R"({"animations": [{"name": "x", "events": [{"time": 0, "name": "boom"}]}]})", "unknown event"},
        {R"({"bones": "many"})", "bones"},
        {R"({"bones": [)", ""},
    };
    for (const auto& c : cases) {
        // Fresh for every row, so a message left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(SkeletonData::FromText(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}
