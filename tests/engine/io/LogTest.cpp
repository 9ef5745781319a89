/*
 * Checks the static Log class from the outside: what listeners receive, what lands in the log file
 * and what reaches standard error. Log's state is shared by the whole process, so the fixture
 * turns the echo off before a test and afterwards drops the test's listeners, closes the file and
 * turns the echo back on. File tests point Log at a path in a temporary folder and read it back
 * while Log still has it open. The run and cap tests go through Engine::Runtime instead, which
 * picks the log file itself from its data root. StderrSink swaps descriptor 2 for a temporary file
 * where a test has to see the echo.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "support/TempFolder.h"

using Engine::FileSystem;
using Engine::Log;
using Engine::LogType;
using TestSupport::TempFolder;

namespace {

// Sends standard error to a temporary file while it lives.
class StderrSink {
public:
    // dup keeps a second descriptor to the real standard error, so it can be put back after
    // descriptor 2 has been pointed at the sink.
    StderrSink() : saved_(dup(2)), sink_(std::tmpfile()) {
        // Flushed before the swap, so text written earlier still goes to the old target and not
        // into the capture.
        std::fflush(stderr);
        dup2(fileno(sink_), 2);
    }
    ~StderrSink() {
        Restore();
        std::fclose(sink_);
    }
    // Restores standard error and returns what was written meanwhile.
    std::string Restore() {
        // Runs once: saved_ becomes -1 after the first call. The destructor can therefore call
        // this again after a test has done so, and a second call merely reads the sink again.
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
        // Room for 65536 bytes, then cut to the number fread returns. Output beyond that is left
        // out of the result.
        std::string text(1 << 16, '\0');
        std::rewind(sink_);
        text.resize(std::fread(text.data(), 1, text.size(), sink_));
        return text;
    }

private:
    // Descriptor of the real standard error, or -1 once it has been restored.
    int saved_;
    std::FILE* sink_;
};

class LogTest : public testing::Test {
protected:
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override {
        // Listeners go first: they capture locals of the test body, which are gone by now, so
        // nothing logged by the next steps may reach them. A token may already have been
        // unsubscribed by the test itself.
        for (int t : tokens_) Log::Unsubscribe(t);
        Log::SetFile("");
        Log::SetEchoToStderr(true);
    }
    // Records the token so that TearDown can remove the listener even when an ASSERT ends the test
    // early.
    int Subscribe(Log::Listener l) {
        tokens_.push_back(Log::Subscribe(std::move(l)));
        return tokens_.back();
    }
    std::vector<int> tokens_;
};

TEST_F(LogTest, ListenerSeesTextTraceAndType) {
    struct Seen {
        std::string text, trace;
        LogType type;
    };
    std::vector<Seen> seen;
    Subscribe([&](const std::string& text, const std::string& trace, LogType type) {
        seen.push_back({text, trace, type});
    });
    Log::Info("info");
    Log::Warning("warning");
    Log::Error("error");
    Log::Exception("NullReferenceException: oops", "at Game.Update()\nat Runtime.Frame()");
    Log::Write(LogType::Warning, "written");
    ASSERT_EQ(seen.size(), 5u);
    // Same order as the calls above. The ASSERT on the size comes first, so the loop cannot index
    // past these five rows.
    const struct {
        const char* text;
        LogType type;
    } expected[] = {{"info", LogType::Info},
                    {"warning", LogType::Warning},
                    {"error", LogType::Error},
                    {"NullReferenceException: oops", LogType::Exception},
                    {"written", LogType::Warning}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].text, expected[i].text);
        EXPECT_EQ(seen[i].type, expected[i].type);
    }
    // Three sources of a trace: none for Info, one collected by Log for Error, and for Exception
    // the caller's text passed through unchanged.
    EXPECT_EQ(seen[0].trace, "");
    EXPECT_FALSE(seen[2].trace.empty()) << "errors carry a native backtrace";
    EXPECT_EQ(seen[3].trace, "at Game.Update()\nat Runtime.Frame()");
}

TEST_F(LogTest, FileReceivesEveryLineAndIsAppendedTo) {
    TempFolder dir;
    // Nothing here creates the logs folder, so SetFile has to make it.
    const std::string path = dir.File("logs/player.log");
    Log::SetFile(path);
    EXPECT_EQ(Log::FilePath(), path);
    Log::Info("first 开始");
    Log::Exception("boom", "frame one\nframe two");
    Log::SetFile(path);  // reopening appends
    Log::Error("third");
    // A failed read becomes an empty string, which the ASSERTs below then report as missing lines.
    const std::string text = FileSystem::ReadAllText(path).value_or("");  // flushed per line, still open
    const auto first = text.find("[Info] first 开始\n");
    // The trace follows the message on lines of its own, without a stamp or a type in front.
    const auto boom = text.find("[Exception] boom\nframe one\nframe two\n");
    const auto third = text.find("[Error] third\n");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(boom, std::string::npos) << text;
    ASSERT_NE(third, std::string::npos) << text;
    // Each line opens with the local date and time to the millisecond.
    const std::regex stamped(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \[Info\] first)");
    EXPECT_TRUE(std::regex_search(text, stamped)) << text;
    EXPECT_LT(first, boom);
    EXPECT_LT(boom, third);
    // An empty path closes the file, and later messages no longer reach it.
    Log::SetFile("");
    EXPECT_EQ(Log::FilePath(), "");
    Log::Info("after close");
    EXPECT_EQ(FileSystem::ReadAllText(path).value_or("").find("after close"), std::string::npos);
}

// The data folder's logs over many starts and a long run: the last run's log is kept beside the current
// one, nothing older, and neither grows past the cap, which the file says once.
TEST_F(LogTest, StartsKeepTheLastRunsLogAndARunStopsAtTheCap) {
    TempFolder root;
    const std::string data = root.File("data");
    const std::string log = data + "/brenlow.log", previous = data + "/brenlow.prev.log";
    EXPECT_EQ(Log::PreviousFile(log), previous);
    // Sorted because directory_iterator gives no fixed order, and the result is compared with a
    // fixed list.
    auto logs = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(data))
            if (e.path().filename().string().find(".log") != std::string::npos)
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // Each pass is one start and one end of the program, as the Runtime is destroyed with the loop
    // body. Start 10 moves the log of run 9 aside, replacing that of run 8.
    for (int start = 1; start <= 10; ++start) {
        Engine::RuntimeOptions o;
        o.dataRoot = root.Path();
        o.usePreferenceFile = false;
        Engine::Runtime runtime(o);
        ASSERT_EQ(Log::FilePath(), log);
        Log::Info("run " + std::to_string(start));
    }
    EXPECT_EQ(logs(), (std::vector<std::string>{"brenlow.log", "brenlow.prev.log"}));
    // The bracket and the newline pin the whole message, so one run's number cannot match inside
    // another's.
    EXPECT_NE(FileSystem::ReadAllText(log).value_or("").find("] run 10\n"), std::string::npos);
    EXPECT_EQ(FileSystem::ReadAllText(log).value_or("").find("] run 9\n"), std::string::npos);
    EXPECT_NE(FileSystem::ReadAllText(previous).value_or("").find("] run 9\n"), std::string::npos);

    // A long run: twice the cap in lines.
    {
        Engine::RuntimeOptions o;
        o.dataRoot = root.Path();
        o.usePreferenceFile = false;
        Engine::Runtime runtime(o);
        const std::string line(200, 'x');
        // 230 is just under the real line length: 23 characters of stamp, 8 for " [Info] ", 200 of
        // text and a newline make 232. The loop thus asks for slightly more than twice the cap.
        for (int64_t written = 0; written < 2 * Log::FileCap; written += 230) Log::Info(line);
        Log::Error("the fault at the end");
        const auto size = static_cast<int64_t>(std::filesystem::file_size(log));
        EXPECT_LE(size, Log::FileCap);
        EXPECT_GT(size, Log::FileCap - 1024) << "the file is filled up to its cap";
        const std::string text = FileSystem::ReadAllText(log).value_or("");
        size_t notes = 0;
        for (size_t at = text.find("reached its cap"); at != std::string::npos;
             at = text.find("reached its cap", at + 1))
            ++notes;
        EXPECT_EQ(notes, 1u) << "said once";
        // Starting at size - 2 steps over the final newline. For "a\nb\n" the search starts at
        // index 2, finds the newline at 1 and yields "b\n".
        const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
        EXPECT_NE(last.find("[Warning] Log: this file reached its cap"), std::string::npos)
            << "the note is the file's last line: " << last;
        // Even an error is dropped once the note has been written.
        EXPECT_EQ(text.find("the fault at the end"), std::string::npos);
    }
    // The next start keeps the capped run's log and begins a small one.
    {
        Engine::RuntimeOptions o;
        o.dataRoot = root.Path();
        o.usePreferenceFile = false;
        Engine::Runtime runtime(o);
        Log::Info("after the long run");
        EXPECT_LE(static_cast<int64_t>(std::filesystem::file_size(previous)), Log::FileCap);
        EXPECT_LT(std::filesystem::file_size(log), 1024u);
    }
    EXPECT_EQ(logs(), (std::vector<std::string>{"brenlow.log", "brenlow.prev.log"}));
}

// A file an older build let grow past the cap, reopened for appending, takes no more lines.
TEST_F(LogTest, FileAlreadyPastTheCapTakesNoMore) {
    TempFolder dir;
    const std::string path = dir.File("player.log");
    ASSERT_TRUE(FileSystem::WriteAllText(path, std::string(static_cast<size_t>(Log::FileCap) + 10, 'o')));
    Log::SetFile(path);
    Log::Info("one more");
    // The exact size shows that neither the message nor a note about the cap was added.
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(path)), Log::FileCap + 10);
}

TEST_F(LogTest, UnopenableFileIsReported) {
    TempFolder dir;
    // A plain file used as a folder in the path below makes the open fail.
    ASSERT_TRUE(FileSystem::WriteAllText(dir.File("plain"), ""));
    std::vector<std::string> errors;
    Subscribe([&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Error) errors.push_back(text);
    });
    Log::SetFile(dir.File("plain/player.log"));
    EXPECT_EQ(Log::FilePath(), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("plain/player.log"), std::string::npos);
}

TEST_F(LogTest, UnsubscribeDuringDelivery) {
    std::vector<std::string> calls;
    // Declared before the listeners and captured by reference, because a token exists only after
    // Subscribe has returned and the first listener needs both.
    int second = 0;
    int first = 0;
    first = Subscribe([&](const std::string& text, const std::string&, LogType) {
        calls.push_back("first:" + text);
        Log::Unsubscribe(first);   // itself
        Log::Unsubscribe(second);  // one still to run for this message
    });
    second = Subscribe(
        [&](const std::string& text, const std::string&, LogType) { calls.push_back("second:" + text); });
    Subscribe(
        [&](const std::string& text, const std::string&, LogType) { calls.push_back("third:" + text); });
    Log::Info("a");
    Log::Info("b");
    // For "a" the first listener removes itself and the second before the second's turn, and the
    // third still runs. For "b" the third is the one left.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:a", "third:a", "third:b"}));
}

TEST_F(LogTest, ListenerThatLogsDoesNotRecurse) {
    TempFolder dir;
    Log::SetFile(dir.File("player.log"));
    int calls = 0;
    Subscribe([&](const std::string& text, const std::string&, LogType) {
        ++calls;
        Log::Error("forwarded: " + text);
    });
    Log::Warning("once");
    // The nested Error is not handed to the listener again, otherwise each delivery would cause
    // another.
    EXPECT_EQ(calls, 1);
    const std::string text = FileSystem::ReadAllText(dir.File("player.log")).value_or("");
    EXPECT_NE(text.find("[Error] forwarded: once"), std::string::npos)
        << "the nested message is still written";
}

TEST_F(LogTest, ThrowingListenerDoesNotStopOthers) {
    int later = 0;
    Subscribe(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("listener fault"); });
    Subscribe([&](const std::string&, const std::string&, LogType) { ++later; });
    StderrSink quiet;  // the throwing listener's complaint goes to standard error
    Log::Info("x");
    // The echo is off here, so this text comes from the handling of the exception and not from the
    // message "x".
    EXPECT_NE(quiet.Restore().find("listener fault"), std::string::npos);
    EXPECT_EQ(later, 1);
}

TEST_F(LogTest, EchoToStderrSwitch) {
    // In place before the echo is switched on, so the first warning lands in the sink.
    StderrSink sink;
    Log::SetEchoToStderr(true);
    Log::Warning("echoed line");
    Log::SetEchoToStderr(false);
    Log::Warning("quiet line");
    const std::string captured = sink.Restore();
    EXPECT_NE(captured.find("[Warning] echoed line"), std::string::npos);
    EXPECT_EQ(captured.find("quiet line"), std::string::npos);
}

}  // namespace
