#include "engine/io/PrefsAndFilesStore.h"

#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/io/WallClock.h"

namespace Engine {

namespace {

// Stored type tags; a key holds exactly one of them.
enum : int { kInt = 0, kFloat = 1, kString = 2 };

using Value = std::variant<int, float, std::string>;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// All values live in memory; the file gets the keys changed since the last flush, in one transaction.
struct Store {
    std::recursive_mutex mutex;
    std::unordered_map<std::string, Value> values;
    std::unordered_set<std::string> dirty;
    bool wipe = false;  // DeleteAll since the last flush
    bool hold = false;  // HoldCommits
    // Journaled file replaces that are done: their rows go with the next commit.
    std::vector<std::string> journalDone;
    // The commit running on a thread of its own (BeginCommitWithFiles); only it uses the database while
    // it runs.
    struct Background* background = nullptr;

    sqlite3* db = nullptr;
    std::string path;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* journalPut = nullptr;
    sqlite3_stmt* journalRemove = nullptr;
    sqlite3_stmt* journalClear = nullptr;
    bool atExitRegistered = false;
    // Another connection held the store at the last commit: warned once, and the frame's flush tries
    // again only once a retry interval has passed.
    bool busy = false;
    int64_t busyTriedMs = 0;
    // The last Close left changed values uncommitted.
    bool leftUncommitted = false;
};

// How long a commit off the frame waits for another connection to let the store go, and how often the
// frame's flush tries a held store again.
constexpr int kBusyWaitMs = 2000;
constexpr int kBusySleepMs = 10;
constexpr int64_t kBusyRetryMs = 1000;

// Whether a commit on this thread waits for a held store: the frame's flush never does.
thread_local bool t_waitWhenBusy = true;

std::atomic<void (*)(bool)> busyHook{nullptr};

// The program is quitting (BeginQuit): once one commit's wait for a held store has run out, the quit's
// later commits do not wait again.
std::atomic<bool> quitting{false};
std::atomic<bool> quitWaitedOut{false};

int OnBusy(void*, int count) {
    const bool waits = t_waitWhenBusy && count < kBusyWaitMs / kBusySleepMs && !(quitting && quitWaitedOut);
    if (auto* hook = busyHook.load()) hook(waits);
    if (!waits) {
        if (t_waitWhenBusy && quitting) quitWaitedOut = true;
        return 0;
    }
    sqlite3_sleep(kBusySleepMs);
    return 1;
}

// Marks the calling thread's commits as the frame's: they find a held store busy at once.
struct NoWaitWhenBusy {
    bool before = t_waitWhenBusy;
    NoWaitWhenBusy() { t_waitWhenBusy = false; }
    ~NoWaitWhenBusy() { t_waitWhenBusy = before; }
};

bool IsBusy(int rc) {
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

// Never destroyed, so code running at exit can still read and write.
Store& TheStore() {
    static Store* store = new Store;
    return *store;
}

std::string DbError(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void CloseDb(Store& s) {
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.remove);
    sqlite3_finalize(s.removeAll);
    sqlite3_finalize(s.journalPut);
    sqlite3_finalize(s.journalRemove);
    sqlite3_finalize(s.journalClear);
    s.upsert = s.remove = s.removeAll = nullptr;
    s.journalPut = s.journalRemove = s.journalClear = nullptr;
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
    s.path.clear();
}

// Why opening failed: the file is not a readable store (set it aside), or something else (leave it be).
enum class OpenResult { Ok, Unreadable, Failed };

bool IsUnreadable(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_FORMAT;
}

OpenResult OpenDb(Store& s, const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](OpenResult result) {
        error = DbError(db);
        sqlite3_close_v2(db);
        return result;
    };
    if (rc != SQLITE_OK) return fail(OpenResult::Failed);
    // Damage shows as these codes; anything else (locked, no space, no access) leaves the file alone.
    auto failOn = [&](int code) {
        return fail(IsUnreadable(code) ? OpenResult::Unreadable : OpenResult::Failed);
    };
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, OnBusy, nullptr);

