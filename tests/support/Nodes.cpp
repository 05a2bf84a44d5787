/*
 * Finds nodes in the engine's scene graph, turns their positions into tap points for scripts, and
 * checks them with googletest. Screen look-ups take a scene from the director and ask it for a
 * child by name; findNamed walks a whole tree instead. The sprite and particle lists cover direct
 * children only. Returned nodes are borrowed from the tree, and the caller does not own them.
 */
#include "support/Nodes.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/runtime/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"

engine::Node* findNamed(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    // An earlier child's whole subtree is searched before the next child, so that order decides
    // between nodes that share a name.
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

engine::Sprite* spriteNamed(engine::Node* root, const std::string& name) {
    // Only the first node of that name is tried: if it is not a sprite the result is null, even
    // when a sprite of the same name comes later.
    return dynamic_cast<engine::Sprite*>(findNamed(root, name));
}

// A screen is the only child of its scene, named after its class.
static engine::Node* screenIn(engine::Scene* scene, const std::string& screenClass) {
    return scene ? scene->getChildByName(screenClass) : nullptr;
}

engine::Node* runningScreen(const std::string& screenClass) {
    return screenIn(engine::director().getRunningScene(), screenClass);
}

engine::Node* shownScreen(const std::string& screenClass) {
    auto& d = engine::director();
    // The running scene comes first and wins if both scenes hold such a screen. Either may be
    // null, which screenIn turns into no match.
    for (engine::Scene* scene : {d.getRunningScene(), d.getOutgoingScene()})
        if (engine::Node* found = screenIn(scene, screenClass)) return found;
    return nullptr;
}

std::vector<engine::Sprite*> spritesShowing(engine::Node* parent, const std::string& picture) {
    std::vector<engine::Sprite*> out;
    for (engine::Node* child : parent->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->getPicture() == picture) out.push_back(s);
    return out;
}

std::vector<engine::ParticleSystem*> particlesIn(engine::Node* parent, const std::string& file) {
    std::vector<engine::ParticleSystem*> out;
    for (engine::Node* child : parent->getChildren())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child); p && (file.empty() || p->getFile() == file))
            out.push_back(p);
    return out;
}

engine::Vec2 centre(const engine::Node* n) {
    // The box is in the parent's space, so the parent converts it. The node must therefore have
    // one; a root cannot be passed.
    return n->getParent()->convertToWorldSpace(n->getBoundingBox().center());
}

std::string xy(engine::Vec2 p, int decimals) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*f %.*f", decimals, double(p.x), decimals, double(p.y));
    return buf;
}

std::string tapOn(const engine::Node* n) { return "tap " + xy(centre(n)); }

void expectNear(engine::Vec2 got, engine::Vec2 want, float eps) {
    // The tolerance holds for each axis by itself, and a failure in x does not stop the check of
    // y.
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

void expectDragHint(Game& game, const engine::Node* hand, double t, engine::Vec2 from, engine::Vec2 to, double leg) {
    game.advanceTo(due(t, leg));
    EXPECT_TRUE(hand->isVisible());
    // Positions are compared unconverted, so from and to must be in the space of the hand's own
    // position, not window points as centre gives.
    expectNear(hand->getPosition(), to);
    game.advanceTo(due(t, 2 * leg));
    expectNear(hand->getPosition(), from);
}

void expectSprites(const engine::Node* parent, const std::vector<SpriteRow>& rows) {
    ASSERT_NE(parent, nullptr);
    std::vector<const engine::Sprite*> got;
    for (const engine::Node* child : parent->getChildren())
        if (auto* s = dynamic_cast<const engine::Sprite*>(child)) got.push_back(s);
    // The loop indexes got by row number, so a differing count has to end the function here.
    // ASSERT leaves only this function; the calling test runs on.
    ASSERT_EQ(got.size(), rows.size()) << parent->getName();
    for (size_t i = 0; i < rows.size(); ++i) {
        const SpriteRow& r = rows[i];
        const engine::Sprite* s = got[i];
        // Names the row in each failure below, including those raised inside expectNear.
        SCOPED_TRACE(testing::Message() << parent->getName() << " #" << i << " " << r.picture);
        EXPECT_EQ(s->getPicture(), r.picture);
        expectNear(s->getPosition(), r.at, 1e-3f);
        EXPECT_NEAR(s->getScaleX(), r.sx, 1e-5);
        EXPECT_NEAR(s->getScaleY(), r.sy, 1e-5);
        expectNear(s->getAnchorPoint(), r.anchor, 1e-6f);
        EXPECT_FLOAT_EQ(s->getRotation(), r.rotation);
        EXPECT_EQ(s->getLocalZOrder(), r.z);
        EXPECT_EQ(s->isVisible(), r.visible);
        EXPECT_EQ(int(s->getOpacity()), r.opacity);
        EXPECT_TRUE(s->getColor() == r.colour)
            << int(s->getColor().r) << "," << int(s->getColor().g) << "," << int(s->getColor().b);
        EXPECT_EQ(s->isFlippedX(), r.flipX);
        EXPECT_EQ(s->isFlippedY(), r.flipY);
        EXPECT_EQ(s->getTag(), r.tag);
    }
}
