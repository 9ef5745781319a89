/*
 * Collects bones, slots, skins, events and keyed clips in memory and turns them into one JSON
 * skeleton document. Clip methods turn rows of numbers into keyed timelines for a bone or slot;
 * Rig holds finished clips next to the skeleton's parts. Nothing here checks that a bone, slot,
 * sprite or event named by a call exists. Output appears only when Rig::ToJson runs, so all
 * building and time scaling comes before it.
 */
#include "tools/skelgen/Rig.h"

namespace SkelGen {

namespace {

// Missing columns read as 0. With two values the stepped flag is the fourth column, with one value
// the third: {0.25, 1, 2, 1} becomes time 0.25, x 1, y 2, stepped.
Json Key(const std::vector<float>& row, const char* a, const char* b) {
    Json k = Json::object();
    k["time"] = row.size() > 0 ? row[0] : 0.0f;
    if (b) {
        k[a] = row.size() > 1 ? row[1] : 0.0f;
        k[b] = row.size() > 2 ? row[2] : 0.0f;
        if (row.size() > 3 && row[3] != 0.0f) k["curve"] = "stepped";
    } else {
        k[a] = row.size() > 1 ? row[1] : 0.0f;
        if (row.size() > 2 && row[2] != 0.0f) k["curve"] = "stepped";
    }
    return k;
}

}  // namespace

Clip::Clip(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}

void Clip::Rotate(const std::string& bone, std::vector<std::vector<float>> keys) {
    // Assigning a fresh array drops what an earlier call keyed for this bone and kind, so the last
    // call wins. The other keyed timelines work the same way.
    Json& arr = bones_[bone]["rotate"] = Json::array();
    for (const auto& r : keys) arr.push_back(Key(r, "angle", nullptr));
}

void Clip::Move(const std::string& bone, std::vector<std::vector<float>> keys) {
    Json& arr = bones_[bone]["translate"] = Json::array();
    for (const auto& r : keys) arr.push_back(Key(r, "x", "y"));
}

void Clip::Scale(const std::string& bone, std::vector<std::vector<float>> keys) {
    Json& arr = bones_[bone]["scale"] = Json::array();
    for (const auto& r : keys) arr.push_back(Key(r, "x", "y"));
}

void Clip::Show(const std::string& slot, std::vector<std::pair<float, std::string>> keys) {
    Json& arr = slots_[slot]["attachment"] = Json::array();
    for (const auto& [t, n] : keys) arr.push_back({{"time", t}, {"name", n}});
}

void Clip::Tint(const std::string& slot, std::vector<std::pair<float, std::string>> keys) {
    Json& arr = slots_[slot]["color"] = Json::array();
    for (const auto& [t, c] : keys) arr.push_back({{"time", t}, {"color", c}});
}

void Clip::Event(float time, const std::string& name) {
    events_.push_back({{"time", time}, {"name", name}});
}

// Only keys already written are stretched, so this must come after the last key of the clip.
// Events move along with the poses they mark.
void Clip::ScaleTime(float factor) {
    duration_ *= factor;
    auto scale = [factor](Json& keys) {
        for (auto& k : keys) k["time"] = k["time"].get<float>() * factor;
    };
    for (auto& [bone, timelines] : bones_.items())
        for (auto& [kind, keys] : timelines.items()) scale(keys);
    for (auto& [slot, timelines] : slots_.items())
        for (auto& [kind, keys] : timelines.items()) scale(keys);
    scale(events_);
}

Json Clip::ToJson() const {
    Json a = Json::object();
    a["name"] = name_;
    a["duration"] = duration_;
    if (!bones_.empty()) a["bones"] = bones_;
    if (!slots_.empty()) a["slots"] = slots_;
    if (!events_.empty()) a["events"] = events_;
    return a;
}

Rig::Rig(std::string name, std::string atlas) : name_(std::move(name)), atlas_(std::move(atlas)) {}

// Values equal to the defaults are left out, so a bone at its parent's origin carries just its
// name and parent.
void Rig::Bone(const std::string& name, const std::string& parent, float x, float y, float rotation,
               float scaleX, float scaleY) {
    Json b = {{"name", name}};
    if (!parent.empty()) b["parent"] = parent;
    if (x != 0) b["x"] = x;
    if (y != 0) b["y"] = y;
    if (rotation != 0) b["rotation"] = rotation;
    if (scaleX != 1) b["scaleX"] = scaleX;
    if (scaleY != 1) b["scaleY"] = scaleY;
    bones_.push_back(b);
}

void Rig::Slot(const std::string& name, const std::string& bone, const std::string& attachment,
               const std::string& color) {
    Json s = {{"name", name}, {"bone", bone}};
    if (!attachment.empty()) s["attachment"] = attachment;
    if (color != "FFFFFFFF") s["color"] = color;
    slots_.push_back(s);
}

bool Rig::HasSlot(const std::string& name) const {
    for (const auto& s : slots_)
        if (s["name"] == name) return true;
    return false;
}

void Rig::Skin(const std::string& name) {
    if (skins_.count(name)) return;
    skins_[name] = Json::object();
    skinOrder_.push_back(name);
}

void Rig::Attach(const std::string& slot, const std::string& attachment, const std::string& sprite, float x,
                 float y, float rotation, float scaleX, float scaleY, const std::string& skin,
                 const std::string& color) {
    // The skin is created on first use. The map sorts by name, so skinOrder_ records the order of
    // creation for ToJson.
    if (!skins_.count(skin)) {
        skins_[skin] = Json::object();
        skinOrder_.push_back(skin);
    }
    Json a = {{"sprite", sprite}};
    if (x != 0) a["x"] = x;
    if (y != 0) a["y"] = y;
    if (rotation != 0) a["rotation"] = rotation;
    if (scaleX != 1) a["scaleX"] = scaleX;
    if (scaleY != 1) a["scaleY"] = scaleY;
    if (color != "FFFFFFFF") a["color"] = color;
    // The same slot, attachment and skin given again replaces the earlier sprite.
    skins_[skin][slot][attachment] = a;
}

void Rig::UseEvent(const std::string& name) {
    for (const auto& e : events_)
        if (e["name"] == name) return;
    events_.push_back({{"name", name}});
}

// The reference points into a vector, so another Add may invalidate it. Finish one clip before
// adding the next.
Clip& Rig::Add(Clip clip) {
    clips_.push_back(std::move(clip));
    return clips_.back();
}

Json Rig::ToJson() const {
    Json d = Json::object();
    d["name"] = name_;
    d["atlas"] = atlas_;
    d["bones"] = bones_;
    d["slots"] = slots_;
    Json skins = Json::array();
    for (const auto& s : skinOrder_) skins.push_back({{"name", s}, {"attachments", skins_.at(s)}});
    d["skins"] = skins;
    d["events"] = events_;
    Json anims = Json::array();
    for (const auto& c : clips_) anims.push_back(c.ToJson());
    d["animations"] = anims;
    return d;
}

}  // namespace SkelGen