    // Everything is read and checked before anything is written, so an unreadable file is set aside
    // unchanged. A quick structural check catches damage that a plain read of the table might miss.
    {
        Statement check;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.stmt, nullptr);
        if (rc != SQLITE_OK) return failOn(rc);
        rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) return failOn(rc);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!verdict || std::string_view(verdict) != "ok") {
            error = verdict ? verdict : "integrity check failed";
            sqlite3_close_v2(db);
            return OpenResult::Unreadable;
        }
    }

    rc = sqlite3_exec(
        db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failOn(rc);

    std::unordered_map<std::string, Value> values;
    {
        Statement read;
        rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &read.stmt, nullptr);
        // A table of another shape is a file we cannot read, not one to write over.
        if ((rc & 0xff) == SQLITE_ERROR) return fail(OpenResult::Unreadable);
        if (rc != SQLITE_OK) return failOn(rc);
        while ((rc = sqlite3_step(read.stmt)) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(read.stmt, 0));
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(read.stmt, 0)));
            switch (sqlite3_column_int(read.stmt, 1)) {
                case kInt:
                    values[key] = static_cast<int>(sqlite3_column_int64(read.stmt, 2));
                    break;
                case kFloat:
                    // SQLite keeps NaN as NULL
                    values[key] = sqlite3_column_type(read.stmt, 2) == SQLITE_NULL
                                      ? std::nanf("")
                                      : static_cast<float>(sqlite3_column_double(read.stmt, 2));
                    break;
                case kString: {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(read.stmt, 2));
                    values[key] =
                        std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(read.stmt, 2)));
                    break;
                }
                default:
                    Log::Warning("PlayerPrefs: skipping key of unknown type in " + path + ": " + key);
                    break;
            }
        }
        if (rc != SQLITE_DONE) return failOn(rc);
    }

    // File replaces committed with the values and not yet known to be done: the file and the synced
    // temporary file that replaces it.
    // (An earlier build kept the texts themselves in a table "journal".)
    rc = sqlite3_exec(
        db,
        "DROP TABLE IF EXISTS journal; CREATE TABLE IF NOT EXISTS replaces(path TEXT PRIMARY KEY "
        "NOT NULL, temp TEXT NOT NULL)",
        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failOn(rc);

    // WAL with NORMAL sync: a commit is safe from a killed process the moment it returns.
    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failOn(rc);
    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failOn(rc);

    const char* sqlUpsert = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
    if (sqlite3_prepare_v3(db, sqlUpsert, -1, SQLITE_PREPARE_PERSISTENT, &s.upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &s.remove,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &s.removeAll, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO replaces(path, temp) VALUES(?1, ?2)", -1,
                           SQLITE_PREPARE_PERSISTENT, &s.journalPut, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM replaces WHERE path = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                           &s.journalRemove, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "DELETE FROM replaces", -1, SQLITE_PREPARE_PERSISTENT, &s.journalClear,
                           nullptr) != SQLITE_OK) {
        error = DbError(db);
        s.db = db;
        CloseDb(s);
        return OpenResult::Failed;
    }
    s.db = db;
    s.path = path;
    s.values = std::move(values);
    s.dirty.clear();
    s.wipe = false;
    s.journalDone.clear();
    return OpenResult::Ok;
}

// Moves an unreadable store and its journal files to a free name beside it.
bool SetAside(const std::string& path, std::string& movedTo) {
    for (int n = 1; n < 1000; ++n) {
        const std::string target = path + ".damaged-" + std::to_string(n);
        if (FileSystem::FileExists(target)) continue;
        if (!FileSystem::Rename(path, target)) return false;
        for (const char* suffix : {"-wal", "-shm"}) {
            if (FileSystem::FileExists(path + suffix)) FileSystem::Rename(path + suffix, target + suffix);
        }
        movedTo = target;
        return true;
    }
    return false;
}

