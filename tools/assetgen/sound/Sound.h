#pragma once
// A sound row made into samples, before and after levelling.
#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/sound/Synth.h"

namespace assetgen::sound {

// Every file is levelled to this loudness (LUFS), music too (the game's music
// volume makes it quieter). Peaks that would pass the ceiling are held down,
// by at most kMaxSquashDb; a sound whose peaks need more (a sharp click) ends
// up softer, never clipped.
constexpr double kLoudness = -18;
constexpr double kCeiling = 0.89;  // -1 dBFS
constexpr double kMaxSquashDb = 3;

// The row's layers mixed to its exact length; false with the reason.
bool renderRow(const Row& row, Samples& out, std::string& error);

// Scales to kLoudness, holding peaks under the ceiling.
void level(Samples& s);

}  // namespace assetgen::sound
