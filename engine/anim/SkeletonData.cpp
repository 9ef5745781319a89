/*
 * Turns skeleton text into data that skeletons share and only read. FromText builds bones, slots,
 * skins, events and animations in that order, because each later part refers to earlier ones by
 * name and stores their index. The first mistake ends the build with null and a message in
 * `error`. Load wraps it with reading the asset and, when a runtime exists, a cache of successes
 * and failures by path.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <unordered_set>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/json/Json.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace SkeletonFormat {

// Takes 6 or 8 hex digits, with or without a leading '#'. Six digits get full alpha: "#FF8000" is
// read as FF8000FF. On false, `out` is unchanged.
bool ParseColor(const std::string& text, Color& out) {
    std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Checked up front because std::stoul would throw on text with no number in it and silently
    // stop at the first bad character. The unsigned char matters: std::isxdigit is undefined for
    // negative values.
    if (!std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); })) return false;
    if (hex.size() == 6) hex += "FF";
    const uint32_t v = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    out = Color::FromRGBA(v);
    return true;
}

}  // namespace SkeletonFormat

namespace {

// Loaded skeleton assets of one runtime, by path.
class SkeletonCache : public RuntimeService {
public:
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> loaded;
    // Paths that could not be loaded, kept so that they are neither read nor logged again.
    std::unordered_set<std::string> failed;
};

// False means either linear or unknown, so callers must look at `error` after each call. That
// works only while `error` is empty beforehand.
bool Stepped(const std::string& curve, std::string& error, const std::string& where) {
    if (curve.empty() || curve == "linear") return false;
    if (curve == "stepped") return true;
    error = where + ": unknown curve '" + curve + "'";
    return false;
}

// Gives the order in which to visit the keys and leaves them in place: times 2, 0, 1 give 1, 2, 0.
// The sort is stable, so keys at equal times keep their order in the file and the later one counts
// when KeyAt looks them up.
template <class K>
std::vector<size_t> ByTime(const std::vector<K>& keys) {
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return keys[a].time < keys[b].time; });
    return order;
}

}  // namespace

// The first match in the slot wins. The pointer goes into the skin's own storage, so it is valid
// only as long as the skin data.
const AttachmentData* SkinData::Find(int slot, const std::string& attachment) const {
    auto it = bySlot_.find(slot);
    if (it == bySlot_.end()) return nullptr;
    for (const auto& a : it->second)
        if (a.name == attachment) return &a;
    return nullptr;
}

void SkinData::Add(int slot, AttachmentData a) {
    bySlot_[slot].push_back(std::move(a));
}

// Also used while FromText is still filling bones_, where it sees just the bones read so far; the
// checks for repeated names and for parents build on that.
int SkeletonData::FindBone(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

const SkinData* SkeletonData::FindSkin(const std::string& name) const {
    for (const auto& s : skins_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    auto it = animationIndex_.find(name);
    return it == animationIndex_.end() ? nullptr : &animations_[it->second];
}

std::shared_ptr<const SkeletonData> SkeletonData::FromText(const std::string& text, std::string& error) {
    using namespace SkeletonFormat;
    // The curve checks further down treat a non-empty `error` as a failure, so an old message from
    // the caller must not remain.
    error.clear();
    Document doc;
    if (!Json::FromText(text, doc, error)) return nullptr;
    auto data = std::shared_ptr<SkeletonData>(new SkeletonData());
    data->name_ = doc.name;
    data->atlas_ = doc.atlas;

    for (const auto& b : doc.bones) {
        if (b.name.empty() || data->FindBone(b.name) >= 0) {
            error = "bone '" + b.name + "': empty or repeated name";
            return nullptr;
        }
        BoneData bd{b.name, -1, b.x, b.y, b.rotation, b.scaleX, b.scaleY};
        if (!b.parent.empty()) {
            // The bone itself is not in the list yet, so naming itself as parent fails like naming
            // a later bone. Every parent index is therefore smaller than its child's, and loops
            // cannot form.
            bd.parent = data->FindBone(b.parent);
            if (bd.parent < 0) {
                error = "bone '" + b.name + "': parent '" + b.parent + "' must come before it";
                return nullptr;
            }
        }
        data->bones_.push_back(std::move(bd));
    }
    for (const auto& s : doc.slots) {
        SlotData sd{s.name, data->FindBone(s.bone), s.attachment, Color::White()};
        if (s.name.empty() || data->FindSlot(s.name) >= 0) {
            error = "slot '" + s.name + "': empty or repeated name";
            return nullptr;
        }
        if (sd.bone < 0) {
            error = "slot '" + s.name + "': no bone '" + s.bone + "'";
            return nullptr;
        }
        // The white set above is only a placeholder; the text must hold a valid colour, and an
        // empty one is refused.
        if (!ParseColor(s.color, sd.color)) {
            error = "slot '" + s.name + "': bad colour '" + s.color + "'";
            return nullptr;
        }
        data->slots_.push_back(std::move(sd));
    }
    for (const auto& sk : doc.skins) {
        if (sk.name.empty() || data->FindSkin(sk.name)) {
            error = "skin '" + sk.name + "': empty or repeated name";
            return nullptr;
        }
        SkinData skin;
        skin.name = sk.name;
        for (const auto& [slotName, byName] : sk.attachments) {
            const int slot = data->FindSlot(slotName);
            if (slot < 0) {
                error = "skin '" + sk.name + "': no slot '" + slotName + "'";
                return nullptr;
            }
            for (const auto& [attName, a] : byName) {
                AttachmentData ad{attName,  a.sprite, a.x,     a.y,      a.rotation,
                                  a.scaleX, a.scaleY, a.width, a.height, Color::White()};
                // Numbers run on through all slots and skins: if the first skin has 3 attachments
                // they get 0 to 2, and the next skin begins at 3.
                ad.index = data->attachmentCount_++;
                // Rotation and scale are worked out once here, in the same layout as
                // Affine2::FromPose, so they need no sine or cosine later. The offset stays in x
                // and y.
                const float r = a.rotation * Mathf::Deg2Rad;
                ad.a = std::cos(r) * a.scaleX;
                ad.b = -std::sin(r) * a.scaleY;
                ad.c = std::sin(r) * a.scaleX;
                ad.d = std::cos(r) * a.scaleY;
                if (!ParseColor(a.color, ad.color)) {
                    error = "skin '" + sk.name + "', attachment '" + attName + "': bad colour";
                    return nullptr;
                }
                skin.Add(slot, std::move(ad));
            }
        }
        data->skins_.push_back(std::move(skin));
    }
    // Names are unique by now, so at most one skin matches. An index is kept, not a pointer.
    for (size_t i = 0; i < data->skins_.size(); ++i)
        if (data->skins_[i].name == "default") data->defaultSkin_ = static_cast<int>(i);
    for (const auto& e : doc.events) {
        if (e.name.empty()) {
            error = "an event needs a name";
            return nullptr;
        }
        data->events_.push_back({e.name, e.stringValue, e.intValue, e.floatValue});
    }

    for (const auto& a : doc.animations) {
        const std::string where = "animation '" + a.name + "'";
        if (a.name.empty() || data->animationIndex_.count(a.name)) {
            error = where + ": empty or repeated name";
            return nullptr;
        }
        AnimationData ad;
        ad.name = a.name;
        float last = 0.0f;
        // Every key time goes through this: it refuses negative times and remembers the latest
        // one, from which the duration may be taken.
        auto note = [&](float t) {
            last = std::max(last, t);
            return t >= 0.0f;
        };
        for (const auto& [boneName, tl] : a.bones) {
            const int bone = data->FindBone(boneName);
            if (bone < 0) {
                error = where + ": no bone '" + boneName + "'";
                return nullptr;
            }
            if (!tl.rotate.empty()) {
                // The arrays of a timeline run in parallel: one time and one stepped flag per key,
                // and a fixed count of values per key, here 1. Sample relies on those counts, so
                // each key must push to all of them.
                Timeline t{TimelineKind::Rotate, bone, {}, {}, {}, {}};
                for (size_t k : ByTime(tl.rotate)) {
                    const auto& key = tl.rotate[k];
                    if (!note(key.time)) {
                        error = where + ": negative key time";
                        return nullptr;
                    }
                    t.times.push_back(key.time);
                    t.values.push_back(key.angle);
                    t.stepped.push_back(Stepped(key.curve, error, where));
                    if (!error.empty()) return nullptr;
                }
                ad.timelines.push_back(std::move(t));
            }
            // Translate and scale keys have the same shape, two numbers each, so one body serves
            // both.
            for (int kind = 0; kind < 2; ++kind) {
                const auto& keys = kind == 0 ? tl.translate : tl.scale;
                if (keys.empty()) continue;
                Timeline t{kind == 0 ? TimelineKind::Translate : TimelineKind::Scale, bone, {}, {}, {}, {}};
                for (size_t k : ByTime(keys)) {
                    const auto& key = keys[k];
                    if (!note(key.time)) {
                        error = where + ": negative key time";
                        return nullptr;
                    }
                    t.times.push_back(key.time);
                    t.values.push_back(key.x);
                    t.values.push_back(key.y);
                    t.stepped.push_back(Stepped(key.curve, error, where));
                    // The flag just pushed cannot tell an unknown curve from a linear one; the
                    // message can.
                    if (!error.empty()) return nullptr;
                }
                ad.timelines.push_back(std::move(t));
            }
        }
        for (const auto& [slotName, tl] : a.slots) {
            const int slot = data->FindSlot(slotName);
            if (slot < 0) {
                error = where + ": no slot '" + slotName + "'";
                return nullptr;
            }
            if (!tl.attachment.empty()) {
                Timeline t{TimelineKind::Attachment, slot, {}, {}, {}, {}};
                for (size_t k : ByTime(tl.attachment)) {
                    if (!note(tl.attachment[k].time)) {
                        error = where + ": negative key time";
                        return nullptr;
                    }
                    t.times.push_back(tl.attachment[k].time);
                    t.names.push_back(tl.attachment[k].name);
                    // Names cannot be blended, so each key simply holds until the next. There are
                    // no values, only names.
                    t.stepped.push_back(1);
                }
                ad.timelines.push_back(std::move(t));
            }
            if (!tl.color.empty()) {
                Timeline t{TimelineKind::Color, slot, {}, {}, {}, {}};
                for (size_t k : ByTime(tl.color)) {
                    const auto& key = tl.color[k];
                    Color c;
                    if (!note(key.time) || !ParseColor(key.color, c)) {
                        error = where + ": bad colour key";
                        return nullptr;
                    }
                    t.times.push_back(key.time);
                    // Four numbers per key, in the order Apply reads them back into a Color.
                    t.values.insert(t.values.end(), {c.r, c.g, c.b, c.a});
                    t.stepped.push_back(Stepped(key.curve, error, where));
                    if (!error.empty()) return nullptr;
                }
                ad.timelines.push_back(std::move(t));
            }
        }
        // Stored sorted by time, which lets AnimationState::QueueEvents stop at the first event
        // past its range.
        for (size_t k : ByTime(a.events)) {
            const auto& key = a.events[k];
            int index = -1;
            for (size_t i = 0; i < data->events_.size(); ++i)
                if (data->events_[i].name == key.name) index = static_cast<int>(i);
            if (index < 0 || !note(key.time)) {
                error = where + ": unknown event '" + key.name + "' or negative time";
                return nullptr;
            }
            ad.events.push_back({key.time, index});
        }
        // A negative duration means up to the latest key of any kind: with a last bone key at 1.2
        // and an event at 1.5 it becomes 1.5. A duration of 0 is kept as given and plays as a held
        // pose.
        ad.duration = a.duration >= 0.0f ? a.duration : last;
        // Taken before the push, so the size is the place the animation is about to get.
        data->animationIndex_[a.name] = static_cast<int>(data->animations_.size());
        data->animations_.push_back(std::move(ad));
    }
    return data;
}

// With a runtime, each path is read at most once and later calls share the same object. Without
// one there is no cache, and each call reads and parses again.
std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    SkeletonCache* cache = Runtime::Exists() ? &Runtime::Current().Service<SkeletonCache>() : nullptr;
    if (cache) {
        if (auto it = cache->loaded.find(path); it != cache->loaded.end()) return it->second;
        if (cache->failed.count(path)) return nullptr;
    }
    // Stands if the text cannot be read; otherwise FromText clears it and puts in its own message.
    std::string error = "no such asset";
    std::shared_ptr<const SkeletonData> data;
    if (auto text = Resources::LoadText(path)) data = FromText(*text, error);
    if (!data) {
        Log::Error("Skeleton " + path + ": " + error);
        // From now on this path gives null without a new message, even if the asset could be read
        // later, for as long as the cache lives.
        if (cache) cache->failed.insert(path);
        return nullptr;
    }
    if (cache) cache->loaded[path] = data;
    return data;
}

}  // namespace Engine
