#pragma once
// The writers of the generator, one per kind. Each writes one file and returns
// an empty string, or the reason it could not.
#include <string>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/art/Drawing.h"

namespace assetgen {

// A picture drawn from its lines in the drawings (or a plain shape while it has none).
std::string writePicture(const Row& row, const art::Drawings& drawings, const std::string& path);

// A sound made from the row's layers, as 16-bit mono WAV data. Thread-safe.
std::string writeSound(const Row& row, const std::string& path);

// A particle property list. texturePng holds the texture's PNG bytes when the
// row asks for an embedded texture.
std::string writeParticles(const Row& row, const std::string& texturePng, const std::string& path);

// Gzip of bytes (zlib's gzip wrapper), for embedded textures.
std::string gzipBytes(const std::string& bytes);

}  // namespace assetgen
