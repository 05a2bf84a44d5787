#pragma once
// Draws scene trees into an SDL renderer, as the Painter every node draws
// itself with: every picture as textured triangles under its node's full
// world transform, so rotation, separate and negative scales, anchors, flips,
// tint and opacity come out exact.
//
// The cross-fade draws the outgoing scene into a texture of its own and lays
// that over the new scene with alpha 1 - progress. Fading each node instead
// would let the old scene's overlapping pictures show through one another
// halfway through; one composed picture fades the way the eye expects.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/sdl/Letterbox.h"
#include "engine/scene/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Node;
class Scene;
class Texture;
class Label;

class Renderer : public Painter {
public:
    // What an upload does with the decoded pixels: a renderer that lives as
    // long as the window holds the only copy; one made for a single frame (a
    // screenshot) leaves them, so the next one need not decode again.
    enum class Uploads { FreePixels, KeepPixels };
    // Draws into sdl, which must outlive this object.
    explicit Renderer(SDL_Renderer* sdl, Uploads uploads = Uploads::FreePixels);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    Size outputSize() const;

    // The director's frame: black, the running scene fitted into the output,
    // the outgoing scene over it while the cross-fade runs. No present.
    void drawFrame();
    // One tree laid out for `layout`, fitted into the output between bars.
    // alpha scales every node's opacity (the fallback cross-fade).
    void drawTree(Node* root, Size layout, float alpha = 1);

    // The picture's upload for this renderer, made on first use; null when
    // the upload fails (logged once).
    SDL_Texture* textureFor(Texture& texture);

    // Painter.
    void quads(Texture* texture, const PaintVertex* corners, int quadCount, BlendFactors blend) override;
    void triangles(const PaintVertex* vertices, int count, const int* indices, int indexCount) override;
    void mesh(Texture& texture, const PaintVertex* vertices, int columns, int rows) override;
    void text(Label& label, const Affine& toOutput, float alpha) override;

    // Label pictures currently cached (tests watch the cache).
    size_t cachedLabels() const { return labels_.size(); }
    // Times a label picture was rendered since this renderer was made.
    uint64_t labelRenders() const { return labelRenders_; }
    // A label picture left undrawn this many frames is dropped: a label that
    // is hidden a while and shown again keeps its picture, one that is gone
    // (it cannot tell us) stops holding memory.
    static constexpr uint64_t kLabelIdleFrames = 600;

private:
    struct LabelPicture;

    LabelPicture* pictureFor(Label& label);
    SDL_Texture* whiteTexture();
    SDL_Texture* fadeTarget(Size output);
    void forget(Texture* texture) { uploaded_.erase(texture); }
    void sweepLabels();
    void uploadInDecodeOrder(Node* root);
    bool fillUniform(const Texture& texture, const PaintVertex* corners, int blendMode);
    bool meshBySoftware(Texture& texture, const PaintVertex* vertices, int columns, int rows);
    // blendMode: an SDL_BlendMode.
    void drawQuads(SDL_Texture* texture, const PaintVertex* corners, int quadCount, int blendMode);

    friend void releaseGpuTexture(Texture& texture);

    SDL_Renderer* sdl_;
    Uploads uploads_;
    std::unordered_set<Texture*> uploaded_;
    std::unordered_map<const Label*, LabelPicture*> labels_;
    uint64_t frame_ = 0;
    uint64_t labelRenders_ = 0;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* fade_ = nullptr;
    int fadeW_ = 0, fadeH_ = 0;
    bool fadeFailed_ = false;
    bool software_ = false;
    const Scene* lastRunning_ = nullptr;
    SDL_Texture* wave_ = nullptr;
    int waveW_ = 0, waveH_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Frees a texture's upload, whichever renderer made it. Texture's destructor
// calls it through Texture::releaseGpu, which every Renderer installs.
void releaseGpuTexture(Texture& texture);

// The nearest of SDL's predefined blend modes (an SDL_BlendMode) to a pair of
// OpenGL blend factors from a particle file.
int particleBlendMode(int glSource, int glDestination);

// The size a scene was laid out for: the window size when it was built.
Size layoutSizeOf(const Node* scene);

}  // namespace engine
