#pragma once
// A picture shared by every sprite that shows it. Its size is known at once;
// its pixels may come later (decoded on a worker, or on first need) and may go
// again once the drawing code holds its own copy, to be decoded anew should
// it need them again.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// Blue, green, red and alpha bytes, 8 bits a channel, rows top to bottom
// with no padding: read as a little-endian word, each pixel is ARGB, what
// software renderers draw from, so handing pixels over is a plain copy.
struct Pixels {
    int width = 0, height = 0;
    uint8_t* bgra = nullptr;
    std::shared_ptr<void> storage;  // whatever the bytes live in

    // Zeroed pixels of the given size.
    static Pixels allocate(int width, int height);
    size_t bytes() const { return size_t(width) * size_t(height) * 4; }
    // Every pixel fully opaque: drawn without blending, it looks the same.
    // Every pixel alike (`colour`, RGBA): a plain filled rectangle looks the same.
    // Whoever makes the pixels surveys them, once (a decoder on its worker).
    bool opaque = false, uniform = false;
    uint8_t colour[4] = {0, 0, 0, 0};
    void survey();
};

// A magenta and black checkerboard: plainly not the real picture.
Pixels standInPixels(int side);

class TextureCache;

class Texture : public RefCounted {
public:
    using Decode = std::function<std::optional<Pixels>()>;
    using Pending = std::future<std::optional<Pixels>>;

    // Pixels at hand, kept for the texture's life.
    Texture(std::string name, Pixels pixels, bool standIn = false);
    // Known by its size; the pixels come from `pending` when it is given (a
    // decode under way), else from `decode` when first needed.
    Texture(std::string name, Size size, Decode decode, Pending pending = {});
    ~Texture() override;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    bool isStandIn() const { return standIn_; }
    // Known once the pixels have been had; stays when they go.
    bool isOpaque() const { return opaque_; }
    // Every pixel this colour, RGBA; null when they differ.
    const uint8_t* uniformColour() const { return uniform_ ? colour_ : nullptr; }

    // The pixels, waited for or decoded now. A picture that turns out not to
    // decode is logged as missing (once) and shows the stand-in stretched over
    // its size. Never null.
    const Pixels* pixels();
    bool hasPixels() const { return pixels_.has_value(); }
    // pixels() would not wait.
    bool pixelsReady() const;
    // Lets the pixels go when they can be decoded again and nothing asked to
    // keep them; else keeps them.
    void releasePixels();
    // For drawing code that reads the pixels every frame.
    void keepPixels() { keep_ = true; }

    // Per-renderer upload, kept by the drawing code (opaque here).
    void* gpuHandle = nullptr;
    void* gpuOwner = nullptr;
    // Set by the drawing code: frees gpuHandle when the texture goes.
    static void (*releaseGpu)(Texture&);

private:
    friend class TextureCache;

    std::string name_;
    Size size_;
    bool standIn_ = false;
    bool keep_ = false;
    bool opaque_ = false, uniform_ = false;
    uint8_t colour_[4] = {0, 0, 0, 0};
    void takeSurvey();
    std::optional<Pixels> pixels_;
    Decode decode_;
    Pending pending_;
    TextureCache* cache_ = nullptr;  // the cache that knows it by name
};

}  // namespace engine
