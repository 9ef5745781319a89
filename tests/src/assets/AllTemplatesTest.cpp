#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "lang/LangComponentTypes.h"
#include "support/EngineTest.h"
#include "ui/framework/UIComponentTypes.h"

using namespace Engine;

namespace {

using ShippedAssets = TestSupport::EngineTest;

// Every template the game ships loads and instantiates, so a broken one fails here and not on a phone.
// The component types of the game must be registered before the walk.
TEST_F(ShippedAssets, EveryTemplateLoadsAndInstantiates) {
    Brenlow::UI::UIComponentTypes::Register();
    RegisterLangComponentTypes();  // window labels keep their texts by key
    namespace fs = std::filesystem;
    const fs::path root = Resources::Root();
    std::vector<std::string> failures;
    int checked = 0;
    std::error_code ec;
    if (fs::is_directory(root, ec)) {
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const std::string ext = it->path().extension().string();
            if (!it->is_regular_file() || (ext != ".prefab" && ext != ".scene")) continue;
            const std::string address = fs::relative(it->path(), root).generic_string();
            ++checked;
            std::string error;
            auto asset = Assets::LoadNow(address, error);
            auto* t = dynamic_cast<Template*>(asset.get());
            if (!t) {
                failures.push_back(error.empty() ? address + ": not a template" : error);
                continue;
            }
            GameObject* holder = GameObject::Create("Holder");
            if (!t->Instantiate(holder->transform())) failures.push_back(address + ": did not instantiate");
            Step();
            Object::DestroyImmediate(holder);
        }
    }
    std::string all;
    for (const auto& f : failures) all += f + "\n";
    EXPECT_TRUE(failures.empty()) << all;
    RecordProperty("templates", checked);
}

}  // namespace
