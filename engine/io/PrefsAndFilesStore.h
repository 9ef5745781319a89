#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The preference store, and the one commit that takes its changed values together with the replaces of
// whole files kept beside it (the game's save files).
//
// The keyed values are backed by SQLite in the persistent data folder. Every value lives in memory; the
// keys changed since the last flush are written in one transaction that the runtime commits at the end of
// every frame (and on Save), so a killed process keeps every value set before the last frame's end (while
// another program holds the file, they wait in memory and go with a later flush). A key holds one type:
// reading it as another type gives the default. Until Open succeeds the store lives in memory only.
//
// The files: CommitWithFiles writes each text to a synced temporary file, commits the changed values with
// the list of those replaces in one transaction, then makes the replaces. A process killed after the commit
// leaves the replaces journaled in the store, and the next Open makes them before anything reads the files,
// so the values and the files always come back as of one and the same moment. While the game gathers file
// writes it holds the end-of-frame commits (HoldCommits), so no value reaches the store ahead of the files
// it goes with.
class PrefsAndFilesStore {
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
    // by an empty store. False when no file could be opened: the store then stays in memory only. File texts
    // still journaled from a killed process are written into their files first.
    static bool Open(const std::string& path);
    // Commits and closes the file; the values stay readable in memory. Held values are not committed.
    static void Close();
    // End-of-frame commit, called by the runtime; nothing while commits are held.
    static void Flush();

    struct FileText {
        std::string path;
        std::string text;
    };
    // Each text to a synced temporary file, one commit of the changed values and of the replaces, then the
    // replaces. Per file, whether it was written: a file whose temporary file could not be written is not
    // in the commit; one whose replace failed stays journaled (the next Open, or a later commit of a newer
    // text for that file, takes it over). Either way the caller keeps it pending and tries again. When the
    // commit itself fails nothing is replaced. Without a store file, the files are replaced directly.
    static std::vector<bool> CommitWithFiles(const std::vector<FileText>& files);
    // CommitWithFiles on a thread of its own, so the frame does not wait for the disk: the values changed
    // until now and these texts, in one commit made there. One at a time: false (nothing begun) while the
    // last one runs or its outcome is not taken. While it runs, Flush leaves what changed since pending
    // (it commits after), and Save, Close, Open, DeleteAll and CommitWithFiles wait for it first.
    static bool BeginCommitWithFiles(std::vector<FileText> files);
    // Whether one is begun and its outcome not taken yet.
    static bool CommitRunning();
    // The begun one's outcome, once it is finished (as CommitWithFiles answers it), taken once; none while
    // it runs (`wait`: waits for it instead) or when none was begun.
    static std::optional<std::vector<bool>> FinishCommit(bool wait);
    // While held, Flush, Save and Close leave the changed values pending; CommitWithFiles still commits.
    // Open releases the hold.
    static void HoldCommits(bool hold);
    static bool CommitsHeld();
    // Runs each time a commit finds the store held by another connection, with whether it waits for it
    // (none: nothing). The end-of-frame flush never waits: it leaves its values pending and tries again a
    // second later; the other commits wait up to 2 s. Tests see where the waits happen.
    static void SetBusyHook(void (*hook)(bool waits));
    // The program is quitting: its commits wait for a held store once, not each in turn (the quit's
    // save, the save system's last one, the close). Once one commit's wait has run out, the later ones
    // find the store busy at once. Open ends it.
    static void BeginQuit();
    // Whether the last Close left changed values uncommitted (held for save files that were not
    // written, the store held by another program, a commit that failed): progress that was not saved.
    static bool LeftUncommitted();
};

// The name callers know it by.
using PlayerPrefs = PrefsAndFilesStore;

}  // namespace Engine
