/*
 * Keeps tutorial progress as keys in PlayerPrefs: a key's presence means done, and its stored text
 * is not read here. The keys contain step names, so renaming a step makes it count as to do again.
 */
#include "save/SystemDefine.h"

#include "core/Debuger.h"
#include "engine/io/PlayerPrefs.h"

bool SystemDefine::HasTutorial(TutorialStep step) {
    return !Engine::PlayerPrefs::HasKey(TutorialSaveKey + ToString(step));
}

void SystemDefine::WriteTutorial(TutorialStep step) {
    Engine::PlayerPrefs::SetString(TutorialSaveKey + ToString(step), "value");
    Debuger::Log("教程 id=" + ToString(step) + "的教程完成了!", 4);
}

bool SystemDefine::PorterStepMarked() {
    return Engine::PlayerPrefs::HasKey(PorterStepKey);
}

void SystemDefine::MarkPorterStep() {
    Engine::PlayerPrefs::SetString(PorterStepKey, "value");
}

bool SystemDefine::HasAnyTutorial() {
    // Needs enum values without gaps: Tul_1 to Tul_22 are 1 to 18.
    for (int i = static_cast<int>(TutorialStep::Tul_1); i <= static_cast<int>(TutorialStep::Tul_22); ++i)
        if (HasTutorial(static_cast<TutorialStep>(i))) return true;
    return false;
}

std::string SystemDefine::GetTutorialStr(int id) {
    if (id < 0 || id > 5) return {};
    return "Tutorial_00" + std::to_string(id);
}

bool SystemDefine::HasTutorial(int id) {
    const std::string key = GetTutorialStr(id);
    // Without the empty check, id 6 could count as to do.
    return !key.empty() && !Engine::PlayerPrefs::HasKey(key);
}
