#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeindex>

#include "engine/assets/ComponentRegistry.h"

namespace {

using Engine::ComponentRegistry;

// Each module registers its own types; the registry knows every one of them by name, whichever
// module the test program's code happens to reach.
TEST(ComponentRegistryTest, EveryModuleRegistersItsOwnTypes) {
    const char* const names[] = {
        "Transform",         "NavigationGrid",    "SpriteRenderer", "TextMesh",   "Camera",
        "SkeletonAnimation", "AudioSource",       "SimpleTap",      "PathSeeker", "BoxCollider2D",
        "CircleCollider2D",  "PolygonCollider2D", "RectTransform",  "Image",      "SkeletonGraphic"};
    for (const char* name : names) {
        const Engine::ComponentType* type = ComponentRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->name, name);
        EXPECT_EQ(ComponentRegistry::Find(type->type), type) << name;
    }
    const auto all = ComponentRegistry::Names();
    EXPECT_EQ(std::count(all.begin(), all.end(), "Transform"), 1);
}

TEST(ComponentRegistryTest, TransformsAreMarked) {
    EXPECT_TRUE(ComponentRegistry::Find("Transform")->isTransform);
    EXPECT_TRUE(ComponentRegistry::Find("RectTransform")->isTransform);
    EXPECT_FALSE(ComponentRegistry::Find("Image")->isTransform);
}

}  // namespace
