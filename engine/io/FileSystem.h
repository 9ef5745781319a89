#pragma once

#include <optional>
#include <string>

namespace Engine {

// Files of the running profile. Both folders live under one data root, which a setting moves
// (tests and a second profile get a folder of their own).
class FileSystem {
public:
    // Sets the data root: persistent data goes to ROOT/data, the cache to ROOT/cache. Creates both.
    static void SetDataRoot(const std::string& root);
    // The standard per-user location when no root was set ($XDG_DATA_HOME/brenlow or ~/.local/share/brenlow).
    static std::string DefaultDataRoot();
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();

    static bool DirectoryExists(const std::string& path);
    static bool CreateDirectory(const std::string& path);  // with parents; true when it exists afterwards
    static bool FileExists(const std::string& path);
    // Whole-file UTF-8 read; none when the file is missing or unreadable.
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Atomic whole-file write: temporary file in the same folder, written, flushed and synced, then renamed
    // over the target. A killed process leaves either the old file or the new one.
    static bool WriteAllText(const std::string& path, const std::string& text);
    // WriteAllText in two halves, for a caller that commits something in between: the text written and
    // synced to a new temporary file beside the target (its path; "" when it failed, with an error log),
    // then that file renamed over the target and the folder synced (false when the rename failed; the
    // temporary file is then left where it is). Given `problem`, a failure (or a folder that would not
    // sync) is told there instead of the log, for a caller off the main thread.
    static std::string WriteTemporary(const std::string& path, const std::string& text,
                                      std::string* problem = nullptr);
    static bool ReplaceWith(const std::string& temporary, const std::string& path,
                            std::string* problem = nullptr);
    // Whether `temporary` is a name WriteTemporary gives a temporary file of `path`: beside it, named
    // ".<name of path>.tmp-<pid>-<n>".
    static bool IsTemporaryOf(const std::string& temporary, const std::string& path);
    // Runs before every sync of a file or folder to the disk (none: nothing). Tests hold a write there,
    // as a slow disk does.
    static void SetSyncHook(void (*hook)());
    // Deletes the temporary files WriteAllText makes beside its targets in this folder, which only a
    // killed writer leaves behind (call it while nothing writes there); how many were deleted.
    static int RemoveTemporaries(const std::string& dir);
    // Deletes a file; true when none is left at the path (a missing file included).
    static bool Delete(const std::string& path);
    // Renames a file, replacing the target if it exists.
    static bool Rename(const std::string& from, const std::string& to);
    // Joins two path parts with one slash; an absolute b stands alone.
    static std::string Combine(const std::string& a, const std::string& b);
};

}  // namespace Engine
