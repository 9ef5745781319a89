// Builds the placeholder skeletons from a declarative list (PlaceholderSkeletons.json):
//
//   skelgen LIST OUTDIR
//
// writes OUTDIR/<actor>.json (a skeleton asset, see engine/anim/SkeletonData.h) for every actor kind of
// the list and OUTDIR/Parts.png + Parts.json, the sprite sheet of their parts in the form SpriteAtlas
// reads, then OUTDIR/.stamp. Each actor names its rig (person, vehicle, cart, machine, tree, bubble,
// effect, box), its skins and every clip the game plays on it, each clip as a motion of the rig with
// options. A clip name may hold "{1-4}" or "{A,B,C,D}": one clip per value, the value standing for
// "$1" (then "$2" for a second pair of braces) in the options.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/json/Json.h"
#include "tools/skelgen/Parts.h"
#include "tools/skelgen/Rig.h"

namespace {

using namespace SkelGen;

// Substitutes the highest number first, so with ten or more values "$10" is replaced before "$1"
// could match its first two characters. A "$n" with no matching value stays in the text as it is.
std::string Replace(std::string text, const std::vector<std::string>& values) {
    for (size_t i = values.size(); i-- > 0;) {
        const std::string key = "$" + std::to_string(i + 1);
        // The search resumes after the inserted value, so a value that itself holds the key cannot
        // make the loop run forever.
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + values[i].size()))
            text.replace(at, key.size(), values[i]);
    }
    return text;
}

// Every name a pattern stands for, with the values chosen for its braces.
bool Expand(const std::string& pattern, std::vector<std::string> chosen,
            std::vector<std::pair<std::string, std::vector<std::string>>>& out, std::string& error) {
    // Each call resolves only the leftmost pair of braces and recurses for the rest.
    // "walk{1-2}_{A,B}" first becomes "walk1_{A,B}" with "1" chosen, which yields walk1_A with {1,
    // A} and walk1_B with {1, B}; then the same happens for walk2. A pattern without braces ends
    // the recursion.
    const size_t open = pattern.find('{');
    if (open == std::string::npos) {
        out.push_back({pattern, chosen});
        return true;
    }
    const size_t close = pattern.find('}', open);
    if (close == std::string::npos) {
        error = "clip '" + pattern + "': '{' without '}'";
        return false;
    }
    const std::string inside = pattern.substr(open + 1, close - open - 1);
    std::vector<std::string> values;
    // A dash means a range only when there is no comma, so "{a-b,c}" is a list of "a-b" and "c".
    // Range bounds go through integers, which drops leading zeros: "{01-03}" gives 1, 2, 3.
    if (const size_t dash = inside.find('-');
        dash != std::string::npos && inside.find(',') == std::string::npos) {
        const int from = std::atoi(inside.substr(0, dash).c_str()),
                  to = std::atoi(inside.substr(dash + 1).c_str());
        for (int v = from; v <= to; ++v) values.push_back(std::to_string(v));
    } else {
        std::stringstream ss(inside);
        for (std::string v; std::getline(ss, v, ',');) values.push_back(v);
    }
    // Reached by "{}" and also by a descending range such as "{4-1}", whose loop never runs.
    if (values.empty()) {
        error = "clip '" + pattern + "': empty braces";
        return false;
    }
    for (const auto& v : values) {
        // Copied for each value so that siblings don't see each other's choices. Appending keeps
        // the values in left-to-right brace order, which is what ties the first pair to "$1".
        auto next = chosen;
        next.push_back(v);
        if (!Expand(pattern.substr(0, open) + v + pattern.substr(close + 1), next, out, error)) return false;
    }
    return true;
}

// Fills the spec from one list entry. Missing required keys are reported through error, while a
// value of the wrong type throws from the JSON accessors and ends up in main's handler. On false
// the spec may be half filled, so the caller must drop it.
bool ReadActor(const Json& j, ActorSpec& a, std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j.contains("rig")) {
        error = "an actor needs a name and a rig";
        return false;
    }
    a.name = j["name"].get<std::string>();
    a.rig = j["rig"].get<std::string>();
    if (j.contains("settings"))
        for (auto it = j["settings"].begin(); it != j["settings"].end(); ++it)
            a.settings[it.key()] = it.value().get<std::string>();
    if (j.contains("skins"))
        for (const auto& s : j["skins"])
            a.skins.push_back({s.at(0).get<std::string>(), s.at(1).get<std::string>()});
    if (!j.contains("clips") || !j["clips"].is_object()) {
        error = a.name + ": no clips";
        return false;
    }
    for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it) {
        std::vector<std::pair<std::string, std::vector<std::string>>> names;
        if (!Expand(it.key(), {}, names, error)) return false;
        for (const auto& [name, values] : names) {
            ClipSpec c;
            c.name = name;
            // The short form, where the clip's value is just the motion name. It is taken
            // verbatim, with no "$n" substitution and no options; the object form below
            // substitutes in every value, the motion included.
            if (it.value().is_string()) {
                c.motion = it.value().get<std::string>();
            } else {
                for (auto o = it.value().begin(); o != it.value().end(); ++o) {
                    const std::string v = Replace(o.value().get<std::string>(), values);
                    if (o.key() == "motion")
                        c.motion = v;
                    else
                        c.options[o.key()] = v;
                }
            }
            // Different patterns can expand to the same name, as "idle{1-3}" and "idle2" do, so
            // the check runs on expanded names.
            if (std::any_of(a.clips.begin(), a.clips.end(),
                            [&](const ClipSpec& x) { return x.name == c.name; })) {
                error = a.name + ": clip '" + c.name + "' appears twice";
                return false;
            }
            a.clips.push_back(std::move(c));
        }
    }
    return true;
}

