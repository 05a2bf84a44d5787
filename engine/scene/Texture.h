#pragma once
// A decoded picture shared by every sprite that shows it.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;

namespace engine {

class Texture : public RefCounted {
public:
    // Takes ownership of the surface (converted to 32-bit RGBA).
    Texture(std::string name, SDL_Surface* surface, bool standIn);
    ~Texture() override;
    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    SDL_Surface* surface() const { return surface_; }
    bool isStandIn() const { return standIn_; }
    // Per-renderer upload, kept by the drawing code (opaque here).
    void* gpuHandle = nullptr;
    void* gpuOwner = nullptr;
    // Set by the drawing code: frees gpuHandle when the texture goes.
    static void (*releaseGpu)(Texture&);

private:
    std::string name_;
    SDL_Surface* surface_;
    Size size_;
    bool standIn_;
};

}  // namespace engine
