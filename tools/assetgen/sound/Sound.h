#pragma once
// A sound row made into samples, before and after levelling.
#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/sound/Synth.h"

namespace assetgen::sound {

// Every file is levelled to this loudness (LUFS), music too (the game's music
// volume makes it quieter), unless its peak would pass the ceiling first:
// short clicks end up softer, never clipped.
constexpr double kLoudness = -18;
constexpr double kCeiling = 0.89;  // -1 dBFS

// The row's layers mixed to its exact length; false with the reason.
bool renderRow(const Row& row, Samples& out, std::string& error);

// Scales to kLoudness, or to the ceiling if that comes first.
void level(Samples& s);

}  // namespace assetgen::sound
