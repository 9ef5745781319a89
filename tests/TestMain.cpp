#include <gtest/gtest.h>

#include "scene/SceneComponentTypes.h"
#include "support/TutorialStepsOn.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Templates name the scene's component types; every runtime of every test reads them.
    Brenlow::Game::RegisterSceneComponentTypes();
    // Tests of other parts start new saves without the tutorial's guide; its own tests switch it on.
    TestSupport::TutorialStepsOn::StashForTests();
    return RUN_ALL_TESTS();
}
