/*
 * Takes a folder for this process through a non-blocking flock on a file inside it, and keeps the
 * descriptor open for as long as the lock is held. The lock itself decides who holds the folder;
 * the process id in the file only serves the message to whoever is refused.
 */
#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/io/FileSystem.h"

namespace Engine {

namespace {

// Returns 0 for an empty file or text that is no positive number; "4711\n" gives 4711. One buffer
// byte stays zero to end the string for strtol.
long ReadHolder(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(buffer, &end, 10);
    return end != buffer && pid > 0 ? pid : 0;
}

}  // namespace

FolderLock::~FolderLock() {
    Release();
}

FolderLock::Result FolderLock::Take(const std::string& folder) {
    // flock belongs to the open file, so taking the same folder again without letting go first
    // would be refused by this object's own lock.
    Release();
    holder_ = 0;
    error_.clear();
    FileSystem::CreateDirectory(folder);
    const std::string path = FileSystem::Combine(folder, FileName);
    // Read-only is enough to lock: a lock file left in a folder that is no longer writable still works.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    const bool writable = fd >= 0;
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error_ = "cannot make the lock file " + path + ": " + std::strerror(errno);
        return Result::Unlockable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            holder_ = ReadHolder(fd);
            ::close(fd);
            return Result::HeldElsewhere;
        }
        error_ = "cannot lock " + path + ": " + std::strerror(errno);
        ::close(fd);
        return Result::Unlockable;
    }
    // Written only once the lock is won, so a refused process cannot overwrite the holder's id. A
    // failure here leaves the lock valid.
    if (writable) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
        }
    }
    fd_ = fd;
    return Result::Held;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor of the lock lets it go
    fd_ = -1;
}

}  // namespace Engine
