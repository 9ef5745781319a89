/*
 * Runs SaveInfoManager against real files in the test's save folder: first start, load, top-up
 * from the layout, rewriting, and recovery from files that cannot be used. Most tests put files in
 * place, call Initialize with a layout, and then compare the loaded records, the file text, the
 * log and the folder's contents. Calling Initialize again on the same manager stands for the next
 * start of the game. File text is compared byte for byte in many places, so member order and
 * number form count.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>

#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "save/PathUtilsEx.h"
#include "save/SaveFile.h"
#include "save/SaveInfoManager.h"
#include "save/SaveJson.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/LateGameSave.h"
#include "support/LogCapture.h"
#include "support/SimTest.h"

namespace Brenlow::UI {
namespace {

namespace fs = std::filesystem;
using Engine::FileSystem;
using Engine::LogType;

const std::string kFixtures = std::string(BRENLOW_TEST_DATA) + "/save";

// A missing fixture makes value() throw, which fails the test at once instead of comparing against
// empty text.
std::string FixtureText(const std::string& name) {
    return FileSystem::ReadAllText(kFixtures + "/" + name).value();
}

// The kinds the loops below run over. Machine is listed although the game never loads it, so loops
// over loaded files skip it by hand. A kind left out here would go untested in all of them.
constexpr SaveInfoType kAllKinds[] = {
    SaveInfoType::Area,          SaveInfoType::Harveset,    SaveInfoType::Planter,
    SaveInfoType::Forest,        SaveInfoType::Peeling,     SaveInfoType::Machine,
    SaveInfoType::Setting,       SaveInfoType::MakingOrder, SaveInfoType::WaitingOrder,
    SaveInfoType::CompleteOrder, SaveInfoType::Porter,      SaveInfoType::Cutting,
    SaveInfoType::Storage,       SaveInfoType::Reception,   SaveInfoType::Task,
    SaveInfoType::SpecialEvent,  SaveInfoType::AutoOrder,   SaveInfoType::Manager,
    SaveInfoType::Manual,        SaveInfoType::MineralCave, SaveInfoType::Train};

// Gives the bare file name, such as "savedAreaInfo" for Area, to compare with folder listings.
// PathOf gives the full path.
std::string FileOf(SaveInfoType type) {
    return std::string("saved") + SaveInfoKinds::FileName(type);
}

// Fills in only the id and type of each area. Kinds that need more, such as a forest with its
// trees and log pile, have to be completed by the caller, as FixtureLayout does.
UIContextData Layout(std::initializer_list<std::pair<const char*, AreaType>> areas) {
    UIContextData data;
    for (const auto& [id, type] : areas) {
        AreaInfo& a = data.areaInfos.emplace_back();
        a.areaID = id;
        a.type = type;
    }
    return data;
}

// The areas of the fixture save, in the order of its area file, as a layout that adds nothing to it: the
// forest with its five tree spots and log pile, the cave and train with their saved places. The two
// machines lack piles of their own, which a layout cannot have, so it leaves them out (their records stay).
UIContextData FixtureLayout() {
    UIContextData data = Layout({{"harvest_01", AreaType::Harvest},
                                 {"planter_01", AreaType::Planter},
                                 {"forest_01", AreaType::Forest},
                                 {"logStorage_01", AreaType::Storage},
                                 {"peelingRes_01", AreaType::Storage},
                                 {"cuttingPro_01", AreaType::Storage},
                                 {"reception_01", AreaType::Reception},
                                 {"porterArea_01", AreaType::Porter},
                                 {"porterArea_02", AreaType::Porter},
                                 {"mineralCave_01", AreaType::MineralCave},
                                 {"train_01", AreaType::Train}});
    // The indexes 2, 9 and 10 are positions in the list above, for forest_01, mineralCave_01 and
    // train_01. Inserting an area before them means changing the numbers here.
    AreaInfo& forest = data.areaInfos[2];
    forest.proStorageID = "logStorage_01";
    forest.trees = SaveList<Tree>::Empty();
    // The fifth tree spot has a null key. The cast is needed because a bare nullptr has a type of
    // its own and the list's element type could then not be deduced.
    for (const char* key : {"tree_a", "tree_b", "tree_c", "tree_d", static_cast<const char*>(nullptr)})
        forest.trees.emplace_back().key = key;
    data.areaInfos[9].sortID = 13;
    data.areaInfos[10].sortID = 14;
    return data;
}

// Gives each test its own manager and the save folders on disk. InitDir runs after the base
// set-up, and no test may write a save file before it.
class SaveInfoManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PathUtilsEx::InitDir();
    }

    std::string PathOf(SaveInfoType type) const { return SaveInfoManager::GetSavePath(type); }
    // Gives no value when the file is missing or cannot be read, so comparing the result with
    // expected text fails instead of matching an empty string.
    std::optional<std::string> TextOf(SaveInfoType type) const {
        return FileSystem::ReadAllText(PathOf(type));
    }

    // Every fixture file except the machine kind's, which the game never reads.
    void CopyFixtures() {
        for (SaveInfoType type : kAllKinds) {
            if (type == SaveInfoType::Machine) continue;
            // A failed ASSERT leaves only this helper, not the test that called it, so the test
            // goes on with the files copied so far.
            ASSERT_TRUE(FileSystem::WriteAllText(PathOf(type), FixtureText(FileOf(type))));
        }
        // The one-time porter repair has run on this install.
        Engine::PlayerPrefs::SetString("CheckPorterBornAreaID", "value");
    }

    // Lists files and folders directly inside the save folder, without going deeper. The set sorts
    // the names, and tests that look at the first and second match rely on that order.
    std::set<std::string> FilesInSaveFolder() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(PathUtilsEx::FilesDir()))
            names.insert(e.path().filename());
        return names;
    }

    // Starts with no sets loaded. Each call of Initialize reads the files anew and replaces what
    // the manager held.
    SaveInfoManager save;
};

TEST_F(SaveInfoManagerTest, FoldersAndFileNames) {
    const std::string root = FileSystem::PersistentDataPath() + "/VantorSaved";
    EXPECT_EQ(PathUtilsEx::FilesDir(), root);
    EXPECT_EQ(PathUtilsEx::MapDir(), root + "/map");
    EXPECT_EQ(PathUtilsEx::SavedDir(), root + "/saved");
    EXPECT_EQ(PathUtilsEx::CacheDir(), FileSystem::TemporaryCachePath() + "/VantorSaved");
    for (const std::string& dir : {root, root + "/map", root + "/saved", PathUtilsEx::CacheDir()})
        EXPECT_TRUE(FileSystem::DirectoryExists(dir)) << dir;
    EXPECT_EQ(SaveInfoManager::GetSavePath(SaveInfoType::Area), root + "/savedAreaInfo");
    EXPECT_EQ(SaveInfoManager::GetSavePath(SaveInfoType::SpecialEvent), root + "/savedEventInfo");
    EXPECT_EQ(SaveInfoManager::GetSavePath(SaveInfoType::Train), root + "/savedTrain");
    // A value that is no kind gives just the prefix, and that path is also the "saved" folder.
    // WriteSaveInfo has to refuse such values, as WriteSaveInfoKinds checks.
    EXPECT_EQ(SaveInfoManager::GetSavePath(SaveInfoType::Invaild), root + "/saved");
    EXPECT_EQ(SaveInfoManager::GetSavePath(static_cast<SaveInfoType>(22)), root + "/saved");
    EXPECT_EQ(PathUtilsEx::SavedFile(3, 7), root + "/saved/saved_3_7");
    // Despite its name, this path lies in the "saved" folder and not in "map".
    EXPECT_EQ(PathUtilsEx::MapFile(3), root + "/saved/saved_3");
}

TEST_F(SaveInfoManagerTest, FreshInstallWritesEveryKindButTheMachine) {
    EXPECT_FALSE(save.InitializeOver());
    // The accessors give null until Initialize has run, so code that may run earlier has to check.
    EXPECT_EQ(save.AreaInfo_Save(), nullptr);
    save.Initialize(Layout({{"harvest_01", AreaType::Harvest}, {"reception_01", AreaType::Reception}}));
    EXPECT_TRUE(save.InitializeOver());

    // Starts with the two folders InitDir makes, since the listing holds folders too.
    std::set<std::string> expected = {"map", "saved"};
    for (SaveInfoType type : kAllKinds)
        if (type != SaveInfoType::Machine) expected.insert(FileOf(type));
    EXPECT_EQ(FilesInSaveFolder(), expected);
    EXPECT_TRUE(fs::is_empty(PathUtilsEx::MapDir()));
    EXPECT_TRUE(fs::is_empty(PathUtilsEx::SavedDir()));
    EXPECT_EQ(save.MachineInfo_Save(), nullptr);

    // Areas are written in the order of the layout, and fields still at their default, such as the
    // unset piles, are left out.
    EXPECT_EQ(
        TextOf(SaveInfoType::Area),
        R"({"harvest_01":{"areaID":"harvest_01","type":1},"reception_01":{"areaID":"reception_01","type":6}})");
    // An empty map is written as {} and an empty list as [], so these two lines also fix which
    // kind is stored in which form.
    EXPECT_EQ(TextOf(SaveInfoType::WaitingOrder), "{}");
    EXPECT_EQ(TextOf(SaveInfoType::SpecialEvent), "[]");
    EXPECT_EQ(TextOf(SaveInfoType::Setting),
              R"({"muteMusic":false,"muteSound":false,"muteShake":false,"language":-1})");
    EXPECT_EQ(TextOf(SaveInfoType::Manual), R"({"orderCharacterList":[],"managerList":[]})");
    EXPECT_EQ(TextOf(SaveInfoType::Task), R"({"index":0,"infos":[]})");
    ASSERT_NE(save.ManualDetailInfo_Save(), nullptr);
}

TEST_F(SaveInfoManagerTest, EveryKindReadsAndRewritesByteForByte) {
    CopyFixtures();
    save.Initialize(FixtureLayout());
    ASSERT_TRUE(save.InitializeOver());
    for (SaveInfoType type : kAllKinds) {
        if (type == SaveInfoType::Machine) continue;
        SCOPED_TRACE(FileOf(type));
        // The loaded file is removed first, so the text compared below can only come from the
        // write that follows.
        ASSERT_TRUE(FileSystem::Delete(PathOf(type)));
        ASSERT_TRUE(save.WriteSaveInfo(type));
        EXPECT_EQ(TextOf(type), FixtureText(FileOf(type)));
    }
    // The machine kind is never read at start, but its records keep their form too.
    MachineInfoSet machines;
    // With no load in the manager to go through, the machine records are parsed and written
    // directly with SaveJson.
    std::string error;
    ASSERT_TRUE(SaveJson::FromText(FixtureText("savedMachineInfo"), machines, error)) << error;
    EXPECT_EQ(SaveJson::ToText(machines), FixtureText("savedMachineInfo"));
}

TEST_F(SaveInfoManagerTest, LoadedRecordsAreTheFilesContents) {
    CopyFixtures();
    save.Initialize(FixtureLayout());
    ASSERT_NE(save.SettingInfo_Save(), nullptr);
    EXPECT_EQ(save.SettingInfo_Save()->language, 3);
    HarvestDetailInfo* hut = save.GetHarvestAreaInfo("harvest_01");
    ASSERT_NE(hut, nullptr);
    // The outfit name mixes ASCII and Chinese characters, so this also checks that UTF-8 text
    // comes through the load unchanged.
    EXPECT_EQ(hut->managerOutfit, "outfit_蓝色");
    ASSERT_EQ(hut->workers.size(), 2u);
    EXPECT_EQ(hut->workers[1].restTime, 1709820309);
    // A null string is kept apart from an empty one. Losing that difference would change the text
    // when the record is written again.
    EXPECT_TRUE(save.GetPlanterAreaInfo("planter_01")->managerOutfit.IsNull());
    const TrainDetailInfo& train = save.TrainDetailInfo_Save()->front();
    EXPECT_EQ(train.stayTime, DateTime(2024, 3, 7, 14, 5, 9));
    EXPECT_EQ(train.props[1].maxBigValue, BigNum(250.125, 2));
    EXPECT_EQ(save.PeelingInfo_Save()->at("peeling_01").speedRatio, 1.25);
    EXPECT_EQ(save.ManualDetailInfo_Save()->orderCharacterList[0].levelUpReward->rewardNum, 100);
}

TEST_F(SaveInfoManagerTest, WriteSaveInfoKinds) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(save.WriteSaveInfo(SaveInfoType::Invaild));
    EXPECT_FALSE(save.WriteSaveInfo(static_cast<SaveInfoType>(22)));
    // Both refused values left the folder as it was, and the next line shows that the refusal is
    // silent.
    EXPECT_EQ(FilesInSaveFolder(), (std::set<std::string>{"map", "saved"}));
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // The machine set is never read: writing it logs and stores null.
    EXPECT_TRUE(save.WriteSaveInfo(SaveInfoType::Machine));
    EXPECT_TRUE(log.Has(LogType::Error, "MachineInfo_Save was null"));
    EXPECT_EQ(TextOf(SaveInfoType::Machine), "null");

    // The manager has not been initialized here, so the set must be given to it before a record
    // can be added.
    save.HarvestInfo_Save(HarvestInfoSet{});
    // The map key and the record's own areaID are separate, and nothing in this call sets the
    // second from the first.
    save.HarvestInfo_Save()->try_emplace("h").first->second.areaID = "h";
    EXPECT_TRUE(save.WriteSaveInfo(SaveInfoType::Harveset));
    // rfind with position 0 matches only at the start, so comparing with 0 is a prefix test. A
    // record made by hand has a null worker list, written as null, while a new hut made by
    // Initialize has an empty one, written as [].
    EXPECT_EQ(TextOf(SaveInfoType::Harveset)->rfind(R"({"h":{"workers":null,"toolID":0,"areaID":"h",)", 0),
              0u);
    EXPECT_EQ(FilesInSaveFolder(),
              (std::set<std::string>{"map", "saved", "savedMachineInfo", "savedHarvestInfo"}))
        << "no temporary file is left beside the saves";
}

TEST_F(SaveInfoManagerTest, ChangeLanguageRewritesTheSettings) {
    const std::string settings = R"({"muteMusic":false,"muteSound":false,"muteShake":false,"language":3})";
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::Setting), settings));
    save.Initialize(Layout({}));
    // Passing the language already in use leaves the file text as it was. Passing 7 changes the
    // record and the file in the same call, with no separate WriteSaveInfo.
    save.ChangeLanguaue(save.SettingInfo_Save()->language);
    EXPECT_EQ(TextOf(SaveInfoType::Setting), settings);
    save.ChangeLanguaue(7);
    EXPECT_EQ(save.SettingInfo_Save()->language, 7);
    EXPECT_NE(TextOf(SaveInfoType::Setting)->find(R"("language":7)"), std::string::npos);
}

TEST_F(SaveInfoManagerTest, TopUpAddsMissingAreasAndKeepsTheRest) {
    ASSERT_TRUE(FileSystem::WriteAllText(
        PathOf(SaveInfoType::Area),
        R"({"old_01":{"areaID":"old_01","type":10},"harvest_01":{"areaID":"harvest_01","type":1}})"));
    // The layout lacks old_01, but its record stays and keeps its place at the front. planter_01
    // is missing from the file and goes to the end.
    save.Initialize(Layout({{"harvest_01", AreaType::Harvest}, {"planter_01", AreaType::Planter}}));
    EXPECT_EQ(TextOf(SaveInfoType::Area),
              R"({"old_01":{"areaID":"old_01","type":10},"harvest_01":{"areaID":"harvest_01","type":1},)"
              R"("planter_01":{"areaID":"planter_01","type":2}})");
    ASSERT_NE(save.AreaTypeDic().TryGet(AreaType::Storage), nullptr);
    // The index by type is built from the merged set, so an area known only to the save is found
    // as well. A type with no area has no entry at all, hence the null for Porter.
    EXPECT_EQ(*save.AreaTypeDic().TryGet(AreaType::Storage), std::vector<std::string>{"old_01"});
    EXPECT_EQ(save.AreaTypeDic().TryGet(AreaType::Porter), nullptr);
}

TEST_F(SaveInfoManagerTest, WaitingOrdersKeepTheLastThree) {
    // Builds a set of n bare orders in sequence: orders(2) gives
    // {"o1":{"id":"o1"},"o2":{"id":"o2"}}.
    auto orders = [](int n) {
        std::string text = "{";
        for (int i = 1; i <= n; ++i)
            text += (i > 1 ? "," : "") + std::string("\"o") + std::to_string(i) + "\":{\"id\":\"o" +
                    std::to_string(i) + "\"}";
        return text + "}";
    };
    // Three orders (spaced out by hand) are left as they are: the file is not rewritten.
    const std::string three = "{ \"o1\": {\"id\":\"o1\"}, \"o2\": {\"id\":\"o2\"}, \"o3\": {\"id\":\"o3\"} }";
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::WaitingOrder), three));
    save.Initialize(Layout({}));
    // The writer puts no blanks between members, so the hand-made spacing would be gone had the
    // file been rewritten.
    EXPECT_EQ(TextOf(SaveInfoType::WaitingOrder), three);
    EXPECT_EQ(save.WaitingOrderInfo_Save()->size(), 3u);

    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::WaitingOrder), orders(5)));
    save.Initialize(Layout({}));
    std::vector<std::string> kept;
    for (const auto& [id, order] : *save.WaitingOrderInfo_Save()) kept.push_back(id);
    // Orders are dropped from the front of the file: five come in, o1 and o2 go, and the rest keep
    // their order. The shortened set is also written back, as the next line shows.
    EXPECT_EQ(kept, (std::vector<std::string>{"o3", "o4", "o5"}));
    EXPECT_EQ(TextOf(SaveInfoType::WaitingOrder)->rfind(R"({"o3":{"id":"o3",)", 0), 0u);
}

TEST_F(SaveInfoManagerTest, DamagedFileIsSetAsideAndTheRestLoad) {
    CopyFixtures();
    const std::string damaged =
        R"({"harvest_01":{"workers":[{"ID":101000,"areaID":"harv)";  // cut off mid-write
    const std::string wrongKind = R"({"index":"four","infos":[]})";  // parses, but not a task list
    // The damaged texts go in after CopyFixtures, which would otherwise overwrite them.
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::Harveset), damaged));
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::Task), wrongKind));

    TestSupport::LogCapture log;
    save.Initialize(FixtureLayout());
    ASSERT_TRUE(save.InitializeOver());

    // Each unreadable file is logged with its name and the reason, and kept beside the saves.
    EXPECT_TRUE(log.Has(LogType::Error, PathOf(SaveInfoType::Harveset) + " cannot be loaded: "));
    // The reason names the parser's complaint and the byte, while the task file below parses and
    // is refused by the member that has the wrong type.
    EXPECT_TRUE(log.Has(LogType::Error, "unexpected end of text in a string (at byte "));
    EXPECT_TRUE(log.Has(LogType::Error,
                        PathOf(SaveInfoType::Task) + " cannot be loaded: index: expected an integer"));
    std::vector<std::string> aside;
    for (const std::string& name : FilesInSaveFolder())
        if (name.find(".damaged-") != std::string::npos) aside.push_back(name);
    // Names come sorted, so the harvest file is first and the task file second.
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(aside[0].rfind("savedHarvestInfo.damaged-", 0), 0u);
    // The text set aside must be the original to the byte, since it is all that is left of the
    // player's data for that kind.
    EXPECT_EQ(FileSystem::ReadAllText(PathUtilsEx::FilesDir() + "/" + aside[0]), damaged);
    EXPECT_EQ(aside[1].rfind("savedTaskInfo.damaged-", 0), 0u);
    EXPECT_EQ(FileSystem::ReadAllText(PathUtilsEx::FilesDir() + "/" + aside[1]), wrongKind);

    // Those kinds start as new; every other kind is the player's.
    EXPECT_EQ(TextOf(SaveInfoType::Harveset)->rfind(R"({"harvest_01":{"workers":[],)", 0), 0u);  // a new hut
    EXPECT_EQ(TextOf(SaveInfoType::Task), R"({"index":0,"infos":[]})");
    // Settings and forest stand for the kinds that were not damaged: each still holds its fixture
    // values.
    EXPECT_EQ(save.SettingInfo_Save()->language, 3);
    EXPECT_EQ(TextOf(SaveInfoType::Forest), FixtureText("savedForestInfo"));

    // The same damage again later gets a name of its own: nothing set aside is ever replaced.
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::Harveset), "garbage"));
    save.Initialize(FixtureLayout());
    // Each comparison adds 0 or 1, so this counts the matching names. It must reach 2, the file
    // from the first start and the one from this start.
    int harvestAside = 0;
    for (const std::string& name : FilesInSaveFolder())
        harvestAside += name.rfind("savedHarvestInfo.damaged-", 0) == 0;
    EXPECT_EQ(harvestAside, 2);
}

TEST_F(SaveInfoManagerTest, ANullFileStartsItsKindAsNew) {
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::Manager), "null"));
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::Area), "null"));
    TestSupport::LogCapture log;
    // The text null is valid JSON, so it draws a warning and not the error that an unreadable file
    // gets.
    save.Initialize(Layout({{"harvest_01", AreaType::Harvest}}));
    ASSERT_NE(save.ManagerInfo_Save(), nullptr);
    EXPECT_EQ(TextOf(SaveInfoType::Manager), "[]");
    // The area set starts empty and is then topped up from the layout, which has one area.
    EXPECT_EQ(save.AreaInfo_Save()->size(), 1u);
    EXPECT_TRUE(log.Has(LogType::Warning, "holds null"));
}

// An empty file is what a failed write leaves: named, kept beside the saves, its kind new.
TEST_F(SaveInfoManagerTest, AnEmptyFileIsSetAsideLikeAnyUnreadableOne) {
    CopyFixtures();
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::CompleteOrder), ""));
    TestSupport::LogCapture log;
    save.Initialize(FixtureLayout());
    ASSERT_TRUE(save.InitializeOver());
    EXPECT_TRUE(log.Has(LogType::Error,
                        PathOf(SaveInfoType::CompleteOrder) + " cannot be loaded: the file is empty"));
    // One file set aside means that the empty file was moved once and that its replacement was not
    // taken for damaged in the same start.
    int aside = 0;
    for (const std::string& name : FilesInSaveFolder())
        aside += name.rfind("savedCompleteOrderInfo.damaged-", 0) == 0;
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(TextOf(SaveInfoType::CompleteOrder), "{}");
}

// A folder where a save file belongs is set aside as a damaged file is, with what it holds, and its kind
// is written again from then on.
TEST_F(SaveInfoManagerTest, AFolderInPlaceOfASaveFileIsSetAsideAndTheKindWrittenAgain) {
    CopyFixtures();
    const std::string folder = PathOf(SaveInfoType::Storage);
    // The fixture file has to go first, because a folder cannot be created while a file has its
    // name.
    fs::remove(folder);
    ASSERT_TRUE(FileSystem::CreateDirectory(folder));
    ASSERT_TRUE(FileSystem::WriteAllText(folder + "/inside", "kept"));
    {
        TestSupport::LogCapture log;
        save.Initialize(FixtureLayout());
        ASSERT_TRUE(save.InitializeOver());
        EXPECT_TRUE(log.Has(
            LogType::Error,
            folder + " cannot be loaded: it is a folder, not a file. It is kept as " + folder + ".damaged-"));
        // Counts log entries that mention the path at all, so the load may report the folder once
        // and the write that follows may not add a complaint of its own.
        int named = 0;
        for (const auto& e : log.Entries()) named += e.text.find(folder) != std::string::npos;
        EXPECT_EQ(named, 1);
    }
    std::vector<std::string> aside;
    for (const std::string& name : FilesInSaveFolder())
        if (name.rfind("savedStorageInfo.damaged-", 0) == 0) aside.push_back(name);
    ASSERT_EQ(aside.size(), 1u);
    // The folder is moved as a whole, so what lay inside is found under the new name.
    EXPECT_EQ(FileSystem::ReadAllText(PathUtilsEx::FilesDir() + "/" + aside[0] + "/inside"), "kept");
    ASSERT_TRUE(FileSystem::FileExists(folder)) << "the kind was written as new";
    EXPECT_EQ(TextOf(SaveInfoType::Storage)->front(), '{');

    TestSupport::LogCapture log;
    // The first pile is changed so that the text checked below can come only from this write and
    // not from the one made during Initialize.
    save.StorageInfo_Save()->begin()->second.level = 9;
    EXPECT_TRUE(save.WriteSaveInfo(SaveInfoType::Storage));
    EXPECT_FALSE(save.HasPendingWrites());
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_NE(TextOf(SaveInfoType::Storage)->find(R"("level":9)"), std::string::npos);
}

// A file that names the first version loads as the set alone does, and is written back as the set alone:
// the form every existing save has and every older build reads.
TEST_F(SaveInfoManagerTest, FilesThatNameTheFirstVersionLoadAsTheSetAloneDoes) {
    for (SaveInfoType type : kAllKinds) {
        if (type == SaveInfoType::Machine) continue;
        ASSERT_TRUE(FileSystem::WriteAllText(PathOf(type),
                                             R"({"$version":1,"data":)" + FixtureText(FileOf(type)) + "}"));
    }
    // CopyFixtures is not used here, so the mark that the one-time porter repair has run is set by
    // hand. Without it the repair could alter the porter records compared below.
    Engine::PlayerPrefs::SetString("CheckPorterBornAreaID", "value");
    TestSupport::LogCapture log;
    save.Initialize(FixtureLayout());
    ASSERT_TRUE(save.InitializeOver());
    EXPECT_FALSE(log.Has(LogType::Error, " cannot be loaded: "));
    EXPECT_EQ(save.SettingInfo_Save()->language, 3);
    for (SaveInfoType type : kAllKinds) {
        if (type == SaveInfoType::Machine) continue;
        SCOPED_TRACE(FileOf(type));
        ASSERT_TRUE(save.WriteSaveInfo(type));
        // The fixture text carries no version, so equality shows that the wrapper was dropped when
        // the kind was written back.
        EXPECT_EQ(TextOf(type), FixtureText(FileOf(type)));
    }
}

// A file a newer build wrote is not read: it is named in the log, kept beside the saves as it is and never
// written over, and its kind starts as new while every other kind is the player's. A table over a map of
// areas, a record and a list, whole or in a form this build has never seen.
TEST_F(SaveInfoManagerTest, AFileOfANewerVersionIsSetAsideAndNeverOverwritten) {
    const std::string newer = std::to_string(SaveFile::Version + 1);
    struct Case {
        SaveInfoType type;
        std::string text;
    };
    // The version alone decides. The first two texts have data this build might partly understand,
    // the third adds an unknown member and the last has no data member at all, yet all four are
    // treated alike.
    const Case cases[] = {
        {SaveInfoType::Harveset,
         R"({"$version":)" + newer + R"(,"data":)" + FixtureText("savedHarvestInfo") + "}"},
        {SaveInfoType::Setting, R"({"$version":)" + newer + R"(,"data":{"language":9,"theme":"dusk"}})"},
        {SaveInfoType::Manager, R"({"$version":)" + newer + R"(,"data":[{"ID":3,"Level":40}],"sum":"9f2c"})"},
        {SaveInfoType::Area, R"({"$version":)" + newer + R"(,"packed":"AAECAwQ="})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FileOf(c.type));
        // Each case starts from a wiped folder, or files set aside by the case before would be
        // counted too. InitDir must come before CopyFixtures, which writes into the folder.
        fs::remove_all(PathUtilsEx::FilesDir());
        PathUtilsEx::InitDir();
        CopyFixtures();
        ASSERT_TRUE(FileSystem::WriteAllText(PathOf(c.type), c.text));
        // Collects both endings, so a newer file wrongly filed as damaged shows up in the list and
        // fails the check of its name.
        auto setAside = [&] {
            std::vector<std::string> names;
            for (const std::string& name : FilesInSaveFolder())
                if (name.find(".newer-") != std::string::npos || name.find(".damaged-") != std::string::npos)
                    names.push_back(name);
            return names;
        };
        {
            TestSupport::LogCapture log;
            save.Initialize(FixtureLayout());
            ASSERT_TRUE(save.InitializeOver());
            EXPECT_TRUE(log.Has(LogType::Error, PathOf(c.type) +
                                                    " cannot be loaded: it was written by a newer version of "
                                                    "the game (save format " +
                                                    newer + "; this version reads formats up to " +
                                                    std::to_string(SaveFile::Version) + "). It is kept as " +
                                                    PathOf(c.type) + ".newer-"));
            // Counts every refused file in the log, not just this one, which shows that a newer
            // kind does not drag others down with it.
            int named = 0;
            for (const auto& e : log.Entries())
                named += e.text.find(" cannot be loaded: ") != std::string::npos;
            EXPECT_EQ(named, 1) << "no other file is set aside";
        }
        const std::vector<std::string> aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].rfind(FileOf(c.type) + ".newer-", 0), 0u);
        const std::string kept = PathUtilsEx::FilesDir() + "/" + aside[0];
        // The newer build must be able to use its file again, so the copy has to match the
        // original byte for byte.
        EXPECT_EQ(FileSystem::ReadAllText(kept), c.text);

        // The kind starts as new, in this build's form; the rest is the player's.
        EXPECT_NE(TextOf(c.type), c.text);
        // In the settings case the newer text says 9, but none of it is taken over and the
        // language is the new-install value -1. In the other cases it is the fixture's 3.
        EXPECT_EQ(save.SettingInfo_Save()->language, c.type == SaveInfoType::Setting ? -1 : 3);
        EXPECT_EQ(TextOf(SaveInfoType::Forest), FixtureText("savedForestInfo"));
        if (c.type != SaveInfoType::Harveset) {
            EXPECT_EQ(save.GetHarvestAreaInfo("harvest_01")->workers.size(), 2u);
        }

        // Play writes the kind again and again; the next start reads this build's file. The newer one stays.
        ASSERT_TRUE(save.WriteSaveInfo(c.type));
        // This start reads the file this build has just written, so nothing more is set aside and
        // the list stays equal to the earlier one.
        save.Initialize(FixtureLayout());
        ASSERT_TRUE(save.WriteSaveInfo(c.type));
        EXPECT_EQ(setAside(), aside);
        EXPECT_EQ(FileSystem::ReadAllText(kept), c.text);
    }
}

// A write that fails stays marked and is made once it can be; what a killed writer left half made is
// removed at the next load.
TEST_F(SaveInfoManagerTest, AFailedWriteIsTriedAgainAndLeftOversAreRemoved) {
    save.Initialize(Layout({{"harvest_01", AreaType::Harvest}}));
    fs::remove(PathOf(SaveInfoType::Harveset));
    fs::create_directory(PathOf(SaveInfoType::Harveset));  // no file can replace a folder
    // The change exists only in memory until a write succeeds, so finding level 7 on disk later
    // proves that the retry carried it.
    save.HarvestInfo_Save()->at("harvest_01").level = 7;
    {
        TestSupport::LogCapture log;
        EXPECT_FALSE(save.WriteSaveInfo(SaveInfoType::Harveset));
        // The failed write leaves its kind marked, and this is how a caller learns that something
        // is still to be stored.
        EXPECT_TRUE(save.HasPendingWrites());
        EXPECT_TRUE(log.Has(LogType::Error, "tried again"));
    }
    fs::remove(PathOf(SaveInfoType::Harveset));
    // SaveAll is called without naming the kind: the mark left by the failed write is enough for
    // it to be written.
    EXPECT_TRUE(save.SaveAll());
    EXPECT_FALSE(save.HasPendingWrites());
    EXPECT_NE(TextOf(SaveInfoType::Harveset)->find(R"("level":7)"), std::string::npos);

    // The name follows the pattern of a temporary file: a dot, the target's name, then ".tmp-" and
    // two numbers. The load recognises leftovers by their name, so a change of pattern has to be
    // made here too.
    const std::string half = PathUtilsEx::FilesDir() + "/.savedAreaInfo.tmp-4242-3";
    ASSERT_TRUE(FileSystem::WriteAllText(half, R"({"harvest_01":{"areaID")"));
    save.Initialize(Layout({{"harvest_01", AreaType::Harvest}}));
    EXPECT_FALSE(FileSystem::FileExists(half));
    // Level 7 now comes from the file, because Initialize has loaded the set again. Clearing the
    // leftover did not touch the saves themselves.
    EXPECT_EQ(save.HarvestInfo_Save()->at("harvest_01").level, 7);
}

// Values no rule could have written are brought into range at load, each named with its file, record and
// field; the sane file is written back.
TEST_F(SaveInfoManagerTest, SavedValuesOutOfRangeAreClampedAtLoad) {
    CopyFixtures();
    ASSERT_TRUE(FileSystem::WriteAllText(
        PathOf(SaveInfoType::CompleteOrder),
        R"({"o1":{"id":"o1","state":2,"productList":[{"id":101003,"total":-4,"completeNum":3}],)"
        R"("totalAmount":{"TempValue":5.0,"Unit":0},"fame":2147483647,"multiple":1e300}})"));
    std::string storage = FixtureText("savedStorageInfo");
    // Each pair is a piece of the fixture's text and its replacement. The search result is
    // asserted, so a fixture that no longer holds the piece fails here instead of leaving the test
    // with nothing out of range.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{R"("num":37,)", R"("num":99999,)"},
                                   {R"("preMinusNum":4,)", R"("preMinusNum":-3,)"}}) {
        const size_t at = storage.find(from);
        ASSERT_NE(at, std::string::npos);
        storage.replace(at, from.size(), to);
    }
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::Storage), storage));

    TestSupport::LogCapture log;
    save.Initialize(FixtureLayout());
    ASSERT_TRUE(save.InitializeOver());
    const OrderInfo& order = save.CompleteOrderInfo_Save()->at("o1");
    EXPECT_EQ(order.multiple, 100.0);
    // INT_MAX / 100 is 21474836. Multiplied by the largest multiple, 100, it gives 2147483600,
    // which still fits an int.
    EXPECT_EQ(order.fame, INT_MAX / 100);
    EXPECT_EQ(order.productList[0].total, 0);
    const std::string file = PathOf(SaveInfoType::CompleteOrder) + ": order o1 ";
    EXPECT_TRUE(log.Has(LogType::Warning, file + "multiple was 1e+300, read as 100"));
    EXPECT_TRUE(log.Has(LogType::Warning, file + "fame was 2147483647"));
    EXPECT_TRUE(log.Has(LogType::Warning, file + "productList.total was -4, read as 0"));
    const StorageProp& item = save.StorageInfo_Save()->front().second.props[0];
    // The upper limit of num is the pile's own max, so 99999 comes down to that and not to a fixed
    // number. A negative preMinusNum goes up to 0.
    EXPECT_EQ(item.num, item.max);
    EXPECT_EQ(item.preMinusNum, 0);
    EXPECT_TRUE(log.Has(LogType::Warning, PathOf(SaveInfoType::Storage) + ": pile "));
    // The text written in was 1e300, so finding 100.0 shows that the load itself stored the
    // corrected set, with no write call in the test.
    EXPECT_NE(TextOf(SaveInfoType::CompleteOrder)->find(R"("multiple":100.0)"), std::string::npos);
}

// An order carries the goods its reception row can show: 1 to OrderInfo::MaxProductLines, none only for a
// first-level guest's empty order. Another count is reported with its file and order and kept as it is.
TEST_F(SaveInfoManagerTest, OrdersWithGoodsNoRowCanShowAreReportedAndKept) {
    CopyFixtures();
    // Makes one order entry with the given number of identical goods. The two files use state 7
    // for the orders checked by the empty-order rule, and other states for those that must carry
    // goods.
    auto order = [](const char* id, int state, int lines) {
        std::string goods;
        for (int i = 0; i < lines; ++i)
            goods += std::string(i ? "," : "") + R"({"id":101003,"total":2,"completeNum":0})";
        return std::string("\"") + id + R"(":{"id":")" + id + R"(","state":)" + std::to_string(state) +
               R"(,"productList":[)" + goods +
               R"(],"totalAmount":{"TempValue":5.0,"Unit":0},"fame":1,"multiple":1})";
    };
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::MakingOrder),
                                         "{" + order("m3", 1, 3) + "," + order("m0", 1, 0) + "," +
                                             order("m1", 1, 1) + "," + order("m2", 3, 2) + "}"));
    ASSERT_TRUE(FileSystem::WriteAllText(PathOf(SaveInfoType::WaitingOrder),
                                         "{" + order("e0", 7, 0) + "," + order("e1", 7, 1) + "}"));
    TestSupport::LogCapture log;
    save.Initialize(FixtureLayout());
    ASSERT_TRUE(save.InitializeOver());
    const std::string making = PathOf(SaveInfoType::MakingOrder) + ": order ";
    const std::string waiting = PathOf(SaveInfoType::WaitingOrder) + ": order ";
    // The two limits are 1 and 2 here, so m0 and m3 each miss by one, while m1 and m2 sit exactly
    // on the limits and must stay unreported.
    EXPECT_TRUE(log.Has(LogType::Error, making + "m3 carries 3 goods; an order carries 1 to 2"));
    EXPECT_TRUE(log.Has(LogType::Error, making + "m0 carries 0 goods; an order carries 1 to 2"));
    // The rule turns round for an empty order: e1 is reported for carrying one item, a count that
    // is accepted for m1.
    EXPECT_TRUE(log.Has(LogType::Error, waiting + "e1 carries 1 goods; an empty order carries none"));
    for (const char* fine : {"m1", "m2"}) EXPECT_FALSE(log.Has(LogType::Error, making + fine));
    EXPECT_FALSE(log.Has(LogType::Error, waiting + "e0"));
    EXPECT_EQ(save.MakingOrderInfo_Save()->size(), 4u);
    // Reporting does not trim the order: m3 keeps its three lines, so code that shows orders can
    // still meet such a count.
    EXPECT_EQ(save.MakingOrderInfo_Save()->at("m3").productList.size(), 3u);
}

// A writer rewriting the largest kind without pause, killed at random moments: every file it leaves parses.
TEST_F(SaveInfoManagerTest, AKilledWriterNeverLeavesAnUnreadableFile) {
    CopyFixtures();
    save.Initialize(FixtureLayout());
    ForestDetailInfo& forest = save.ForestInfo_Save()->at("forest_01");
    // Copies of the first four trees are added to the fixture's five, which makes 2005 and gives
    // each write a large file.
    for (int i = 0; i < 2000; ++i) forest.trees.push_back(forest.trees[i % 4]);
    ASSERT_TRUE(save.WriteSaveInfo(SaveInfoType::Forest));
    // A fixed seed repeats the same sequence of waits on every run, although the point in a write
    // at which the kill lands still varies.
    Engine::Random::InitState(2024);
    int64_t writes = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TestSupport::ChildProcess child([&](const TestSupport::ChildProcess::Report& report) {
            Engine::Log::SetEchoToStderr(false);
            for (int64_t i = 0;; ++i) {
                // Each pass changes a tree and the level, so successive files differ. The changes
                // are made in the child process and do not reach this one's copy of the forest.
                forest.trees[static_cast<size_t>(i % 2000)].hp = static_cast<int>(i);
                forest.level = static_cast<int>(i);
                // A write that fails ends the child, so it stops reporting instead of counting
                // writes that were not made.
                if (!save.WriteSaveInfo(SaveInfoType::Forest)) return 2;
                report(i);
            }
        });
        ASSERT_TRUE(child.Started());
        // Waiting for the first report means that at least one whole write was made before the
        // kill. That is why eight rounds must give at least eight writes in the final check.
        ASSERT_TRUE(child.WaitForReport(5000));
        child.ReadFor(Engine::Random::Range(0, 30));
        child.Kill();
        writes += child.ReportCount();

        ForestInfoSet read;
        std::string error;
        const auto text = TextOf(SaveInfoType::Forest);
        ASSERT_TRUE(text.has_value());
        // The file is parsed directly and not through Initialize, which would set a broken file
        // aside and carry on. A missing file fails as well, at the check just above.
        ASSERT_TRUE(SaveJson::FromText(*text, read, error)) << error;
        EXPECT_EQ(read.at("forest_01").trees.size(), 2005u);
    }
    EXPECT_GE(writes, 8);
}

// The late-game save the save benchmarks read: its layout passes the layout check against the shipped
// configuration and every kind loads from its file without an error, so the benchmarks time a whole load.
class LateGameSaveTest : public TestSupport::SimTest {};

TEST_F(LateGameSaveTest, LoadsWholeFromItsFiles) {
    Engine::PlayerPrefs::SetString("CheckPorterBornAreaID", "value");  // the one-time repair is done
    PathUtilsEx::InitDir();
    TestSupport::LateGameSave game;
    // One manager writes and a second one loads, so whatever the second holds can only have come
    // from the files.
    SaveInfoManager written;
    game.Fill(written);
    for (SaveInfoType type : kAllKinds) {
        if (type != SaveInfoType::Machine) {
            ASSERT_TRUE(written.WriteSaveInfo(type)) << SaveInfoKinds::SetName(type);
        }
    }

    // The capture starts after the files are written, so the error count covers the load alone.
    TestSupport::LogCapture log;
    SaveInfoManager loaded;
    loaded.Initialize(game.layout);
    ASSERT_TRUE(loaded.InitializeOver());
    // The first log entry is added to the failure message, guarded because the list may be empty.
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
    ASSERT_NE(loaded.ForestInfo_Save(), nullptr);
    // The sizes prove that the sets were loaded in full: a kind set aside and started as new would
    // show here as a smaller count.
    EXPECT_EQ(loaded.ForestInfo_Save()->size(), 10u);
    EXPECT_EQ(loaded.ForestInfo_Save()->front().second.trees.size(), 64u);
    ASSERT_NE(loaded.PorterInfo_Save(), nullptr);
    EXPECT_EQ(loaded.PorterInfo_Save()->size(), 25u);
    ASSERT_NE(loaded.CompleteOrderInfo_Save(), nullptr);
    EXPECT_EQ(loaded.CompleteOrderInfo_Save()->size(), 300u);
}

}  // namespace
}  // namespace Brenlow::UI
