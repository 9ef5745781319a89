#include <gtest/gtest.h>

#include "scene/SceneComponentTypes.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Templates name the scene's component types; every runtime of every test reads them.
    Brenlow::Game::RegisterSceneComponentTypes();
    return RUN_ALL_TESTS();
}
