#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/FileSystem.h"
#include "engine/io/FolderLock.h"
#include "sim/PlayerHelper.h"
#include "support/TempFolder.h"

// The desktop program run twice on one data folder, as a second double-click does.
namespace {

namespace fs = std::filesystem;

// The desktop program as a process of its own, its standard error in a file.
class AppProcess {
public:
    // Starts the program with `args`. Given `guard`, a named pipe is made where the program writes its
    // screenshot (`--screenshot guard` writes through "guard.<pid>.part"), so the program cannot end before
    // the test reads it (ReadGuard): it is alive for as long as the test needs it.
    AppProcess(const std::vector<std::string>& args, const std::string& errFile,
               const std::string& guard = "")
        : errFile_(errFile), guard_(guard) {
        pid_ = ::fork();
        if (pid_ != 0) return;
        if (!guard.empty() &&
            ::mkfifo((guard + "." + std::to_string(::getpid()) + ".part").c_str(), 0600) != 0)
            ::_exit(120);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = ::open("/dev/null", O_RDWR);
        if (err < 0 || null < 0) ::_exit(121);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(err, 2);
        std::vector<char*> argv;
        std::string app = BRENLOW_APP;
        argv.push_back(app.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(app.c_str(), argv.data());
        ::_exit(122);
    }
    ~AppProcess() {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The exit code; -signal when a signal ended it.
    int Wait() {
        int status = 0;
        if (::waitpid(pid_, &status, 0) != pid_) return -1000;
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    bool Ended() const {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == pid_;
    }
    // Reads the screenshot through the guard's pipe, which lets the program end; false when the program
    // ended without writing it.
    bool ReadGuard() {
        const int fd = ::open((guard_ + "." + std::to_string(pid_) + ".part").c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        char buffer[1 << 16];
        size_t total = 0;
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 10);
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                total += static_cast<size_t>(n);
                continue;
            }
            if (n == 0 && total > 0) break;  // the writer came and closed it
            if (Ended()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // no writer yet
        }
        ::close(fd);
        return total > 0;
    }
    std::string Err() const { return Engine::FileSystem::ReadAllText(errFile_).value_or(""); }

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    std::string errFile_, guard_;
};

// Waits until the program `pid` holds the data folder (its lock file names it), or it ended.
bool WaitUntilHeldBy(const std::string& data, pid_t pid) {
    const std::string lock = Engine::FileSystem::Combine(data, Engine::FolderLock::FileName);
    const std::string want = std::to_string(pid) + "\n";
    // A bound for a broken build only: the program takes the lock first thing.
    for (int i = 0; i < 120000; ++i) {
        if (Engine::FileSystem::ReadAllText(lock).value_or("") == want) return true;
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == pid)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Every file under a folder with its size and change time: what "changed nothing" compares.
std::map<std::string, std::string> Listing(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
        struct stat st {};
        if (::lstat(e.path().c_str(), &st) != 0) continue;
        files[e.path().string()] = std::to_string(st.st_size) + "@" + std::to_string(st.st_mtim.tv_sec) +
                                   "." + std::to_string(st.st_mtim.tv_nsec);
    }
    return files;
}

// An integer of the preference store, read as another program would.
int StoredInt(const std::string& data, const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(Engine::FileSystem::Combine(data, "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* read = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &read, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(read) == SQLITE_ROW) value = sqlite3_column_int(read, 0);
        }
        sqlite3_finalize(read);
    }
    sqlite3_close(db);
    return value;
}

std::vector<std::string> Play(const std::string& root, int frames, const std::string& shot = "") {
    std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--fixed-dt", "0.1",
                                     "--seed",     "7",        "--data-dir",           root};
    if (!shot.empty()) args.insert(args.end(), {"--screenshot", shot});
    return args;
}

// A second start while the first plays: the second says so and stops, changing nothing, and the first
// saves every second it plays.
TEST(OneRunPerDataFolder, ASecondStartOnAHeldFolderStopsAndTheFirstSavesAllItPlays) {
    TestSupport::TempFolder root;
    const std::string data = root.File("data");
    const std::string guard = root.File("first.png");
    AppProcess first(Play(root.Path(), 300, guard), root.File("first.err"), guard);
    ASSERT_GT(first.pid(), 0);
    ASSERT_TRUE(WaitUntilHeldBy(data, first.pid())) << first.Err();
    // Stopped where it is, mid-start or mid-play, so that nothing of its own moves the folder meanwhile.
    ASSERT_EQ(::kill(first.pid(), SIGSTOP), 0);
    const auto before = Listing(root.Path());

    AppProcess second(Play(root.Path(), 30), root.File("second.err"));
    EXPECT_EQ(second.Wait(), 3);
    EXPECT_NE(second.Err().find("brenlow: the data folder " + data +
                                " is in use by another running Brenlow (process " +
                                std::to_string(first.pid()) + ")"),
              std::string::npos)
        << second.Err();
    auto after = Listing(root.Path());
    after.erase(root.File("second.err"));
    EXPECT_EQ(after, before) << "the refused start changed the folder";

    ASSERT_EQ(::kill(first.pid(), SIGCONT), 0);
    EXPECT_TRUE(first.ReadGuard());
    EXPECT_EQ(first.Wait(), 0) << first.Err();
    EXPECT_EQ(first.Err().find("Progress is not being saved"), std::string::npos) << first.Err();
    // 300 frames of 0.1 s: each whole second played is in the store.
    EXPECT_GE(StoredInt(data, Brenlow::UI::PlayerHelper::TotalGameTime_SaveKey), 29) << first.Err();

    // Free again once the first has ended.
    AppProcess third(Play(root.Path(), 5), root.File("third.err"));
    EXPECT_EQ(third.Wait(), 0) << third.Err();
}

// A holder killed outright leaves the folder free, and the next start clears what the kill left half
// written, the start's write probe included.
TEST(OneRunPerDataFolder, AKilledHolderLeavesTheFolderFree) {
    TestSupport::TempFolder root;
    const std::string data = root.File("data");
    const std::string guard = root.File("first.png");
    AppProcess first(Play(root.Path(), 300, guard), root.File("first.err"), guard);
    ASSERT_TRUE(WaitUntilHeldBy(data, first.pid())) << first.Err();
    ASSERT_EQ(::kill(first.pid(), SIGKILL), 0);
    EXPECT_EQ(first.Wait(), -SIGKILL);
    // What a kill during the write probe leaves.
    const std::string probe = Engine::FileSystem::Combine(data, "..write-check.tmp-4194305-0");
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(probe, ""));

    AppProcess next(Play(root.Path(), 5), root.File("next.err"));
    EXPECT_EQ(next.Wait(), 0) << next.Err();
    EXPECT_EQ(next.Err().find("in use by another"), std::string::npos) << next.Err();
    EXPECT_FALSE(Engine::FileSystem::FileExists(probe));
    for (const auto& [path, stamp] : Listing(data))
        EXPECT_EQ(fs::path(path).filename().string().find(".tmp-"), std::string::npos) << path;
}

}  // namespace
