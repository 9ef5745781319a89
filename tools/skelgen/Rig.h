#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace SkelGen {

using Json = Engine::Json::Value;

// What one clip of the list asks for: a motion of the actor's rig and its options.
struct ClipSpec {
    std::string name;
    std::string motion;
    std::map<std::string, std::string> options;  // tool, cargo, face, level, facing ...
    std::string Option(const std::string& key, const std::string& otherwise = "") const {
        auto it = options.find(key);
        return it == options.end() ? otherwise : it->second;
    }
};

// One actor kind of the list.
struct ActorSpec {
    std::string name;
    std::string rig;
    std::map<std::string, std::string> settings;             // rig settings (hat, table, ...)
    std::vector<std::pair<std::string, std::string>> skins;  // skin name -> its look
    std::vector<ClipSpec> clips;
    std::string Setting(const std::string& key, const std::string& otherwise = "") const {
        auto it = settings.find(key);
        return it == settings.end() ? otherwise : it->second;
    }
};

// One keyed clip being written.
class Clip {
public:
    Clip(std::string name, float duration);
    // Keys as (time, value...) rows; a row may end with a "stepped" flag of 1.
    void Rotate(const std::string& bone, std::vector<std::vector<float>> keys);
    void Move(const std::string& bone, std::vector<std::vector<float>> keys);
    void Scale(const std::string& bone, std::vector<std::vector<float>> keys);
    void Show(const std::string& slot, std::vector<std::pair<float, std::string>> keys);
    void Tint(const std::string& slot, std::vector<std::pair<float, std::string>> keys);
    void Event(float time, const std::string& name);
    // Stretches the clip: every key time and the duration times `factor`.
    void ScaleTime(float factor);
    const std::string& name() const { return name_; }
    Json ToJson() const;

private:
    std::string name_;
    float duration_;
    Json bones_ = Json::object(), slots_ = Json::object(), events_ = Json::array();
};

// A skeleton document being written.
class Rig {
public:
    Rig(std::string name, std::string atlas);
    void Bone(const std::string& name, const std::string& parent, float x, float y, float rotation = 0.0f,
              float scaleX = 1.0f, float scaleY = 1.0f);
    void Slot(const std::string& name, const std::string& bone, const std::string& attachment,
              const std::string& color = "FFFFFFFF");
    // An attachment of a skin ("default" unless given): a sprite of the parts sheet placed on the bone.
    void Attach(const std::string& slot, const std::string& attachment, const std::string& sprite,
                float x = 0, float y = 0, float rotation = 0, float scaleX = 1, float scaleY = 1,
                const std::string& skin = "default", const std::string& color = "FFFFFFFF");
    // A skin with no attachments of its own (it shows only the default skin's).
    void Skin(const std::string& name);
    void UseEvent(const std::string& name);
    Clip& Add(Clip clip);
    Json ToJson() const;
    bool HasSlot(const std::string& name) const;

private:
    std::string name_, atlas_;
    Json bones_ = Json::array(), slots_ = Json::array(), events_ = Json::array();
    std::map<std::string, Json> skins_;
    std::vector<std::string> skinOrder_;
    std::vector<Clip> clips_;
};

// Builds the actor's skeleton with every clip of its list. False, with a message, for an unknown rig,
// motion or option.
bool BuildActor(const ActorSpec& actor, const std::string& atlas, Json& out, std::string& error);

}  // namespace SkelGen
