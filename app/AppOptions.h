#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Command-line options of the desktop program (the game itself has none).
struct AppOptions {
    std::string dataDir;
    bool headless = false;
    int frames = -1;       // < 0: until the window closes
    float fixedDt = 0.0f;  // 0: real time
    std::optional<uint64_t> seed;
    std::string screenshot;
    std::optional<int> language;  // the language id of --language CODE; none: the game's own setting
    bool renderSample = false;    // shows the renderer's sample scene in place of the game's camera
    bool uiSample = false;        // shows the UI toolkit's sample window over the scene
    bool harness = false;         // starts the developer harness on a data folder of its own

    // Parses argv; on a bad option returns false with a message.
    bool Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};
