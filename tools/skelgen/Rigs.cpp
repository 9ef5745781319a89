// The rigs of the placeholder skeletons and the motions their clips are made of. Every motion moves
// something visibly, so a clip that plays can be seen to play.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <tuple>

#include "tools/skelgen/Parts.h"
#include "tools/skelgen/Rig.h"

namespace SkelGen {

namespace {

using Keys = std::vector<std::vector<float>>;

// A motion writes one clip; false with a message when it cannot.
using Motion = std::function<bool(Rig&, const ClipSpec&, std::string&)>;

// Returns false so that a clip function can end with this call directly. BuildActor later puts the
// actor's name in front of the message.
bool Unknown(const ClipSpec& c, const std::string& rig, std::string& error) {
    error = "clip '" + c.name + "': no motion '" + c.motion + "' for the " + rig + " rig";
    return false;
}

// Text that is no number reads as 0 and is lifted to 1, and "7" comes down to 4. The result always
// names one of the plates plate_1 to plate_4 of the machine rig.
int Level(const ClipSpec& c) {
    const std::string v = c.Option("level", "1");
    return std::max(1, std::min(4, std::atoi(v.c_str())));
}

// ----- people -----

const char* kTools[] = {"axe", "axe2", "chainsaw", "chainsaw2", "shovel", "can", "pickaxe", "knife"};
// Each name serves as both the attachment and the sprite, and a clip's "cargo" option picks one by
// the same name. The "cash" motion relies on "coin" being here.
const char* kCargo[] = {"log", "wood", "plank", "strip", "ore_tie", "ore_tong", "box", "coin"};

// Builds the setup pose that the person motions key against. Bone offsets add up along the
// parents: hip 0.44, torso -0.02 and head 0.4 put the head's base at 0.82 above the root. Changing
// a parent's offset therefore shifts all that hangs from it.
void PersonRig(Rig& r, const ActorSpec& a) {
    r.Bone("root", "", 0, 0);
    r.Bone("hip", "root", 0, 0.44f);
    r.Bone("legL", "hip", -0.06f, 0.02f);
    r.Bone("legR", "hip", 0.06f, 0.02f);
    r.Bone("torso", "hip", 0, -0.02f);
    // A head may be drawn larger ("headScale"), so an animal reads at a glance.
    const float headScale =
        std::max(0.1f, static_cast<float>(std::atof(a.Setting("headScale", "1").c_str())));
    // A "headScale" that is no number reads as 0 and is raised to 0.1, so the head never vanishes
    // or flips.
    r.Bone("head", "torso", 0, 0.4f, 0, headScale, headScale);
    r.Bone("hat", "head", 0, 0.27f);
    r.Bone("armL", "torso", -0.14f, 0.36f);
    r.Bone("armR", "torso", 0.14f, 0.36f);
    r.Bone("handR", "armR", 0, -0.31f);
    r.Bone("tool", "handR", 0, 0);
    r.Bone("cargo", "torso", 0, 0.74f);

    const std::string hat = a.Setting("hat", "cap");
    // A silhouette ("silhouette": "yes") draws its parts dark over a light rim of the whole figure.
    const bool silhouette = a.Setting("silhouette", "no") == "yes";
    // Slots are added from back to front: the shadow first, then the rim, then the left limbs, the
    // torso and the head, with the right arm and the tool last. Moving a line here changes what
    // covers what.
    r.Slot("shadow", "root", "shadow");
    if (silhouette) {
        for (const auto& [slot, bone, part] :
             {std::tuple{"rimLegL", "legL", "leg"}, std::tuple{"rimLegR", "legR", "leg"},
              std::tuple{"rimArmL", "armL", "arm"}, std::tuple{"rimArmR", "armR", "arm"},
              std::tuple{"rimTorso", "torso", "shirt"}, std::tuple{"rimHead", "head", "head"}}) {
            const std::string sprite = std::string("rim_") + part;
            r.Slot(slot, bone, sprite);
            r.Attach(slot, sprite, sprite);
        }
    }
    r.Slot("legL", "legL", "leg");
    r.Slot("armL", "armL", "arm");
    r.Slot("torso", "torso", "shirt");
    r.Slot("legR", "legR", "leg");
    r.Slot("head", "head", "head");
    r.Slot("face", "head", "face");
    // With "none" the slot still exists but starts empty.
    r.Slot("hat", "hat", hat == "none" ? "" : "hat");
    r.Slot("cargo", "cargo", "");
    r.Slot("armR", "armR", "arm");
    r.Slot("tool", "tool", "");

    r.Attach("shadow", "shadow", "shadow");
    // The attachment keeps the name "leg" whichever sprite is behind it, so the slots above need
    // not know whether the figure is a silhouette.
    r.Attach("legL", "leg", silhouette ? "sil_leg" : "leg");
    r.Attach("legR", "leg", silhouette ? "sil_leg" : "leg");
    const std::string head = a.Setting("head", "human");
    // A silhouette wins over the "head" setting. Otherwise "human" gives the plain "head" sprite
    // and any other value is appended, so "x" asks for "head_x".
    r.Attach("head", "head", silhouette ? "sil_head" : head == "human" ? "head" : "head_" + head);
    for (const char* f : {"face", "face_sleep", "face_angry", "face_happy", "face_hot"})
        r.Attach("face", f, f);
    for (const char* t : kTools) {
        const std::string tool = t;
        // Long tools point on from the hand along the arm; the saws and the can point forward.
        const bool forward = tool == "chainsaw" || tool == "chainsaw2" || tool == "can";
        r.Attach("tool", tool, tool, 0, 0, forward ? -80.0f : 180.0f);
    }
    for (const char* c : kCargo) r.Attach("cargo", c, c);
    // Skins dress the shirt, sleeves and hat; the first one is the default too.
    bool first = true;
    // The first skin is written twice. With skins one (look blue) and two (look black), "default"
    // and one get shirt_blue and arm_blue, and two gets shirt_black and arm_black.
    for (const auto& [skin, look] : a.skins) {
        for (const std::string& s :
             first ? std::vector<std::string>{"default", skin} : std::vector<std::string>{skin}) {
            r.Attach("torso", "shirt", "shirt_" + look, 0, 0, 0, 1, 1, s);
            r.Attach("armL", "arm", "arm_" + look, 0, 0, 0, 1, 1, s);
            r.Attach("armR", "arm", "arm_" + look, 0, 0, 0, 1, 1, s);
            // Only a cap follows the skin's look. A helmet is the same for all skins and is
            // attached once, to the default skin, below.
            if (hat == "cap") r.Attach("hat", "hat", "hat_" + look, 0, 0, 0, 1, 1, s);
        }
        first = false;
    }
    // Without skins nothing has filled the shirt and arm slots yet, so the default skin gets them
    // here: the dark sprites for a silhouette, blue ones otherwise.
    if (a.skins.empty()) {
        r.Attach("torso", "shirt", silhouette ? "sil_shirt" : "shirt_blue");
        r.Attach("armL", "arm", silhouette ? "sil_arm" : "arm_blue");
        r.Attach("armR", "arm", silhouette ? "sil_arm" : "arm_blue");
        if (hat == "cap") r.Attach("hat", "hat", "hat_blue");
    }
    if (hat == "helmet") r.Attach("hat", "hat", "helmet");
}

// Legs and body of a walk cycle of `d` seconds.
void Stride(Clip& k, float d) {
    // The legs swing in opposite phase and end where they began, so the cycle loops without a
    // jump. The hip rises at a quarter and three quarters of the cycle, when the legs pass each
    // other upright: at 0.2 and 0.6 for a walk of 0.8 seconds. The arms are left to the caller,
    // since walking and carrying hold them differently.
    k.Rotate("legL", {{0, 32}, {d / 2, -32}, {d, 32}});
    k.Rotate("legR", {{0, -32}, {d / 2, 32}, {d, -32}});
    k.Move("hip", {{0, 0, 0}, {d / 4, 0, 0.035f}, {d / 2, 0, 0}, {3 * d / 4, 0, 0.035f}, {d, 0, 0}});
    k.Rotate("torso", {{0, -2}, {d / 2, 2}, {d, -2}});
}

// Keys only the torso's scale and the head's rotation, so a motion may still key the arms or turn
// the torso itself. First and last keys match for looping.
void Breathe(Clip& k, float d) {
    k.Scale("torso", {{0, 1, 1}, {d / 2, 1, 1.03f}, {d, 1, 1}});
    k.Rotate("head", {{0, 0}, {d / 2, 3}, {d, 0}});
}

// One key at time 0 holds the pose for the whole clip. "putdown" starts from these same angles and
// "pickup" ends on them, so all of them must change together.
void ArmsUp(Clip& k) {
    k.Rotate("armL", {{0, -165}});
    k.Rotate("armR", {{0, 165}});
}

// A slot keeps what the last clip keyed, so every clip says what the hands hold and how the face looks:
// an axe put away stays away when the worker goes idle, a carried load faded out comes back opaque.
void Hold(Clip& k, const ClipSpec& c) {
    // Must run before the motion's own keys. A later Show or Tint on the same slot replaces the
    // timeline written here, which is how "putdown" fades the cargo and "sleep" closes the eyes.
    // An option that is not given shows nothing in the hand or as cargo, and the plain face.
    k.Show("tool", {{0, c.Option("tool")}});
    k.Show("cargo", {{0, c.Option("cargo")}});
    k.Show("face", {{0, c.Option("face", "face")}});
    k.Tint("cargo", {{0, "FFFFFFFF"}});
}

// The table is built on the first call and kept, so references into it stay valid. A motion added
// here also needs its length in PersonDuration, equal to the time of its last key; otherwise the
// clip is given 1 second.
const std::map<std::string, std::function<void(Clip&, const ClipSpec&)>>& PersonMotions() {
    static const std::map<std::string, std::function<void(Clip&, const ClipSpec&)>> m = {
        {"idle",
         [](Clip& k, const ClipSpec&) {
             Breathe(k, 1.2f);
             k.Rotate("armL", {{0, -4}, {0.6f, -1}, {1.2f, -4}});
             k.Rotate("armR", {{0, 4}, {0.6f, 1}, {1.2f, 4}});
         }},
        {"walk",
         [](Clip& k, const ClipSpec& c) {
             // Leg and arm of one side swing against each other: the left leg starts at 32 degrees
             // while the left arm starts at -22.
             Stride(k, 0.8f);
             k.Rotate("armL", {{0, -22}, {0.4f, 22}, {0.8f, -22}});
             // A hand holding a tool only sways between 15 and 25 degrees, so the tool is not
             // swung through the whole stride.
             if (c.Option("tool").empty())
                 k.Rotate("armR", {{0, 22}, {0.4f, -22}, {0.8f, 22}});
             else
                 k.Rotate("armR", {{0, 25}, {0.4f, 15}, {0.8f, 25}});
         }},
        {"carry_walk",
         [](Clip& k, const ClipSpec&) {
             Stride(k, 0.8f);
             ArmsUp(k);
             // The load bounces at 0.2 and 0.6, the moments the hip is highest in Stride. Its bone
             // hangs from the torso, so the two rises add up to 0.055.
             k.Move("cargo", {{0, 0, 0}, {0.2f, 0, 0.02f}, {0.4f, 0, 0}, {0.6f, 0, 0.02f}, {0.8f, 0, 0}});
         }},
        {"carry_idle",
         [](Clip& k, const ClipSpec&) {
             Breathe(k, 1.2f);
             ArmsUp(k);
         }},
        {"putdown",
         [](Clip& k, const ClipSpec&) {
             // Starts with the arms overhead as in the carry motions and ends with them hanging.
             // The load travels down and to the side while the hip dips.
             k.Move("hip", {{0, 0, 0}, {0.3f, 0, -0.1f}, {0.6f, 0, 0}});
             k.Rotate("armL", {{0, -165}, {0.3f, -90}, {0.6f, -8}});
             k.Rotate("armR", {{0, 165}, {0.3f, 90}, {0.6f, 8}});
             k.Move("cargo", {{0, 0, 0}, {0.3f, 0.15f, -0.55f}, {0.6f, 0.25f, -0.7f}});
             // The middle key keeps the load opaque until 0.3; without it the fade would start at
             // once. The clip ends with the load invisible, and the next clip's Hold makes the
             // slot opaque again.
             k.Tint("cargo", {{0, "FFFFFFFF"}, {0.3f, "FFFFFFFF"}, {0.6f, "FFFFFF00"}});
         }},
        {"pickup",
         [](Clip& k, const ClipSpec&) {
             // Runs "putdown" backwards: the load starts at 0.25, -0.7, where the other clip
             // leaves it, and ends at its bone with the arms up, ready for the carry motions.
             k.Move("hip", {{0, 0, 0}, {0.3f, 0, -0.1f}, {0.6f, 0, 0}});
             k.Rotate("armL", {{0, -8}, {0.3f, -90}, {0.6f, -165}});
             k.Rotate("armR", {{0, 8}, {0.3f, 90}, {0.6f, 165}});
             k.Move("cargo", {{0, 0.25f, -0.7f}, {0.3f, 0.15f, -0.55f}, {0.6f, 0, 0}});
             // The load is fully visible from 0.15 on, before the arms have lifted it.
             k.Tint("cargo", {{0, "FFFFFF00"}, {0.15f, "FFFFFFFF"}});
         }},
        {"chop",
         [](Clip& k, const ClipSpec&) {
             // The arms go up until 0.35 and come down fast by 0.5, then ease back to the starting
             // angle for the loop.
             k.Rotate("armR", {{0, 40}, {0.35f, 200}, {0.5f, 70}, {0.8f, 40}});
             k.Rotate("armL", {{0, 30}, {0.35f, 190}, {0.5f, 60}, {0.8f, 30}});
             k.Rotate("torso", {{0, 0}, {0.35f, 6}, {0.5f, -8}, {0.8f, 0}});
             // Fires at the bottom of the swing, so it must move with the 0.5 keys above.
             // PersonClip declares the event on the rig, and a speed option scales its time too.
             k.Event(0.5f, "hit");
         }},
        {"saw",
         [](Clip& k, const ClipSpec&) {
             k.Rotate("armR", {{0, 75}, {0.25f, 92}, {0.5f, 75}});
             k.Rotate("armL", {{0, 65}, {0.25f, 82}, {0.5f, 65}});
             Keys buzz;
             // Eleven keys, 0.05 seconds apart, alternate between 0 and 4 degrees. The last index,
             // 10, is even, so the shake ends at 0 at 0.5, the clip's length, and loops cleanly.
             for (int i = 0; i <= 10; ++i) buzz.push_back({i * 0.05f, i % 2 ? 4.0f : 0.0f});
             k.Rotate("tool", buzz);
             k.Rotate("torso", {{0, -3}, {0.25f, -7}, {0.5f, -3}});
         }},
        {"shovel",
         [](Clip& k, const ClipSpec&) {
             k.Rotate("armR", {{0, 40}, {0.3f, 100}, {0.6f, 20}, {0.9f, 40}});
             k.Rotate("armL", {{0, 30}, {0.3f, 90}, {0.6f, 10}, {0.9f, 30}});
             k.Rotate("torso", {{0, 0}, {0.3f, -8}, {0.6f, 6}, {0.9f, 0}});
         }},
        {"water",
         [](Clip& k, const ClipSpec&) {
             k.Rotate("armR", {{0, 70}});
             k.Rotate("armL", {{0, 60}});
             // The arms stay still and only the can tips around the hand, to -30 degrees at the
             // middle of the clip and back.
             k.Rotate("tool", {{0, 0}, {0.5f, -30}, {1.0f, 0}});
             k.Rotate("torso", {{0, 0}, {0.5f, -4}, {1.0f, 0}});
         }},
        {"work",
         [](Clip& k, const ClipSpec&) {
             k.Rotate("armR", {{0, 70}, {0.3f, 95}, {0.6f, 70}});
             k.Rotate("armL", {{0, 60}, {0.3f, 85}, {0.6f, 60}});
             k.Rotate("torso", {{0, 0}, {0.3f, -6}, {0.6f, 0}});
             k.Move("hip", {{0, 0, 0}, {0.3f, 0, -0.03f}, {0.6f, 0, 0}});
         }},
        {"peel",
         [](Clip& k, const ClipSpec&) {
             k.Rotate("armR", {{0, 60}, {0.35f, 115}, {0.7f, 60}});
             k.Rotate("armL", {{0, 70}, {0.35f, 80}, {0.7f, 70}});
             k.Rotate("torso", {{0, 0}, {0.35f, -5}, {0.7f, 0}});
         }},
        {"rest",
         [](Clip& k, const ClipSpec&) {  // standing by a machine, waiting
             Breathe(k, 1.6f);
             k.Rotate("armL", {{0, -10}});
             k.Rotate("armR", {{0, 35}, {0.8f, 40}, {1.6f, 35}});
         }},
        {"sleep",
         [](Clip& k, const ClipSpec& c) {
             // Replaces the face that Hold keyed, so a "face" option has no effect on this motion.
             // The same goes for the other motions that key a face.
             k.Show("face", {{0, "face_sleep"}});
             k.Rotate("head", {{0, -10}, {0.8f, -15}, {1.6f, -10}});
             k.Scale("torso", {{0, 1, 1}, {0.8f, 1, 1.04f}, {1.6f, 1, 1}});
             k.Move("hip", {{0, 0, -0.02f}});
             (void)c;
         }},
        {"lazy",
         [](Clip& k, const ClipSpec&) {
             k.Show("face", {{0, "face_happy"}});
             k.Rotate("armL", {{0, -160}});
             k.Rotate("armR", {{0, 160}});
             k.Rotate("torso", {{0, 6}, {0.7f, 10}, {1.4f, 6}});
         }},
        {"hot",
         [](Clip& k, const ClipSpec&) {
             k.Show("face", {{0, "face_hot"}});
             k.Rotate("armR", {{0, 150}, {0.5f, 125}, {1.0f, 150}});
             k.Rotate("torso", {{0, 0}, {0.5f, 3}, {1.0f, 0}});
         }},
        {"angry",
         [](Clip& k, const ClipSpec&) {
             k.Show("face", {{0, "face_angry"}});
             k.Rotate("torso", {{0, -5}, {0.15f, 5}, {0.3f, -5}, {0.45f, 5}, {0.6f, -5}});
             k.Rotate("armL", {{0, -40}});
             k.Rotate("armR", {{0, 40}});
         }},
        {"happy",
         [](Clip& k, const ClipSpec&) {
             k.Show("face", {{0, "face_happy"}});
             k.Move("hip", {{0, 0, 0}, {0.2f, 0, 0.12f}, {0.4f, 0, 0}, {0.6f, 0, 0.12f}, {0.8f, 0, 0}});
             k.Rotate("armL", {{0, -150}});
             k.Rotate("armR", {{0, 150}});
         }},
        {"emerge",
         [](Clip& k, const ClipSpec&) {
             // Scaling the root grows the whole figure, past full size to 1.1 at 0.4 and back to 1
             // at the end.
             k.Scale("root", {{0, 0.2f, 0.2f}, {0.4f, 1.1f, 1.1f}, {0.6f, 1, 1}});
         }},
        {"cash",
         [](Clip& k, const ClipSpec&) {
             k.Rotate("armR", {{0, 40}, {0.3f, 160}, {0.5f, 60}, {0.8f, 40}});
             // The coin replaces whatever cargo the clip's option named, and the slot is empty
             // until the arm is up at 0.3.
             k.Show("cargo", {{0, ""}, {0.3f, "coin"}});
             k.Move("cargo", {{0, 0, 0}, {0.3f, 0.2f, -0.1f}, {0.8f, 0.6f, 0.3f}});
             // The first key can wait until 0.3 because nothing is shown before that. The coin
             // then fades while it flies off, and is gone at 0.8.
             k.Tint("cargo", {{0.3f, "FFFFFFFF"}, {0.8f, "FFFFFF00"}});
         }},
        {"wave",
         [](Clip& k, const ClipSpec&) {
             k.Show("face", {{0, "face_happy"}});
             k.Rotate("armR", {{0, 150}, {0.25f, 120}, {0.5f, 150}, {0.75f, 120}, {1.0f, 150}});
         }},
        {"cheer",
         [](Clip& k, const ClipSpec&) {
             k.Show("face", {{0, "face_happy"}});
             k.Rotate("armL", {{0, -150}, {0.3f, -170}, {0.6f, -150}, {0.9f, -170}, {1.2f, -150}});
             k.Rotate("armR", {{0, 150}, {0.3f, 170}, {0.6f, 150}, {0.9f, 170}, {1.2f, 150}});
             k.Move("hip", {{0, 0, 0}, {0.3f, 0, 0.1f}, {0.6f, 0, 0}, {0.9f, 0, 0.1f}, {1.2f, 0, 0}});
         }},
        {"spin",
         [](Clip& k, const ClipSpec&) {
             k.Show("face", {{0, "face_happy"}});
             // Going from 1 to -1 squeezes the figure to nothing and opens it mirrored, which
             // reads as half a turn. Four such steps make two full turns in a second. The height
             // stays 1 throughout.
             k.Scale("root", {{0, 1, 1}, {0.25f, -1, 1}, {0.5f, 1, 1}, {0.75f, -1, 1}, {1.0f, 1, 1}});
             k.Move("hip", {{0, 0, 0}, {0.5f, 0, 0.12f}, {1.0f, 0, 0}});
         }},
        {"look",
         [](Clip& k, const ClipSpec&) {
             k.Rotate("head", {{0, 0}, {0.4f, 12}, {0.8f, 0}, {1.2f, -12}, {1.6f, 0}});
             k.Rotate("torso", {{0, 0}, {0.4f, 3}, {1.2f, -3}, {1.6f, 0}});
         }},
        {"glow",
         [](Clip& k, const ClipSpec&) {
             k.Scale("root", {{0, 1, 1}, {0.2f, 1.15f, 1.15f}, {0.5f, 1, 1}});
         }},
    };
    return m;
}

// Each length equals the last key time of the motion with the same name, so a looped clip neither
// cuts the motion short nor freezes at its end.
float PersonDuration(const std::string& motion) {
    static const std::map<std::string, float> d = {
        {"idle", 1.2f},   {"walk", 0.8f},  {"carry_walk", 0.8f}, {"carry_idle", 1.2f}, {"putdown", 0.6f},
        {"pickup", 0.6f}, {"chop", 0.8f},  {"saw", 0.5f},        {"shovel", 0.9f},     {"water", 1.0f},
        {"work", 0.6f},   {"peel", 0.7f},  {"rest", 1.6f},       {"sleep", 1.6f},      {"lazy", 1.4f},
        {"hot", 1.0f},    {"angry", 0.6f}, {"happy", 0.8f},      {"emerge", 0.6f},     {"cash", 0.8f},
        {"wave", 1.0f},   {"cheer", 1.2f}, {"spin", 1.0f},       {"look", 1.6f},       {"glow", 0.5f},
    };
    auto it = d.find(motion);
    return it == d.end() ? 1.0f : it->second;
}

bool PersonClip(Rig& r, const ClipSpec& c, std::string& error) {
    const auto& motions = PersonMotions();
    auto it = motions.find(c.motion);
    if (it == motions.end()) return Unknown(c, "person", error);
    // A speed option plays the same motion faster or slower.
    const float speed = std::max(0.25f, static_cast<float>(std::atof(c.Option("speed", "1").c_str())));
    Clip& k = r.Add(Clip(c.name, PersonDuration(c.motion)));
    // The order matters: Hold writes the defaults, the motion replaces some of them, and the
    // scaling stretches both. A walk with speed 2 gets factor 0.5 and lasts 0.4 seconds instead of
    // 0.8.
    Hold(k, c);
    it->second(k, c);
    if (speed != 1.0f) k.ScaleTime(1.0f / speed);
    // UseEvent ignores a name it already has, so several chop clips still declare "hit" once.
    if (c.motion == "chop") r.UseEvent("hit");
    return true;
}

// ----- vehicles: facings A (bottom, seen from the front), B (left), C (top, from the back), D (right) -----

const std::string kFacings = "ABCD";

// An offset from the vehicle's body bone, in world units.
struct Placement {
    float x, y;
};

// The bed's top: above the cab seen from the front, on the loading bed otherwise.
Placement BedAt(char f) {
    // The side views B and D mirror each other in x. The default branch stands for D.
    switch (f) {
        case 'A':
            return {0.0f, 0.8f};
        case 'B':
            return {0.26f, 0.44f};
        case 'C':
            return {0.0f, 0.5f};
        default:
            return {-0.26f, 0.44f};
    }
}
// The tailgate stands at the end of the bed; only the side views show it.
Placement GateAt(char f) {
    switch (f) {
        case 'B':
            return {0.84f, 0.12f};
        case 'D':
            return {-0.84f, 0.12f};
        default:
            return {0.0f, 0.12f};
    }
}
Placement ForkAt(char f) {
    // The fork sits ahead of the vehicle: to the left when it faces left (B), to the right when it
    // faces right (D).
    switch (f) {
        case 'A':
            return {0.0f, 0.1f};
        case 'B':
            return {-0.62f, 0.16f};
        case 'C':
            return {0.0f, 0.45f};
        default:
            return {0.62f, 0.16f};
    }
}

// Steps through A, B, C, D and back to A: for D the index is 3, and 4 % 4 is 0. VehicleClip has
// already checked that the facing is one of the four.
char Next(char f) {
    return kFacings[(kFacings.find(f) + 1) % 4];
}

// The skeleton is set up in the front view, A. Face writes its keys as offsets from that view, so
// bed, gate and fork must be placed with the 'A' positions here.
void VehicleRig(Rig& r, const ActorSpec& a) {
    const std::string body = a.Setting("body", "truck"), cargo = a.Setting("cargo", "none");
    r.Bone("root", "", 0, 0);
    r.Bone("body", "root", 0, 0);
    r.Bone("bed", "body", BedAt('A').x, BedAt('A').y);
    r.Slot("shadow", "root", "shadow");
    r.Slot("body", "body", "body_A");
    r.Attach("shadow", "shadow", "shadow", 0, 0.02f, 0, 2.2f, 1.6f);
    auto sprite = [&](char f, const std::string& colour) {
        // There is no separate sprite for D: it takes the B picture, which dress mirrors with a
        // horizontal scale of -1. With body "truck" and an empty colour, D asks for "truck_B".
        const char view = f == 'D' ? 'B' : f;
        return body + "_" + view + (colour.empty() ? "" : "_" + colour);
    };
    // Gives a skin all four views under the fixed names body_A to body_D. Clips switch the view by
    // these names, and the skin decides the colour.
    auto dress = [&](const std::string& skin, const std::string& colour) {
        for (char f : kFacings)
            r.Attach("body", std::string("body_") + f, sprite(f, colour), 0, 0, 0, f == 'D' ? -1.0f : 1.0f, 1,
                     skin);
    };
    if (a.skins.empty()) {
        dress("default", "");
    } else {
        // The default skin takes the first skin's colour, so the body also has its four views when
        // no skin is chosen.
        dress("default", a.skins.front().second);
        for (const auto& [skin, colour] : a.skins) dress(skin, colour);
    }
    // The presence of this slot is what Placed and VehicleClip test before they touch the gate, so
    // bone and slot belong together.
    if (a.Setting("gate") == "yes") {
        r.Bone("gate", "body", GateAt('A').x, GateAt('A').y);
        r.Slot("gate", "gate", "gate");
        r.Attach("gate", "gate", "gate");
        r.Attach("gate", "gate_open", "gate_open");
    }
    if (cargo == "logs") {
        // 25 logs on the bed, bottom row first, on bones named "1" to "25".
        for (int i = 0; i < 25; ++i) {
            // The rows hold 7, 6, 5, 4 and 3 logs and start at indexes 0, 7, 13, 18 and 22. These
            // three lines must agree with each other and with the total of 25.
            const int row = i < 7 ? 0 : i < 13 ? 1 : i < 18 ? 2 : i < 22 ? 3 : 4;
            const int first = row == 0 ? 0 : row == 1 ? 7 : row == 2 ? 13 : row == 3 ? 18 : 22;
            const int inRow = (row == 0 ? 7 : row == 1 ? 6 : row == 2 ? 5 : row == 3 ? 4 : 3);
            // Centres the row on the bed. Index 8 is the second log of row 1: (1 - 2.5) * 0.12
            // gives x -0.18, and its height is 0.02 + 0.1 = 0.12. It becomes bone "9" and slot
            // "log9".
            const float x = (static_cast<float>(i - first) - (inRow - 1) * 0.5f) * 0.12f;
            const std::string n = std::to_string(i + 1);
            r.Bone(n, "bed", x, 0.02f + row * 0.1f);
            r.Slot("log" + n, n, "log");
            r.Attach("log" + n, "log", "cargo_log", 0, 0, 0, 0.9f, 0.9f);
        }
    } else if (cargo == "forklift") {
        r.Bone("fork", "body", ForkAt('A').x, ForkAt('A').y);
        // Placed looks for this slot to decide whether the fork bone needs keys.
        r.Slot("blade", "fork", "blade");
        r.Attach("blade", "blade", "fork_blade", 0.2f, 0);
        struct Stack {
            const char* bone;
            const char* prefix;
            const char* sprite;
            int count, perRow;
            float w, h;
        };
        // Count and goods per row fix the height of each stack: 4, 4, 10 and 12 rows. Slot names
        // are the prefix and a number from 1, such as "mu1" or "muban30".
        const Stack stacks[] = {{"yuanmu", "mu", "cargo_log", 8, 2, 0.3f, 0.11f},
                                {"mutou", "bpmu", "cargo_wood", 8, 2, 0.3f, 0.1f},
                                {"muban", "muban", "cargo_plank", 30, 3, 0.13f, 0.06f},
                                {"mukuai", "mukuai", "cargo_strip", 36, 3, 0.11f, 0.055f}};
        for (const Stack& s : stacks) {
            // All four stacks stand on the same spot of the fork and their slots all start filled.
            // The clips below key none of these slots.
            r.Bone(s.bone, "fork", 0, 0.06f);
            for (int i = 0; i < s.count; ++i) {
                const std::string slot = s.prefix + std::to_string(i + 1);
                r.Slot(slot, s.bone, "goods");
                // Columns are centred and rows grow upwards. For "muban", index 4 is column 1 of
                // row 1: x is (1 - 1) * 0.13 = 0 and y is 0.06, on slot "muban5".
                const float x = (static_cast<float>(i % s.perRow) - (s.perRow - 1) * 0.5f) * s.w;
                const float y = static_cast<float>(i / s.perRow) * s.h;
                r.Attach(slot, "goods", s.sprite, x, y, 0, s.perRow == 2 ? 0.9f : 0.35f, 1);
            }
        }
    } else if (cargo == "delivery") {
        // The halves sit 0.22 to either side of the bed's middle, and each cover is drawn at half
        // width to fit. The "bu_" slots belong to "qian", the "hbu_" slots to "hou".
        r.Bone("qian", "bed", -0.22f, 0);
        r.Bone("hou", "bed", 0.22f, 0);
        // Full (tarp), wood and empty covers, each on the front and the back half of the bed.
        const std::pair<const char*, const char*> loads[] = {
            {"man", "load_full"}, {"mu", "load_wood"}, {"kong", "load_empty"}};
        for (const auto& [load, cover] : loads) {
            r.Slot(std::string("bu_") + load, "qian", "load");
            r.Attach(std::string("bu_") + load, "load", cover, 0, 0, 0, 0.5f, 1);
            r.Slot(std::string("hbu_") + load, "hou", "load");
            r.Attach(std::string("hbu_") + load, "load", cover, 0, 0, 0, 0.5f, 1);
        }
    }
}

// Where the facing puts the parts that move with it, from `time` on (relative to the front view).
void Face(char f, float time, Keys& bed, Keys& gate, Keys& fork) {
    // Adds one key to each of the three lists. For B the bed gets x 0.26 - 0 = 0.26 and y 0.44 -
    // 0.8 = -0.36. The closing 1 makes the key stepped, so the parts jump together with the body's
    // picture instead of gliding to their new place.
    const Placement b = BedAt(f), g = GateAt(f), fk = ForkAt(f);
    const Placement b0 = BedAt('A'), g0 = GateAt('A'), f0 = ForkAt('A');
    bed.push_back({time, b.x - b0.x, b.y - b0.y, 1});
    gate.push_back({time, g.x - g0.x, g.y - g0.y, 1});
    fork.push_back({time, fk.x - f0.x, fk.y - f0.y, 1});
}

// Writes the view for a list of times and facings: the body's picture, and the place of whatever
// moves with it. Keys for gate and fork are written only when the rig has them, since both are
// optional; the bed bone always exists.
void Placed(Rig& r, Clip& k, const std::vector<std::pair<float, char>>& facings) {
    Keys bed, gate, fork;
    std::vector<std::pair<float, std::string>> bodies;
    for (auto [t, f] : facings) {
        Face(f, t, bed, gate, fork);
        bodies.push_back({t, std::string("body_") + f});
    }
    k.Show("body", bodies);
    k.Move("bed", bed);
    if (r.HasSlot("gate")) {
        k.Move("gate", gate);
        Keys mirror;  // an open gate folds outwards, to the left when the truck faces right
        for (auto [t, f] : facings) mirror.push_back({t, f == 'D' ? -1.0f : 1.0f, 1, 1});
        k.Scale("gate", mirror);
        std::vector<std::pair<float, std::string>> shown;
        // From the front and the back the gate is hidden. From the sides it starts closed, and
        // "load" and "unload" replace this timeline afterwards.
        for (auto [t, f] : facings) shown.push_back({t, f == 'B' || f == 'D' ? "gate" : ""});
        k.Show("gate", shown);
    }
    if (r.HasSlot("blade")) k.Move("fork", fork);
}

bool VehicleClip(Rig& r, const ClipSpec& c, std::string& error) {
    const std::string facing = c.Option("facing", "A");
    // Only the first character counts, and an empty option means A.
    const char f = facing.empty() ? 'A' : facing[0];
    if (kFacings.find(f) == std::string::npos) {
        error = "clip '" + c.name + "': facing must be A, B, C or D";
        return false;
    }
    if (c.motion == "drive") {
        Clip& k = r.Add(Clip(c.name, 0.4f));
        // Placed keys the bed, gate and fork but not the body bone, so the bounce below does not
        // clash with it. Those parts hang from the body and follow its movement.
        Placed(r, k, {{0, f}});
        k.Move("body", {{0, 0, 0}, {0.1f, 0, 0.02f}, {0.2f, 0, 0}, {0.3f, 0, 0.02f}, {0.4f, 0, 0}});
        k.Rotate("body", {{0, 0}, {0.1f, 1}, {0.2f, 0}, {0.3f, -1}, {0.4f, 0}});
    } else if (c.motion == "stand") {
        Clip& k = r.Add(Clip(c.name, 0.5f));
        Placed(r, k, {{0, f}});
        k.Scale("body", {{0, 1, 0.96f}, {0.25f, 1, 1.02f}, {0.5f, 1, 1}});
    } else if (c.motion == "turn" || c.motion == "turn_back") {
        // A quarter turn: squeezed edge-on halfway, where the view changes.
        const char from = c.motion == "turn" ? f : Next(f), to = c.motion == "turn" ? Next(f) : f;
        Clip& k = r.Add(Clip(c.name, 0.5f));
        // The view changes at 0.25, exactly when the scale below is narrowest, which hides the
        // swap. Keep the two times equal.
        Placed(r, k, {{0, from}, {0.25f, to}});
        k.Scale("body", {{0, 1, 1}, {0.25f, 0.5f, 1.03f}, {0.5f, 1, 1}});
    } else if (c.motion == "unload" || c.motion == "load") {
        // Checked before the clip is added, so a refused clip leaves nothing behind in the rig.
        if (!r.HasSlot("gate")) {
            error = "clip '" + c.name + "': only a vehicle with a gate loads and unloads";
            return false;
        }
        const bool open = c.motion == "unload";
        Clip& k = r.Add(Clip(c.name, 0.8f));
        Placed(r, k, {{0, f}});
        // Must follow Placed, which keyed the gate as closed for the whole clip. In the views A
        // and C the gate stays hidden and only the body moves.
        if (f == 'B' || f == 'D')
            k.Show("gate", {{0, open ? "gate" : "gate_open"}, {0.4f, open ? "gate_open" : "gate"}});
        // The body rises a little at the middle when it is unloaded and sinks when it is loaded,
        // then returns to its place.
        k.Move("body", {{0, 0, 0}, {0.4f, 0, open ? 0.03f : -0.03f}, {0.8f, 0, 0}});
    } else {
        return Unknown(c, "vehicle", error);
    }
    return true;
}

// ----- carts and trains: seen from the side, running left or right -----

void CartRig(Rig& r, const ActorSpec& a) {
    const std::string part = a.Setting("body", "cart");
    r.Bone("root", "", 0, 0);
    r.Bone("body", "root", 0, 0);
    // The wagon's load sits higher than that of other bodies.
    r.Bone("load", "body", 0, part == "wagon" ? 0.44f : 0.38f);
    r.Slot("shadow", "root", "shadow");
    r.Slot("body", "body", "body");
    r.Slot("load", "load", "");
    r.Attach("shadow", "shadow", "shadow", 0, 0.02f, 0, part == "cart" ? 1.4f : 2.2f, 1.4f);
    r.Attach("body", "body", part);
    // These two are in the default skin, so a clip can name "tie" or "tong" directly through its
    // "ore" option, whichever skin is worn.
    r.Attach("load", "tie", "ore_pile_tie", 0, 0, 0, part == "wagon" ? 1.4f : 1.0f, 1);
    r.Attach("load", "tong", "ore_pile_tong", 0, 0, 0, part == "wagon" ? 1.4f : 1.0f, 1);
    // Skins of a cart choose what it carries: "0" nothing, "1" iron ore, "2" copper.
    for (const auto& [skin, ore] : a.skins) {
        // Declares the skin even when it carries nothing, because Attach is not called for it and
        // the skin would otherwise be absent from the document.
        r.Skin(skin);
        if (ore == "tie" || ore == "tong")
            r.Attach("load", "ore", ore == "tie" ? "ore_pile_tie" : "ore_pile_tong", 0, 0, 0, 1, 1, skin);
    }
}

bool CartClip(Rig& r, const ClipSpec& c, std::string& error) {
    const std::string ore = c.Option("ore");
    // The levels 1 to 4 give 0.4, 0.7, 1.0 and 1.3 of the pile's height. Only "stand" uses it.
    const float fill = 0.4f + 0.3f * static_cast<float>(Level(c) - 1);
    if (c.motion == "move") {
        Clip& k = r.Add(Clip(c.name, 0.5f));
        k.Move("body", {{0, 0, 0}, {0.12f, 0, 0.02f}, {0.25f, 0, 0}, {0.37f, 0, 0.02f}, {0.5f, 0, 0}});
        k.Rotate("body", {{0, -1}, {0.25f, 1}, {0.5f, -1}});
        // "none" empties the slot and any other value names an attachment. Without the option the
        // clip shows "ore", which exists only in skins that carry some, so the skin decides what
        // is seen.
        if (ore == "none")
            k.Show("load", {{0, ""}});
        else if (!ore.empty())
            k.Show("load", {{0, ore}});
        else
            k.Show("load", {{0, "ore"}});
    } else if (c.motion == "stand") {
        Clip& k = r.Add(Clip(c.name, 0.6f));
        k.Scale("body", {{0, 1, 0.97f}, {0.3f, 1, 1.01f}, {0.6f, 1, 1}});
        if (ore == "none")
            k.Show("load", {{0, ""}});
        else if (!ore.empty())
            k.Show("load", {{0, ore}});
        else
            k.Show("load", {{0, "ore"}});
        // The pile settles with the cart and ends at exactly its fill: for level 3 it goes from
        // 0.9 over 1.05 to 1.0.
        k.Scale("load", {{0, 1, fill * 0.9f}, {0.3f, 1, fill * 1.05f}, {0.6f, 1, fill}});
    } else {
        return Unknown(c, "cart", error);
    }
    return true;
}

// ----- machines -----

void MachineRig(Rig& r, const ActorSpec& a) {
    const std::string table = a.Setting("table", "saw_table"), tool = a.Setting("tool", "saw_blade");
    const std::string product = a.Setting("product", "mach_plank");
    // The peeling drum needs its own layout: log and product lie higher than on the other tables,
    // and the tool stands in the middle.
    const bool peeler = tool == "peel_drum";
    r.Bone("root", "", 0, 0);
    r.Bone("table", "root", 0, 0);
    r.Bone("log", "table", -0.55f, peeler ? 0.6f : 0.5f);
    r.Bone("product", "table", 0.55f, peeler ? 0.6f : 0.5f);
    r.Bone("tool", "table", peeler ? 0.0f : 0.1f, peeler ? 0.62f : 0.62f);
    r.Bone("plate", "table", 0, peeler ? 0.2f : 0.16f);
    r.Slot("table", "table", "table");
    r.Slot("log", "log", "");
    r.Slot("product", "product", "");
    r.Slot("tool", "tool", "tool");
    r.Slot("plate", "plate", "plate_1");
    r.Attach("table", "table", table);
    r.Attach("tool", "tool", tool);
    // One plate for each value Level can return. The slot starts with the first, and each machine
    // clip keys the one for its level.
    for (int lv = 1; lv <= 4; ++lv)
        r.Attach("plate", "plate_" + std::to_string(lv), "plate_" + std::to_string(lv));
    r.Attach("product", "product", product);
    r.Attach("log", "log", "mach_log");
    // Skins choose the wood on the table.
    const std::map<std::string, std::string> tints = {
        {"mucai", "FFFFFFFF"}, {"songmucai", "F0C890FF"}, {"xiangmucai", "C88A60FF"}};
    // Every skin uses the same log sprite with a different tint under the same name, so the clips
    // need only show "log". A wood not in the table is left untinted.
    for (const auto& [skin, wood] : a.skins) {
        auto t = tints.find(wood);
        r.Attach("log", "log", "mach_log", 0, 0, 0, 1, 1, skin, t == tints.end() ? "FFFFFFFF" : t->second);
    }
}

bool MachineClip(Rig& r, const ClipSpec& c, std::string& error) {
    // Level keeps the number between 1 and 4, so the name always matches a plate attached in
    // MachineRig.
    const std::string plate = "plate_" + std::to_string(Level(c));
    if (c.motion == "machine_idle") {
        Clip& k = r.Add(Clip(c.name, 1.0f));
        k.Show("plate", {{0, plate}});
        k.Rotate("tool", {{0, 0}, {1.0f, -20}});
        k.Scale("plate", {{0, 1, 1}, {0.5f, 1.08f, 1.08f}, {1.0f, 1, 1}});
    } else if (c.motion == "machine_load") {
        Clip& k = r.Add(Clip(c.name, 0.8f));
        k.Show("plate", {{0, plate}});
        k.Show("log", {{0, "log"}});
        // The log slides in from the upper left, arrives at 0.5 and rests until the end. Offsets
        // are from its bone, so 0, 0 is its place on the table.
        k.Move("log", {{0, -0.7f, 0.3f}, {0.5f, 0, 0}, {0.8f, 0, 0}});
        k.Tint("log", {{0, "FFFFFF00"}, {0.25f, "FFFFFFFF"}});
    } else if (c.motion == "machine_work") {
        Clip& k = r.Add(Clip(c.name, 1.2f));
        k.Show("plate", {{0, plate}});
        k.Show("log", {{0, "log"}});
        k.Show("product", {{0, ""}, {0.6f, "product"}});
        Keys spin;
        // The angles keep growing, 0, -360, -720 up to -1440 at 1.2 seconds, so the tool always
        // turns the same way, once every 0.3 seconds. Keys that returned to 0 would turn it back.
        for (int i = 0; i <= 4; ++i) spin.push_back({i * 0.3f, -360.0f * static_cast<float>(i)});
        k.Rotate("tool", spin);
        // The log moves from -0.55 to -0.05, towards the tool, and fades from 0.8 on. The product
        // has appeared at 0.6 and slides away to the right meanwhile.
        k.Move("log", {{0, 0, 0}, {1.2f, 0.5f, 0}});
        k.Tint("log", {{0.8f, "FFFFFFFF"}, {1.2f, "FFFFFF00"}});
        k.Move("product", {{0.6f, 0, 0}, {1.2f, 0.3f, 0}});
        Keys shake;
        // Thirteen keys, 0.1 seconds apart, lift the table by 0.01 at odd steps. The last step is
        // even, so the table ends in its place. Log, product, tool and plate hang from the table
        // and shake with it.
        for (int i = 0; i <= 12; ++i) shake.push_back({i * 0.1f, 0, i % 2 ? 0.01f : 0.0f});
        k.Move("table", shake);
    } else {
        return Unknown(c, "machine", error);
    }
    return true;
}

// ----- trees -----

void TreeRig(Rig& r, const ActorSpec&) {
    r.Bone("root", "", 0, 0);
    // Crown and notch hang from the trunk, so they lean, scale and fall with it. Stump, sapling
    // and chips hang from the root and stay where they are when the trunk goes down.
    r.Bone("trunk", "root", 0, 0);
    r.Bone("crown", "trunk", 0, 0.92f);
    r.Bone("notch", "trunk", 0.06f, 0.2f);
    r.Bone("chips", "root", 0.2f, 0.15f);
    r.Bone("sapling", "root", 0, 0);
    r.Slot("shadow", "root", "shadow");
    r.Slot("stump", "root", "");
    r.Slot("trunk", "trunk", "trunk");
    r.Slot("notch", "notch", "");
    r.Slot("crown", "crown", "crown_l");
    r.Slot("sapling", "sapling", "");
    r.Slot("chips", "chips", "");
    r.Attach("shadow", "shadow", "shadow", 0, 0.02f, 0, 1.6f, 1.4f);
    r.Attach("stump", "stump", "stump");
    r.Attach("trunk", "trunk", "trunk");
    r.Attach("notch", "notch", "notch");
    r.Attach("crown", "crown_m", "crown_m");
    r.Attach("crown", "crown_l", "crown_l");
    r.Attach("sapling", "sapling", "sapling");
    r.Attach("chips", "chip", "chip");
}

// Which parts show in each growth look. A slot keeps what the last clip keyed, so every look keys every
// part, opaque: a tree that grows back after its fall faded it out shows again, and no notch or chips of a
// chop stay on it.
void TreeLook(Clip& k, const std::string& look) {
    // Any other look counts as the mature tree. Clips call this first and then replace single
    // timelines, such as the notch of a damaged tree.
    const bool sapling = look == "sapling", medium = look == "medium", stump = look == "stump",
               none = look == "none";
    k.Show("sapling", {{0, sapling ? "sapling" : ""}});
    k.Show("trunk", {{0, sapling || stump || none ? "" : "trunk"}});
    k.Show("crown", {{0, sapling || stump || none ? "" : medium ? "crown_m" : "crown_l"}});
    k.Show("stump", {{0, stump ? "stump" : ""}});
    k.Show("notch", {{0, ""}});
    k.Show("chips", {{0, ""}});
    for (const char* slot : {"sapling", "trunk", "crown", "stump"}) k.Tint(slot, {{0, "FFFFFFFF"}});
    // Only the trunk's height shrinks to 0.6. The crown hangs from it, so it comes down from 0.92
    // to about 0.55 and is flattened as well.
    if (medium) k.Scale("trunk", {{0, 1, 0.6f}});
}

bool TreeClip(Rig& r, const ClipSpec& c, std::string& error) {
    const std::string look = c.Option("look", "mature");
    const int damage = std::atoi(c.Option("damage", "0").c_str());
    const float sway = static_cast<float>(std::atof(c.Option("sway", "3").c_str()));
    if (c.motion == "sway") {
        const float d = static_cast<float>(std::atof(c.Option("duration", "2").c_str()));
        Clip& k = r.Add(Clip(c.name, d));
        TreeLook(k, look);
        if (look == "sapling") {
            // A sapling is drawn on its own bone, so swaying the trunk or crown would show
            // nothing.
            k.Rotate("sapling", {{0, -sway}, {d / 2, sway}, {d, -sway}});
        } else if (look != "stump" && look != "none") {
            k.Rotate("crown", {{0, -sway}, {d / 2, sway}, {d, -sway}});
            // The trunk leans a fifth as far as the crown, and the crown adds to it: with a sway
            // of 3 the trunk reaches 0.6 degrees and the crown 3.6 in all.
            k.Rotate("trunk", {{0, -sway * 0.2f}, {d / 2, sway * 0.2f}, {d, -sway * 0.2f}});
        } else {
            // With trunk and crown hidden there is nothing to sway, so the root is pressed flat a
            // little and released.
            k.Scale("root", {{0, 1, 1}, {d / 2, 1.03f, 0.97f}, {d, 1, 1}});
        }
        // Comes after TreeLook, which hides the notch. Its size grows by 0.8 per point of damage:
        // 1.6 for a damage of 2.
        if (damage > 0) {
            k.Show("notch", {{0, "notch"}});
            k.Scale("notch", {{0, damage * 0.8f, damage * 0.8f}});
        }
    } else if (c.motion == "grow") {
        Clip& k = r.Add(Clip(c.name, 1.0f));
        TreeLook(k, look);
        // Any look but "sapling" grows on the trunk bone.
        const std::string bone = look == "sapling" ? "sapling" : "trunk";
        if (look == "medium") {
            // Replaces the scale from TreeLook and must end on the same 1 and 0.6; otherwise the
            // tree would change size when the next clip starts.
            k.Scale("trunk", {{0, 0.5f, 0.3f}, {1.0f, 1, 0.6f}});
        } else {
            k.Scale(bone, {{0, 0.3f, 0.3f}, {0.8f, 1.05f, 1.05f}, {1.0f, 1, 1}});
        }
    } else if (c.motion == "hit") {
        Clip& k = r.Add(Clip(c.name, 0.8f));
        TreeLook(k, "mature");
        k.Show("notch", {{0, "notch"}});
        // A hit always shows a notch, so damage below 1 counts as 1 here, unlike in "sway".
        k.Scale("notch", {{0, std::max(1, damage) * 0.8f, std::max(1, damage) * 0.8f}});
        const bool saw = c.Option("tool") == "saw";
        Keys shake;
        // A saw shakes the trunk in 16 steps of 0.05 seconds by 1.5 degrees, other tools in 4
        // steps of 0.2 seconds by 4 degrees. Both counts are even, so the last key brings the
        // trunk back to 0 at 0.8.
        const int steps = saw ? 16 : 4;
        for (int i = 0; i <= steps; ++i)
            shake.push_back({i * 0.8f / steps, i % 2 ? (saw ? 1.5f : 4.0f) : 0.0f});
        k.Rotate("trunk", shake);
        k.Show("chips", {{0, "chip"}});
        k.Move("chips", {{0, 0, 0}, {0.8f, 0.35f, 0.25f}});
        // The chips fade while they fly, and their first key makes them opaque again, since
        // TreeLook does not tint this slot.
        k.Tint("chips", {{0, "FFFFFFFF"}, {0.8f, "FFFFFF00"}});
    } else if (c.motion == "fall") {
        Clip& k = r.Add(Clip(c.name, 1.2f));
        TreeLook(k, "mature");
        // TreeLook hid the stump for the mature look. It is shown again here so that it stays when
        // the trunk tips over.
        k.Show("stump", {{0, "stump"}});
        k.Rotate("trunk", {{0, 0}, {0.9f, -88}, {1.2f, -90}});
        // Trunk and crown are separate slots, so each needs its own fade. Both stay opaque until
        // 0.8, when the trunk is nearly down, and are gone at the end.
        k.Tint("trunk", {{0.8f, "FFFFFFFF"}, {1.2f, "FFFFFF00"}});
        k.Tint("crown", {{0.8f, "FFFFFFFF"}, {1.2f, "FFFFFF00"}});
    } else if (c.motion == "clear") {
        Clip& k = r.Add(Clip(c.name, 0.6f));
        TreeLook(k, "stump");
        k.Scale("root", {{0, 1, 1}, {0.6f, 0.2f, 0.2f}});
        k.Tint("stump", {{0, "FFFFFFFF"}, {0.6f, "FFFFFF00"}});
    } else {
        return Unknown(c, "tree", error);
    }
    return true;
}

// ----- bubbles and effects -----

void BubbleRig(Rig& r, const ActorSpec& a) {
    r.Bone("root", "", 0, 0);
    r.Bone("bubble", "root", 0, 0);
    r.Bone("icon", "bubble", 0, 0.36f);
    // With a "frame" other than "yes" the slot starts empty and only the icon is seen.
    r.Slot("bubble", "bubble", a.Setting("frame", "yes") == "yes" ? "bubble" : "");
    r.Slot("icon", "icon", "");
    r.Attach("bubble", "bubble", "bubble");
    // Clips pick an icon by these names. BubbleClip does not check the option against this list,
    // so a new icon has to be added here too.
    for (const char* i :
         {"icon_sleep", "icon_dream", "icon_cafe", "icon_gear", "icon_sweat", "icon_whistle", "icon_iron",
          "icon_copper", "icon_coin", "icon_hand", "icon_heli", "face_happy", "face_angry", "face_sleep"})
        r.Attach("icon", i, i);
}

bool BubbleClip(Rig& r, const ClipSpec& c, std::string& error) {
    const std::string icon = c.Option("icon", "icon_dream");
    if (c.motion == "pop_in") {
        Clip& k = r.Add(Clip(c.name, 0.4f));
        k.Show("icon", {{0, icon}});
        // Overshoots to 1.12 at 0.28 before settling at full size. The icon hangs from the bubble
        // and grows with it, so it needs no keys of its own.
        k.Scale("bubble", {{0, 0, 0}, {0.28f, 1.12f, 1.12f}, {0.4f, 1, 1}});
    } else if (c.motion == "bob") {
        Clip& k = r.Add(Clip(c.name, 1.2f));
        k.Show("icon", {{0, icon}});
        k.Move("bubble", {{0, 0, 0}, {0.6f, 0, 0.06f}, {1.2f, 0, 0}});
        // A gear turns half a circle per clip, while other icons swell and shrink once.
        if (icon == "icon_gear")
            k.Rotate("icon", {{0, 0}, {1.2f, -180}});
        else
            k.Scale("icon", {{0, 1, 1}, {0.6f, 1.12f, 1.12f}, {1.2f, 1, 1}});
    } else if (c.motion == "pop_out") {
        Clip& k = r.Add(Clip(c.name, 0.3f));
        k.Show("icon", {{0, icon}});
        k.Scale("bubble", {{0, 1, 1}, {0.1f, 1.1f, 1.1f}, {0.3f, 0, 0}});
    } else {
        return Unknown(c, "bubble", error);
    }
    return true;
}

// The tutorial's hand. On the windows ("bob") it is the upright fist below the point it is shown at, with
// its fingertip, the "icon_tip" bone, on that point. On the map ("point") it points with its fingertip,
// the "tip" bone, at a spot `x`, `y` units from its root, leaning `angle` degrees from straight down
// (negative: the hand leans right, the finger points down-left), and taps there: it lifts `lift` units
// back along its finger and presses again. With `taps` above 1 it taps that many times quickly (three a
// second), then rests lifted for half a second.
void HandRig(Rig& r, const ActorSpec&) {
    r.Bone("root", "", 0, 0);
    r.Bone("bubble", "root", 0, 0);
    r.Bone("icon", "bubble", 0, 0);
    // The offset from the icon's bone to the drawn fingertip. It follows the icon's moves and
    // scale because it is its child.
    r.Bone("icon_tip", "icon", -0.06f, 0.044f);
    r.Bone("hand", "root", 0, 0);
    // Lies on the hand bone's own origin, so moving the hand to x, y puts the fingertip there
    // whatever the angle or scale.
    r.Bone("tip", "hand", 0, 0);
    r.Slot("icon", "icon", "");
    r.Slot("hand", "hand", "");
    r.Attach("icon", "icon_hand", "icon_hand");
    r.Attach("hand", "hand_point", "hand_point");
}

bool HandClip(Rig& r, const ClipSpec& c, std::string& error) {
    if (c.motion == "bob") {
        Clip& k = r.Add(Clip(c.name, 1.2f));
        k.Show("icon", {{0, "icon_hand"}});
        // Both hands belong to one rig, so each clip shows its own and clears the other. Without
        // this the hand of the previous clip would stay visible.
        k.Show("hand", {{0, ""}});
        k.Move("bubble", {{0, 0, 0}, {0.6f, 0, 0.06f}, {1.2f, 0, 0}});
        k.Scale("icon", {{0, 1, 1}, {0.6f, 1.12f, 1.12f}, {1.2f, 1, 1}});
    } else if (c.motion == "point") {
        // Reads a numeric option. Text that is no number gives 0.
        auto number = [&c](const char* key, const char* otherwise) {
            return static_cast<float>(std::atof(c.Option(key, otherwise).c_str()));
        };
        const float x = number("x", "0"), y = number("y", "0");
        const float angle = number("angle", "0"), lift = number("lift", "0.16");
        // Back along the finger: the finger points (sin a, -cos a).
        const float a = angle * 3.14159265f / 180.0f;
        // For angle 0 the lifted hand is straight above the spot, at x, y + lift. For -45 degrees
        // and a lift of 0.16 it is 0.113 to the right and 0.113 up, back along a finger that
        // points down-left.
        const float bx = x - lift * std::sin(a), by = y + lift * std::cos(a);
        const int taps = std::max(1, std::atoi(c.Option("taps", "1").c_str()));
        if (taps == 1) {
            Clip& k = r.Add(Clip(c.name, 1.0f));
            k.Show("icon", {{0, ""}});
            k.Show("hand", {{0, "hand_point"}});
            k.Rotate("hand", {{0, angle}});
            // Down by 0.3, pressed until 0.55, lifted again at 1.0. The scale uses the same times,
            // so the hand shrinks to 0.94 exactly while it presses.
            k.Move("hand", {{0, bx, by}, {0.3f, x, y}, {0.55f, x, y}, {1.0f, bx, by}});
            k.Scale("hand", {{0, 1, 1}, {0.3f, 0.94f, 0.94f}, {0.55f, 0.94f, 0.94f}, {1.0f, 1, 1}});
            return true;
        }
        constexpr float period = 1.0f / 3.0f, rest = 0.5f;
        // Three taps last 3 * 1/3 + 0.5 = 1.5 seconds.
        Clip& k = r.Add(Clip(c.name, taps * period + rest));
        k.Show("icon", {{0, ""}});
        k.Show("hand", {{0, "hand_point"}});
        k.Rotate("hand", {{0, angle}});
        std::vector<std::vector<float>> moves, scales;
        for (int i = 0; i < taps; ++i) {
            const float t = i * period;
            // Each tap starts lifted, touches the spot 0.12 seconds later and presses until 0.2.
            // The first key of the next tap lifts the hand again, a third of a second after the
            // last one.
            moves.push_back({t, bx, by});
            moves.push_back({t + 0.12f, x, y});
            moves.push_back({t + 0.2f, x, y});
            scales.push_back({t, 1, 1});
            scales.push_back({t + 0.12f, 0.94f, 0.94f});
            scales.push_back({t + 0.2f, 0.94f, 0.94f});
        }
        // The last tap has no successor to lift the hand, so this key does it. Nothing follows it,
        // so the hand stays lifted through the rest: from 1.0 to 1.5 with three taps.
        moves.push_back({taps * period, bx, by});
        scales.push_back({taps * period, 1, 1});
        k.Move("hand", std::move(moves));
        k.Scale("hand", std::move(scales));
    } else {
        return Unknown(c, "hand", error);
    }
    return true;
}

void EffectRig(Rig& r, const ActorSpec&) {
    r.Bone("root", "", 0, 0);
    r.Bone("a", "root", 0, 0.5f);
    r.Bone("b", "root", 0, 0.5f);
    r.Bone("c", "root", 0, 0.5f);
    r.Slot("a", "a", "");
    r.Slot("b", "b", "");
    r.Slot("c", "c", "");
    // The three slots are alike and start empty; each can show any of the three sprites, and the
    // clip decides which.
    for (const char* s : {"a", "b", "c"}) {
        r.Attach(s, "star", "star");
        r.Attach(s, "glow", "glow");
        r.Attach(s, "smoke", "smoke");
    }
}

bool EffectClip(Rig& r, const ClipSpec& c, std::string& error) {
    if (c.motion == "flash") {
        Clip& k = r.Add(Clip(c.name, 0.7f));
        k.Show("a", {{0, "glow"}});
        k.Show("b", {{0, "star"}});
        k.Scale("a", {{0, 0.2f, 0.2f}, {0.7f, 1.6f, 1.6f}});
        k.Tint("a", {{0, "FFFFFFFF"}, {0.7f, "FFFFFF00"}});
        // The star bursts out by 0.25, then shrinks and turns while the glow behind it keeps
        // growing. Both are transparent at 0.7.
        k.Scale("b", {{0, 0.1f, 0.1f}, {0.25f, 1.2f, 1.2f}, {0.7f, 0.6f, 0.6f}});
        k.Rotate("b", {{0, 0}, {0.7f, 90}});
        k.Tint("b", {{0.3f, "FFFFFFFF"}, {0.7f, "FFFFFF00"}});
    } else if (c.motion == "smoke") {
        Clip& k = r.Add(Clip(c.name, 1.2f));
        const char* slots[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            // The puffs start at 0, 0.4 and 0.8. Each is keyed from time 0 at its starting place
            // and kept transparent until its turn. For the first puff two keys fall on time 0,
            // with equal values.
            const float t0 = i * 0.4f;
            k.Show(slots[i], {{0, "smoke"}});
            k.Move(slots[i], {{0, -0.3f + i * 0.3f, -0.3f},
                              {t0, -0.3f + i * 0.3f, -0.3f},
                              {t0 + 0.8f, -0.2f + i * 0.25f, 0.5f}});
            // Fades in over 0.2 seconds and out by the end of the rise. The third puff would end
            // at 0.8 + 0.8 = 1.6, so its fade is capped at 1.2, the clip's length, and it is not
            // cut off while visible.
            k.Tint(slots[i], {{0, "FFFFFF00"},
                              {t0, "FFFFFF00"},
                              {t0 + 0.2f, "FFFFFFFF"},
                              {std::min(1.2f, t0 + 0.8f), "FFFFFF00"}});
        }
    } else if (c.motion == "glow" || c.motion == "pulse") {
        // "glow" plays out once: it grows and fades to nothing. "pulse" ends at the size it began
        // with, so it can loop, and keeps one constant tint.
        const bool once = c.motion == "glow";
        Clip& k = r.Add(Clip(c.name, once ? 0.8f : 1.0f));
        k.Show("a", {{0, "glow"}});
        if (once) {
            k.Scale("a", {{0, 0.3f, 0.3f}, {0.5f, 1.3f, 1.3f}, {0.8f, 1.5f, 1.5f}});
            k.Tint("a", {{0, "FFFFFFFF"}, {0.8f, "FFFFFF00"}});
        } else {
            const std::string tint = c.Option("tint", "FFFFFFC0");
            k.Scale("a", {{0, 0.8f, 0.8f}, {0.5f, 1.0f, 1.0f}, {1.0f, 0.8f, 0.8f}});
            k.Tint("a", {{0, tint}});
        }
    } else {
        return Unknown(c, "effect", error);
    }
    return true;
}

// ----- the manager gacha box -----

void BoxRig(Rig& r, const ActorSpec& a) {
    r.Bone("root", "", 0, 0);
    r.Bone("box", "root", 0, 0);
    r.Bone("lid", "box", 0, 0.96f);
    r.Bone("card", "box", 0, 0.5f);
    r.Bone("glow", "box", 0, 0.8f);
    // Glow and card come before the box, so they lie behind it and the card seems to rise out of
    // it. The lid comes last, in front.
    r.Slot("glow", "glow", "");
    r.Slot("card", "card", "");
    r.Slot("box", "box", "box");
    r.Slot("lid", "lid", "lid");
    r.Attach("glow", "glow", "glow");
    r.Attach("card", "card", "card");
    r.Attach("card", "card_gold", "card_gold");
    r.Attach("box", "box", "gbox");
    r.Attach("lid", "lid", "glid");
    const std::map<std::string, std::string> tints = {
        {"purple", "FFFFFFFF"}, {"blue", "90B8FFFF"}, {"gold", "FFE080FF"}};
    // Skins only tint the same two sprites, so box and lid must get the same tint. A look not in
    // the table leaves them as drawn.
    for (const auto& [skin, look] : a.skins) {
        auto t = tints.find(look);
        const std::string tint = t == tints.end() ? "FFFFFFFF" : t->second;
        r.Attach("box", "box", "gbox", 0, 0, 0, 1, 1, skin, tint);
        r.Attach("lid", "lid", "glid", 0, 0, 0, 1, 1, skin, tint);
    }
}

bool BoxClip(Rig& r, const ClipSpec& c, std::string& error) {
    const std::string card = c.Option("card", "card");
    const bool glow = c.Option("glow") == "yes";
    if (c.motion == "drop") {
        Clip& k = r.Add(Clip(c.name, 0.7f));
        // The box falls from 3 units up, lands at 0.45, bounces to 0.15 and rests. The squash
        // below starts at the landing time.
        k.Move("box", {{0, 0, 3}, {0.45f, 0, 0}, {0.55f, 0, 0.15f}, {0.7f, 0, 0}});
        k.Scale("box", {{0.45f, 1.1f, 0.9f}, {0.6f, 1, 1}});
    } else if (c.motion == "open") {
        Clip& k = r.Add(Clip(c.name, 0.6f));
        k.Move("lid", {{0, 0, 0}, {0.3f, 0.3f, 0.5f}, {0.6f, 0.9f, -0.4f}});
        k.Rotate("lid", {{0, 0}, {0.6f, -120}});
        // The lid is thrown up and to the right, falls while turning, and fades over the second
        // half.
        k.Tint("lid", {{0.3f, "FFFFFFFF"}, {0.6f, "FFFFFF00"}});
        if (glow) {
            k.Show("glow", {{0, "glow"}});
            k.Scale("glow", {{0, 0.2f, 0.2f}, {0.6f, 1.5f, 1.5f}});
        }
    } else if (c.motion == "draw") {
        Clip& k = r.Add(Clip(c.name, 0.8f));
        // Keeps the box open by hiding the lid, which "open" has thrown off.
        k.Show("lid", {{0, ""}});
        k.Show("card", {{0, card}});
        // The card starts 0.2 below its bone, behind the box, rises to 0.9 and settles at 0.8.
        // "give" holds it at this same 0.8, so the two clips join without a jump.
        k.Move("card", {{0, 0, -0.2f}, {0.6f, 0, 0.9f}, {0.8f, 0, 0.8f}});
        k.Rotate("card", {{0, -10}, {0.6f, 5}, {0.8f, 0}});
        if (glow) k.Show("glow", {{0, "glow"}});
    } else if (c.motion == "give") {
        Clip& k = r.Add(Clip(c.name, 0.5f));
        k.Show("lid", {{0, ""}});
        k.Show("card", {{0, card}});
        k.Move("card", {{0, 0, 0.8f}});
        k.Scale("card", {{0, 1, 1}, {0.3f, 1.6f, 1.6f}, {0.5f, 1.5f, 1.5f}});
    } else {
        return Unknown(c, "box", error);
    }
    return true;
}

// The pair of functions behind a rig name: one builds the skeleton, the other adds one clip to it.
struct RigKind {
    std::function<void(Rig&, const ActorSpec&)> build;
    Motion clip;
};

// Built on the first call and kept, so the iterator BuildActor takes from it stays valid across
// calls. A new rig only needs an entry here.
const std::map<std::string, RigKind>& Rigs() {
    static const std::map<std::string, RigKind> rigs = {
        {"person", {PersonRig, PersonClip}}, {"vehicle", {VehicleRig, VehicleClip}},
        {"cart", {CartRig, CartClip}},       {"machine", {MachineRig, MachineClip}},
        {"tree", {TreeRig, TreeClip}},       {"bubble", {BubbleRig, BubbleClip}},
        {"effect", {EffectRig, EffectClip}}, {"box", {BoxRig, BoxClip}},
        {"hand", {HandRig, HandClip}},
    };
    return rigs;
}

}  // namespace

bool BuildActor(const ActorSpec& actor, const std::string& atlas, Json& out, std::string& error) {
    auto it = Rigs().find(actor.rig);
    if (it == Rigs().end()) {
        error = actor.name + ": no rig '" + actor.rig + "'";
        return false;
    }
    Rig rig(actor.name, atlas);
    // The skeleton comes first because vehicle clips ask the rig which slots it has.
    it->second.build(rig, actor);
    for (const ClipSpec& c : actor.clips) {
        // The first clip that fails ends the build. Its message gets the actor's name in front, as
        // in "name: clip 'c': no motion 'm' for the tree rig".
        if (!it->second.clip(rig, c, error)) {
            error = actor.name + ": " + error;
            return false;
        }
    }
    // The output is written only when all clips succeeded; after a failure it still holds what the
    // caller put there.
    out = rig.ToJson();
    return true;
}

}  // namespace SkelGen
