#pragma once

#include <string>

namespace Engine {

// The key-value preference store, backed by SQLite in the persistent data folder. Reads come from memory;
// sets are written through at once inside a transaction that the runtime commits at the end of every frame
// (and on Save), so a killed process keeps every value set before the last frame's end.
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

    // Opens the store file; the runtime calls it with PersistentDataPath()/prefs.db. "" closes it.
    static bool Open(const std::string& path);
    static void Close();
    // End-of-frame commit, called by the runtime.
    static void Flush();
};

}  // namespace Engine
