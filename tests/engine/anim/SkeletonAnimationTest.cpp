/*
 * Runs generated skeletons through the engine in two stages. The data-level tests load a skeleton
 * asset, pose it by hand and check that its clips, skins and slots are the ones asked for by name.
 * The component tests attach a SkeletonAnimation to a game object and let Step advance game time,
 * so track times and completion notices follow from the number and length of the frames. The scene
 * tests add a camera, render the posed skeletons and compare pixels at world positions. Fixtures
 * build on each other: the base one creates actors, and the scene one adds the screen, the camera
 * and the pixel helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

// Each name is both the asset name under "Skeletons/" and the label printed on failure. A name
// without a matching asset stops the clip test at its ASSERT, so the actors after it are not
// checked in that run.
const char* kActors[] = {
    "Worker",      "Planter",         "CutWorker",       "PeelWorker",      "TrackWorker",  "Guest",
    "GuestState",  "GuestLight",      "NobleGuestPig",   "NobleGuestShark", "EventVisitor", "ManagerChicken",
    "ManagerDog",  "ManagerGiraffe",  "ManagerGoose",    "ManagerMonkey",   "ManagerOwl",   "ManagerShark",
    "ManagerToad", "MarketManager",   "OfflineManager",  "Miner",           "LogTruck",     "Forklift",
    "Truck",       "MineCart",        "CaveCart",        "TrainHead",       "TrainRear",    "TrainWagon",
    "MineBubble",  "CuttingMachineH", "CuttingMachineV", "WoodPeel",        "Tree",         "AdornTree",
    "NativeTree",  "MoodBubble",      "LevelUpLight",    "BuildEffect",     "InstantGrow",  "Gold",
    "GachaBox",    "GuideHand"};

// What a posed skeleton shows: every bone's placement and every slot's attachment and colour.
std::vector<float> Signature(const Skeleton& s) {
    // The layout is six floats per bone, then five per slot. Two signatures of one skeleton
    // therefore have the same length and can be compared index by index. A slot without an
    // attachment gives -1, so showing or hiding an attachment counts as movement even when no bone
    // moves.
    std::vector<float> out;
    for (const Bone& b : s.bones())
        out.insert(out.end(), {b.world.a, b.world.b, b.world.c, b.world.d, b.world.tx, b.world.ty});
    for (const Slot& sl : s.slots()) {
        out.push_back(sl.attachment ? static_cast<float>(sl.attachment->index) : -1.0f);
        out.insert(out.end(), {sl.color.r, sl.color.g, sl.color.b, sl.color.a});
    }
    return out;
}

// Loops over the length of a and indexes b with it, so b must be at least as long. Pass only
// signatures of the same skeleton. The 1e-3 threshold keeps float rounding from counting as
// motion.
bool Differs(const std::vector<float>& a, const std::vector<float>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-3f) return true;
    return false;
}

class SkeletonAnimationTest : public TestSupport::EngineTest {
protected:
    // Creates the object, places it and gives it the skeleton named by kind. The load check is an
    // EXPECT, so a failed load marks the test as failed but still returns the component, and the
    // caller goes on with it.
    SkeletonAnimation* Actor(const std::string& kind, Vector3 at = {}) {
        GameObject* go = GameObject::Create(kind);
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(s->SetSkeletonDataAsset("Skeletons/" + kind)) << kind;
        return s;
    }
};

}  // namespace

// Every clip of every generated skeleton moves something between its start and its middle.
TEST_F(SkeletonAnimationTest, EveryGeneratedClipMovesVisibly) {
    TestSupport::LogCapture log;
    int clips = 0;
    for (const char* kind : kActors) {
        auto data = SkeletonData::Load(std::string("Skeletons/") + kind);
        ASSERT_TRUE(data) << kind;
        EXPECT_FALSE(data->animations().empty()) << kind;
        Skeleton skeleton(data);
        AnimationState state(data);
        for (const AnimationData& a : data->animations()) {
            // One state and one skeleton serve all clips of an actor. Setting track 0 again
            // replaces the previous clip, and the start signature is taken only after the new clip
            // has been applied at its beginning.
            state.SetAnimation(0, &a, false);
            state.Apply(skeleton);
            // Signature reads the bones' world matrices, so they have to be recomputed after each
            // Apply. Without this call the samples would compare stale matrices, and motion made
            // by bones alone would be missed.
            skeleton.UpdateWorldTransform();
            const auto start = Signature(skeleton);
            bool moved = false;
            // Three samples are taken because a swinging clip can pass through its start pose
            // halfway. A 0.8 s clip is checked at 0.2, 0.4 and 0.6 s, and one differing sample is
            // enough.
            for (float f : {0.25f, 0.5f, 0.75f}) {
                state.GetCurrent(0)->SetTrackTime(a.duration * f);
                state.Apply(skeleton);
                skeleton.UpdateWorldTransform();
                moved = moved || Differs(start, Signature(skeleton));
            }
            EXPECT_TRUE(moved) << kind << " " << a.name << " stands still";
            ++clips;
        }
    }
    // Guards against the loops passing because the assets have lost their clips. With 44 actors,
    // more than 300 clips means roughly seven for each on average.
    EXPECT_GT(clips, 300);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// The names the actors play and the slots they look for.
TEST_F(SkeletonAnimationTest, GeneratedSkeletonsHoldWhatTheActorsAskFor) {
    auto worker = SkeletonData::Load("Skeletons/Worker");
    ASSERT_TRUE(worker);
    for (const char* clip : {"zou", "idle", "zou_chanzi", "watu_chanzi", "zou_shuihu", "jiaoshui_shuihu",
                             "zou_futou", "kanshu_futou", "zou_futou2", "kanshu_futou2", "zou_dianju",
                             "jushu_dianju", "zou_dianju2", "jushu_dianju2", "bq_sleep", "bq_lazy", "bq_hot"})
        EXPECT_TRUE(worker->HasAnimation(clip)) << clip;
    for (const char* skin : {"0", "1", "2", "3"}) EXPECT_TRUE(worker->FindSkin(skin)) << skin;

    auto truck = SkeletonData::Load("Skeletons/LogTruck");
    ASSERT_TRUE(truck);
    for (std::string f : {"A", "B", "C", "D"})
        for (const char* suffix : {"_start", "_idle", "", "2", "_xiehuo", "_zhuanghuo"})
            EXPECT_TRUE(truck->HasAnimation(f + suffix)) << f + suffix;
    // 25 cargo slots with an attachment, on bones "1" to "25", in loading order.
    Skeleton truckSkeleton(truck);
    std::vector<std::string> cargoBones;
    for (const Slot& s : truckSkeleton.slots()) {
        // The cargo bones are told apart by a name that starts with a digit. The empty check must
        // come before bone[0] is examined, and the cast to unsigned char is needed because
        // std::isdigit is undefined for negative char values.
        const std::string& bone = truckSkeleton.boneOf(s).name();
        if (s.hasAttachment() && !bone.empty() && std::isdigit(static_cast<unsigned char>(bone[0])))
            cargoBones.push_back(bone);
    }
    // The size has to be asserted before front() and back(), which are undefined on an empty
    // vector. Since cargoBones follows slot order, the two ends also confirm the loading order.
    ASSERT_EQ(cargoBones.size(), 25u);
    EXPECT_EQ(cargoBones.front(), "1");
    EXPECT_EQ(cargoBones.back(), "25");

    auto fork = SkeletonData::Load("Skeletons/Forklift");
    ASSERT_TRUE(fork);
    for (const char* skin : {"red", "yellow", "cyan", "blue"}) EXPECT_TRUE(fork->FindSkin(skin)) << skin;
    Skeleton forkSkeleton(fork);
    // Counts the slots with an attachment on each bone. Looking up a bone that never occurred
    // inserts a zero, so a renamed bone shows up as a failed count, not as a crash.
    std::map<std::string, int> byBone;
    for (const Slot& s : forkSkeleton.slots())
        if (s.hasAttachment()) ++byBone[forkSkeleton.boneOf(s).name()];
    EXPECT_EQ(byBone["yuanmu"], 8);
    EXPECT_EQ(byBone["mutou"], 8);
    EXPECT_EQ(byBone["muban"], 30);
    EXPECT_EQ(byBone["mukuai"], 36);
    EXPECT_TRUE(forkSkeleton.FindSlot("mu8") && forkSkeleton.FindSlot("mukuai36") &&
                forkSkeleton.FindSlot("bpmu1"));

    auto van = SkeletonData::Load("Skeletons/Truck");
    ASSERT_TRUE(van);
    // On the skeleton data FindSlot gives an index, and a negative value means not found. The
    // result has to be compared with 0, since a plain truth test would reject index 0 and accept
    // -1. On a Skeleton the call of the same name gives a pointer.
    for (const char* slot : {"bu_man", "hbu_man", "bu_mu", "hbu_mu", "bu_kong", "hbu_kong"})
        EXPECT_GE(van->FindSlot(slot), 0) << slot;

    auto mood = SkeletonData::Load("Skeletons/MoodBubble");
    ASSERT_TRUE(mood);
    for (std::string m : {"sleep", "dream", "cafe", "chilun", "maohan", "koshao"})
        for (std::string phase : {"_0", "_1", "_2"}) EXPECT_TRUE(mood->HasAnimation(m + phase)) << m + phase;

    auto tree = SkeletonData::Load("Skeletons/Tree");
    ASSERT_TRUE(tree);
    for (const char* clip :
         {"idle_level0", "level0", "idle_level1", "level1", "idle_level2", "level2", "idle_level2_1",
          "level2_1", "idle_level2_2", "level2_2", "level2_3", "level2_4", "idle_level3", "level3", "level4"})
        EXPECT_TRUE(tree->HasAnimation(clip)) << clip;
}

TEST_F(SkeletonAnimationTest, CompletionNoticesFollowTheFrames) {
    SkeletonAnimation* s = Actor("Worker");
    std::vector<std::string> done;
    // The listener stays on the state while clips are replaced further down, so done collects the
    // notices of each clip played here. That is why it is cleared between the phases.
    s->state()->AddCompleteListener([&](TrackEntry& e) { done.push_back(e.animationName()); });
    s->state()->SetAnimation(0, "zou", true);  // 0.8 s
    // Fifteen frames of 0.05 s reach 0.75 s, just short of the loop end at 0.8 s. The two frames
    // after the check reach 0.85 s and cross it once.
    Step(15, 0.05f);
    EXPECT_TRUE(done.empty());
    Step(2, 0.05f);
    EXPECT_EQ(done, (std::vector<std::string>{"zou"}));
    s->SetTimeScale(2.0f);
    // The clip goes from 0.85 s to 2.45 s and crosses the loop ends at 1.6 s and 2.4 s, which
    // brings the total to three notices.
    Step(16, 0.05f);  // 0.8 s more at double speed: 1.6 s of the clip, two more loop ends
    EXPECT_EQ(done.size(), 3u);

    done.clear();
    s->SetTimeScale(1.0f);
    s->state()->SetAnimation(0, "kanshu_futou", false);  // 0.8 s, once
    // Forty frames are 2 s, far past the clip's 0.8 s. A clip that does not loop must still report
    // once, and the replaced walk must report nothing more.
    Step(40, 0.05f);
    EXPECT_EQ(done, (std::vector<std::string>{"kanshu_futou"}));

    // Game time drives skeletons: a paused game holds them.
    done.clear();
    s->state()->SetAnimation(0, "zou", true);
    // At scale 0 the forty frames add no game time. At normal speed they would cover 2 s and pass
    // the walk's loop end twice, so the empty list shows that the skeleton really was held. The
    // scale is put back before the check so that it does not stay at zero.
    Time::SetTimeScale(0.0f);
    Step(40, 0.05f);
    Time::SetTimeScale(1.0f);
    EXPECT_TRUE(done.empty());
}

// A skeleton hidden and shown again plays on, whether it was the newest one in the scene or an older one.
TEST_F(SkeletonAnimationTest, AHiddenSkeletonPlaysOnOnceShownAgain) {
    SkeletonAnimation* older = Actor("Worker");
    SkeletonAnimation* newest = Actor("Tree");
    older->state()->SetAnimation(0, "zou", true);
    newest->state()->SetAnimation(0, "idle_level2", true);
    // The newest skeleton is hidden and shown first, then the older one, so both positions in the
    // creation order are covered. The two frames stepped while a skeleton is hidden let the engine
    // run without it before it comes back.
    for (SkeletonAnimation* s : {newest, older}) {
        s->gameObject()->SetActive(false);
        Step(2, 0.05f);
        s->gameObject()->SetActive(true);
    }
    // The times are read only after both skeletons are visible again. The test therefore does not
    // depend on how far a clip moved while hidden, only on the four frames after it, which must
    // add 4 x 0.05 = 0.2 s.
    const float olderBefore = older->state()->GetCurrent(0)->trackTime();
    const float newestBefore = newest->state()->GetCurrent(0)->trackTime();
    Step(4, 0.05f);
    EXPECT_NEAR(older->state()->GetCurrent(0)->trackTime() - olderBefore, 0.2f, 1e-4f);
    EXPECT_NEAR(newest->state()->GetCurrent(0)->trackTime() - newestBefore, 0.2f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, SkinSwitchKeepsTheClipAndRebuildTakesTheInitialSkin) {
    SkeletonAnimation* s = Actor("Worker");
    TrackEntry* walk = s->state()->SetAnimation(0, "zou", true);
    Step(4, 0.05f);
    EXPECT_TRUE(s->SetSkin("2"));
    // Comparing the entry pointers shows that the running clip was kept, not started anew under
    // the same name.
    EXPECT_EQ(s->state()->GetCurrent(0), walk);
    EXPECT_EQ(s->skeleton()->FindSlot("torso")->attachment->sprite, "shirt_orange");
    {
        TestSupport::LogCapture log;
        // An unknown skin is refused with false and a logged error. The capture has a scope of its
        // own, so it covers just this call.
        EXPECT_FALSE(s->SetSkin("9"));
        EXPECT_TRUE(log.Has(LogType::Error, "no skin '9'"));
    }
    s->SetInitialSkinName("3");
    s->SetStartingAnimation("idle", true);
    // Rebuilds from the stored skin and starting animation, which replaces both skin "2" and the
    // walk. The old track entry is not used after this, and the state and skeleton are fetched
    // again through the component.
    s->Initialize(true);
    EXPECT_EQ(s->skeleton()->FindSlot("torso")->attachment->sprite, "shirt_green");
    ASSERT_TRUE(s->state()->GetCurrent(0));
    EXPECT_EQ(s->state()->GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(s->HasAnimation("kanshu_futou"));
    EXPECT_FALSE(s->HasAnimation("fly"));
}

TEST_F(SkeletonAnimationTest, AListenerMayRebuildTheSkeletonItListensTo) {
    SkeletonAnimation* s = Actor("Worker");
    // The lambda captures the component, not its state, because the state is replaced while the
    // lambda is running. The state that sends the notice must therefore survive until its own call
    // has returned.
    s->state()->AddCompleteListener([s](TrackEntry&) {
        s->SetInitialSkinName("1");
        s->SetStartingAnimation("idle", true);
        s->Initialize(true);  // drops the state that is calling
    });
    s->state()->SetAnimation(0, "kanshu_futou", false);
    // Twenty frames are 1 s, enough for the 0.8 s clip to finish and trigger the rebuild within
    // this call. The checks below then read the new state.
    Step(20, 0.05f);
    ASSERT_TRUE(s->state()->GetCurrent(0));
    EXPECT_EQ(s->state()->GetCurrent(0)->animationName(), "idle");
    EXPECT_EQ(s->skeleton()->FindSlot("torso")->attachment->sprite, "shirt_black");
}

TEST_F(SkeletonAnimationTest, ACopyPlaysOnItsOwn) {
    SkeletonAnimation* s = Actor("Guest");
    // Sets the stored starting animation, while the next line makes the source play something
    // else. The two differ on purpose: the copy has to start on "idle" from the setting and not
    // take over the running "zou".
    s->SetStartingAnimation("idle", true);
    s->state()->SetAnimation(0, "zou", true);
    GameObject* copy = Object::Instantiate(s->gameObject());
    auto* c = copy->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(c && c->valid());
    EXPECT_NE(c->skeleton(), s->skeleton());
    EXPECT_EQ(c->state()->GetCurrent(0)->animationName(), "idle");
    // Three frames of 0.05 s put the copy's own track at 0.15 s, counted from the moment it was
    // made.
    Step(3, 0.05f);
    EXPECT_NEAR(c->state()->GetCurrent(0)->trackTime(), 0.15f, 1e-4f);
}

namespace {

// A 900 x 300 screen seeing 9 x 3 world units.
class SkeletonSceneTest : public SkeletonAnimationTest {
protected:
    // The resolution is set before the base set-up runs. An orthographic size of 1.5 is half the
    // view height, so 3 units fill 300 pixels. That is 100 pixels per unit, and 900 pixels show 9
    // units.
    void SetUp() override {
        Screen::SetResolution(900, 300);
        SkeletonAnimationTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(1.5f);
        camera->SetBackgroundColor(Color::FromRGB(0xDDE8D0));
    }
    // The screen size is static and would carry over into later tests, so it is changed back after
    // the base tear-down.
    void TearDown() override {
        SkeletonAnimationTest::TearDown();
        Screen::SetResolution(1080, 1920);
    }
    // Screen points count y from the bottom and image rows count from the top, hence the flip.
    // World (0, 0) maps to screen (450, 150) and is read from row 300 - 1 - 150 = 149. The point
    // has to lie within the camera's view.
    uint32_t At(const Image& img, float wx, float wy) const {
        const Vector3 p = camera->WorldToScreenPoint({wx, wy, 0});
        return img.At(static_cast<int>(p.x), img.height() - 1 - static_cast<int>(p.y));
    }
    // Compares each channel on its own and ignores alpha. The channels are signed ints so that
    // differences can be negative. The bound is strict: for red 0xF2 (242) and tolerance 40,
    // values from 203 up match.
    static bool Near(uint32_t pixel, uint32_t rgb, int tolerance = 40) {
        const int r = static_cast<int>(PixelR(pixel)), g = static_cast<int>(PixelG(pixel)),
                  b = static_cast<int>(PixelB(pixel));
        return std::abs(r - static_cast<int>(rgb >> 16)) < tolerance &&
               std::abs(g - static_cast<int>((rgb >> 8) & 0xFF)) < tolerance &&
               std::abs(b - static_cast<int>(rgb & 0xFF)) < tolerance;
    }
    Camera* camera = nullptr;
};

}  // namespace

// The placeholder cast as the game shows it: a lumberjack mid-stride and a log truck in each facing.
TEST_F(SkeletonSceneTest, WalkingFigureAndTruckInEveryFacing) {
    SkeletonAnimation* walker = Actor("Worker", {-3.7f, -0.9f});
    walker->gameObject()->transform()->SetLocalScale({1.4f, 1.4f, 1});
    walker->state()->SetAnimation(0, "zou_futou", true);
    // The index ties position and facing together: 0 is clip "A" (front), 1 is "B" (left), 2 is
    // "C" (back) and 3 is "D" (right). The pixel checks at the end use the same indices.
    const float xs[] = {-2.2f, -0.45f, 1.4f, 3.3f};
    SkeletonAnimation* trucks[4];
    for (int i = 0; i < 4; ++i) {
        trucks[i] = Actor("LogTruck", {xs[i], -0.9f});
        // The letter is made into a std::string first. Adding a char to the literal directly would
        // be pointer arithmetic, not joining.
        trucks[i]->state()->SetAnimation(0, std::string(1, "ABCD"[i]) + "_idle", false);
    }
    // Half the logs loaded: the rest hidden by alpha.
    for (SkeletonAnimation* t : trucks)
        for (int n = 13; n <= 25; ++n) t->skeleton()->FindSlot("log" + std::to_string(n))->SetAlpha(0.0f);
    Step(16, 0.05f);  // the trucks settle; the walker is one loop on, legs wide apart

    // Mid-stride: the feet are well apart.
    const Skeleton& w = *walker->skeleton();
    const Bone* legL = nullptr;
    const Bone* legR = nullptr;
    for (const Bone& b : w.bones()) {
        if (b.name() == "legL") legL = &b;
        if (b.name() == "legR") legR = &b;
    }
    ASSERT_TRUE(legL && legR);
    // A bone's world matrix is relative to the skeleton and leaves out the object's position and
    // scale. The 0.3 is thus in skeleton units, which is 0.42 in the scene at scale 1.4.
    const Vector2 footL = legL->world.Apply({0, -0.4f}), footR = legR->world.Apply({0, -0.4f});
    EXPECT_GT(std::fabs(footL.x - footR.x), 0.3f);

    const std::string shot = dir.File("cast.png");
    ASSERT_TRUE(RenderSystem::Get().SaveScreenshot(shot));
    // When the variable is set, it names an existing folder that receives a copy of the picture.
    // This copy_file overload throws if it cannot write there.
    if (const char* keep = std::getenv("BRENLOW_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(shot, std::string(keep) + "/skeleton_cast.png",
                                   std::filesystem::copy_options::overwrite_existing);
    Image img;
    std::string error;
    // The pixels are read back from the saved PNG, so the checks cover the file that was written
    // as well as the rendering.
    ASSERT_TRUE(Image::LoadPng(shot, img, error)) << error;

    // The walker's trousers halfway down each leg (its transform scales the skeleton by 1.4).
    const Vector2 base{-3.7f, -0.9f};
    // Takes the skeleton-space point to the scene: scale by 1.4, then add the object's position.
    // Both numbers must match those given to the walker at the top of the test.
    const Vector2 fl = base + legL->world.Apply({0, -0.2f}) * 1.4f,
                  fr = base + legR->world.Apply({0, -0.2f}) * 1.4f;
    EXPECT_TRUE(Near(At(img, fl.x, fl.y), 0x3D4A5C, 60)) << std::hex << At(img, fl.x, fl.y);
    EXPECT_TRUE(Near(At(img, fr.x, fr.y), 0x3D4A5C, 60)) << std::hex << At(img, fr.x, fr.y);
    // Facing left the cab is on the left, facing right on the right; front and back views differ.
    const uint32_t cab = 0xF28A3A, bed = 0x6B4A2E;
    EXPECT_TRUE(Near(At(img, xs[1] - 0.6f, -0.6f), cab)) << std::hex << At(img, xs[1] - 0.6f, -0.6f);
    EXPECT_TRUE(Near(At(img, xs[3] + 0.6f, -0.6f), cab)) << std::hex << At(img, xs[3] + 0.6f, -0.6f);
    // The side opposite the cab must not have its colour, otherwise a truck with cab colour at
    // both ends would pass.
    EXPECT_FALSE(Near(At(img, xs[3] - 0.6f, -0.6f), cab));
    EXPECT_TRUE(Near(At(img, xs[0], -0.6f), cab)) << "front: the cab faces us";
    EXPECT_TRUE(Near(At(img, xs[2], -0.45f), bed)) << "back: the bed faces us";
}

TEST_F(SkeletonSceneTest, SlotAlphaAndSortingGroupDecideWhatShows) {
    SkeletonAnimation* truck = Actor("LogTruck", {0, -1});
    truck->state()->SetAnimation(0, "B_idle", false);
    Step(12, 0.05f);
    RenderSystem::Get().RenderFrame();
    // The baseline is taken with all logs visible. No frame is stepped between the two renders, so
    // the alphas alone account for the difference of 25 entries, one for each log.
    const size_t all = RenderSystem::Get().drawList().size();
    for (int n = 1; n <= 25; ++n) truck->skeleton()->FindSlot("log" + std::to_string(n))->SetAlpha(0.0f);
    RenderSystem::Get().RenderFrame();
    EXPECT_EQ(RenderSystem::Get().drawList().size(), all - 25) << "hidden logs are not drawn";

    // A sprite in front of the truck's group draws over it; raising the group's order brings the truck
    // forward.
    auto* group = truck->gameObject()->AddComponent<SortingGroup>();
    GameObject* sign = GameObject::Create("sign");
    sign->transform()->SetPosition({0, -0.5f});
    auto* sr = sign->AddComponent<SpriteRenderer>();
    Image red(100, 100, PackRGBA(255, 0, 0, 255));
    sr->SetSprite(std::make_shared<Sprite>("red", Texture::FromImage(red), Rect(0, 0, 100, 100)));
    // The sign's order of 1 lies above the order the new group starts with, so the sign wins at
    // first. Raising the group to 2 puts the whole truck in front. The sampled point lies under
    // both, so its colour tells which was drawn last.
    sr->SetSortingOrder(1);
    Image img;
    ASSERT_TRUE(RenderSystem::Get().CaptureFrame(img));
    EXPECT_TRUE(Near(At(img, 0.1f, -0.75f), 0xFF0000));  // over the truck's bed
    group->SetSortingOrder(2);
    ASSERT_TRUE(RenderSystem::Get().CaptureFrame(img));
    EXPECT_TRUE(Near(At(img, 0.1f, -0.75f), 0x6B4A2E)) << "the bed shows through";
}
