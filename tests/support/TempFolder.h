#pragma once

#include <string>

namespace TestSupport {

// A fresh folder in memory (/dev/shm) or else under the system temporary folder, removed with everything in
// it at the end of its scope.
class TempFolder {
public:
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
