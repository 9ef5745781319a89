/*
 * Drops the queued overlay, writes the last frame to disk through the render system, then decodes
 * the file again, so a missing, broken or wrongly sized picture fails the calling test.
 */
#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/GUI.h"

namespace TestSupport {

void SaveScreenshot(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(BRENLOW_GENERATED_ASSET_ROOT).parent_path() / "screenshots";
    fs::create_directories(folder);
    const std::string file = (folder / (name + ".png")).string();
    Engine::UI::GUI::DiscardQueued();  // the frame-rate overlay is the developers' only
    // A fatal check returns from this helper only; the calling test runs on.
    ASSERT_TRUE(Engine::RenderSystem::Get().SaveScreenshot(file)) << file;
    Engine::Image png;
    std::string error;
    ASSERT_TRUE(Engine::Image::LoadPng(file, png, error)) << error;
    EXPECT_EQ(png.width(), 1080) << file;
}

}  // namespace TestSupport
