#pragma once

#include <string>

namespace TestSupport {

// Saves the frame drawn last as build/<preset>/screenshots/<name>.png, as a player sees it (without the
// developers' frame-rate overlay), and checks that the file reads back as a picture of the 1080-wide
// reference screen.
void SaveScreenshot(const std::string& name);

}  // namespace TestSupport
