/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "support/TempFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace TestSupport {

TempFolder::TempFolder() : TempFolder(MemoryParent()) {}

TempFolder::TempFolder(const std::string& parent) {
    std::string pattern = (std::filesystem::path(parent) / "brenlow-test-XXXXXX").string();
    // mkdtemp replaces the trailing X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

std::string TempFolder::MemoryParent() {
    const char* shm = "/dev/shm";
    if (std::filesystem::is_directory(shm) && access(shm, W_OK) == 0) return shm;
    return std::filesystem::temp_directory_path().string();
}

TempFolder::~TempFolder() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace TestSupport