// Binary mode keeps "\n" as a single byte on every platform. If the open fails, the write does
// nothing and the stream stays failed, so the final test covers both steps.
bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Shelf packing, tallest first.
bool WriteSheet(const std::filesystem::path& dir, std::vector<Part>& parts, std::string& error) {
    constexpr int kPad = 2;
    // Sorting pointers leaves parts in its own order, and each pointer's offset from parts.data()
    // gives back the part's index. The vector must not grow while these pointers are in use.
    std::vector<Part*> order;
    for (auto& p : parts) order.push_back(&p);
    // With descending heights the first part on a shelf fixes its height, and the stable sort
    // keeps equal heights in drawing order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [](const Part* a, const Part* b) { return a->image.height() > b->image.height(); });
    const int width = 1024;
    std::vector<std::pair<int, int>> at(parts.size());
    int x = 0, y = 0, shelf = 0;
    for (Part* p : order) {
        const int w = p->image.width() + 2 * kPad, h = p->image.height() + 2 * kPad;
        // Starts a new shelf when the padded part would cross the right edge. Parts 200 wide take
        // 204 each: five fill 1020 of 1024, and the sixth would reach 1224, so it wraps.
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // Stores the corner of the image itself, inside its padding, so the frames in the table
        // exclude the border. Neighbours end up four pixels apart, two from each.
        at[static_cast<size_t>(p - parts.data())] = {x + kPad, y + kPad};
        x += w;
        shelf = std::max(shelf, h);
    }
    // Rounds the height up to a multiple of 4: 101 becomes 104, and 104 stays 104.
    const int height = (y + shelf + 3) / 4 * 4;
    Engine::Image sheet(width, height, 0);
    Json frames = Json::array();
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        sheet.Blit(p.image, at[i].first, at[i].second);
        frames.push_back({{"name", p.name},
                          {"x", at[i].first},
                          {"y", at[i].second},
                          {"w", p.image.width()},
                          {"h", p.image.height()},
                          {"pivot", {p.pivotX, p.pivotY}}});
    }
    if (!sheet.SavePng((dir / "Parts.png").string(), error)) return false;
    Json table = {{"image", "Parts.png"}, {"pixelsPerUnit", kPixelsPerUnit}, {"frames", frames}};
    if (!WriteText(dir / "Parts.json", table.dump(1) + "\n")) {
        error = "cannot write Parts.json";
        return false;
    }
    return true;
}

int Run(const std::string& listPath, const std::string& outDir) {
    const auto text = Engine::FileSystem::ReadAllText(listPath);
    Json list;
    std::string error;
    if (!text || !Engine::Json::Parse(*text, list, error)) {
        std::fprintf(stderr, "skelgen: %s: %s\n", listPath.c_str(), text ? error.c_str() : "cannot read");
        return 1;
    }
    const std::string atlas = list.value("atlas", "Skeletons/Parts");
    // Drawn before any actor is built, because the sprite names are needed to check the
    // attachments; the pixels are only packed after the loop.
    std::vector<Part> parts = DrawParts();
    std::vector<std::string> sprites;
    for (const auto& p : parts) sprites.push_back(p.name);

    const std::filesystem::path dir = outDir;
    std::filesystem::create_directories(dir);
    int clips = 0;
    for (const Json& j : list["actors"]) {
        ActorSpec actor;
        Json doc;
        // ReadActor must succeed before BuildActor sees the spec; whichever fails leaves its
        // message in the shared error string.
        if (!ReadActor(j, actor, error) || !BuildActor(actor, atlas, doc, error)) {
            std::fprintf(stderr, "skelgen: %s\n", error.c_str());
            return 1;
        }
        // Every sprite an attachment names must be drawn.
        for (const auto& skin : doc["skins"])
            for (const auto& [slot, byName] : skin["attachments"].items())
                for (const auto& [name, a] : byName.items())
                    if (std::find(sprites.begin(), sprites.end(), a["sprite"].get<std::string>()) ==
                        sprites.end()) {
                        std::fprintf(stderr, "skelgen: %s: slot %s needs sprite '%s', which no part draws\n",
                                     actor.name.c_str(), slot.c_str(),
                                     a["sprite"].get<std::string>().c_str());
                        return 1;
                    }
        // Written only after the attachment check passes. A later failure stops the run but leaves
        // the files of earlier actors in place.
        if (!WriteText(dir / (actor.name + ".json"), doc.dump(1) + "\n")) {
            std::fprintf(stderr, "skelgen: cannot write %s.json\n", actor.name.c_str());
            return 1;
        }
        clips += static_cast<int>(actor.clips.size());
    }
    if (!WriteSheet(dir, parts, error)) {
        std::fprintf(stderr, "skelgen: %s\n", error.c_str());
        return 1;
    }
    // Comes last, so a run that fails earlier returns without touching the stamp.
    WriteText(dir / ".stamp",
              std::to_string(list["actors"].size()) + " skeletons, " + std::to_string(clips) + " clips\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skelgen LIST OUTDIR\n");
        return 2;
    }
    // Turns exceptions from JSON access or directory creation into a message and exit code 1, the
    // same code Run returns for its own failures; 2 is kept for wrong usage.
    try {
        return Run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skelgen: %s\n", e.what());
        return 1;
    }
}
