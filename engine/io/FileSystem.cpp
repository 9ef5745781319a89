/*
 * Keeps the paths of the profile's two folders and reads, replaces, renames and deletes files
 * through POSIX calls and std::filesystem. The paths sit in one process-wide record, filled by
 * SetDataRoot or, when a path is first asked for without it, from the default root. A replacing
 * write has a fixed order: a temporary file is written, synced and closed, then renamed over the
 * target, and last the folder is synced. Syncing the content before the rename is what keeps a
 * half-written file from taking the target's name. Failures are returned as false, an empty string
 * or no value, not thrown by the write steps.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/io/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct Paths {
    std::mutex mutex;
    bool set = false;
    std::string data;
    std::string cache;
};

Paths& ThePaths() {
    static Paths paths;
    return paths;
}

// Does nothing once a root is set, so an earlier SetDataRoot wins over the default. The mutex is
// not recursive: nothing called while it is held here may ask for one of the two paths.
void EnsureRoot() {
    Paths& p = ThePaths();
    std::lock_guard lock(p.mutex);
    if (p.set) return;
    const std::string root = FileSystem::DefaultDataRoot();
    p.data = FileSystem::Combine(root, "data");
    p.cache = FileSystem::Combine(root, "cache");
    FileSystem::CreateDirectory(p.data);
    FileSystem::CreateDirectory(p.cache);
    p.set = true;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// One write may take only part of the data: if 4 of 10 bytes go out, the loop carries on with the
// remaining 6. A call interrupted by a signal is repeated.
bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::atomic<void (*)()> syncHook{nullptr};

int Sync(int fd) {
    // Loaded once into a local, so a hook cleared by another thread between the test and the call
    // cannot become a null call.
    if (void (*hook)() = syncHook.load()) hook();
    return ::fsync(fd);
}

// Tells a problem to the caller's string when it gave one, else to the log.
void Tell(std::string* problem, LogType type, const std::string& text) {
    // Messages gather in the caller's string: a second one, "b", after "a" leaves "a; b".
    if (!problem)
        Log::Write(type, text);
    else
        *problem += (problem->empty() ? "" : "; ") + text;
}

// Syncs a folder so a rename inside it survives a crash of the machine.
bool SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = Sync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return ok;
}

}  // namespace

void FileSystem::SetDataRoot(const std::string& root) {
    Paths& p = ThePaths();
    std::lock_guard lock(p.mutex);
    p.data = Combine(root, "data");
    p.cache = Combine(root, "cache");
    if (!CreateDirectory(p.data) || !CreateDirectory(p.cache))
        Log::Error("FileSystem: cannot create the data folders under " + root);
    // Set even when a folder could not be made, so later path queries keep this root and do not
    // switch to the default.
    p.set = true;
}

std::string FileSystem::DefaultDataRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute value counts; a relative one is ignored and HOME is tried. With neither
    // usable, the root is a folder relative to the working directory.
    if (xdg && xdg[0] == '/') return Combine(xdg, "brenlow");
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return Combine(home, ".local/share/brenlow");
    return "brenlow-data";
}

const std::string& FileSystem::PersistentDataPath() {
    EnsureRoot();
    return ThePaths().data;
}

const std::string& FileSystem::TemporaryCachePath() {
    EnsureRoot();
    return ThePaths().cache;
}

bool FileSystem::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool FileSystem::CreateDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // The folder is checked afterwards because create_directories returns false when it made
    // nothing, which includes a folder that already existed.
    return fs::is_directory(path, ec);
}

bool FileSystem::FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> FileSystem::ReadAllText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Opening a directory read-only succeeds, so the type is checked on the open descriptor before
    // reading.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    // The size only saves reallocations. Reading goes on until read returns 0, so a file that grew
    // meanwhile is still read to its end.
    text.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

void FileSystem::SetSyncHook(void (*hook)()) {
    syncHook = hook;
}

std::string FileSystem::WriteTemporary(const std::string& path, const std::string& text,
                                       std::string* problem) {
    // Shared by all threads, so two writers of one target in this process get different numbers;
    // the process id in the name separates processes.
    static std::atomic<unsigned> counter{0};
    const fs::path target(path);
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    // For "save/a.json" in process 42 this is "save/.a.json.tmp-42-", and the first number tried
    // may make it "save/.a.json.tmp-42-0". A bare "a.json" uses the folder ".".
    const std::string stem = Combine(dir, name);

    // A unique temporary name beside the target, so the final rename stays on one file system.
    std::string temp;
    int fd = -1;
    // O_EXCL refuses a name already there, such as one left by an earlier process with the same
    // id, and the next number is tried. Other errors end the search at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = stem + std::to_string(counter.fetch_add(1));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Tell(problem, LogType::Error, "FileSystem: cannot write " + path + ": " + ErrnoText());
        return "";
    }

    const char* step = nullptr;
    int error = 0;
    // Keeps errno at the moment of failure, because the close and unlink that follow may overwrite
    // it.
    auto fail = [&](const char* what) {
        step = what;
        error = errno;
    };
    if (!WriteFully(fd, text.data(), text.size()))
        fail("write");
    else if (Sync(fd) != 0)
        fail("sync");
    // Closes in every case, but an earlier failed step stays the one reported.
    if (::close(fd) != 0 && !step) fail("close");
    if (step) {
        ::unlink(temp.c_str());
        Tell(problem, LogType::Error,
             "FileSystem: cannot write " + path + " (" + step + "): " + std::strerror(error));
        return "";
    }
    return temp;
}

bool FileSystem::ReplaceWith(const std::string& temporary, const std::string& path, std::string* problem) {
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Tell(problem, LogType::Error, "FileSystem: cannot write " + path + " (rename): " + ErrnoText());
        return false;
    }
    const fs::path target(path);
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    if (!SyncDirectory(dir))
        Tell(problem, LogType::Warning, "FileSystem: cannot sync the folder of " + path + ": " + ErrnoText());
    // Still true when the folder sync failed: the rename is done and the new text is in place, so
    // that problem is only a warning.
    return true;
}

bool FileSystem::WriteAllText(const std::string& path, const std::string& text) {
    const std::string temp = WriteTemporary(path, text);
    if (temp.empty()) return false;
    if (ReplaceWith(temp, path)) return true;
    ::unlink(temp.c_str());
    return false;
}

bool FileSystem::IsTemporaryOf(const std::string& temporary, const std::string& path) {
    // Normalising lets "./.a.json.tmp-42-0" match the target "a.json", since both then have an
    // empty parent. The comparison is of the text alone; the disk is not consulted.
    const fs::path temp = fs::path(temporary).lexically_normal(), target = fs::path(path).lexically_normal();
    if (temp.parent_path() != target.parent_path() || !target.has_filename()) return false;
    const std::string name = temp.filename().string();
    const std::string stem = "." + target.filename().string() + ".tmp-";
    if (name.compare(0, stem.size(), stem) != 0) return false;
    // <pid>-<n>
    const std::string_view rest = std::string_view(name).substr(stem.size());
    const size_t dash = rest.find('-');
    auto digits = [](std::string_view d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Both parts must be non-empty digits: "42-0" passes, while "42-", "-0" and "42-0-1" do not.
    return dash != std::string_view::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

int FileSystem::RemoveTemporaries(const std::string& dir) {
    std::error_code ec;
    int removed = 0;
    // With the error code given, a folder that cannot be opened yields no entries and the result
    // is 0.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // ".<target>.tmp-<pid>-<n>", as WriteAllText names them
        if (name.size() < 2 || name[0] != '.' || name.find(".tmp-", 1) == std::string::npos) continue;
        if (!entry.is_regular_file(ec)) continue;
        if (Delete(entry.path().string())) ++removed;
    }
    return removed;
}

bool FileSystem::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("FileSystem: cannot delete " + path + ": " + ErrnoText());
    return false;
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    Log::Error("FileSystem: cannot rename " + from + " to " + to + ": " + ErrnoText());
    return false;
}

std::string FileSystem::Combine(const std::string& a, const std::string& b) {
    // "a" and "b" give "a/b", as do "a/" and "b". An empty part leaves the other unchanged.
    if (a.empty() || (!b.empty() && b.front() == '/')) return b;
    if (b.empty()) return a;
    return a.back() == '/' ? a + b : a + "/" + b;
}

}  // namespace Engine
