/*
 * Starts the developer harness on a data folder of its own. The folder test comes first, so a
 * refused folder is reported before any service has started.
 */
#include "game/HarnessStartup.h"

#include "core/StartupFailure.h"
#include "devtools/harness/HarnessDataRoot.h"
#include "devtools/harness/HarnessScene.h"
#include "engine/io/FileSystem.h"
#include "game/GameStartup.h"

void HarnessStartup::Boot() {
    const std::string& data = Engine::FileSystem::PersistentDataPath();
    if (!Brenlow::UI::HarnessDataRoot::IsHarnessData(data)) {
        StartupFailure::Report("the harness runs only on a data folder of its own, not on " + data);
        return;
    }
    // A false result ends the boot with no scene built.
    if (!GameStartup::BootServices()) return;
    Brenlow::UI::HarnessScene::Build();
}
