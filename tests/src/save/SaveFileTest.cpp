#include <gtest/gtest.h>

#include <string>

#include "save/SaveFile.h"
#include "save/SaveSets.h"

namespace Brenlow::UI {
namespace {

const std::string kNewer = std::to_string(SaveFile::Version + 1);

// What each text of a settings file reads as: its set, a newer version (whatever follows the version), or
// unreadable with the reason.
TEST(SaveFile, EachTextReadsAsItsVersionSaysOrNotAtAll) {
    using Outcome = SaveFile::Outcome;
    struct Case {
        std::string text;
        Outcome outcome;
        int64_t version;
        std::string reason;  // part of it; "" for a text that is read
    };
    const std::string settings = R"({"muteMusic":true,"language":4})";
    const Case cases[] = {
        // The set alone: every file written before files named their version.
        {settings, Outcome::Read, 1, ""},
        {"\xEF\xBB\xBF " + settings + "\n", Outcome::Read, 1, ""},
        {R"({"$version":1,"data":)" + settings + "}", Outcome::Read, 1, ""},
        {"\xEF\xBB\xBF{ \"$version\" : 1 ,\n \"data\" : " + settings + " } ", Outcome::Read, 1, ""},
        // Nothing past a newer version is read: its form is that build's.
        {R"({"$version":)" + kNewer + R"(,"data":)" + settings + "}", Outcome::Newer, SaveFile::Version + 1,
         "newer version of the game (save format "},
        {R"({"$version":)" + kNewer + R"(,"packed":"AAEC","sum":7})", Outcome::Newer, SaveFile::Version + 1,
         "this version reads formats up to " + std::to_string(SaveFile::Version) + ")"},
        {R"({"$version":)" + kNewer + R"(,"data":{"muteMus)", Outcome::Newer, SaveFile::Version + 1, ""},
        {R"({"$version":0,"data":{}})", Outcome::Unreadable, 0, "save format 0, which does not exist"},
        {R"({"$version":-3,"data":{}})", Outcome::Unreadable, -3, "does not exist"},
        {R"({"$version":1,"data":)" + settings + R"(,"sum":7})", Outcome::Unreadable, 1,
         "expected '}' after the last member"},
        {R"({"$version":1,"settings":)" + settings + "}", Outcome::Unreadable, 1,
         "expected the member \"data\""},
        {R"({"$version":1})", Outcome::Unreadable, 1, "expected ',' after the version"},
        {R"({"$version":1,"data":{"language":"four"}})", Outcome::Unreadable, 1,
         "data.language: expected an integer"},
        {R"({"$version":1,"data":{}} {})", Outcome::Unreadable, 1, "unexpected text after the value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SettingInfo out;
        const SaveFile::Loaded loaded = SaveFile::Read(c.text, out);
        EXPECT_EQ(loaded.outcome, c.outcome) << loaded.reason;
        EXPECT_EQ(loaded.version, c.version);
        EXPECT_NE(loaded.reason.find(c.reason), std::string::npos) << loaded.reason;
        if (c.outcome == Outcome::Read) {
            EXPECT_TRUE(out.muteMusic);
            EXPECT_EQ(out.language, 4);
        }
    }
}

// A version that is not an integer is no version: the text is read as the set alone, which a map of
// records then refuses, naming the member.
TEST(SaveFile, AVersionThatIsNoIntegerLeavesTheTextUnreadable) {
    for (const std::string text : {R"({"$version":"2","data":{}})", R"({"$version":2.5,"data":{}})"}) {
        HarvestInfoSet out;
        const SaveFile::Loaded loaded = SaveFile::Read(text, out);
        EXPECT_EQ(loaded.outcome, SaveFile::Outcome::Unreadable) << text;
        EXPECT_NE(loaded.reason.find("$version"), std::string::npos) << loaded.reason;
    }
}

// The first version is written as the set alone, so what this build writes loads in the builds before
// files named their version; a later version names itself first, and this build does not read it.
TEST(SaveFile, TheFirstVersionIsWrittenAsTheSetAloneAndALaterOneNamesItself) {
    ManagerInfoSet managers = ManagerInfoSet::Empty();
    managers.emplace_back().ID = 3;
    std::string first;
    SaveFile::Append(first, managers, SaveFile::FirstVersion);
    EXPECT_EQ(first, SaveJson::ToText(managers));

    std::string later;
    SaveFile::Append(later, managers, SaveFile::Version + 1);
    EXPECT_EQ(later, R"({"$version":)" + kNewer + R"(,"data":)" + SaveJson::ToText(managers) + "}");
    ManagerInfoSet read;
    EXPECT_EQ(SaveFile::Read(later, read).outcome, SaveFile::Outcome::Newer);

    // An absent set is null in either form.
    std::unique_ptr<ManagerInfoSet> none;
    std::string absent;
    SaveFile::Append(absent, none, SaveFile::Version + 1);
    EXPECT_EQ(absent, R"({"$version":)" + kNewer + R"(,"data":null})");
}

}  // namespace
}  // namespace Brenlow::UI