bool StepReset(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

// A changed key as the commit takes it: its value then, or none when it was deleted.
struct Row {
    std::string key;
    std::optional<Value> value;
};

bool WriteKey(Store& s, const Row& row) {
    const std::string& key = row.key;
    if (!row.value) {
        sqlite3_bind_text(s.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return StepReset(s.remove);
    }
    sqlite3_bind_text(s.upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const Value& v = *row.value;
    if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(s.upsert, 2, kInt);
        sqlite3_bind_int64(s.upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(s.upsert, 2, kFloat);
        sqlite3_bind_double(s.upsert, 3, *f);
    } else {
        const auto& text = std::get<std::string>(v);
        sqlite3_bind_int(s.upsert, 2, kString);
        sqlite3_bind_text(s.upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return StepReset(s.upsert);
}

bool BindStep(sqlite3_stmt* stmt, const std::string& a, const std::string* b = nullptr) {
    sqlite3_bind_text(stmt, 1, a.data(), static_cast<int>(a.size()), SQLITE_STATIC);
    if (b) sqlite3_bind_text(stmt, 2, b->data(), static_cast<int>(b->size()), SQLITE_STATIC);
    return StepReset(stmt);
}

// A journal row names its files relative to the store's folder when they lie under it, so a data folder
// that moves keeps its journal.
std::string StoreFolder(const Store& s) {
    const size_t slash = s.path.find_last_of('/');
    return slash == std::string::npos ? "." : s.path.substr(0, slash);
}

std::string JournalKey(const Store& s, const std::string& path) {
    const std::string folder = StoreFolder(s) + "/";
    return path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : path;
}

std::string JournalPath(const Store& s, const std::string& key) {
    return key.empty() || key.front() == '/' ? key : FileSystem::Combine(StoreFolder(s), key);
}

// A file to replace by a synced temporary file, as journal keys.
struct Replace {
    std::string path, temp;
};

// The changes since the last commit, taken out of the store for one.
struct Changes {
    bool wipe = false;
    std::vector<Row> rows;
    std::vector<std::string> journalDone;
};

Changes TakeChanges(Store& s) {
    Changes c;
    c.wipe = s.wipe;
    c.rows.reserve(s.dirty.size());
    for (const auto& key : s.dirty) {
        const auto it = s.values.find(key);
        c.rows.push_back({key, it == s.values.end() ? std::nullopt : std::optional<Value>(it->second)});
    }
    c.journalDone = std::move(s.journalDone);
    s.dirty.clear();
    s.wipe = false;
    s.journalDone.clear();
    return c;
}

// A commit that failed: its changes are pending again (a key changed since keeps its newer value).
void GiveBack(Store& s, Changes&& c) {
    s.wipe = s.wipe || c.wipe;
    for (const Row& row : c.rows) s.dirty.insert(row.key);
    s.journalDone.insert(s.journalDone.end(), c.journalDone.begin(), c.journalDone.end());
}

// Writes the changes, and the file replaces given, in one transaction; false (with why) when it failed,
// `busy` telling whether another connection held the store.
bool CommitChanges(Store& s, const Changes& c, const std::vector<Replace>* files, std::string& why,
                   bool* busy = nullptr) {
    if (busy) *busy = false;
    bool ok = Exec(s.db, "BEGIN IMMEDIATE");
    // A wipe takes the journal with it: files deleted with the values must not come back.
    if (ok && c.wipe) ok = StepReset(s.removeAll) && StepReset(s.journalClear);
    for (size_t i = 0; ok && i < c.rows.size(); ++i) ok = WriteKey(s, c.rows[i]);
    for (size_t i = 0; ok && i < c.journalDone.size(); ++i) ok = BindStep(s.journalRemove, c.journalDone[i]);
    if (files)
        for (size_t i = 0; ok && i < files->size(); ++i)
            ok = BindStep(s.journalPut, (*files)[i].path, &(*files)[i].temp);
    if (ok) ok = Exec(s.db, "COMMIT");
    if (ok) return true;
    why = "PlayerPrefs: cannot write " + s.path + ": " + DbError(s.db);
    if (busy) *busy = IsBusy(sqlite3_extended_errcode(s.db));
    if (!sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK");
    return false;
}

// A commit's outcome as the store's busy state: one warning when another connection starts holding the
// store, one line when it lets go; a commit that failed otherwise leaves the state as it was.
void NoteBusy(Store& s, bool committed, bool busy) {
    if (busy && !s.busy)
        Log::Warning("PlayerPrefs: " + s.path +
                     " is held by another program; preferences and save files wait in memory and are "
                     "committed once it lets go");
    else if (committed && s.busy)
        Log::Info("PlayerPrefs: " + s.path + " is free again; what waited is committed");
    if (busy || committed) s.busy = busy;
}

// Writes the pending changes, and the file replaces given, in one transaction. On failure they stay
// pending for the next flush.
bool Commit(Store& s, const std::vector<Replace>* files = nullptr) {
    if (!s.db) return false;
    if (s.dirty.empty() && !s.wipe && s.journalDone.empty() && (!files || files->empty())) return true;
    Changes c = TakeChanges(s);
    std::string why;
    bool busy = false;
    const bool committed = CommitChanges(s, c, files, why, &busy);
    NoteBusy(s, committed, busy);
    if (committed) return true;
    if (!busy) Log::Error(why);
    GiveBack(s, std::move(c));
    return false;
}

// A commit with files on a thread of its own. The thread reads only what it was given and the database;
// the main thread takes its outcome into the store when it is finished (Settle).
struct Background {
    std::vector<PrefsAndFilesStore::FileText> files;
    Changes changes;
    bool useDb = false;
    std::thread thread;
    std::atomic<bool> finished{false};
    // The outcome.
    std::vector<std::string> temps;  // per file, "" when its temporary file was not written
    std::vector<bool> written;
    bool committed = false;
    bool busy = false;                  // not committed: another connection held the store
    std::vector<std::string> problems;  // to log on the main thread, in order
    bool failed = false;                // a file not written: the problems are errors, else warnings
};

void RunBackground(Store& s, Background& b) {
    b.temps.resize(b.files.size());
    b.written.assign(b.files.size(), false);
    std::vector<Replace> replaces;
    for (size_t i = 0; i < b.files.size(); ++i) {
        std::string problem;
        b.temps[i] = FileSystem::WriteTemporary(b.files[i].path, b.files[i].text, &problem);
        if (!problem.empty()) b.problems.push_back(problem);
        if (!b.temps[i].empty())
            replaces.push_back({JournalKey(s, b.files[i].path), JournalKey(s, b.temps[i])});
    }
    std::string why;
    b.committed = !b.useDb || CommitChanges(s, b.changes, &replaces, why, &b.busy);
    if (!b.committed) {
        if (!b.busy) b.problems.push_back(why);  // a held store is told once, on the main thread
    } else {
        for (size_t i = 0; i < b.files.size(); ++i) {
            if (b.temps[i].empty()) continue;
            std::string problem;
            b.written[i] = FileSystem::ReplaceWith(b.temps[i], b.files[i].path, &problem);
            if (!problem.empty()) b.problems.push_back(problem);
        }
    }
    for (size_t i = 0; i < b.files.size(); ++i) b.failed = b.failed || !b.written[i];
    b.finished = true;
}

// The outcome of the background commit, once it is finished (waiting for it if asked), taken into the
// store; none while it runs or when none was begun.
std::optional<std::vector<bool>> Settle(Store& s, bool wait) {
    Background* b = s.background;
    if (!b || (!wait && !b->finished)) return std::nullopt;
    b->thread.join();
    s.background = nullptr;
    if (b->useDb) NoteBusy(s, b->committed, b->busy);
    for (const std::string& problem : b->problems)
        Log::Write(b->failed ? LogType::Error : LogType::Warning, problem);
    if (!b->committed) {
        GiveBack(s, std::move(b->changes));
        for (const std::string& temp : b->temps)
            if (!temp.empty()) FileSystem::Delete(temp);
    }
    for (size_t i = 0; b->committed && i < b->files.size(); ++i) {
        if (b->written[i] && b->useDb) s.journalDone.push_back(JournalKey(s, b->files[i].path));
        // Without a store, or kept for the next start's replay when the commit named it.
        if (!b->temps[i].empty() && !b->written[i] && !b->useDb) FileSystem::Delete(b->temps[i]);
    }
    std::vector<bool> written = std::move(b->written);
    delete b;
    return written;
}

// The outcome of a finished background commit that nobody took yet, kept for
// PrefsAndFilesStore::FinishCommit.
std::optional<std::vector<bool>>& Untaken() {
    static std::optional<std::vector<bool>> untaken;
    return untaken;
}

// Lets the background commit finish before the database is used here; its outcome is kept for its taker.
void SettleBeforeUse(Store& s) {
    if (auto written = Settle(s, true)) Untaken() = std::move(written);
}

// Finishes the replaces a killed process committed and did not make, and forgets them. A replace whose
// temporary file is gone was made.
void ReplayJournal(Store& s) {
    std::vector<Replace> rows;
    {
        Statement read;
        if (sqlite3_prepare_v2(s.db, "SELECT path, temp FROM replaces", -1, &read.stmt, nullptr) != SQLITE_OK)
            return;
        auto text = [&](int column) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(read.stmt, column));
            return std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(read.stmt, column)));
        };
        while (sqlite3_step(read.stmt) == SQLITE_ROW) rows.push_back({text(0), text(1)});
    }
    if (rows.empty()) return;
    int made = 0, dropped = 0;
    for (const Replace& row : rows) {
        const std::string path = JournalPath(s, row.path);
        const std::string temp = JournalPath(s, row.temp);
        if (!FileSystem::IsTemporaryOf(temp, path)) {
            // Only a damaged or forged row names another file: moving it would put one file over another.
            Log::Error("PlayerPrefs: the journaled write of " + path + " names " + temp +
                       ", which is not a temporary file of it; the row is dropped and both files are left");
            s.journalDone.push_back(row.path);
            ++dropped;
            continue;
        }
        if (!FileSystem::FileExists(temp) || FileSystem::ReplaceWith(temp, path)) {
            s.journalDone.push_back(row.path);
            ++made;
        } else {
            Log::Error("PlayerPrefs: cannot finish the journaled write of " + path +
                       "; kept for the next start");
        }
    }
    if (made + dropped < static_cast<int>(rows.size()) || made > 0)
        Log::Warning("PlayerPrefs: finished " + std::to_string(made) + " of " +
                     std::to_string(rows.size() - static_cast<size_t>(dropped)) +
                     " file writes that the last run committed");
    Commit(s);
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    const auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;  // a key of another type reads as absent
}

template <class T>
void Set(const std::string& key, T value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto [it, inserted] = s.values.try_emplace(key, value);
    if (!inserted) {
        if (const T* old = std::get_if<T>(&it->second); old && *old == value) return;
        it->second = std::move(value);
    }
    if (s.db) s.dirty.insert(key);
}

void CloseAtExit() {
    PrefsAndFilesStore::Close();
}

}  // namespace

int PrefsAndFilesStore::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue);
}

