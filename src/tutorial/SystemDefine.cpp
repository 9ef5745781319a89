/*
 * Keeps tutorial progress as preference keys whose presence alone counts: WriteTutorial stores a
 * step's key, and from then on HasTutorial for that step returns false.
 */
#include "tutorial/SystemDefine.h"

#include "engine/io/PlayerPrefs.h"

bool SystemDefine::HasTutorial(TutorialStep step) {
    return !Engine::PlayerPrefs::HasKey("TutorialSaveKey" + ToString(step));
}

bool SystemDefine::HasTutorial(int id) {
    if (id < 0 || id > 5) return false;
    return !Engine::PlayerPrefs::HasKey("Tutorial_00" + std::to_string(id));
}

void SystemDefine::WriteTutorial(TutorialStep step) {
    Engine::PlayerPrefs::SetString("TutorialSaveKey" + ToString(step), "value");
}
