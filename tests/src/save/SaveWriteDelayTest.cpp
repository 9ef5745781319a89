#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/FileSystem.h"
#include "game/GameManager.h"
#include "save/SaveInfoManager.h"
#include "support/HeldDisk.h"
#include "support/LogCapture.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;

class SaveWriteDelayTest : public TestSupport::SimTest {
public:
    using SimTest::LoadLayout;
    using SimTest::save;

protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
    }
    static std::string File(SaveInfoType type) {
        return Engine::FileSystem::ReadAllText(SaveInfoManager::GetSavePath(type)).value_or("");
    }
    StorageProp& LogStock() { return save().StorageInfo_Save()->TryGet("s2002")->props[0]; }
    HarvestDetailInfo& Hut() { return *save().HarvestInfo_Save()->TryGet("workerHostel_01"); }
    // The log storage's stock as the storage file has it (its item comes before its area id); -1 for none.
    static int FileStock() {
        const std::string text = File(SaveInfoType::Storage);
        const size_t area = text.find("\"areaID\":\"s2002\"");
        const size_t num = area == std::string::npos ? area : text.rfind("\"num\":", area);
        return num == std::string::npos ? -1 : std::stoi(text.substr(num + 6));
    }
    static bool FileHasStock(int num) { return FileStock() == num; }
};

TEST_F(SaveWriteDelayTest, WithoutADelayEveryWriteIsMadeAtOnce) {
    EXPECT_EQ(save().WriteDelay(), 0.0f);
    LogStock().num = 7;
    EXPECT_TRUE(save().WriteSaveInfo(SaveInfoType::Storage));
    EXPECT_TRUE(FileHasStock(7));
    EXPECT_FALSE(save().HasPendingWrites());
}

// The writes of a second are gathered: the files show the state as it is when the second is up.
TEST_F(SaveWriteDelayTest, WritesOfASecondAreMadeOnceWhenItIsUp) {
    save().WriteDelay(1.0f);
    const std::string hutBefore = File(SaveInfoType::Harveset);
    for (int i = 1; i <= 5; ++i) {
        LogStock().num = i;
        EXPECT_TRUE(save().WriteSaveInfo(SaveInfoType::Storage));
        Step(5, 0.03f);
    }
    Hut().level = 9;
    save().WriteSaveInfo(SaveInfoType::Harveset);
    EXPECT_TRUE(save().HasPendingWrites());
    EXPECT_TRUE(FileHasStock(0));  // 0.75 s after the first change
    EXPECT_EQ(File(SaveInfoType::Harveset), hutBefore);

    Step(9, 0.03f);  // the second is up
    EXPECT_FALSE(save().HasPendingWrites());
    EXPECT_TRUE(FileHasStock(5));
    EXPECT_NE(File(SaveInfoType::Harveset).find("\"level\":9"), std::string::npos);

    // The next change starts a new second.
    LogStock().num = 6;
    save().WriteSaveInfo(SaveInfoType::Storage);
    Step(20, 0.03f);
    EXPECT_TRUE(FileHasStock(5));
    Step(20, 0.03f);
    EXPECT_TRUE(FileHasStock(6));
}

TEST_F(SaveWriteDelayTest, PendingWritesAreMadeBeforeTheyCouldBeLost) {
    struct Case {
        const char* when;
        void (*act)(SaveWriteDelayTest&);
    } cases[] = {
        {"SaveAll", [](SaveWriteDelayTest& t) { EXPECT_TRUE(t.save().SaveAll()); }},
        {"the delay is taken away", [](SaveWriteDelayTest& t) { t.save().WriteDelay(0.0f); }},
        // A map load reads the files: the change must be in them first, and so survives the load.
        {"a map load", [](SaveWriteDelayTest& t) { t.LoadLayout(TestSupport::StandardLayout::Build()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        save().WriteDelay(1.0f);
        LogStock().num += 3;
        const int expected = LogStock().num;
        save().WriteSaveInfo(SaveInfoType::Storage);
        ASSERT_FALSE(FileHasStock(expected));
        c.act(*this);
        EXPECT_TRUE(FileHasStock(expected));
        EXPECT_EQ(LogStock().num, expected);
        EXPECT_FALSE(save().HasPendingWrites());
    }
}

// Written in the background, a second's files do not hold the frames up while the disk is slow: the
// frames go on, changes made meanwhile wait for the next flush, and SaveAll waits for the files on their way.
TEST_F(SaveWriteDelayTest, BackgroundFlushLeavesTheFramesFree) {
    save().WriteDelay(1.0f);
    save().WriteInBackground(true);
    {
        TestSupport::HeldDisk disk;
        LogStock().num = 4;
        save().WriteSaveInfo(SaveInfoType::Storage);
        Step(40, 0.03f);  // the second is up: the files are handed over
        ASSERT_TRUE(disk.AwaitSync());
        EXPECT_TRUE(save().WritesInFlight());
        EXPECT_FALSE(save().HasPendingWrites());
        Step(60, 0.03f);  // the frames run on while the disk holds the write
        EXPECT_TRUE(save().WritesInFlight());
        EXPECT_TRUE(FileHasStock(0));

        LogStock().num = 5;
        save().WriteSaveInfo(SaveInfoType::Storage);
        Step(40, 0.03f);  // its second is up too, but it waits for the files on their way
        EXPECT_TRUE(save().HasPendingWrites());
        disk.Release();
        EXPECT_TRUE(save().SaveAll());
    }
    EXPECT_FALSE(save().WritesInFlight());
    EXPECT_FALSE(save().HasPendingWrites());
    EXPECT_TRUE(FileHasStock(5));

    // A file that cannot be written is marked again when its outcome is taken, and made once it can be.
    const std::string path = SaveInfoManager::GetSavePath(SaveInfoType::Storage);
    ASSERT_TRUE(Engine::FileSystem::Delete(path));
    std::filesystem::create_directory(path);  // no file can replace a folder
    LogStock().num = 6;
    {
        TestSupport::LogCapture log;
        save().WriteSaveInfo(SaveInfoType::Storage);
        Step(40, 0.03f);
        save().SaveAll();  // takes the failed outcome, tries once more and fails again
        EXPECT_TRUE(save().HasPendingWrites());
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "cannot write " + path));
    }
    std::filesystem::remove(path);
    Step(40, 0.03f);
    EXPECT_TRUE(save().SaveAll());
    EXPECT_TRUE(FileHasStock(6));
}

// The game gathers writes once it has started, and writes them when it goes to the background.
TEST_F(SaveWriteDelayTest, TheGameGathersAndWritesAtPause) {
    GameManager* gm = GameManager::I();
    gm->Initialize(TestSupport::StandardLayout::Build());
    ASSERT_TRUE(gm->InitializeOver());
    EXPECT_EQ(save().WriteDelay(), SaveInfoManager::GameWriteDelay);
    LogStock().num = 11;
    save().WriteSaveInfo(SaveInfoType::Storage);
    EXPECT_FALSE(FileHasStock(11));
    runtime->SendApplicationPause(true);
    EXPECT_TRUE(FileHasStock(11));
}

}  // namespace
