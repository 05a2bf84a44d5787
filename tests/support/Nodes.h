#pragma once
// Look-ups in the running screens' node trees, and the points that scripts tap.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine
class Game;

// The first node with this name under root, root included, depth first; null
// for a null root.
engine::Node* findNamed(engine::Node* root, const std::string& name);
// The same node as a sprite; null when it is none.
engine::Sprite* spriteNamed(engine::Node* root, const std::string& name);
// The layer of a screen class in the running scene; null while another runs.
engine::Node* runningScreen(const std::string& screenClass);
// The same, or in the scene fading out after a switch.
engine::Node* shownScreen(const std::string& screenClass);

// The sprite children of parent that show this picture, in order.
std::vector<engine::Sprite*> spritesShowing(engine::Node* parent, const std::string& picture);
// The particle children of parent made from file, in order; any file when empty.
std::vector<engine::ParticleSystem*> particlesIn(engine::Node* parent, const std::string& file = "");

// The centre of a node's box in window space.
engine::Vec2 centre(const engine::Node* n);
// "X Y" for a script; six decimals is std::to_string's form.
std::string xy(engine::Vec2 p, int decimals = 3);
// "tap X Y" at the centre of a node's box.
std::string tapOn(const engine::Node* n);

void expectNear(engine::Vec2 got, engine::Vec2 want, float eps = 0.01f);
// The hand's drag hint from `from` to `to`, started at t with legs of `leg`
// seconds: shown at `to` after one leg, back at `from` after two.
void expectDragHint(Game& game, const engine::Node* hand, double t, engine::Vec2 from, engine::Vec2 to, double leg);

// One sprite as a screen's set-up leaves it. Rows give the picture and the
// place and name only what differs from a plain sprite.
struct SpriteRow {
    std::string picture;
    engine::Vec2 at;
    float sx = 1, sy = 1;
    engine::Vec2 anchor{0.5f, 0.5f};
    float rotation = 0;
    int z = 0;
    bool visible = true;
    int opacity = 255;
    engine::Color3 colour{};
    bool flipX = false, flipY = false;
    int tag = 0;
};
// The sprite children of parent, in drawing order, against rows.
void expectSprites(const engine::Node* parent, const std::vector<SpriteRow>& rows);
