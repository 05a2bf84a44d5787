#pragma once
// The current frame (running scene, outgoing scene fading over it) drawn with
// SDL's software renderer onto a surface: no display needed.
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Surface;

namespace engine {

// A fresh 32-bit surface of windowSize with the frame on it (the caller frees
// it); null, logged, on failure.
SDL_Surface* drawFrameToSurface(Size windowSize);
// The frame as a PNG file; false, logged, on failure.
bool saveScreenshot(const std::string& file, Size windowSize);

}  // namespace engine
