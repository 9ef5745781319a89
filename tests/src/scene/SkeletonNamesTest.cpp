/*
 * Checks a JSON table of names against the skeletons that are loaded at run time. For each family
 * it loads the listed skeletons, then looks for every listed name in all of them. Misses are
 * gathered in one string, so a single run reports them all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "support/EngineTest.h"

namespace {

using ShippedSkeletons = TestSupport::EngineTest;

// The table does not say of which kind a name is, so a match of any kind counts. Slot and bone
// lookups give an index, and 0 is a hit.
bool Names(const Engine::SkeletonData& s, const std::string& name) {
    return s.HasAnimation(name) || s.FindSkin(name) || s.FindSlot(name) >= 0 || s.FindBone(name) >= 0;
}

// Every clip, skin, slot and bone name the scene plays or looks up (tests/data/scene/SkeletonNames.json,
// by actor family) is in one of the generated skeletons of that family.
TEST_F(ShippedSkeletons, EveryNameTheSceneAsksForExists) {
    std::ifstream in(std::string(BRENLOW_TEST_DATA) + "/scene/SkeletonNames.json");
    ASSERT_TRUE(in) << "no name table";
    std::stringstream text;
    text << in.rdbuf();
    const Engine::Json::Value table = Engine::Json::Value::parse(text.str());
    std::string missing;
    int checked = 0;
    for (const auto& family : table) {
        std::vector<std::shared_ptr<const Engine::SkeletonData>> skeletons;
        for (const auto& name : family["skeletons"]) {
            auto s = Engine::SkeletonData::Load("Skeletons/" + name.get<std::string>());
            // A skeleton that does not load is noted and left out, so names that only it holds are
            // listed as missing too.
            if (s)
                skeletons.push_back(s);
            else
                missing += "skeleton " + name.get<std::string>() + "\n";
        }
        for (const auto& n : family["names"]) {
            const std::string name = n.get<std::string>();
            ++checked;
            bool found = false;
            for (const auto& s : skeletons) found = found || Names(*s, name);
            if (!found) missing += family["what"].get<std::string>() + ": \"" + name + "\"\n";
        }
    }
    EXPECT_TRUE(missing.empty()) << "missing:\n" << missing;
    // An empty table would have nothing missing and pass, hence the lower bound.
    EXPECT_GT(checked, 300);
}

}  // namespace
