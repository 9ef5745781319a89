#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// Skeleton assets: a JSON document with bones, slots, skins, events and animations.
//
//   {"name": "worker", "atlas": "Skeletons/Parts",
//    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.6, "rotation": 0}],
//    "slots": [{"name": "body", "bone": "body", "attachment": "torso", "color": "FFFFFFFF"}],
//    "skins": [{"name": "default", "attachments": {"body": {"torso": {"sprite": "Actors/torso", "y":
//    0.1}}}}], "events": [{"name": "step"}], "animations": [{"name": "walk", "duration": 0.8,
//      "bones": {"body": {"rotate": [{"time": 0, "angle": 5}, {"time": 0.4, "angle": -5}],
//                         "translate": [{"time": 0, "x": 0, "y": 0.05}], "scale": []}},
//      "slots": {"body": {"attachment": [{"time": 0, "name": "torso"}], "color": [{"time": 0, "color":
//      "FFFFFF80"}]}}, "events": [{"time": 0.4, "name": "step"}]}]}
//
// Attachment sprites are named sprites of the atlas. Bones come parents first. Slots draw in list order
// (first at the back). A slot's attachment is looked up by name in the skeleton's skin, then in the skin
// named "default". Animation values are relative to the setup pose: rotations and translations are added,
// scales multiplied. Keys interpolate linearly unless marked "curve": "stepped".
namespace SkeletonFormat {

struct Bone {
    std::string name, parent;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("parent", parent);
        v("x", x);
        v("y", y);
        v("rotation", rotation);
        v("scaleX", scaleX);
        v("scaleY", scaleY);
    }
};
struct Slot {
    std::string name, bone, attachment, color = "FFFFFFFF";
    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("bone", bone);
        v("attachment", attachment);
        v("color", color);
    }
};
struct Attachment {
    std::string sprite;  // sprite asset name; empty draws nothing
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;  // world size; 0 takes the sprite's own
    std::string color = "FFFFFFFF";
    template <class V>
    void JsonFields(V& v) {
        v("sprite", sprite);
        v("x", x);
        v("y", y);
        v("rotation", rotation);
        v("scaleX", scaleX);
        v("scaleY", scaleY);
        v("width", width);
        v("height", height);
        v("color", color);
    }
};
struct Skin {
    std::string name;
    std::map<std::string, std::map<std::string, Attachment>> attachments;  // slot -> name -> attachment
    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("attachments", attachments);
    }
};
struct Event {
    std::string name, stringValue;
    int intValue = 0;
    float floatValue = 0;
    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("int", intValue);
        v("float", floatValue);
        v("string", stringValue);
    }
};
struct RotateKey {
    float time = 0, angle = 0;
    std::string curve;
    template <class V>
    void JsonFields(V& v) {
        v("time", time);
        v("angle", angle);
        v("curve", curve);
    }
};
struct VectorKey {
    float time = 0, x = 0, y = 0;
    std::string curve;
    template <class V>
    void JsonFields(V& v) {
        v("time", time);
        v("x", x);
        v("y", y);
        v("curve", curve);
    }
};
struct AttachmentKey {
    float time = 0;
    std::string name;  // empty hides the slot
    template <class V>
    void JsonFields(V& v) {
        v("time", time);
        v("name", name);
    }
};
struct ColorKey {
    float time = 0;
    std::string color = "FFFFFFFF", curve;
    template <class V>
    void JsonFields(V& v) {
        v("time", time);
        v("color", color);
        v("curve", curve);
    }
};
struct EventKey {
    float time = 0;
    std::string name;
    template <class V>
    void JsonFields(V& v) {
        v("time", time);
        v("name", name);
    }
};
struct BoneTimelines {
    std::vector<RotateKey> rotate;
    std::vector<VectorKey> translate, scale;
    template <class V>
    void JsonFields(V& v) {
        v("rotate", rotate);
        v("translate", translate);
        v("scale", scale);
    }
};
struct SlotTimelines {
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
    template <class V>
    void JsonFields(V& v) {
        v("attachment", attachment);
        v("color", color);
    }
};
struct Animation {
    std::string name;
    float duration = -1;  // < 0: the time of the last key
    std::map<std::string, BoneTimelines> bones;
    std::map<std::string, SlotTimelines> slots;
    std::vector<EventKey> events;
    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("duration", duration);
        v("bones", bones);
        v("slots", slots);
        v("events", events);
    }
};
struct Document {
    std::string name;
    std::string atlas;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Event> events;
    std::vector<Animation> animations;
    template <class V>
    void JsonFields(V& v) {
        v("name", name);
        v("atlas", atlas);
        v("bones", bones);
        v("slots", slots);
        v("skins", skins);
        v("events", events);
        v("animations", animations);
    }
};

// "RRGGBB" or "RRGGBBAA", an optional leading '#'.
bool ParseColor(const std::string& text, Color& out);

}  // namespace SkeletonFormat

// --- the loaded, indexed form, shared by every skeleton made from it ---

struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct AttachmentData {
    std::string name;
    std::string sprite;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color;
    int index = 0;  // unique within the skeleton data, across skins
    // The placement from x, y, rotation and scale, as a map from attachment to bone space:
    // p' = (a p.x + b p.y + x, c p.x + d p.y + y).
    float a = 1, b = 0, c = 0, d = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // setup attachment; empty: none
    Color color;
};

class SkinData {
public:
    std::string name;
    const AttachmentData* Find(int slot, const std::string& attachment) const;
    void Add(int slot, AttachmentData a);

private:
    std::unordered_map<int, std::vector<AttachmentData>> bySlot_;
};

struct EventData {
    std::string name, stringValue;
    int intValue = 0;
    float floatValue = 0;
};

enum class TimelineKind { Rotate, Translate, Scale, Attachment, Color };

struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    int target = 0;  // bone or slot index
    std::vector<float> times;
    std::vector<float> values;  // per key: 1 (rotate), 2 (translate, scale) or 4 (colour) numbers
    std::vector<uint8_t> stepped;
    std::vector<std::string> names;  // attachment keys
};

struct EventKeyData {
    float time = 0;
    int event = 0;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<EventKeyData> events;  // by time
};

class SkeletonData {
public:
    // Parses and checks a skeleton document; none, with the reason, when it is malformed.
    static std::shared_ptr<const SkeletonData> FromText(const std::string& text, std::string& error);
    // A skeleton asset by path ("Skeletons/worker" is Skeletons/worker.json under an asset root), loaded
    // once and shared; none, with an error logged, when missing or malformed.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);

    const std::string& name() const { return name_; }
    // Resource path of the atlas that holds the attachment sprites.
    const std::string& atlas() const { return atlas_; }
    int attachmentCount() const { return attachmentCount_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<SkinData>& skins() const { return skins_; }
    const std::vector<EventData>& events() const { return events_; }
    const std::vector<AnimationData>& animations() const { return animations_; }

    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    const SkinData* FindSkin(const std::string& name) const;
    const SkinData* defaultSkin() const { return defaultSkin_ < 0 ? nullptr : &skins_[defaultSkin_]; }
    const AnimationData* FindAnimation(const std::string& name) const;
    bool HasAnimation(const std::string& name) const { return FindAnimation(name) != nullptr; }

private:
    std::string name_;
    std::string atlas_;
    int attachmentCount_ = 0;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<SkinData> skins_;
    std::vector<EventData> events_;
    std::vector<AnimationData> animations_;
    std::unordered_map<std::string, int> animationIndex_;
    int defaultSkin_ = -1;
};

}  // namespace Engine
