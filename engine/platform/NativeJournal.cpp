/*
 * Writes described native calls as JSON lines to a file in the data folder. Describe fills a table
 * shared under a mutex; Write copies the argument names out of it and drops the lock before
 * building the line and touching the disk. The file is opened anew for each line, so none is held
 * open when it is set aside.
 */
#include "engine/platform/NativeJournal.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/io/WallClock.h"
#include "engine/json/Json.h"

namespace Engine {

namespace {
struct JournalState {
    std::mutex mutex;
    std::unordered_map<std::string, std::vector<std::vector<std::string>>> methods;  // per method, per arity
};
JournalState& state() {
    static JournalState s;
    return s;
}

// Keeps the value's own JSON type: numbers and booleans stay unquoted, and an empty value becomes
// null.
Json::Value ToJson(const NativeValue& v) {
    struct Visitor {
        Json::Value operator()(std::monostate) const { return nullptr; }
        Json::Value operator()(bool b) const { return b; }
        Json::Value operator()(int32_t i) const { return i; }
        Json::Value operator()(int64_t i) const { return i; }
        Json::Value operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, v);
}
}  // namespace

void NativeJournal::Describe(const std::string& method, std::vector<std::string> argNames) {
    std::lock_guard lock(state().mutex);
    auto& forms = state().methods[method];
    for (auto& f : forms) {
        // The argument count identifies a form, so describing the same count again replaces the
        // names in place and keeps the order, which decides the fallback in Write.
        if (f.size() == argNames.size()) {
            f = std::move(argNames);
            return;
        }
    }
    forms.push_back(std::move(argNames));
}

bool NativeJournal::Describes(const std::string& method) {
    std::lock_guard lock(state().mutex);
    return state().methods.count(method) != 0;
}

std::string NativeJournal::Path() {
    return FileSystem::Combine(FileSystem::PersistentDataPath(), FileName);
}

void NativeJournal::Write(const std::string& method, const NativeArgs& args) {
    if (!Runtime::Exists()) return;
    std::vector<std::string> names;
    {
        std::lock_guard lock(state().mutex);
        auto it = state().methods.find(method);
        if (it == state().methods.end()) return;
        // Describe leaves at least one form per method, so front() exists. With only a two-name
        // form, a call of three arguments uses those names and writes the third as "arg2".
        names = it->second.front();
        for (const auto& f : it->second)
            if (f.size() == args.size()) names = f;
    }
    Json::Value line = Json::Value::object();
    line["time"] = WallClock::UtcNowMs();
    line["call"] = method;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string name = i < names.size() ? names[i] : "arg" + std::to_string(i);
        line[name] = ToJson(args[i]);
    }
    const std::string path = Path();
    std::error_code ec;
    // For a missing file file_size returns the largest value and sets ec, so without the !ec test
    // the first write would try to rename nothing.
    if (std::filesystem::file_size(path, ec) >= MaxBytes && !ec &&
        !FileSystem::Rename(path, FileSystem::Combine(FileSystem::PersistentDataPath(), PreviousFileName)))
        Log::Warning("native journal: cannot set " + path + " aside; it goes on growing");
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) {
        Log::Warning("native journal: cannot open " + path);
        return;
    }
    out << Json::Dump(line) << '\n';
}

}  // namespace Engine