float PrefsAndFilesStore::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}

std::string PrefsAndFilesStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

void PrefsAndFilesStore::SetInt(const std::string& key, int value) {
    Set<int>(key, value);
}

void PrefsAndFilesStore::SetFloat(const std::string& key, float value) {
    Set<float>(key, value);
}

void PrefsAndFilesStore::SetString(const std::string& key, const std::string& value) {
    Set<std::string>(key, value);
}

bool PrefsAndFilesStore::HasKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.values.count(key) != 0;
}

void PrefsAndFilesStore::DeleteKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (s.values.erase(key) && s.db) s.dirty.insert(key);
}

void PrefsAndFilesStore::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    SettleBeforeUse(s);  // its files go first, so whatever is deleted with the values stays deleted
    s.values.clear();
    s.dirty.clear();
    s.wipe = s.db != nullptr;
}

void PrefsAndFilesStore::Save() {
    Flush();
}

std::vector<bool> PrefsAndFilesStore::CommitWithFiles(const std::vector<FileText>& files) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    SettleBeforeUse(s);
    std::vector<bool> written(files.size(), false);
    // Each text to a synced temporary file first; the commit then names the replaces, and a kill after it
    // leaves them for the next Open to make.
    std::vector<std::string> temps(files.size());
    std::vector<Replace> replaces;
    for (size_t i = 0; i < files.size(); ++i) {
        temps[i] = FileSystem::WriteTemporary(files[i].path, files[i].text);
        if (!temps[i].empty()) replaces.push_back({JournalKey(s, files[i].path), JournalKey(s, temps[i])});
    }
    if (s.db && !Commit(s, &replaces)) {
        for (const std::string& temp : temps)
            if (!temp.empty()) FileSystem::Delete(temp);
        return written;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (temps[i].empty()) continue;
        written[i] = FileSystem::ReplaceWith(temps[i], files[i].path);
        if (written[i] && s.db) s.journalDone.push_back(JournalKey(s, files[i].path));
        // Without a store, or kept for the next start's replay when the commit named it.
        if (!written[i] && !s.db) FileSystem::Delete(temps[i]);
    }
    return written;
}

