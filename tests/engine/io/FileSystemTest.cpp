/*
 * Checks path joining, the choice of data root, basic file operations, and above all that a write
 * either replaces a file completely or leaves the old one alone. Tests work in a TempFolder where
 * they touch the disk, and OtherFiles() shows whether a write left temporary files behind.
 * Failures that would disturb the test process, a file size limit and a kill in the middle of
 * writing, are staged in a child process while the parent inspects the file afterwards.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/Random.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using Engine::FileSystem;
using TestSupport::LogCapture;
using TestSupport::TempFolder;

namespace {

// Names in the folder other than the given ones (left-over temporary files).
std::vector<std::string> OtherFiles(const std::string& dir, const std::vector<std::string>& known) {
    // The directory is listed in no fixed order, so callers compare the result with an empty list.
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end()) out.push_back(name);
    }
    return out;
}

TEST(FileSystem, CombineTable) {
    struct Case {
        const char *a, *b, *joined;
    };
    // One slash joins the parts whether or not the first already ends in one, an empty part adds
    // nothing, and an absolute second part replaces the first.
    const Case cases[] = {
        {"root", "data", "root/data"}, {"root/", "data", "root/data"}, {"", "data", "data"},
        {"root", "", "root"},          {"root", "/abs", "/abs"},       {"a/b", "c/d.json", "a/b/c/d.json"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileSystem::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

TEST(FileSystem, DataRootHoldsDataAndCacheFolders) {
    TempFolder dir;
    // The folder does not exist yet and has a space in its name; SetDataRoot has to create it
    // along with both subfolders.
    const std::string root = dir.File("profile two");
    FileSystem::SetDataRoot(root);
    EXPECT_EQ(FileSystem::PersistentDataPath(), root + "/data");
    EXPECT_EQ(FileSystem::TemporaryCachePath(), root + "/cache");
    EXPECT_TRUE(FileSystem::DirectoryExists(root + "/data"));
    EXPECT_TRUE(FileSystem::DirectoryExists(root + "/cache"));
}

TEST(FileSystem, DefaultDataRootFollowsXdgThenHome) {
    // The value is copied because a later setenv may invalidate the pointer from getenv. The
    // optional keeps an unset variable apart from an empty one, so that restore can unset it
    // again.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(FileSystem::DefaultDataRoot(), "/xdg/data/brenlow");
    // A relative value counts as not set, so the result falls back to the folder under HOME, just
    // as it does after unsetenv below.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(FileSystem::DefaultDataRoot(), "/home/player/.local/share/brenlow");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileSystem::DefaultDataRoot(), "/home/player/.local/share/brenlow");
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

TEST(FileSystem, WriteReadDeleteRename) {
    TempFolder dir;
    const std::string a = dir.File("a.json"), b = dir.File("b.json");
    // The explicit length carries the string past the zero byte, where a plain C string would end.
    // The long tail makes the file large, so the shorter write that follows would reveal old bytes
    // left at the end.
    const std::string text = std::string("金币 \0 binary", 14) + std::string(200000, 'z');
    EXPECT_FALSE(FileSystem::ReadAllText(a).has_value());
    ASSERT_TRUE(FileSystem::WriteAllText(a, text));
    EXPECT_TRUE(FileSystem::FileExists(a));
    EXPECT_EQ(FileSystem::ReadAllText(a), text);
    ASSERT_TRUE(FileSystem::WriteAllText(a, "short"));
    EXPECT_EQ(FileSystem::ReadAllText(a), "short");
    ASSERT_TRUE(FileSystem::WriteAllText(a, ""));
    // An empty file reads as an empty string, which differs from the missing value that a
    // nonexistent file gives.
    EXPECT_EQ(FileSystem::ReadAllText(a), "");

    ASSERT_TRUE(FileSystem::WriteAllText(b, "b"));
    // The target already exists here, so Rename has to replace it.
    EXPECT_TRUE(FileSystem::Rename(b, a));
    EXPECT_EQ(FileSystem::ReadAllText(a), "b");
    EXPECT_FALSE(FileSystem::FileExists(b));
    EXPECT_TRUE(FileSystem::Delete(a));
    EXPECT_FALSE(FileSystem::FileExists(a));
    EXPECT_TRUE(FileSystem::Delete(a)) << "nothing left to delete is not a failure";
    EXPECT_TRUE(OtherFiles(dir.Path(), {}).empty());

    EXPECT_FALSE(FileSystem::ReadAllText(dir.Path()).has_value()) << "a folder is not a file";
    EXPECT_FALSE(FileSystem::FileExists(dir.Path()));
    EXPECT_TRUE(FileSystem::CreateDirectory(dir.File("x/y/z")));
    // Creating a folder that is already there counts as success.
    EXPECT_TRUE(FileSystem::CreateDirectory(dir.File("x/y/z")));
    EXPECT_TRUE(FileSystem::DirectoryExists(dir.File("x/y")));
}

TEST(FileSystem, FailedWriteReturnsFalseAndLeavesTheOldFile) {
    TempFolder dir;
    const std::string old = dir.File("save.json");
    ASSERT_TRUE(FileSystem::WriteAllText(old, "old"));
    ASSERT_TRUE(FileSystem::CreateDirectory(dir.File("folder")));
    struct Case {
        const char* name;
        std::string path;
    };
    // The second path treats the existing save.json as a folder, and the third names a folder
    // where the file should go. Each must fail with exactly one logged error.
    const Case cases[] = {
        {"missing folder", dir.File("missing/save.json")},
        {"a file as folder", dir.File("save.json/inner.json")},
        {"target is a folder", dir.File("folder")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(FileSystem::WriteAllText(c.path, "new"));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    }
    EXPECT_EQ(FileSystem::ReadAllText(old), "old");
    EXPECT_TRUE(FileSystem::DirectoryExists(dir.File("folder")));
    EXPECT_EQ(OtherFiles(dir.Path(), {"save.json", "folder"}), std::vector<std::string>{})
        << "no temporary left";
}

// The write itself fails part way (file size limit, as on a full disk): the target keeps its old bytes.
TEST(FileSystem, WriteFailingPartWayLeavesTheOldFile) {
    TempFolder dir;
    const std::string path = dir.File("save.json");
    ASSERT_TRUE(FileSystem::WriteAllText(path, "old contents"));
    // The size limit and the signal setting belong to a process, so they are applied in a child
    // and leave the test process as it was.
    TestSupport::ChildProcess child([&](const TestSupport::ChildProcess::Report&) {
        // By default this signal ends the process when the limit is passed. Ignored, it lets the
        // write call return an error that WriteAllText can report.
        signal(SIGXFSZ, SIG_IGN);
        // The limit of 4096 bytes is far below the 100000 to be written, so the failure comes
        // after some bytes have gone out.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        Engine::Log::SetEchoToStderr(false);
        // The result is inverted: 0 means that the write reported failure, as it should.
        return FileSystem::WriteAllText(path, std::string(100000, 'n')) ? 1 : 0;
    });
    ASSERT_TRUE(child.Started());
    EXPECT_EQ(child.Wait(), 0) << "the write must report failure";
    EXPECT_EQ(FileSystem::ReadAllText(path), "old contents");
    EXPECT_EQ(OtherFiles(dir.Path(), {"save.json"}), std::vector<std::string>{});
}

// A writer rewriting one file without pause, killed at random moments: the file is always whole.
TEST(FileSystem, KilledWriterNeverLeavesATornFile) {
    TempFolder dir;
    const std::string path = dir.File("Storage.json");
    // The two texts differ in their first line, letters and length, so a mix of both or a
    // shortened copy equals neither.
    const std::string first = "first\n" + std::string(300000, 'A');
    const std::string second = "second\n" + std::string(180000, 'B') + std::string(180000, 'b');
    ASSERT_TRUE(FileSystem::WriteAllText(path, "initial"));
    // A fixed seed makes the sequence of waits the same in each run.
    Engine::Random::InitState(99);
    int writes = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TestSupport::ChildProcess child([&](const TestSupport::ChildProcess::Report& report) {
            // The loop has no end of its own: the child runs until it is killed, or returns 2 if a
            // write fails.
            for (int64_t i = 0;; ++i) {
                if (!FileSystem::WriteAllText(path, i % 2 ? second : first)) return 2;
                report(i);
            }
        });
        ASSERT_TRUE(child.Started());
        // A report follows a finished write, so by now "initial" has been replaced and the file
        // must hold one of the two texts.
        ASSERT_TRUE(child.WaitForReport(5000));
        child.ReadFor(Engine::Random::Range(0, 25));
        child.Kill();
        writes += static_cast<int>(child.ReportCount());
        const auto now = FileSystem::ReadAllText(path);
        ASSERT_TRUE(now.has_value());
        EXPECT_TRUE(*now == first || *now == second) << "torn file of " << now->size() << " bytes";
    }
    // Each of the 6 rounds waits for at least one report before the kill.
    EXPECT_GE(writes, 6);
}

}  // namespace
