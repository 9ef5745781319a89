#include <gtest/gtest.h>

#include "config/ConfigCheck.h"
#include "config/ConfigManager.h"
#include "engine/assets/Resources.h"

namespace {

using Brenlow::UI::ConfigCheck;
using Brenlow::UI::ConfigManager;

// The tables that ship with the game load and pass every rule.
TEST(ShippedConfig, LoadsAndPassesTheCheck) {
    ConfigManager config;
    ASSERT_TRUE(config.ReadConfig()) << config.LastError();
    std::string all;
    for (const auto& problem : ConfigCheck::Run(config)) all += problem.ToString() + "\n";
    EXPECT_EQ(all, "");
    ASSERT_TRUE(config.Initialize()) << config.LastError();
    EXPECT_TRUE(config.InitializeOver());
}

}  // namespace
