/*
 * Checks the static PlayerPrefs store: typed values in memory, backed by an SQLite file that
 * flushes, saves and closes commit to. Tests set values, commit, then use Reopen to drop the
 * memory and load what the file really holds, or read the file through a second connection with
 * StoredText. Files can be committed together with the values through a journal in the same
 * database, and a file that could not be replaced is retried at a later open. Further tests hold
 * the database lock, hold the disk, damage the file or kill a writing child process. The store is
 * shared by the process, so the fixture closes and empties it around each test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/io/WallClock.h"
#include "support/ChildProcess.h"
#include "support/HeldDisk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using Engine::FileSystem;
using Engine::LogType;
using Engine::PlayerPrefs;
using TestSupport::LogCapture;
using TestSupport::TempFolder;

namespace {

// A key's value as another reader of the store file sees it; "" when the file has no such key.
std::string StoredText(const std::string& path, const std::string& key) {
    // Sees committed data only, since it is a connection of its own. A failed open or prepare also
    // ends in "", and finalizing or closing a null handle does nothing in SQLite, so one path
    // cleans up in all cases.
    sqlite3* db = nullptr;
    std::string value;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

class PlayerPrefsTest : public testing::Test {
protected:
    // Close has to come before DeleteAll. With the file open, DeleteAll is a wipe that the next
    // flush carries to the file; once closed, it clears just the memory.
    void SetUp() override {
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
    }
    // Closes, forgets what is in memory and opens the file again.
    void Reopen() {
        // The same order lets the file keep its rows while the memory is emptied, so what a test
        // reads afterwards must have come from the file.
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        ASSERT_TRUE(PlayerPrefs::Open(path_));
    }

    // Declared before path_, whose initializer uses it, and destroyed after TearDown has closed
    // the store.
    TempFolder dir_;
    std::string path_ = dir_.File("prefs.db");
};

// Values and files committed as one: held values wait for their files; a file that could not be written
// stays journaled and reaches its file at a later open; a wipe takes the journal with it.
TEST_F(PlayerPrefsTest, FilesCommitWithTheValues) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    // While commits are held, neither the Flush below nor the Close inside Reopen writes "gold".
    // The hold does not outlast the reopening.
    PlayerPrefs::HoldCommits(true);
    PlayerPrefs::SetInt("gold", 5);
    PlayerPrefs::Flush();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("gold")) << "a held value went ahead of its files";
    EXPECT_FALSE(PlayerPrefs::CommitsHeld());

    const std::string written = dir_.File("written");
    const std::string blocked = dir_.File("blocked");
    std::filesystem::create_directory(blocked);  // no file can replace a folder
    PlayerPrefs::SetInt("gold", 5);
    // One result per file, in the order given. The failed file does not undo the commit: "gold"
    // and the first file are both stored.
    EXPECT_EQ(PlayerPrefs::CommitWithFiles({{written, "a"}, {blocked, "b"}}),
              (std::vector<bool>{true, false}));
    EXPECT_EQ(FileSystem::ReadAllText(written), "a");
    {
        // The folder is still in the way, so this open tries the journaled write again, logs an
        // error and keeps the row for another time.
        LogCapture log;
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("gold"), 5);
        EXPECT_TRUE(log.Has(LogType::Error, "cannot finish the journaled write of " + blocked));
    }
    std::filesystem::remove(blocked);
    {
        LogCapture log;
        // With the folder gone the same row succeeds, and "b" arrives although nobody asked for
        // the write again.
        Reopen();
        EXPECT_EQ(FileSystem::ReadAllText(blocked), "b");
        EXPECT_TRUE(log.Has(LogType::Warning, "finished 1 of 1 file writes"));
    }
    {
        LogCapture log;
        Reopen();
        EXPECT_FALSE(log.Has(LogType::Warning, "file writes")) << "the journal was not emptied";
    }

    // The path now holds the file written above. It is swapped for a folder once more so that "c"
    // stays in the journal for the wipe to remove.
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    PlayerPrefs::CommitWithFiles({{blocked, "c"}});
    PlayerPrefs::DeleteAll();
    // Carries the wipe to the file. Without it the removal would exist in memory only at this
    // point.
    PlayerPrefs::Flush();
    std::filesystem::remove(blocked);
    Reopen();
    EXPECT_FALSE(FileSystem::FileExists(blocked)) << "a wiped store brought a file back";
}

// A journal row is followed only when its temporary file is one the store makes for that same file:
// a damaged or forged row never moves one save file over another, and it is dropped with an error.
TEST_F(PlayerPrefsTest, JournalRowsFollowOnlyATemporaryOfTheirOwnFile) {
    struct Case {
        const char* what;
        std::string temp;  // as the row names it
        bool followed;
    };
    const std::string other = dir_.Path() + "/other";
    // Made so that the cases below which go through this folder name a place that exists, and are
    // refused for the name itself.
    std::filesystem::create_directory(other);
    // An accepted name is a dot, the file's name, ".tmp-", a number, a dash and a counter, in the
    // file's own folder. ".savedArea.tmp-41-7" fits savedArea, while a trailing "x" or a missing
    // counter does not.
    const Case cases[] = {
        {"its own temporary", ".savedArea.tmp-41-7", true},
        {"its own temporary, by full path", dir_.File(".savedArea.tmp-41-8"), true},
        {"another save file", "savedStorage", false},
        {"another save file, by full path", dir_.File("savedStorage"), false},
        {"a temporary of another file", ".savedStorage.tmp-41-7", false},
        {"its temporary's name in another folder", "other/.savedArea.tmp-41-7", false},
        {"a way out of the folder and back", "other/../.savedArea", false},
        {"a name that only starts like one", ".savedArea.tmp-41-7x", false},
        {"a name without its counter", ".savedArea.tmp-41", false},
        {"the file itself", "savedArea", false},
    };
    const std::string area = dir_.File("savedArea"), storage = dir_.File("savedStorage");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(FileSystem::WriteAllText(area, "area"));
        ASSERT_TRUE(FileSystem::WriteAllText(storage, "storage"));
        // A name without a leading slash is taken relative to the store's folder, as the store
        // reads the row.
        const std::string temp = c.temp.front() == '/' ? c.temp : dir_.File(c.temp);
        // Two cases name a save file as the temporary. Those must not be overwritten here or
        // removed at the end, as their contents are what the test compares.
        const bool ownFile = temp != area && temp != storage;
        if (ownFile) {
            ASSERT_TRUE(FileSystem::WriteAllText(temp, "new area"));
        }
        // Opening once creates the tables, and closing lets the raw connection below add a row
        // behind the store's back.
        ASSERT_TRUE(PlayerPrefs::Open(path_));
        PlayerPrefs::Close();
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
            const std::string sql = "INSERT INTO replaces(path, temp) VALUES('savedArea', '" + c.temp + "')";
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        LogCapture log;
        Reopen();
        // A followed row moves the temporary over savedArea. The other save file must stay
        // untouched in all ten cases.
        EXPECT_EQ(FileSystem::ReadAllText(area), c.followed ? "new area" : "area");
        EXPECT_EQ(FileSystem::ReadAllText(storage), "storage");
        EXPECT_EQ(log.Has(LogType::Error, "which is not a temporary file of it"), !c.followed);
        if (!c.followed) {
            EXPECT_TRUE(log.Has(LogType::Error, "names " + temp));
        }
        {
            // A row left in the journal would log its error again at this second open.
            LogCapture again;
            Reopen();
            EXPECT_EQ(again.Count(LogType::Error), 0) << "the row was not dropped";
        }
        PlayerPrefs::Close();
        // A followed temporary has already been moved away, and remove simply returns false for a
        // missing path.
        if (ownFile) std::filesystem::remove(temp);
    }
}

// Another program holding the store never holds a frame up: the end-of-frame flush finds it busy at once,
// keeps its values in memory, tries again a second later on the clock and warns once; a commit off the
// frame waits for it instead. When the store is let go, everything that waited is committed.
struct BusyCount {
    // Static because the hook is a plain function pointer, and atomic because it also runs on the
    // background commit's thread.
    static inline std::atomic<int> tries{0}, waits{0}, elsewhere{0};
    // The frame's thread. It must be set before the hook is installed, since calls from other
    // threads are counted apart.
    static inline std::thread::id caller;
    // The argument tells whether the store is about to wait for the lock. It hides the counter of
    // the same name, hence the qualified name below.
    static void Hook(bool waits) {
        if (std::this_thread::get_id() != caller) {
            ++elsewhere;
            return;
        }
        ++tries;
        if (waits) ++BusyCount::waits;
    }
};

TEST_F(PlayerPrefsTest, AStoreHeldByAnotherProgramNeverHoldsTheFrameUp) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("frame", 0);
    PlayerPrefs::Flush();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once and keeps it until the ROLLBACK. Readers are still let in, so
    // StoredText works in the meantime.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // With a fixed clock the one-second retry depends on Advance alone and not on how fast the
    // test runs.
    Engine::WallClock::UseFixed(1'700'000'000'000);
    BusyCount::caller = std::this_thread::get_id();
    BusyCount::tries = BusyCount::waits = BusyCount::elsewhere = 0;
    PlayerPrefs::SetBusyHook(&BusyCount::Hook);
    LogCapture log;
    // 300 frames at 30 a second: ten seconds on the clock.
    for (int frame = 1; frame <= 300; ++frame) {
        PlayerPrefs::SetInt("frame", frame);
        PlayerPrefs::Flush();
        // Three frames take 33 + 33 + 34 = 100 ms, so 300 frames take exactly 10,000 ms.
        Engine::WallClock::Advance(frame % 3 ? 33 : 34);
    }
    EXPECT_EQ(BusyCount::waits, 0) << "a frame waited for the store";
    // About one try a second over ten seconds. The upper bound leaves some room but is far below
    // the 300 that trying on each frame would give.
    EXPECT_GE(BusyCount::tries, 10);
    EXPECT_LE(BusyCount::tries, 22) << "tried every frame instead of once a second";
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Has(LogType::Warning, path_ + " is held by another program"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // The file still has the value from before the lock, while the game reads its latest one from
    // memory.
    EXPECT_EQ(StoredText(path_, "frame"), "0");
    EXPECT_EQ(PlayerPrefs::GetInt("frame"), 300);

    // A commit off the frame (the save files' own, here in the background) waits for the store.
    const std::string file = dir_.File("savedAreaInfo");
    // Spinning until the hook has been called from another thread proves that the background
    // commit met the lock. Without that, the ROLLBACK could come first and nothing would have
    // waited.
    ASSERT_TRUE(PlayerPrefs::BeginCommitWithFiles({{file, "area"}}));
    while (BusyCount::elsewhere == 0) std::this_thread::yield();
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(PlayerPrefs::FinishCommit(true), std::vector<bool>{true});
    EXPECT_EQ(FileSystem::ReadAllText(file), "area");
    EXPECT_EQ(StoredText(path_, "frame"), "300") << "the values waiting went with the files";
    EXPECT_TRUE(log.Has(LogType::Info, path_ + " is free again"));
    // The clock has not moved since the last frame, so this flush also shows that the retry delay
    // ended when the store came free.
    PlayerPrefs::SetInt("frame", 301);
    PlayerPrefs::Flush();
    EXPECT_EQ(StoredText(path_, "frame"), "301") << "the next frame commits at once";
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    // The hook and the fixed clock belong to the whole process and would otherwise carry over into
    // later tests.
    PlayerPrefs::SetBusyHook(nullptr);
    Engine::WallClock::UseSystem();
}

// What the quit meets while another program holds the store.
struct QuitWaits {
    // givenUp counts the calls that do not wait. A waiting call is sorted by whether one of those
    // came before it.
    static inline std::atomic<int> waits{0}, waitsAfterGivingUp{0}, givenUp{0};
    // No thread is told apart here, as the quit's background commit counts like the others. The
    // underscore keeps the parameter from hiding the counter.
    static void Hook(bool waits_) {
        if (!waits_)
            ++givenUp;
        else if (givenUp > 0)
            ++waitsAfterGivingUp;
        else
            ++waits;
    }
};

// The quit's commits (the files in the background, the save, the save system's last one, the close) wait
// for a held store once, not each in turn; what could not be committed is told, and another open starts
// without the mark.
TEST_F(PlayerPrefsTest, AQuitWaitsForAHeldStoreOnceAndTellsWhatWasNotCommitted) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    // Committed before the lock is taken, so 1 is the value the file must still hold at the end.
    PlayerPrefs::SetInt("gold", 1);
    PlayerPrefs::Flush();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    QuitWaits::waits = QuitWaits::waitsAfterGivingUp = QuitWaits::givenUp = 0;
    PlayerPrefs::SetBusyHook(&QuitWaits::Hook);
    LogCapture log;

    // Marks what follows as one quit, in which the commits share a single wait.
    PlayerPrefs::BeginQuit();
    PlayerPrefs::SetInt("gold", 2);
    const std::string file = dir_.File("savedAreaInfo");
    ASSERT_TRUE(PlayerPrefs::BeginCommitWithFiles({{file, "area"}}));
    EXPECT_EQ(PlayerPrefs::FinishCommit(true), std::vector<bool>{false});
    PlayerPrefs::SetInt("gold", 3);
    EXPECT_EQ(PlayerPrefs::CommitWithFiles({{file, "area"}}), std::vector<bool>{false});
    EXPECT_EQ(PlayerPrefs::CommitWithFiles({{file, "area"}}), std::vector<bool>{false});
    // Still false after three failed commits, because a later one could yet succeed. Close is the
    // last chance and settles it.
    EXPECT_FALSE(PlayerPrefs::LeftUncommitted());
    PlayerPrefs::Close();
    PlayerPrefs::SetBusyHook(nullptr);

    EXPECT_GT(QuitWaits::waits, 0) << "the quit gave the other program no time at all";
    EXPECT_EQ(QuitWaits::waitsAfterGivingUp, 0) << "a later commit of the quit waited again";
    // The background commit, the two direct ones and Close make four. The later three ask once,
    // find the store held and give up without waiting.
    EXPECT_EQ(QuitWaits::givenUp, 4) << "each commit asked the held store";
    EXPECT_TRUE(PlayerPrefs::LeftUncommitted());
    EXPECT_TRUE(log.Has(LogType::Error, path_ + " while another program holds it"));
    // The file goes with the commit, so when the commit fails it is not written on its own.
    EXPECT_FALSE(FileSystem::FileExists(file));

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(StoredText(path_, "gold"), "1");
    // Drops the uncommitted 3 from memory, loads the 1 from the file and clears the mark of the
    // failed quit.
    Reopen();
    EXPECT_FALSE(PlayerPrefs::LeftUncommitted());
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 1);
}

// A commit begun in the background leaves the caller free while the disk is slow: values set meanwhile
// wait for a later flush, the files appear when it is done, and its outcome (a failed file included, its
// error logged on the caller's thread) is taken once.
TEST_F(PlayerPrefsTest, BackgroundCommitLeavesTheCallerFree) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    const std::string written = dir_.File("written");
    const std::string blocked = dir_.File("blocked");
    std::filesystem::create_directory(blocked);
    {
        // Makes the commit hang at its sync until Release, so the checks in between do not depend
        // on timing.
        TestSupport::HeldDisk disk;
        PlayerPrefs::SetInt("gold", 5);
        ASSERT_TRUE(PlayerPrefs::BeginCommitWithFiles({{written, "a"}, {blocked, "b"}}));
        // Returns once the commit has reached the disk. From here on its values are fixed, and it
        // cannot finish before Release.
        ASSERT_TRUE(disk.AwaitSync());
        EXPECT_TRUE(PlayerPrefs::CommitRunning());
        EXPECT_FALSE(PlayerPrefs::BeginCommitWithFiles({{written, "again"}})) << "two at once";
        // With false the call does not wait: it gives an empty result while the commit is still
        // running.
        EXPECT_FALSE(PlayerPrefs::FinishCommit(false));
        PlayerPrefs::SetInt("gold", 6);
        PlayerPrefs::SetInt("wood", 1);
        PlayerPrefs::Flush();  // returns while the disk holds the commit
        // Files are put in place after the values have reached the disk, so none may show up yet.
        EXPECT_FALSE(FileSystem::FileExists(written));
        // Set up before Release so that the error about the blocked file cannot be missed.
        LogCapture log;
        disk.Release();
        EXPECT_EQ(PlayerPrefs::FinishCommit(true), (std::vector<bool>{true, false}));
        EXPECT_TRUE(log.Has(LogType::Error, "cannot write " + blocked));
    }
    EXPECT_FALSE(PlayerPrefs::CommitRunning());
    EXPECT_FALSE(PlayerPrefs::FinishCommit(true)) << "an outcome taken twice";
    EXPECT_EQ(FileSystem::ReadAllText(written), "a");
    // The file holds the values as they were when the commit began; those set meanwhile follow it.
    EXPECT_EQ(StoredText(path_, "gold"), "5");
    EXPECT_EQ(StoredText(path_, "wood"), "");
    // "gold" = 6 and "wood" were set while the commit ran and stayed pending. With the outcome
    // taken, this flush can write them.
    PlayerPrefs::Flush();
    EXPECT_EQ(StoredText(path_, "gold"), "6");
    EXPECT_EQ(StoredText(path_, "wood"), "1");
}

TEST_F(PlayerPrefsTest, AbsentKeysGiveTheDefault) {
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("none", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("none"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_EQ(PlayerPrefs::GetString("none", "x"), "x");
    // Reading with a default does not create the key.
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

// A key holds the type of its last set; reading it as another type gives the default.
TEST_F(PlayerPrefsTest, KeyHoldsOneType) {
    // The digits in "12" are not parsed as a number, and further down the int 7 is turned into
    // neither text nor a float.
    PlayerPrefs::SetString("k", "12");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "12");
    PlayerPrefs::SetInt("k", 7);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 7);
    PlayerPrefs::SetFloat("k", 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 0.25f);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    // The same steps run without a file and then with one, where the wipe also has to reach the
    // database.
    for (bool onFile : {false, true}) {
        SCOPED_TRACE(onFile ? "on file" : "in memory");
        if (onFile) {
            ASSERT_TRUE(PlayerPrefs::Open(path_));
        }
        PlayerPrefs::SetInt("a", 1);
        PlayerPrefs::SetString("b", "2");
        PlayerPrefs::DeleteKey("a");
        // Deleting a key that does not exist has no effect on the others.
        PlayerPrefs::DeleteKey("missing");
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_TRUE(PlayerPrefs::HasKey("b"));
        PlayerPrefs::DeleteAll();
        EXPECT_FALSE(PlayerPrefs::HasKey("b"));
        // The flush has to apply the wipe first and this value after it. The other way round, "c"
        // would be lost from the file.
        PlayerPrefs::SetInt("c", 3);  // a set after the wipe survives it
        if (onFile) {
            PlayerPrefs::Flush();
            Reopen();
        }
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_FALSE(PlayerPrefs::HasKey("b"));
        EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
    }
}

TEST_F(PlayerPrefsTest, ReopenKeepsFlushedValuesOfEveryType) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    // The length is given because a plain literal would end at the zero byte: 16 bytes before it,
    // the zero itself and 7 after it make 24.
    const std::string text("gold \xE9\x87\x91 with a \0 inside", 24);
    // The smallest int, spelled as a subtraction because 2147483648 does not fit an int.
    PlayerPrefs::SetInt("int", -2147483647 - 1);
    PlayerPrefs::SetFloat("float", 1.0f / 3.0f);
    // SQLite stores a NaN bound as a real as NULL, so this value needs its own check on the way
    // back.
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::SetString("text", text);
    // The quotes and SQL in the key must reach the database as plain data.
    PlayerPrefs::SetString("key with 'quotes'; DROP TABLE prefs", "v");
    PlayerPrefs::SetInt("gone", 5);
    PlayerPrefs::Flush();
    // "gone" is already in the file, so the deletion has to remove a stored row and not just
    // cancel a pending set.
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 1.0f / 3.0f);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("text"), text);
    EXPECT_EQ(PlayerPrefs::GetString("key with 'quotes'; DROP TABLE prefs"), "v");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

TEST_F(PlayerPrefsTest, CloseCommitsAndKeepsValuesInMemory) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("a", 4);
    // There is no Flush before this, so Close itself has to commit "a". The values can still be
    // read from memory afterwards.
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    // Set with no file open, so nothing writes it, and Reopen forgets it.
    PlayerPrefs::SetInt("memory only", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("memory only"));
}

TEST_F(PlayerPrefsTest, UnopenableFileKeepsTheStoreInMemory) {
    LogCapture log;
    // The parent folders do not exist and Open does not create them. After the failure, sets,
    // Flush and reads go on in memory.
    EXPECT_FALSE(PlayerPrefs::Open(dir_.File("missing/folder/prefs.db")));
    EXPECT_TRUE(log.Has(LogType::Error, "missing/folder/prefs.db"));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Flush();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

// ---- damaged files ----

std::string ReadBytes(const std::string& path) {
    // Binary, so the bytes are compared unchanged. A file that cannot be opened reads as "".
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes bytes at an offset, keeping the rest of the file.
void WriteBytes(const std::string& path, const std::string& bytes, std::streamoff at = 0) {
    // Opening for both reading and writing keeps the existing contents but fails when there is no
    // file. The second open then creates it.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A real store with enough rows to span several pages, closed cleanly.
void MakeStore(const std::string& path) {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(path));
    // 400 rows of 40 characters are 16,000 bytes of values alone, so the file reaches past the
    // offsets that the damage cases overwrite or cut at.
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'x'));
    PlayerPrefs::Close();
    // The store is closed by now, so this clears the memory and leaves the new file whole.
    PlayerPrefs::DeleteAll();
}

void MakeForeignDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // A valid database whose table has the expected name but other columns. It opens without
    // trouble and can be told apart only by its layout.
    sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, payload BLOB); INSERT INTO prefs VALUES('a', x'00')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    void (*damage)(const std::string& path);
};

const DamageCase kDamageCases[] = {
    {"text file", [](const std::string& p) { WriteBytes(p, "{\"gold\": 100} is not a database\n"); }},
    {"garbage header",
     [](const std::string& p) {
         MakeStore(p);
         // Covers the 100 bytes of the SQLite file header and leaves the rest of the first page
         // alone.
         WriteBytes(p, std::string(100, '\x5a'));
     }},
    {"garbage pages",
     [](const std::string& p) {
         MakeStore(p);
         // The first 4096 bytes stay intact, so the header reads well and the damage shows up only
         // further into the file.
         WriteBytes(p, std::string(8192, '\x7f'), 4096);
     }},
    {"cut short",
     [](const std::string& p) {
         MakeStore(p);
         // Keeps 4096 bytes and a stub of 100 more, so the header describes a longer file than
         // there is.
         std::filesystem::resize_file(p, 4096 + 100);
     }},
    {"foreign table", MakeForeignDatabase},
};

TEST_F(PlayerPrefsTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    for (const auto& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.File("prefs.db");
        c.damage(path);
        // Taken before Open, which moves the file aside, and compared with the copy below.
        const std::string damaged = ReadBytes(path);
        // Set with no file open, to show that a successful Open replaces what was in memory, even
        // when the store starts empty.
        PlayerPrefs::SetInt("in memory before", 1);
        {
            LogCapture log;
            EXPECT_TRUE(PlayerPrefs::Open(path));
            EXPECT_TRUE(log.Has(LogType::Error, path)) << "the error names the file";
        }
        EXPECT_FALSE(PlayerPrefs::HasKey("in memory before"));
        EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
        EXPECT_TRUE(ReadBytes(path + ".damaged-1") == damaged) << "the unreadable file is kept as it was";

        // A round trip through the replacement file: it must take values, open again without an
        // error and give them back.
        PlayerPrefs::SetInt("fresh", 9);
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(path));
        EXPECT_EQ(log.Count(LogType::Error), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 9);
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
    }
}

TEST_F(PlayerPrefsTest, SecondDamagedFileTakesTheNextName) {
    LogCapture log;
    WriteBytes(path_, "first");
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::Close();
    // Overwrites the fresh store left by the first round. The name ending in 1 is taken, so this
    // file must get 2 and leave the earlier copy alone.
    ASSERT_TRUE(FileSystem::WriteAllText(path_, "second, not a database either"));
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(ReadBytes(path_ + ".damaged-1"), "first");
    EXPECT_EQ(ReadBytes(path_ + ".damaged-2"), "second, not a database either");
}

TEST_F(PlayerPrefsTest, EmptyFileIsAnEmptyStore) {
    // Writes nothing but creates the file. SQLite takes a file of zero bytes as a new database, so
    // it is not set aside as damaged.
    WriteBytes(path_, "");
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_FALSE(FileSystem::FileExists(path_ + ".damaged-1"));
}

// ---- a writer killed at random moments ----

// What frame f writes; the state after frame F is a pure function of F.
void WriteFrame(int f) {
    // Frame 10 sets slot2 to 10, every0 to every15 to 160 up to 175, half to 5.0 and text to 210
    // times 'k', and deletes "odd". Nearly all of this differs from the frame before, so a mix of
    // two frames shows up in the check.
    PlayerPrefs::SetInt("frame", f);
    PlayerPrefs::SetInt("slot" + std::to_string(f % 8), f);
    for (int j = 0; j < 16; ++j) PlayerPrefs::SetInt("every" + std::to_string(j), f * 16 + j);
    PlayerPrefs::SetFloat("half", static_cast<float>(f) * 0.5f);
    PlayerPrefs::SetString("text",
                           std::string(static_cast<size_t>(200 + f % 300), static_cast<char>('a' + f % 26)));
    // Every fifth frame deletes the key and the next one sets it again, so deletions are part of
    // what a kill can interrupt.
    if (f % 5 == 0)
        PlayerPrefs::DeleteKey("odd");
    else
        PlayerPrefs::SetInt("odd", f);
}

void ExpectStateAfterFrame(int f) {
    EXPECT_EQ(PlayerPrefs::GetInt("frame", -1), f);
    for (int j = 0; j < 8; ++j) {
        // Adding 8 before the second remainder is needed because C++ gives a negative remainder
        // for a negative left side. For f = 10 and j = 3 the result is 10 - 7 = 3. For f = 2 and j
        // = 5 it is 2 - 5 = -3, meaning the slot has not been written yet.
        const int last = f - ((f - j) % 8 + 8) % 8;  // the latest frame <= f that wrote slot j
        EXPECT_EQ(PlayerPrefs::GetInt("slot" + std::to_string(j), -1), last < 0 ? -1 : last) << "slot " << j;
    }
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(PlayerPrefs::GetInt("every" + std::to_string(j), -1), f < 0 ? -1 : f * 16 + j);
    EXPECT_EQ(PlayerPrefs::GetFloat("half"), static_cast<float>(f) * 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("text"),
              std::string(static_cast<size_t>(200 + f % 300), static_cast<char>('a' + f % 26)));
    if (f % 5 == 0) {
        EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
    } else {
        EXPECT_EQ(PlayerPrefs::GetInt("odd"), f);
    }
}

TEST_F(PlayerPrefsTest, KilledWriterKeepsEveryFlushedFrame) {
    // A fixed seed gives the same sequence of delays on each run, though where the kill lands
    // still depends on the machine.
    Engine::Random::InitState(20240611);
    int frames = 0;
    // The rounds share one file, so each child goes on from the frame its predecessor left behind.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The parent lets go of the store before the child starts, leaving the child as the one
        // writer.
        PlayerPrefs::Close();
        PlayerPrefs::DeleteAll();
        TestSupport::ChildProcess child([&](const TestSupport::ChildProcess::Report& report) {
            // A child that cannot open the store ends here without a report, and the wait for a
            // report below then fails.
            if (!PlayerPrefs::Open(path_)) return 2;
            // Each pass is one frame: its sets, then the end-of-frame flush, then the report.
            for (int f = PlayerPrefs::GetInt("frame", -1) + 1;; ++f) {
                WriteFrame(f);
                PlayerPrefs::Flush();
                // Sent after the flush, so a reported frame has been committed. The loop has no
                // end of its own; the kill stops it.
                report(f);
            }
        });
        ASSERT_TRUE(child.Started());
        // Waits for at least one finished frame, so LastReport has a value to compare with.
        ASSERT_TRUE(child.WaitForReport(5000));
        child.ReadFor(Engine::Random::Range(0, 20));
        child.Kill();
        const int64_t flushed = child.LastReport();
        frames += static_cast<int>(child.ReportCount());

        LogCapture log;
        // Opening has to bring the file back to its last whole commit, without treating the
        // interrupted write as damage.
        ASSERT_TRUE(PlayerPrefs::Open(path_));
        EXPECT_EQ(log.Count(LogType::Error), 0);
        const int f = PlayerPrefs::GetInt("frame", -1);
        // Can be greater than the reported frame: a kill between the flush and the report leaves a
        // committed frame that was not announced.
        EXPECT_GE(f, flushed) << "a flushed frame was lost";
        ExpectStateAfterFrame(f);
    }
    // Checked once for all rounds, since a file set aside in one of them would still be there.
    EXPECT_FALSE(FileSystem::FileExists(path_ + ".damaged-1"));
    EXPECT_GT(frames, 6);
}

}  // namespace
