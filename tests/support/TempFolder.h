#pragma once

#include <string>

namespace TestSupport {

// A fresh folder, removed with everything in it at the end of its scope. It lies in memory where the machine
// offers it: every save write syncs its file to disk, milliseconds each and many more under load.
class TempFolder {
public:
    // Under MemoryParent().
    TempFolder();
    // Under `parent` instead.
    explicit TempFolder(const std::string& parent);
    // A memory-backed parent (/dev/shm) where there is one, else the system temporary folder: for tests
    // that write save files many thousands of times, which each sync to disk.
    static std::string MemoryParent();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // PATH/name
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace TestSupport
