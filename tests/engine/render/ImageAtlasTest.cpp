/*
 * Covers images and sprite atlases loaded from files, both good and damaged. Image tests save and
 * load PNG files in a temporary folder, while the atlas tests load either generated atlases by
 * resource path or a small sheet written on the spot. Failures are expected in one of two forms:
 * an error string filled in by the file loaders, or an entry in the captured log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using namespace Engine;

// Binary mode keeps the bytes as given. In text mode some platforms would rewrite the line ends,
// among them those in the PNG signature used below.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ImageTest, PngRoundTripKeepsStraightAlpha) {
    TestSupport::TempFolder dir;
    Image img(3, 2, PackRGBA(10, 20, 30, 255));
    // Red 200 is greater than alpha 128, which premultiplied colour cannot hold, so an exact match
    // after loading shows that the colour was stored unmultiplied.
    img.Set(1, 1, PackRGBA(200, 100, 50, 128));
    img.Set(2, 0, 0);
    std::string error;
    ASSERT_TRUE(img.SavePng(dir.File("a.png"), error)) << error;
    Image back;
    ASSERT_TRUE(Image::LoadPng(dir.File("a.png"), back, error)) << error;
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(back.At(0, 0), img.At(0, 0));
    EXPECT_EQ(back.At(1, 1), img.At(1, 1));
    EXPECT_EQ(back.At(2, 0), 0u);
}

TEST(ImageTest, MissingOrDamagedPngFailsWithAMessage) {
    TestSupport::TempFolder dir;
    Image out;
    std::string error;
    EXPECT_FALSE(Image::LoadPng(dir.File("none.png"), out, error));
    EXPECT_NE(error.find("none.png"), std::string::npos);
    // The signature is valid, so the loader has to notice the damage in what follows it. The file
    // "text.png" below fails on the signature already.
    WriteFile(dir.File("bad.png"), "\x89PNG\r\n\x1a\n but then nothing sensible");
    // Emptied so that the check after the load cannot pass on the message of the missing file.
    error.clear();
    EXPECT_FALSE(Image::LoadPng(dir.File("bad.png"), out, error));
    EXPECT_FALSE(error.empty());
    WriteFile(dir.File("text.png"), "hello");
    EXPECT_FALSE(Image::LoadPng(dir.File("text.png"), out, error));
}

TEST(ImageTest, PremultiplyRoundsAndUnpremultiplyRestores) {
    Image img(1, 1, PackRGBA(255, 128, 0, 128));
    img.Premultiply();
    // Green becomes 128 * 128 / 255 = 64.25, rounded to 64. Going back, 64 * 255 / 128 = 127.5,
    // which is why the checks below allow a difference of one.
    EXPECT_EQ(img.At(0, 0), PackRGBA(128, 64, 0, 128));
    img.Unpremultiply();
    EXPECT_NEAR(PixelR(img.At(0, 0)), 255, 1);
    EXPECT_NEAR(PixelG(img.At(0, 0)), 128, 1);
}

// The placeholder atlases the build generates: every name the game's sprite lookups form is there.
TEST(SpriteAtlasTest, GeneratedAtlasesHoldTheNamesTheGameLooksUp) {
    struct Case {
        const char* path;
        const char* sprite;
    } cases[] = {
        {"Atlas/TreeType", "tree_201001"},         {"Atlas/Machines", "machine_300002_lv3"},
        {"Atlas/Product", "product_320031"},       {"Atlas/Character", "head_500806"},
        {"Atlas/Peeling", "bu_bpj_lv3_ui"},        {"Atlas/Track", "bu_lvdai_lv1_ui"},
        {"Atlas/Plank", "bu_qiege_muban_lv5_ui"},  {"Atlas/Strip", "bu_qiege_mutiao_lv2_ui"},
        {"Atlas/OrderIcon", "ic_muban_2"},         {"Atlas/Porter", "porter_Forklift"},
        {"Atlas/Manager", "manager_510014_skin2"}, {"Atlas/ManualManagerBG", "card_famu_fram"},
        {"Atlas/Props", "ic_diamonds_l"},          {"Atlas/Miner", "miner_4"},
    };
    for (const Case& c : cases) {
        auto atlas = SpriteAtlas::Load(c.path);
        ASSERT_TRUE(atlas) << c.path;
        auto sprite = atlas->GetSprite(c.sprite);
        ASSERT_TRUE(sprite) << c.path << " " << c.sprite;
        EXPECT_EQ(sprite->texture(), atlas->texture());
        EXPECT_GT(sprite->rect().width, 0);
        // A name that is merely close must give nothing, so the lookups above cannot pass through
        // partial matches or a default sprite.
        EXPECT_FALSE(atlas->GetSprite(std::string(c.sprite) + "_missing"));
    }
    // Loading again while held gives the same atlas.
    auto a = SpriteAtlas::Load("Atlas/Peeling");
    EXPECT_EQ(a, SpriteAtlas::Load("Atlas/Peeling"));
}

TEST(SpriteAtlasTest, MissingAtlasIsNoneAndLogged) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(SpriteAtlas::Load("Atlas/NoSuchAtlas"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Has(LogType::Error, "Atlas/NoSuchAtlas"));
}

TEST(SpriteAtlasTest, BadFramesAreSkippedWithTheirNamesAndGoodOnesKept) {
    TestSupport::TempFolder dir;
    std::string error;
    ASSERT_TRUE(Image(8, 8, PackRGBA(1, 2, 3, 255)).SavePng(dir.File("sheet.png"), error));
    // The sheet is 8 pixels wide. "outside" would reach 6 + 4 = 10, the second "good" fits but
    // repeats a name, and the last frame has an empty name. That makes the three errors counted
    // below, with one sprite kept.
    WriteFile(dir.File("sheet.json"), R"({"image": "sheet.png", "pixelsPerUnit": 8, "frames": [
        {"name": "good", "x": 0, "y": 0, "w": 4, "h": 8, "pivot": [0.5, 0], "border": [1, 2, 1, 2]},
        {"name": "outside", "x": 6, "y": 0, "w": 4, "h": 4},
        {"name": "good", "x": 4, "y": 0, "w": 4, "h": 4},
        {"name": "", "x": 0, "y": 0, "w": 1, "h": 1}]})");
    TestSupport::LogCapture log;
    auto atlas = SpriteAtlas::LoadFile(dir.File("sheet.json"), error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->spriteCount(), 1u);
    auto good = atlas->GetSprite("good");
    ASSERT_TRUE(good);
    // The first frame of a repeated name wins: the second one would have started at x = 4.
    EXPECT_EQ(good->rect(), Rect(0, 0, 4, 8));
    EXPECT_EQ(good->border(), (SpriteBorder{1, 2, 1, 2}));
    EXPECT_FLOAT_EQ(good->size().y, 1.0f);
    // At 8 pixels per unit the 4x8 frame is 0.5 by 1 units. The pivot at half the width puts the
    // left edge at -0.25, and the pivot at height 0 puts the lower edge at 0.
    EXPECT_EQ(good->localBounds(), Rect(-0.25f, 0, 0.5f, 1.0f));
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(log.Has(LogType::Error, "'outside' lies outside"));
    EXPECT_TRUE(log.Has(LogType::Error, "repeats a name"));

    // A value of the wrong type fails the whole file, unlike the frames above that are skipped one
    // by one. The message gives the path to the faulty field.
    WriteFile(dir.File("broken.json"), R"({"image": "sheet.png", "frames": [{"name": 5}]})");
    EXPECT_FALSE(SpriteAtlas::LoadFile(dir.File("broken.json"), error));
    EXPECT_NE(error.find("frames[0].name"), std::string::npos) << error;
    WriteFile(dir.File("noimage.json"), R"({"image": "gone.png", "frames": []})");
    EXPECT_FALSE(SpriteAtlas::LoadFile(dir.File("noimage.json"), error));
    EXPECT_NE(error.find("gone.png"), std::string::npos) << error;
}

}  // namespace
