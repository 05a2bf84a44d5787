/*
 * Holds a picture's pixels and the facts surveyed from them. A texture starts either with its
 * pixels or with a size and a way to get them, and pixels() fills the gap on demand. The survey's
 * results are copied into the texture, so they outlast pixels that releasePixels drops.
 */
#include "engine/scene/Texture.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/TextureCache.h"

namespace engine {

void (*Texture::releaseGpu)(Texture&) = nullptr;

Pixels Pixels::allocate(int width, int height) {
    Pixels p;
    p.width = std::max(0, width);
    p.height = std::max(0, height);
    // Moving the shared pointer into storage leaves the vector where it is, so bgra stays valid;
    // copies of a Pixels share these bytes.
    auto buffer = std::make_shared<std::vector<uint8_t>>(p.bytes());
    p.bgra = buffer->data();
    p.storage = std::move(buffer);
    return p;
}

void Pixels::survey() {
    const size_t n = bytes();
    opaque = uniform = n > 0;
    if (n == 0) return;
    // The scan ends early once a pixel has ruled out both properties.
    for (size_t i = 0; i < n && (opaque || uniform); i += 4) {
        opaque = opaque && bgra[i + 3] == 255;
        uniform = uniform && std::memcmp(bgra + i, bgra, 4) == 0;
    }
    // The first pixel, reordered from BGRA to RGBA; it stands for the whole picture only when
    // uniform is true.
    const uint8_t rgba[4] = {bgra[2], bgra[1], bgra[0], bgra[3]};
    std::memcpy(colour, rgba, 4);
}

Pixels standInPixels(int side) {
    Pixels p = Pixels::allocate(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            bool on = ((x / 8) + (y / 8)) % 2 == 0;
            uint8_t* px = p.bgra + (size_t(y) * size_t(side) + size_t(x)) * 4;
            const uint8_t magenta[4] = {255, 0, 255, 255}, black[4] = {0, 0, 0, 255};
            std::memcpy(px, on ? magenta : black, 4);
        }
    p.survey();
    return p;
}

Texture::Texture(std::string name, Pixels pixels, bool standIn)
    : name_(std::move(name)), size_(float(pixels.width), float(pixels.height)), standIn_(standIn),
      pixels_(std::move(pixels)) {
    pixels_->survey();
    takeSurvey();
}

void Texture::takeSurvey() {
    opaque_ = pixels_->opaque;
    uniform_ = pixels_->uniform;
    std::memcpy(colour_, pixels_->colour, 4);
}

Texture::Texture(std::string name, Size size, Decode decode, Pending pending)
    : name_(std::move(name)), size_(size), decode_(std::move(decode)), pending_(std::move(pending)) {}

Texture::~Texture() {
    if (gpuHandle && releaseGpu) releaseGpu(*this);
    if (cache_) cache_->forget(this);
    // A decode still under way finishes on its worker; its result is dropped.
}

const Pixels* Texture::pixels() {
    if (pixels_) return &*pixels_;
    std::optional<Pixels> got;
    // get() empties the future, so after a release the next call goes on to decode_.
    if (pending_.valid())
        got = pending_.get();
    else if (decode_)
        got = decode_();
    if (!got || got->width <= 0 || got->height <= 0) {
        // Its header read well, so only now is it known to be broken.
        reportMissing("picture", name_);
        got = standInPixels(int(TextureCache::kStandInSize));
        decode_ = nullptr;  // no second try, no second line
    }
    pixels_ = std::move(got);
    takeSurvey();
    return &*pixels_;
}

bool Texture::pixelsReady() const {
    return pixels_ || (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void Texture::releasePixels() {
    // Pixels without a decoder could not be had again, so they stay.
    if (decode_ && !keep_) pixels_.reset();
}

}  // namespace engine
