#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Platform.h"
#include "game/BuildConfig.h"
#include "save/UIData.h"
#include "support/EngineTest.h"

namespace {

using Brenlow::database::UIData;
using Engine::Platform;
using Engine::RuntimePlatform;

class BuildConfigLanguageTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        BuildConfig::SetRunLanguage(std::nullopt);
        Platform::Reset();
        BuildConfig::_curLanguage = before;
        EngineTest::TearDown();
    }
    int before = BuildConfig::_curLanguage;
};

TEST_F(BuildConfigLanguageTest, StartUpChoice) {
    struct Case {
        RuntimePlatform platform;
        int stored;  // -1: the player never chose
        int device;
        int scene;
        std::optional<int> run;  // --language
        int expected;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, -1, 14, 10, {}, 14},  // the device's French
        {RuntimePlatform::Android, -1, 27, 10, {}, 27},  // Polish stays current and reads English
        {RuntimePlatform::Android, 27, 14, 10, {}, 10},  // a stored id without a table becomes English
        {RuntimePlatform::Android, 14, 22, 10, {}, 14},  // the player's choice wins over the device
        {RuntimePlatform::Android, 41, 10, 10, {}, 41},
        {RuntimePlatform::Desktop, 14, 22, 36, {}, 14},  // the choice holds on the desktop too
        {RuntimePlatform::Desktop, 27, 22, 36, {}, 10},
        {RuntimePlatform::Desktop, -1, 22, 36, {}, 36},  // no choice: the scene's stands for the device's
        {RuntimePlatform::Desktop, -1, 22, 10, {}, 10},
        {RuntimePlatform::Desktop, 14, 22, 10, 22, 22},  // the run's language over the choice
        {RuntimePlatform::Desktop, -1, 22, 10, 37, 37},
        {RuntimePlatform::Android, 14, 22, 10, 30, 30},
    };
    for (const Case& c : cases) {
        Platform::SetRuntimePlatform(c.platform);
        Platform::SetSystemLanguage(c.device);
        UIData::FixLanguageId(c.stored);
        BuildConfig::SetRunLanguage(c.run);
        BuildConfig config;
        config._customizeLanguage = c.scene;
        BuildConfig::_curLanguage = 0;
        config.ReadLanguage();
        EXPECT_EQ(BuildConfig::_curLanguage, c.expected)
            << c.stored << " " << c.device << " " << c.scene << " " << c.run.value_or(-1);
        EXPECT_EQ(UIData::GetLanguageId(), c.stored);  // the choice stores nothing
    }
}

TEST_F(BuildConfigLanguageTest, OnlyTheSixteenTabledIdsPassThrough) {
    for (int id : {1, 10, 14, 15, 20, 21, 22, 23, 28, 30, 34, 36, 37, 39, 40, 41})
        EXPECT_EQ(BuildConfig::GetLanguage(id), id);
    for (int id : {-1, 0, 2, 6, 27, 42, 100}) EXPECT_EQ(BuildConfig::GetLanguage(id), 10) << id;
}

TEST_F(BuildConfigLanguageTest, SceneLanguageIsWhereNewComponentsStart) {
    BuildConfig::SetSceneLanguage(22);
    EXPECT_EQ(BuildConfig()._customizeLanguage, 22);
    BuildConfig::SetSceneLanguage(10);
    EXPECT_EQ(BuildConfig()._customizeLanguage, 10);
}

}  // namespace
