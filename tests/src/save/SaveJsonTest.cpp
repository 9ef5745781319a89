/*
 * Checks the text that SaveJson writes for save records and that reading it back restores the same
 * content. Read and DoubleText wrap the calls so that a test can state a value and its text on one
 * line. Many tests compare whole strings, so member order, number form and the difference between
 * null and empty are all part of what is pinned. One test holds the engine's own JSON functions to
 * the same text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/json/Json.h"
#include "engine/text/Utf8.h"
#include "save/EventDetailInfo.h"
#include "save/ForestDetailInfo.h"
#include "save/HarvestDetailInfo.h"
#include "save/OrderInfo.h"
#include "save/PeelingDetailInfo.h"
#include "save/PorterDetailInfo.h"
#include "save/SaveJson.h"
#include "save/SaveListJson.h"
#include "save/SettingInfo.h"
#include "save/Stevedore.h"
#include "save/TrainDetailInfo.h"
#include "save/Tree.h"
#include "support/LogCapture.h"

namespace Brenlow::UI {
namespace {

// A failed read is reported but does not stop the test; the record is returned as far as it was
// filled. Members missing from the text show the defaults of T.
template <class T>
T Read(const std::string& text) {
    T out;
    std::string error;
    EXPECT_TRUE(SaveJson::FromText(text, out, error)) << text << " -> " << error;
    return out;
}

std::string DoubleText(double d) {
    std::string out;
    SaveJson::AppendDouble(out, d);
    return out;
}

TEST(SaveJson, DoublesHaveFifteenDigitsAndAlwaysAPointOrExponent) {
    struct Case {
        double value;
        const char* text;
    };
    // Plain notation holds up to fifteen digits before the point, so 123456789012345 stays plain
    // while 1234567890123456 is rounded to fifteen digits and gets an exponent. At the small end
    // 0.0001 is still plain and 0.00001 becomes 1E-05. The exponent has a sign and at least two
    // digits.
    const Case cases[] = {
        {1.0, "1.0"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.5, "1.5"},
        {0.1 + 0.2, "0.3"},  // 17 digits would give 0.30000000000000004
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345.0"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e20, "1E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleText(c.value), c.text) << c.value;

    // JSON has no form for NaN or infinity. Each is written as 0.0 and logs one error, hence the
    // count of two.
    TestSupport::LogCapture log;
    EXPECT_EQ(DoubleText(std::numeric_limits<double>::quiet_NaN()), "0.0");
    EXPECT_EQ(DoubleText(std::numeric_limits<double>::infinity()), "0.0");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
}

TEST(SaveJson, WritesOwnFieldsBeforeTheBaseInDeclaredOrder) {
    HarvestDetailInfo hut;
    hut.areaID = "harvest_01";
    hut.level = 2;
    // Makes the list present but empty, which is written as []; a list left at this record's
    // default is null.
    hut.workers = SaveList<Worker>::Empty();
    EXPECT_EQ(
        SaveJson::ToText(hut),
        R"({"workers":[],"toolID":0,"areaID":"harvest_01","level":2,"sortID":0,"region":0,"endRegion":0,)"
        R"("startRegion":0,"state":2,"skinID":0,"buildOverTime":0,"buildTotalTime":0,)"
        R"("managerCashAddition":0,"managerSpeedAddition":0,"managerOutfit":"","managerCapacity":0,)"
        R"("managerWorker":0})");

    PorterDetailInfo route;
    // The whole number 1 comes out as 1.0 because the field is a double. Both storage lists are
    // untouched here and still written as [], so their default is an empty list, not null.
    route.speedRatio = 1;
    EXPECT_NE(SaveJson::ToText(route).find(R"("speedRatio":1.0,"startStorageList":[],"endStorageList":[])"),
              std::string::npos);
}

TEST(SaveJson, MissingMembersKeepTheDefaults) {
    // Several defaults are not zero, so a reader that cleared missing members would change their
    // meaning: a treeID of -1 would turn into 0, which is a different value.
    EXPECT_EQ(Read<Worker>(R"({"ID":7})").treeID, -1);
    EXPECT_EQ(Read<Tree>(R"({"ID":7})").workerID, -1);
    EXPECT_TRUE(Read<Stevedore>(R"({"ID":7})").isOriginTarArea);
    EXPECT_EQ(Read<OrderInfo>(R"({"id":"o1"})").multiple, 1.0);
    EXPECT_EQ(Read<SettingInfo>(R"({"muteMusic":true})").language, -1);
    const auto hut = Read<HarvestDetailInfo>(R"({"areaID":"h"})");
    EXPECT_EQ(hut.state, UIBuildingState::Unlock);
    EXPECT_EQ(hut.managerOutfit, "");
    EXPECT_TRUE(hut.workers.IsNull());
    EXPECT_FALSE(Read<PorterDetailInfo>("{}").startStorageList.IsNull());
}

TEST(SaveJson, UnknownMembersAreSkipped) {
    // Unknown members stand before and after the known ones, and one is nested, so skipping must
    // consume a complete value and leave the reader at the next member. They are dropped, not kept
    // for the next write.
    const auto w = Read<Worker>(R"({"future":{"deep":[1,{"x":null}]},"ID":5,"treeID":3,"alsoNew":"x"})");
    EXPECT_EQ(w.ID, 5);
    EXPECT_EQ(w.treeID, 3);
    EXPECT_EQ(SaveJson::ToText(w),
              R"({"ID":5,"areaID":null,"state":0,"treeID":3,"restTime":0,"eventID":""})");
}

TEST(SaveJson, AbsentTextsListsAndRecordsStayAbsent) {
    // The members are in the writer's own order, so the text written back can be compared as a
    // whole.
    const std::string text =
        R"({"resStorageID":null,"proStorageID":"","speedRatio":2,"mOperator":null,"areaID":"p","level":1,)"
        R"("sortID":0,"region":6,"endRegion":0,"startRegion":0,"state":2,"skinID":0,"buildOverTime":0,)"
        R"("buildTotalTime":0,"managerCashAddition":0,"managerSpeedAddition":0,"managerOutfit":null,)"
        R"("managerCapacity":0,"managerWorker":0})";
    auto machine = Read<PeelingDetailInfo>(text);
    EXPECT_TRUE(machine.resStorageID.IsNull());
    EXPECT_FALSE(machine.proStorageID.IsNull());
    EXPECT_TRUE(machine.managerOutfit.IsNull());
    EXPECT_FALSE(machine.mOperator.has_value());
    // A JSON integer is read into a double field and written back as a double.
    std::string expected = text;
    // The count 14 is the length of "speedRatio":2 with its quotes, so exactly that member is
    // replaced.
    expected.replace(expected.find("\"speedRatio\":2"), 14, "\"speedRatio\":2.0");
    EXPECT_EQ(SaveJson::ToText(machine), expected);

    // Appending to an absent text makes it present, assigning "" gives a present empty text, and
    // assigning nullptr makes it absent again.
    machine.managerOutfit += "blue";
    EXPECT_FALSE(machine.managerOutfit.IsNull());
    machine.resStorageID = "";
    EXPECT_FALSE(machine.resStorageID.IsNull());
    machine.proStorageID = nullptr;
    EXPECT_TRUE(machine.proStorageID.IsNull());
}

// The engine's JSON form of a record agrees with the save form on absent and present texts and lists.
TEST(SaveJson, TheEngineFormWritesAndReadsTheSameText) {
    ForestDetailInfo absent;
    ForestDetailInfo present;
    present.areaID = "f1";
    present.productStorageID = "";
    present.trees = SaveList<Tree>::Empty();
    // One tree sets only areaID and the other only key, so each of these fields is written both
    // with a value and at its default.
    present.trees.emplace_back().areaID = "f1";
    present.trees.emplace_back().key = "t2";
    for (const ForestDetailInfo* forest : {&absent, &present}) {
        const std::string text = SaveJson::ToText(*forest);
        EXPECT_EQ(Engine::Json::ToText(*forest), text);
        ForestDetailInfo back;
        std::string error;
        ASSERT_TRUE(Engine::Json::FromText(text, back, error)) << error;
        EXPECT_EQ(SaveJson::ToText(back), text);
    }
}

TEST(SaveJson, DateTimesUseTheInvariantForm) {
    TrainDetailInfo train;
    // The month comes first and each part is padded with zeros: 7 March 2024 is 03/07/2024. The
    // untouched backTime holds the minimum date, which must also survive the round trip.
    train.stayTime = DateTime(2024, 3, 7, 14, 5, 9);
    const std::string text = SaveJson::ToText(train);
    EXPECT_NE(text.find(R"("stayTime":"03/07/2024 14:05:09")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("backTime":"01/01/0001 00:00:00")"), std::string::npos) << text;
    const auto back = Read<TrainDetailInfo>(text);
    EXPECT_EQ(back.stayTime, train.stayTime);
    EXPECT_EQ(back.backTime, DateTime::MinValue());
    EXPECT_EQ(SaveJson::ToText(back), text);

    TrainDetailInfo bad;
    std::string error;
    EXPECT_FALSE(SaveJson::FromText(R"({"backTime":"13/40/2024 99:00:00"})", bad, error));
    EXPECT_NE(error.find("backTime"), std::string::npos) << error;
}

TEST(SaveJson, BigNumsAreWrittenAsTheirTwoMembers) {
    EventDetailInfo e;
    // 2500000 is 2.5 times 1000 twice, so TempValue is 2.5 and Unit is 2.
    e.coin = BigNum(2500000);
    const std::string text = SaveJson::ToText(e);
    EXPECT_NE(text.find(R"("coin":{"TempValue":2.5,"Unit":2})"), std::string::npos) << text;
    EXPECT_EQ(Read<EventDetailInfo>(text).coin, e.coin);
}

TEST(SaveJson, TextsAreEscapedAndAlwaysValidUtf8) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"q\"b\\s/", R"("q\"b\\s/")"},
        {"\n\t\r\b\f\x01\x1f", R"("\n\t\r\b\f\u0001\u001f")"},
        {"木材 ünë 🌲", "\"木材 ünë 🌲\""},
        // Bytes that are no UTF-8 are kept as escapes the reader turns back into those bytes.
        {"bad\xff\xfe"
         "end",
         R"("bad\udcff\udcfeend")"},
        {"cut\xE6\x9C", R"("cut\udce6\udc9c")"},
        {"\xED\xA0\x80", R"("\udced\udca0\udc80")"},  // an encoded surrogate
    };
    for (const auto& c : cases) {
        std::string out;
        SaveJson::AppendString(out, c.in);
        EXPECT_EQ(out, c.out);
        const auto* bytes = reinterpret_cast<const unsigned char*>(out.data());
        for (size_t i = 0; i < out.size();) {
            char32_t cp;
            const size_t len = Engine::ReadUtf8(bytes + i, out.size() - i, cp);
            // The loop advances by the decoded length, so a length of zero has to end the test or
            // it would never finish.
            ASSERT_GT(len, 0u) << "not UTF-8 at byte " << i << " of " << out;
            i += len;
        }
        // The written text already carries its quotes and can be placed in the object as it is.
        EXPECT_EQ(Read<Tree>(R"({"key":)" + out + "}").key.str(), c.in);
    }
}

// Records under keys that differ only in bytes that are no UTF-8 stay apart through a write and a read.
TEST(SaveJson, KeysThatAreNoUtf8StayApart) {
    OrderedMap<std::string, Tree> set;
    set["o\xff"].ID = 1;
    set["o\xfe"].ID = 2;
    set["o\xEF\xBF\xBD"].ID = 3;  // a real U+FFFD
    const auto read = Read<OrderedMap<std::string, Tree>>(SaveJson::ToText(set));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read.at("o\xff").ID, 1);
    EXPECT_EQ(read.at("o\xfe").ID, 2);
    EXPECT_EQ(read.at("o\xEF\xBF\xBD").ID, 3);
}

TEST(SaveJson, WrongKindsFailWithTheMemberPath) {
    HarvestDetailInfo hut;
    std::string error;
    // The first worker is valid, so the path has to name the second element, index 1, and its ID
    // member.
    EXPECT_FALSE(SaveJson::FromText(R"({"workers":[{"ID":1},{"ID":"two"}]})", hut, error));
    EXPECT_NE(error.find("workers"), std::string::npos) << error;
    EXPECT_NE(error.find("[1].ID"), std::string::npos) << error;
    EXPECT_FALSE(SaveJson::FromText(R"({"areaID":5})", hut, error));
    EXPECT_FALSE(SaveJson::FromText(R"({"workers":{}})", hut, error));
}

}  // namespace
}  // namespace Brenlow::UI
