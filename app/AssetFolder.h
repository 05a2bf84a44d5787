#pragma once
// Where the game finds its assets when no --assets is given: the desktop game
// and the headless runner look in the same place.
#include <string>

// The "assets" folder next to the binary, else ./assets.
std::string defaultAssetDir();
