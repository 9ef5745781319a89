#pragma once

#include <string>

namespace Engine {

// Holds a folder for one process at a time: an exclusive lock on a file in it (FileName), which the
// system lets go of when the process ends, however it ends, so a killed holder never leaves it held.
// The program takes it on its data folder before anything reads or writes there, and keeps it for the
// whole run.
//
//   FolderLock lock;
//   if (lock.Take(folder) == FolderLock::Result::HeldElsewhere) { tell(lock.holder()); exit; }
class FolderLock {
public:
    static constexpr const char* FileName = "brenlow.lock";

    enum class Result {
        Held,           // this process holds the folder now
        HeldElsewhere,  // another process holds it: nothing was changed
        Unlockable,     // no lock file could be made or opened (a folder that cannot be written)
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Makes the folder when missing, then takes its lock without waiting. The holder writes its process
    // id into the lock file, for the message of the one refused.
    Result Take(const std::string& folder);
    // Lets go (also when destroyed).
    void Release();
    bool held() const { return fd_ >= 0; }
    // After HeldElsewhere: the process id the holder wrote, 0 when unknown.
    long holder() const { return holder_; }
    // After Unlockable: why.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    long holder_ = 0;
    std::string error_;
};

}  // namespace Engine
