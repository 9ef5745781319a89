/*
 * Pins down what the UIData and GData stores keep in PlayerPrefs: the exact keys, the stored
 * values and the defaults for a key that is absent. Most tests write through the store and read
 * the raw preference back, or the other way round, so a changed key or encoding shows even when
 * the store still agrees with itself. Players' existing preferences depend on these keys and forms
 * staying as they are.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "save/GData.h"
#include "save/UIData.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Brenlow::database {
namespace {

using Engine::PlayerPrefs;

class PreferenceStoresTest : public TestSupport::EngineTest {};

TEST_F(PreferenceStoresTest, FreshInstallDefaults) {
    // Defaults differ by setting: music, background music, guides and the rating page are on when
    // nothing is stored, while shock and event reports are off. No key may be stored yet when this
    // runs.
    EXPECT_TRUE(UIData::IsMusicState());
    EXPECT_TRUE(UIData::IsBgmState());
    EXPECT_FALSE(UIData::IsShockState());
    EXPECT_EQ(UIData::GetLanguageId(), -1);
    EXPECT_TRUE(UIData::IsFragmentGuide());
    EXPECT_TRUE(UIData::IsShowRate());
    EXPECT_TRUE(UIData::IsShowGuide("7"));
    EXPECT_FALSE(UIData::IsReportEvent("first_open"));
}

TEST_F(PreferenceStoresTest, KeysArePrefixedAndValuesAreOneOrZero) {
    struct Case {
        void (*write)();
        const char* key;
        int value;
    };
    // The lambdas capture nothing, so they convert to plain function pointers. The keys are
    // "bk_pux_ui_" plus a name, and a guide adds its id: guide "12" ends in "show_guide_12".
    const Case cases[] = {
        {[] { UIData::SetShockState(true); }, "bk_pux_ui_key_shock_state", 1},
        {[] { UIData::SetMusicState(false); }, "bk_pux_ui_key_music_state", 0},
        {[] { UIData::SetBgmState(false); }, "bk_pux_ui_key_bgm_state", 0},
        {[] { UIData::FixShowRateState(false); }, "bk_pux_ui_show_rate_page", 0},
        {[] { UIData::FixShowGuideState("12", false); }, "bk_pux_ui_show_guide_12", 0},
        {[] { UIData::UnFragmentGuideState(); }, "bk_pux_ui_fragment_guide", 0},
        {[] { UIData::SetEventReport("first_open"); }, "bk_pux_ui_first_open", 1},
        {[] { UIData::FixLanguageId(5); }, "bk_pux_ui_language_id", 5},
    };
    for (const auto& c : cases) {
        c.write();
        // The fallback of -99 matches no expected value, so a write that went to another key
        // cannot pass by way of the default.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -99), c.value) << c.key;
    }
    EXPECT_TRUE(UIData::IsShockState());
    EXPECT_FALSE(UIData::IsMusicState());
    EXPECT_FALSE(UIData::IsShowGuide("12"));
    // Guide state is kept for each id, so switching off 12 leaves 13 at its default.
    EXPECT_TRUE(UIData::IsShowGuide("13"));
    EXPECT_TRUE(UIData::IsReportEvent("first_open"));
    EXPECT_EQ(UIData::GetLanguageId(), 5);
    EXPECT_EQ(UIData::GetDstKey("event_ad_x"), "bk_pux_ui_event_ad_x");
}

TEST_F(PreferenceStoresTest, OnlyOneReadsAsOn) {
    // Only a stored 1 is read as on. Other non-zero values are off, and so is 0, even though an
    // absent key reads as on for this setting.
    for (int stored : {2, -1, 0}) {
        PlayerPrefs::SetInt("bk_pux_ui_key_music_state", stored);
        EXPECT_FALSE(UIData::IsMusicState()) << stored;
    }
    PlayerPrefs::SetInt("bk_pux_ui_key_music_state", 1);
    EXPECT_TRUE(UIData::IsMusicState());
}

TEST_F(PreferenceStoresTest, MapDecorationData) {
    Model::MapBaseDataBean empty = GData::GetMapBaseData();
    EXPECT_EQ(empty.version, 0);
    EXPECT_TRUE(empty.m_Decor_data.empty());

    Model::MapBaseDataBean data;
    data.version = 3;
    Model::DecorResData& d = data.m_Decor_data.emplace_back();
    d.key = "bush_4";
    d.decorStateType = Model::DecorStateType::UserAdd;
    d.position = {1, -2, 0};
    d.resName = "bush";
    d.level = 2;
    d.treeType = "pine";
    d.isActive = true;
    GData::SaveMapBaseData(data);
    // The comparison fixes the member order, the number form and the enum's stored value: UserAdd
    // is written as 3 and whole coordinates carry no decimal point.
    EXPECT_EQ(
        PlayerPrefs::GetString("bk_pux_g_key_map_base_data"),
        R"({"version":3,"m_Decor_data":[{"key":"bush_4","decorStateType":3,"position":{"x":1,"y":-2,"z":0},)"
        R"("resName":"bush","level":2,"treeType":"pine","isActive":true}]})");
    const Model::MapBaseDataBean back = GData::GetMapBaseData();
    ASSERT_EQ(back.m_Decor_data.size(), 1u);
    EXPECT_EQ(back.m_Decor_data[0].position.y, -2);

    TestSupport::LogCapture log;
    // Text that cannot be parsed gives an empty bean and a single logged error, so callers have no
    // exception to handle.
    PlayerPrefs::SetString("bk_pux_g_key_map_base_data", "{broken");
    EXPECT_TRUE(GData::GetMapBaseData().m_Decor_data.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

}  // namespace
}  // namespace Brenlow::database
