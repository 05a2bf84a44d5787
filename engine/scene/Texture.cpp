#include "engine/scene/Texture.h"

#include <SDL.h>

namespace engine {

void (*Texture::releaseGpu)(Texture&) = nullptr;

Texture::Texture(std::string name, SDL_Surface* surface, bool standIn)
    : name_(std::move(name)), surface_(surface), standIn_(standIn) {
    if (surface_ && surface_->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
        if (converted) {
            SDL_FreeSurface(surface_);
            surface_ = converted;
        }
    }
    if (surface_) size_ = Size(float(surface_->w), float(surface_->h));
}

Texture::~Texture() {
    if (gpuHandle && releaseGpu) releaseGpu(*this);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
