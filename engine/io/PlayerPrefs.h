#pragma once

#include <string>

namespace Engine {

// The key-value preference store, backed by SQLite in the persistent data folder. Every value lives in
// memory; the keys changed since the last flush are written in one transaction that the runtime commits at
// the end of every frame (and on Save), so a killed process keeps every value set before the last frame's
// end. A key holds one type: reading it as another type gives the default. Until Open succeeds the store
// lives in memory only.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Opens the store file and loads its values; the runtime calls it with PersistentDataPath()/prefs.db.
    // "" closes it. A file that is not a readable store is logged, moved aside (PATH.damaged-N) and replaced
    // by an empty store. False when no file could be opened: the store then stays in memory only.
    static bool Open(const std::string& path);
    // Commits and closes the file; the values stay readable in memory.
    static void Close();
    // End-of-frame commit, called by the runtime.
    static void Flush();
};

}  // namespace Engine