bool PrefsAndFilesStore::BeginCommitWithFiles(std::vector<FileText> files) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (s.background || Untaken()) return false;
    auto* b = new Background;
    b->files = std::move(files);
    b->useDb = s.db != nullptr;
    if (b->useDb) b->changes = TakeChanges(s);
    s.background = b;
    b->thread = std::thread([&s, b] { RunBackground(s, *b); });
    return true;
}

bool PrefsAndFilesStore::CommitRunning() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.background || Untaken();
}

std::optional<std::vector<bool>> PrefsAndFilesStore::FinishCommit(bool wait) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (auto written = std::move(Untaken())) {
        Untaken().reset();
        return written;
    }
    return Settle(s, wait);
}

void PrefsAndFilesStore::HoldCommits(bool hold) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.hold = hold;
}

bool PrefsAndFilesStore::CommitsHeld() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.hold;
}

bool PrefsAndFilesStore::Open(const std::string& path) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    Close();
    Untaken().reset();  // the files of another store
    s.hold = false;
    s.leftUncommitted = false;
    quitting = false;
    quitWaitedOut = false;
    if (path.empty()) return true;
    if (!s.atExitRegistered) {
        s.atExitRegistered = true;
        std::atexit(CloseAtExit);
    }

    std::string error;
    OpenResult result = OpenDb(s, path, error);
    if (result == OpenResult::Unreadable) {
        std::string movedTo;
        if (!SetAside(path, movedTo)) {
            Log::Error("PlayerPrefs: " + path + " is unreadable (" + error +
                       ") and cannot be moved aside; keeping preferences in memory only");
            return false;
        }
        Log::Error("PlayerPrefs: " + path + " is unreadable (" + error + "); moved to " + movedTo +
                   " and starting empty");
        result = OpenDb(s, path, error);
    }
    if (result != OpenResult::Ok) {
        Log::Error("PlayerPrefs: cannot open " + path + " (" + error +
                   "); keeping preferences in memory only");
        return false;
    }
    ReplayJournal(s);
    return true;
}

