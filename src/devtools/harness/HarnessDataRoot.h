#pragma once

#include <string>

namespace Brenlow::UI {

// The harness's data folder. The harness writes its layout, its gold, levels and tutorial marks to the
// saves it finds, so it runs only on a data root of its own: one that carries its marker, or a new one
// that it then marks. The game's own root, or any root that already holds a game's saves, is refused.
//
//   std::string why;
//   if (!HarnessDataRoot::Claim(root, why)) { print(why); exit; }   // before the runtime opens the root
class HarnessDataRoot {
public:
    // Written into the persistent data folder of a harness root.
    static constexpr const char* MarkerFile = "harness.root";

    // The harness's default root, beside the game's ($XDG_DATA_HOME/brenlow-harness).
    static std::string DefaultRoot();
    // Makes `root` the harness's (its marker written into ROOT/data) unless it is the game's default root
    // or holds saves without the marker. False, with the reason, when refused; nothing is written then.
    static bool Claim(const std::string& root, std::string& why);
    // The persistent data folder `dataPath` (ROOT/data) carries the harness's marker.
    static bool IsHarnessData(const std::string& dataPath);
};

}  // namespace Brenlow::UI
