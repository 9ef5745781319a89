#pragma once

// The text of one save file, with its format version. A file of the first version is its set alone, in
// the form of SaveJson: every file written before files named their version is one, and each still loads.
// A later version wraps the set and names itself first: {"$version":2,"data":SET}. A file of a version
// newer than this build knows is not read at all: its set may hold what this build would drop, so its
// kind is not loaded from it and the file is kept.
//
//   std::string text;
//   SaveFile::Append(text, harvestSet);                   // the set as this build writes it
//   SaveFile::Loaded loaded = SaveFile::Read(text, set);  // loaded.outcome, loaded.reason

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "save/SaveJson.h"
#include "save/SaveJsonReader.h"

namespace Brenlow::UI {

class SaveFile {
public:
    static constexpr int FirstVersion = 1;
    // The version this build writes, and the newest it reads. Raise it when the form of a set changes in
    // a way an older build would misread.
    static constexpr int Version = 1;
    static constexpr std::string_view VersionMember = "$version";

    enum class Outcome { Read, Newer, Unreadable };
    struct Loaded {
        Outcome outcome = Outcome::Unreadable;
        int64_t version = FirstVersion;
        std::string reason;  // why it was not read: the reader's error, or the version it names
    };

    // The set as a file of `version`: the set alone for the first version, wrapped with its version after.
    template <class T>
    static void Append(std::string& out, const T& set, int version = Version);

    template <class T>
    static Loaded Read(std::string_view text, T& out);

private:
    // A version of a file this build does not read: none for one it reads.
    static std::optional<std::string> Refused(int64_t version);
};

template <class T>
void SaveFile::Append(std::string& out, const T& set, int version) {
    if (version == FirstVersion) {
        SaveJson::Append(out, set);
        return;
    }
    out += "{\"";
    out += VersionMember;
    out += "\":";
    SaveJson::AppendInteger(out, version);
    out += ",\"data\":";
    SaveJson::Append(out, set);
    out += '}';
}

template <class T>
SaveFile::Loaded SaveFile::Read(std::string_view text, T& out) {
    Loaded loaded;
    SaveJsonReader reader(text);
    const std::optional<int64_t> version = reader.LeadingInteger(VersionMember);
    if (!version) {
        loaded.outcome = reader.ReadDocument(out, loaded.reason) ? Outcome::Read : Outcome::Unreadable;
        return loaded;
    }
    loaded.version = *version;
    if (std::optional<std::string> refused = Refused(*version)) {
        loaded.outcome = *version > Version ? Outcome::Newer : Outcome::Unreadable;
        loaded.reason = std::move(*refused);
        return loaded;
    }
    loaded.outcome = reader.ReadLastMember("data", out, loaded.reason) ? Outcome::Read : Outcome::Unreadable;
    return loaded;
}

}  // namespace Brenlow::UI