void PrefsAndFilesStore::Close() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    SettleBeforeUse(s);
    if (!s.db) return;
    const bool changed = !s.dirty.empty() || s.wipe;
    if (s.hold) {
        Log::Warning("PlayerPrefs: closing " + s.path +
                     " while its values wait for save files; they are not committed without them");
        s.leftUncommitted = changed;
    } else if (!Commit(s)) {
        s.leftUncommitted = changed;
        if (s.busy)
            Log::Error("PlayerPrefs: closing " + s.path +
                       " while another program holds it: the values changed since it was held are lost");
    }
    CloseDb(s);
    s.dirty.clear();
    s.wipe = false;
    s.journalDone.clear();
    s.busy = false;
}

void PrefsAndFilesStore::Flush() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    // The frame does not wait for a background commit: what changed since goes with a later flush.
    if (s.background && !s.background->finished) return;
    SettleBeforeUse(s);
    if (s.hold) return;
    // Nor for another program holding the store: it is tried again once the retry interval is up.
    const int64_t now = WallClock::UtcNowMs();
    if (s.busy && now >= s.busyTriedMs && now - s.busyTriedMs < kBusyRetryMs) return;
    NoWaitWhenBusy frame;
    Commit(s);
    s.busyTriedMs = now;
}

void PrefsAndFilesStore::BeginQuit() {
    quitWaitedOut = false;
    quitting = true;
}

bool PrefsAndFilesStore::LeftUncommitted() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.leftUncommitted;
}

void PrefsAndFilesStore::SetBusyHook(void (*hook)(bool waits)) {
    busyHook = hook;
}

}  // namespace Engine
