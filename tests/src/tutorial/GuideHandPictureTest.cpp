#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace {

using GuideHandPicture = TestSupport::EngineTest;

// The alpha of the sprite's pixel `right`, `down` pixels from its pivot (0 off the sprite).
float AlphaFromPivot(const Engine::Sprite& s, float right, float down) {
    const Engine::Rect& r = s.rect();
    const int x = static_cast<int>(std::floor(r.x + s.pivot().x * r.width + right));
    const int y = static_cast<int>(std::floor(r.y + (1.0f - s.pivot().y) * r.height + down));
    if (x < r.x || y < r.y || x >= r.xMax() || y >= r.yMax()) return 0.0f;
    return static_cast<float>(Engine::PixelA(s.texture()->pixels().At(x, y))) / 255.0f;
}

// The tutorial player and the hand's target test read the fingertip from the "tip" bone, on the windows
// from "icon_tip": in every pose it is where the drawn finger ends, and the windows' click clip shows the
// upright hand alone.
TEST_F(GuideHandPicture, TheTipBonesAreWhereTheDrawnFingerEndsInEveryPose) {
    const std::shared_ptr<const Engine::SkeletonData> data =
        Engine::SkeletonData::Load("Skeletons/GuideHand");
    ASSERT_NE(data, nullptr);
    const std::shared_ptr<Engine::SpriteAtlas> atlas = Engine::SpriteAtlas::Load(data->atlas());
    ASSERT_NE(atlas, nullptr);
    const std::shared_ptr<Engine::Sprite> hand = atlas->GetSprite("hand_point");
    ASSERT_NE(hand, nullptr);
    // The pivot is on the finger's pad: skin there and above it along the finger, nothing a little below.
    EXPECT_GT(AlphaFromPivot(*hand, 0, 0), 0.9f);
    EXPECT_GT(AlphaFromPivot(*hand, 0, -8), 0.9f);
    EXPECT_EQ(AlphaFromPivot(*hand, 0, 3), 0.0f);
    EXPECT_EQ(AlphaFromPivot(*hand, 10, 0), 0.0f) << "the finger ends in a single pad, not the fist";

    // The windows' upright hand: its "icon_tip" bone on the pad of the finger pointing up.
    const std::shared_ptr<Engine::Sprite> upright = atlas->GetSprite("icon_hand");
    ASSERT_NE(upright, nullptr);
    {
        Engine::Skeleton skeleton(data);
        skeleton.UpdateWorldTransform();
        const Engine::Bone* iconTip = skeleton.FindBone("icon_tip");
        ASSERT_NE(iconTip, nullptr);
        const float right = iconTip->x * upright->pixelsPerUnit(),
                    down = -iconTip->y * upright->pixelsPerUnit();
        EXPECT_GT(AlphaFromPivot(*upright, right, down), 0.9f);
        EXPECT_GT(AlphaFromPivot(*upright, right, down + 8), 0.9f);
        EXPECT_EQ(AlphaFromPivot(*upright, right, down - 3), 0.0f);
    }

    struct Pose {
        const char* clip;
        const char* map;   // the hand slot's attachment
        const char* icon;  // the icon slot's
    };
    for (const Pose& pose : {Pose{"point", "hand_point", ""}, Pose{"point_above", "hand_point", ""},
                             Pose{"point_below", "hand_point", ""}, Pose{"point_feet", "hand_point", ""},
                             Pose{"point_feet_taps", "hand_point", ""},
                             Pose{"point_below_left", "hand_point", ""}, Pose{"click", "", "icon_hand"}}) {
        for (float t : {0.0f, 0.3f, 0.7f}) {
            SCOPED_TRACE(std::string(pose.clip) + " at " + std::to_string(t) + " s");
            Engine::Skeleton skeleton(data);
            Engine::AnimationState state(data);
            ASSERT_NE(state.SetAnimation(0, pose.clip, true), nullptr);
            state.Update(t);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
            Engine::Slot* map = skeleton.FindSlot("hand");
            Engine::Slot* icon = skeleton.FindSlot("icon");
            ASSERT_TRUE(map && icon);
            EXPECT_EQ(map->attachmentName, pose.map);
            EXPECT_EQ(icon->attachmentName, pose.icon);
            if (!map->attachment) continue;
            // The drawn pivot, through the attachment's placement on its bone, is the tip bone.
            const Engine::Affine2 placed{map->attachment->a, map->attachment->b, map->attachment->c,
                                         map->attachment->d, map->attachment->x, map->attachment->y};
            const Engine::Vector2 pivot = (skeleton.boneOf(*map).world * placed).Apply({0, 0});
            const Engine::Bone* tip = skeleton.FindBone("tip");
            ASSERT_NE(tip, nullptr);
            EXPECT_NEAR(pivot.x, tip->world.tx, 1e-4f);
            EXPECT_NEAR(pivot.y, tip->world.ty, 1e-4f);
        }
    }
}

}  // namespace
