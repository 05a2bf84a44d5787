// Pixel tests of small scenes drawn through the software renderer. Pictures
// are made in memory; expectations come from what each scene implies.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <zlib.h>

#include "Canvas.h"
#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/platform/sdl/Letterbox.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/platform/headless/OffscreenView.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Grid.h"
#include "engine/scene/Particles.h"
#include "engine/scene/ProgressBar.h"

using namespace engine;
using namespace desktop_test;

namespace {

// Small scenes are drawn in software onto an in-memory canvas, and single pixels are compared with
// colours worked out from the scene. Most tests hang nodes under root(), draw it directly and
// probe points with y counted upwards, as in the scene; those about frames, fades and screenshots
// run a scene through the director instead. The director is shared by all tests, so the fixture
// resets it before and after each one. The plain tests of the letterbox arithmetic and the blend
// mapping draw nothing and do without the fixture.
struct RendererTest : ::testing::Test {
    void SetUp() override {
        setLogToStderr(false);
        director().reset();
        // The view and the asset root are set up anew for each test, after the reset, so no test
        // depends on what an earlier one chose.
        director().setView(std::make_unique<OffscreenView>(Size(100, 100)));
        setAssetRoot(TENDRO_ASSET_DIR);
    }
    void TearDown() override {
        director().reset();
        // Logging is switched back on because the setting outlives the fixture and would silence
        // other tests in the same process.
        setLogToStderr(true);
    }
    // The size matches the 100 x 100 canvas most tests use. The node belongs to no running scene;
    // the caller's reference keeps it and its children alive while raw child pointers are in use.
    RefPtr<Node> root() {
        auto n = Node::create();
        n->setContentSize(Size(100, 100));
        return n;
    }
};

RefPtr<Texture> solid(Rgb c, int w = 20, int h = 20) { return picture(w, h, {{c}}); }

}  // namespace

TEST_F(RendererTest, TintAndOpacityColourTheSpriteItselfOnly) {
    struct Case {
        Color3 tint;
        uint8_t opacity;
        Rgb expected;
    } cases[] = {
        {{255, 128, 0}, 255, {255, 128, 0}},
        {{255, 255, 255}, 128, {128, 128, 128}},
        {{0, 0, 255}, 64, {0, 0, 64}},
    };
    // One canvas serves all cases, so each draw has to begin from black: half-opaque white over
    // the orange of the first case would not give the grey expected of the second.
    Canvas canvas(100, 100);
    for (const Case& c : cases) {
        auto r = root();
        Sprite* s = r->addChild(sprite(solid(kWhite), 50, 50));
        s->setColor(c.tint);
        s->setOpacity(c.opacity);
        // A child keeps its own full colour and opacity.
        Sprite* child = s->addChild(sprite(solid(kWhite, 4, 4), 30, 10));
        canvas.draw(r);
        EXPECT_TRUE(near(canvas.at(50, 50), c.expected)) << int(c.opacity);
        // The sprite's 20 x 20 box starts at (40, 40), so the child at (30, 10) inside it lands at
        // (70, 50), clear of the parent's own picture.
        EXPECT_TRUE(near(canvas.at(70, 50), kWhite)) << "child at " << child->getPosition().x;
    }
}

TEST_F(RendererTest, HalfTransparentSpriteBlendsWithWhatIsBelow) {
    Canvas canvas(100, 100);
    auto r = root();
    r->addChild(sprite(solid(kRed, 60, 60), 50, 50));
    r->addChild(sprite(solid(kBlue), 50, 50))->setOpacity(128);
    canvas.draw(r);
    // Opacity 128 of 255 gives 128 of blue and leaves 127 of the red beneath.
    EXPECT_TRUE(near(canvas.at(50, 50), {127, 0, 128}));
    // The red square spans 20 to 80 and the blue one 40 to 60, so this point has red alone.
    EXPECT_TRUE(near(canvas.at(25, 25), kRed));
}

TEST_F(RendererTest, FlipsMirrorThePictureInItsBoxAndNegativeScalesMirrorTheChildrenToo) {
    struct Case {
        const char* name;
        bool flipX, flipY;
        float scaleX, scaleY;
        Rgb topLeft, topRight, bottomLeft, bottomRight;
        bool childMirrored;  // the child, placed at the box's left edge, lands on the right
    } cases[] = {
        {"plain", false, false, 1, 1, kRed, kGreen, kBlue, kWhite, false},
        {"flipX", true, false, 1, 1, kGreen, kRed, kWhite, kBlue, false},
        {"flipY", false, true, 1, 1, kBlue, kWhite, kRed, kGreen, false},
        {"both", true, true, 1, 1, kWhite, kBlue, kGreen, kRed, false},
        {"scaleX -1", false, false, -1, 1, kGreen, kRed, kWhite, kBlue, true},
        {"scaleY -1", false, false, 1, -1, kBlue, kWhite, kRed, kGreen, false},
        {"scale -1", false, false, -1, -1, kWhite, kBlue, kGreen, kRed, true},
    };
    // Small, and a whole-window picture (the software renderer's copies of
    // large pictures are where reading out of bounds would show).
    for (Size size : {Size(40, 40), Size(1136, 640)}) {
        int cw = size.width > 100 ? 1136 : 100, ch = size.width > 100 ? 640 : 100;
        Canvas canvas(cw, ch);
        // Top row red, green; bottom row blue, white.
        auto quadrants = picture(int(size.width), int(size.height), {{kRed, kGreen}, {kBlue, kWhite}});
        // A quarter of the size away from the centre is the middle of a quadrant, far from the
        // edges where neighbouring colours could mix.
        float cx = cw / 2.0f, cy = ch / 2.0f, dx = size.width / 4, dy = size.height / 4;
        for (const Case& c : cases) {
            auto r = root();
            r->setContentSize(Size(float(cw), float(ch)));
            Sprite* s = r->addChild(sprite(quadrants, cx, cy));
            s->setFlippedX(c.flipX);
            s->setFlippedY(c.flipY);
            s->setScale(c.scaleX, c.scaleY);
            // The yellow child sits on the left edge at half height. A flip changes the picture
            // and leaves it there; a negative scaleX carries it to the right edge; a negative
            // scaleY leaves it in place because it sits on the mirror line.
            s->addChild(sprite(solid({255, 255, 0}, 6, 6), 0, size.height / 2));
            canvas.draw(r);
            std::string name = std::string(c.name) + " at " + std::to_string(int(size.width));
            EXPECT_TRUE(near(canvas.at(cx - dx, cy + dy), c.topLeft)) << name;
            EXPECT_TRUE(near(canvas.at(cx + dx, cy + dy), c.topRight)) << name;
            EXPECT_TRUE(near(canvas.at(cx - dx, cy - dy), c.bottomLeft)) << name;
            EXPECT_TRUE(near(canvas.at(cx + dx, cy - dy), c.bottomRight)) << name;
            // The large picture fills its canvas, so its edges fall at 0 and 1136. Clamping moves
            // the probe to 1 or 1134, still within the three pixels of the child that remain on
            // the canvas.
            float childX = std::clamp(cx + (c.childMirrored ? 1 : -1) * size.width / 2, 1.0f, cw - 2.0f);
            EXPECT_TRUE(near(canvas.at(childX, cy), {255, 255, 0})) << name << ": child";
        }
    }
}

TEST_F(RendererTest, TransformsPlaceThePictureWhereTheyPutIt) {
    // 40x10, its right quarter red: the mark's centre is 15 px right of the
    // sprite's centre, the plain end's 15 px left.
    auto marked = picture(40, 10, {{kWhite, kWhite, kWhite, kRed}});
    // The mark and plain points follow from turning, scaling and moving the 15 px offsets. At 45
    // degrees clockwise each offset is 15 * 0.707 = 10.6, so the mark is at (60.6, 39.4). Scaling
    // comes before rotation: with scaleX -1 and 90 degrees the mark goes left first and then up,
    // to (50, 65); the other order would give (50, 35).
    struct Case {
        const char* name;
        Vec2 position;
        float rotation, scaleX, scaleY;
        Vec2 anchor;
        Vec2 mark, plain;
    } cases[] = {
        {"plain", {50, 50}, 0, 1, 1, {0.5f, 0.5f}, {65, 50}, {35, 50}},
        {"rotated 90 clockwise", {50, 50}, 90, 1, 1, {0.5f, 0.5f}, {50, 35}, {50, 65}},
        {"rotated -90", {50, 50}, -90, 1, 1, {0.5f, 0.5f}, {50, 65}, {50, 35}},
        {"rotated 45", {50, 50}, 45, 1, 1, {0.5f, 0.5f}, {60.6f, 39.4f}, {39.4f, 60.6f}},
        {"rotated 180", {50, 50}, 180, 1, 1, {0.5f, 0.5f}, {35, 50}, {65, 50}},
        {"scale 2 by 1", {50, 50}, 0, 2, 1, {0.5f, 0.5f}, {80, 50}, {20, 50}},
        {"scaleX -1", {50, 50}, 0, -1, 1, {0.5f, 0.5f}, {35, 50}, {65, 50}},
        {"scaleX -1, rotated 90", {50, 50}, 90, -1, 1, {0.5f, 0.5f}, {50, 65}, {50, 35}},
        {"anchor bottom-left", {50, 50}, 0, 1, 1, {0, 0}, {85, 55}, {55, 55}},
        {"anchor outside the box", {80, 50}, 0, 1, 1, {1.5f, 0.5f}, {55, 50}, {25, 50}},
    };
    Canvas canvas(100, 100);
    for (const Case& c : cases) {
        auto r = root();
        Sprite* s = r->addChild(sprite(marked, c.position.x, c.position.y));
        s->setRotation(c.rotation);
        s->setScale(c.scaleX, c.scaleY);
        // The anchor is the point of the box that lies on the position, and it may be outside the
        // box. At 1.5 the left edge is 60 px left of x = 80, so the box spans 20 to 60 and the
        // mark's centre is at 20 + 35 = 55.
        s->setAnchorPoint(c.anchor);
        canvas.draw(r);
        EXPECT_TRUE(near(canvas.at(c.mark.x, c.mark.y), kRed)) << c.name;
        EXPECT_TRUE(near(canvas.at(c.plain.x, c.plain.y), kWhite)) << c.name;
    }

    // A parent's rotation and scale carry over to its children.
    auto r = root();
    auto parent = Node::create();
    parent->setPosition(50, 50);
    parent->setRotation(90);
    parent->setScale(0.5f);
    r->addChild(parent);
    parent->addChild(sprite(marked, 0, 0));
    canvas.draw(r);
    // The parent halves the 15 px offset to 7.5 and turns it downwards, so the mark's centre is at
    // y = 42.5 and the plain end's at 57.5.
    EXPECT_TRUE(near(canvas.at(50, 42), kRed));
    EXPECT_TRUE(near(canvas.at(50, 57), kWhite));
}

TEST_F(RendererTest, DrawingOrderFollowsLocalOrderAndAdditionAndHidesInvisibleSubtrees) {
    Canvas canvas(100, 100);
    auto r = root();
    Sprite* parent = r->addChild(sprite(solid(kRed, 40, 40), 50, 50));
    // Behind the parent's own picture: shows only outside it.
    parent->addChild(sprite(solid(kGreen), -5, 20), -1);
    // In front; on a tie, the one added later is drawn over.
    parent->addChild(sprite(solid(kBlue), 40, 20), 1);
    parent->addChild(sprite(solid(kWhite), 45, 20), 1);
    canvas.draw(r);
    // The parent covers x 30 to 70, green 15 to 35, blue 60 to 80 and white 65 to 85. So 20 is
    // green alone, 32 is green hidden under red, 62 is blue over red, and 72 is where white and
    // blue overlap.
    EXPECT_TRUE(near(canvas.at(20, 50), kGreen));
    EXPECT_TRUE(near(canvas.at(32, 50), kRed));
    EXPECT_TRUE(near(canvas.at(62, 50), kBlue));
    EXPECT_TRUE(near(canvas.at(72, 50), kWhite));

    // Reordering after the fact counts.
    Node* blue = parent->getChildren()[1];
    // Order 2 lifts blue above white's 1, although white was added later.
    blue->setLocalZOrder(2);
    canvas.draw(r);
    EXPECT_TRUE(near(canvas.at(72, 50), kBlue));

    // An opacity-0 parent still shows its children; an invisible one shows nothing.
    parent->setOpacity(0);
    canvas.draw(r);
    // The centre has nothing but the parent's own picture, so it goes black, while blue keeps its
    // full colour: opacity is not passed down.
    EXPECT_TRUE(near(canvas.at(50, 50), kBlack));
    EXPECT_TRUE(near(canvas.at(72, 50), kBlue));
    parent->setVisible(false);
    canvas.draw(r);
    EXPECT_TRUE(near(canvas.at(72, 50), kBlack));
    // The green child drawn behind the parent must vanish with it as well.
    EXPECT_TRUE(near(canvas.at(20, 50), kBlack));
}

namespace {
// The box starts inside out, with minimums above any coordinate here and maximums below, so the
// first ink pixel sets all four.
struct Ink {
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    bool any() const { return maxX >= 0; }
};
Ink inkOf(const Canvas& c) {
    Ink ink;
    for (int y = 0; y < c.surface->h; ++y)
        for (int x = 0; x < c.surface->w; ++x) {
            Rgb p = pixelOf(c.surface, x, y);
            // The threshold drops the black ground and the faintest smoothed edges. A grey of 50
            // in each channel counts, 49 does not; a single channel of 150 is enough, so coloured
            // text is found too.
            if (p.r + p.g + p.b < 150) continue;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}
}  // namespace

TEST_F(RendererTest, LabelInkStaysInItsBoxWhereTheAlignmentPutsIt) {
    // Box 200x60 centred at (150, 100): x 50..250, y 70..130.
    struct Case {
        TextAlign align;
        VerticalAlign valign;
        const char* text;
    } cases[] = {
        {TextAlign::Left, VerticalAlign::Top, "Hello"},
        {TextAlign::Center, VerticalAlign::Center, "Hello"},
        {TextAlign::Right, VerticalAlign::Bottom, "Hello"},
        {TextAlign::Left, VerticalAlign::Center, "a long line of words that has to wrap"},
    };
    Canvas canvas(300, 200);
    for (const Case& c : cases) {
        auto r = root();
        Label* label = r->addChild(Label::create(c.text, "arial.ttf", 24, Size(200, 60), c.align, c.valign));
        label->setPosition(150, 100);
        canvas.draw(r);
        Ink ink = inkOf(canvas);
        // This has to come first: with no ink at all the minimums stay huge and several of the
        // checks below would pass on nothing.
        ASSERT_TRUE(ink.any()) << c.text;
        EXPECT_GE(ink.minX, 50);
        EXPECT_LE(ink.maxX, 250);
        EXPECT_GE(ink.minY, 70);
        EXPECT_LE(ink.maxY, 130);
        int mid = (ink.minX + ink.maxX) / 2, midY = (ink.minY + ink.maxY) / 2;
        if (c.align == TextAlign::Left) {
            // Six pixels allow for the space a font leaves beside a letter; the right-hand check
            // allows the same.
            EXPECT_LT(ink.minX, 56) << c.text;
        }
        if (c.align == TextAlign::Right) {
            EXPECT_GT(ink.maxX, 244) << c.text;
        }
        if (c.align == TextAlign::Center) {
            EXPECT_NEAR(mid, 150, 4) << c.text;
        }
        if (c.valign == VerticalAlign::Top) {
            // With y counted upwards, text at the top of the box has a large maxY and text at the
            // bottom a small minY.
            EXPECT_GT(ink.maxY, 115) << c.text;
        }
        if (c.valign == VerticalAlign::Bottom) {
            EXPECT_LT(ink.minY, 80) << c.text;
        }
        if (c.valign == VerticalAlign::Center) {
            EXPECT_NEAR(midY, 100, 6) << c.text;
        }
    }
    // The long text took two lines inside the box.
    Ink last = inkOf(canvas);
    // The canvas still holds the last case, so the long text must stay last in the table. One line
    // at size 24 has less than 30 px of ink from top to bottom, so a greater height means it
    // wrapped.
    EXPECT_GT(last.maxY - last.minY, 30);
}

TEST_F(RendererTest, LabelTextIsRenderedOnceUntilItChanges) {
    Canvas canvas(300, 100);
    auto r = root();
    Label* label = r->addChild(Label::create("Score", "arial.ttf", 30));
    label->setPosition(150, 50);
    canvas.draw(r);
    canvas.draw(r);
    // The second draw must find the picture made by the first.
    EXPECT_EQ(canvas.renderer->labelRenders(), 1u);
    label->setString("Score");
    canvas.draw(r);
    // Setting the same string again does not count as a change; the picture is made anew once the
    // text really differs.
    EXPECT_EQ(canvas.renderer->labelRenders(), 1u);
    label->setString("Score 2");
    canvas.draw(r);
    EXPECT_EQ(canvas.renderer->labelRenders(), 2u);

    // The text colour tints the ink, and the node's own tint on top of it.
    label->setTextColor({255, 0, 0});
    canvas.draw(r);
    Ink ink = inkOf(canvas);
    ASSERT_TRUE(ink.any());
    bool sawRed = false;
    for (int x = ink.minX; x <= ink.maxX; ++x) {
        Rgb p = canvas.at(float(x), float((ink.minY + ink.maxY) / 2));
        // Red text has no green at any strength, so even the smoothed edges of the letters must
        // read exactly zero.
        EXPECT_LE(p.g, 0);
        // Gaps between letters and soft edges are darker, so it is enough that one pixel on the
        // row is nearly full red.
        if (p.r > 200) sawRed = true;
    }
    EXPECT_TRUE(sawRed);
}

TEST_F(RendererTest, AHiddenLabelKeepsItsPictureAndAGoneOneIsDropped) {
    Canvas canvas(100, 100);
    auto scene = Scene::create();
    Label* label = scene->addChild(Label::create("09:", "arial.ttf", 24));
    label->setPosition(50, 50);
    director().runWithScene(scene);
    // Whole frames are drawn through the director here because the cache measures idleness in
    // frames.
    canvas.drawFrame();
    ASSERT_EQ(canvas.renderer->labelRenders(), 1u);

    // Hidden for a few seconds and shown again: drawn from the cache.
    label->setVisible(false);
    // The label is not drawn in these frames but is still in the tree, and that must be enough to
    // keep its picture.
    for (int i = 0; i < 200; ++i) canvas.drawFrame();
    label->setVisible(true);
    canvas.drawFrame();
    EXPECT_EQ(canvas.renderer->labelRenders(), 1u);
    EXPECT_TRUE(inkOf(canvas).any());

    // Gone from the tree: its picture goes once it has stayed undrawn long enough.
    label->removeFromParent();
    // A removed node is let go at this call and not at the removal, so the label pointer must not
    // be used from here on.
    director().releaseRemoved();
    for (uint64_t i = 0; i < Renderer::kLabelIdleFrames; ++i) canvas.drawFrame();
    EXPECT_EQ(canvas.renderer->cachedLabels(), 0u);
}

TEST_F(RendererTest, LabelWithAMissingFontShowsAStandIn) {
    Canvas canvas(200, 100);
    auto r = root();
    Label* label = r->addChild(Label::create("Hello", "nofont.ttf", 20));
    label->setPosition(100, 50);
    canvas.draw(r);
    Rect box = label->getBoundingBox();
    // Even without its font the label must have a size, or the probes below would have no place to
    // look.
    ASSERT_FALSE(box.empty());
    Rgb mid = canvas.at(box.midX(), box.midY());
    EXPECT_GT(mid.r, 40);
    // Five pixels past the right edge is still black, so whatever is drawn keeps within the
    // label's own box.
    EXPECT_TRUE(near(canvas.at(box.maxX() + 5, box.midY()), kBlack));
}

TEST_F(RendererTest, LetterboxScalesTheScreenToFitBetweenBlackBars) {
    struct Case {
        Size layout, output;
        Vec2 inside, bar, beyond;  // beyond: where a sprite out of the layout would show
    } cases[] = {
        {{100, 50}, {200, 200}, {100, 100}, {100, 10}, {100, 190}},
        {{100, 100}, {200, 100}, {100, 50}, {25, 50}, {170, 50}},
    };
    // In the first case the scale is 2 and the screen fills y 50 to 150; the upper green sprite
    // would reach up to 200 if it were not clipped, so (100, 190) catches it. In the second the
    // scale is 1 and the screen fills x 50 to 150; the right-hand sprite would reach 175, past the
    // probe at 170.
    for (const Case& c : cases) {
        Canvas canvas(int(c.output.width), int(c.output.height));
        auto r = root();
        r->setContentSize(c.layout);
        r->addChild(sprite(solid(kRed, int(c.layout.width), int(c.layout.height)), c.layout.width / 2,
                           c.layout.height / 2));
        // Pictures past the layout's edges stay out of the bars.
        r->addChild(sprite(solid(kGreen, 30, 30), c.layout.width + 10, c.layout.height / 2));
        r->addChild(sprite(solid(kGreen, 30, 30), c.layout.width / 2, c.layout.height + 10));
        canvas.draw(r, c.layout);
        EXPECT_TRUE(near(canvas.at(c.inside.x, c.inside.y), kRed));
        EXPECT_TRUE(near(canvas.at(c.bar.x, c.bar.y), kBlack));
        EXPECT_TRUE(near(canvas.at(c.beyond.x, c.beyond.y), kBlack));
    }
}

TEST(Letterbox, MapsOutputPixelsBackIntoTheLayoutAndRejectsTheBars) {
    struct Case {
        // Output pixels count y downwards and layout points upwards, so pixel row 40 of 640 is
        // layout y 600. An output of 1136 x 852 leaves bars of (852 - 640) / 2 = 106, so row 426
        // maps to 320 while rows 50 and 800 are in the bars. At 1500 wide the bars are 182, and
        // pixel 182 is the layout's left edge.
        Size layout, output;
        Vec2 pixel;  // output, y down
        bool onScreen;
        Vec2 layoutPoint;
    } cases[] = {
        {{1136, 640}, {1136, 640}, {100, 40}, true, {100, 600}},
        {{1136, 640}, {2272, 1280}, {200, 80}, true, {100, 600}},
        {{1136, 640}, {1136, 852}, {568, 426}, true, {568, 320}},
        {{1136, 640}, {1136, 852}, {568, 50}, false, {}},
        {{1136, 640}, {1136, 852}, {568, 800}, false, {}},
        {{1136, 640}, {1500, 640}, {100, 320}, false, {}},
        {{1136, 640}, {1500, 640}, {182, 320}, true, {0, 320}},
    };
    for (const Case& c : cases) {
        Vec2 out;
        Letterbox box = fitLetterbox(c.layout, c.output);
        EXPECT_EQ(outputToLayout(box, c.pixel, out), c.onScreen) << c.pixel.x << "," << c.pixel.y;
        // A point in the bars has no layout position, so the output value is left unchecked there.
        if (c.onScreen) {
            EXPECT_NEAR(out.x, c.layoutPoint.x, 0.5f);
            EXPECT_NEAR(out.y, c.layoutPoint.y, 0.5f);
            // And forward again.
            Vec2 back = apply(layoutToOutput(box), out);
            // The way back starts from the computed point and not from the rounded one in the
            // table, so a much tighter tolerance holds.
            EXPECT_NEAR(back.x, c.pixel.x, 0.01f);
            EXPECT_NEAR(back.y, c.pixel.y, 0.01f);
        }
    }
}

namespace {
// After an update of 0.1 s these settings must yield exactly one particle, which the blend test
// asserts before drawing. At size 20 it covers ten pixels to each side of the system's position.
ParticleConfig oneParticle(float alpha, int blendSource, int blendDestination, float spin = 0) {
    ParticleConfig c;
    c.maxParticles = 100;
    c.life = 10;
    c.duration = -1;
    c.startSize = 20;
    c.endSize = -1;
    // Spin, red and alpha have the same start and end, so the particle's age does not alter the
    // expected pixels.
    c.startSpin = c.endSpin = spin;
    c.startColor[0] = c.endColor[0] = 1;
    c.startColor[3] = c.endColor[3] = alpha;
    c.blendSource = blendSource;
    c.blendDestination = blendDestination;
    return c;
}
}  // namespace

TEST_F(RendererTest, ParticlesDrawAsQuadsWithTheNearestBlendMode) {
    // These are OpenGL's numbers for the blend factors, which the particle configuration carries
    // as plain integers.
    constexpr int kOne = 1, kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303;
    struct Case {
        const char* name;
        float alpha;
        int source, destination;
        // Red is laid over blue. Adding keeps both, giving {255, 0, 255}; blending at full alpha
        // leaves red alone; at half alpha 128 of red joins the 127 left of blue.
        Rgb overBlue;
    } cases[] = {
        {"one, one: additive", 1, kOne, kOne, {255, 0, 255}},
        {"src alpha, one: additive", 1, kSrcAlpha, kOne, {255, 0, 255}},
        {"src alpha, one minus src alpha", 1, kSrcAlpha, kOneMinusSrcAlpha, kRed},
        {"half alpha, blended", 0.5f, kSrcAlpha, kOneMinusSrcAlpha, {128, 0, 127}},
    };
    Canvas canvas(100, 100);
    for (const Case& c : cases) {
        auto r = root();
        r->addChild(sprite(solid(kBlue, 100, 100), 50, 50));
        auto system = ParticleSystem::createWithConfig(oneParticle(c.alpha, c.source, c.destination), "fixture");
        system->setPosition(50, 50);
        r->addChild(system);
        // Nothing runs this system, so the test advances it by hand; before the update there would
        // be no particle to draw.
        system->update(0.1f);
        ASSERT_EQ(system->particles().size(), 1u);
        canvas.draw(r);
        EXPECT_TRUE(near(canvas.at(50, 50), c.overBlue)) << c.name;
        EXPECT_TRUE(near(canvas.at(50, 70), kBlue)) << c.name;
    }

    // Spin turns the quad: 45 degrees makes a diamond.
    auto r = root();
    auto system = ParticleSystem::createWithConfig(oneParticle(1, kOne, kOneMinusSrcAlpha, 45), "fixture");
    system->setPosition(50, 50);
    r->addChild(system);
    system->update(0.1f);
    canvas.draw(r);
    // Turned by 45 degrees, the 20 px square reaches 14.1 px along the axes, so 12 px to the right
    // is inside, where the upright square would end at 10. The next point, 8 px away in both
    // directions, is inside the upright square but outside the diamond, since 8 + 8 is more than
    // 14.1.
    EXPECT_TRUE(near(canvas.at(62, 50), kRed));
    EXPECT_TRUE(near(canvas.at(58, 58), kBlack));
}

TEST_F(RendererTest, ParticlesWearTheirEmbeddedPictureTheRightWayUp) {
    // A 20x20 picture, top half red, bottom half green, as a particle file
    // carries it: PNG, gzip, base64.
    auto tex = picture(20, 20, {{kRed}, {kGreen}});
    std::string png;
    {
        // SDL writes into this fixed block and cannot enlarge it; 64 KiB is far more than a 20 x
        // 20 picture in two colours needs.
        std::vector<char> buffer(1 << 16);
        SDL_RWops* out = SDL_RWFromMem(buffer.data(), int(buffer.size()));
        SDL_Surface* pixels = surfaceOver(*tex->pixels());
        // The last argument, 0, keeps the stream open, because its position is read below to learn
        // how long the PNG is.
        ASSERT_EQ(IMG_SavePNG_RW(pixels, out, 0), 0);
        SDL_FreeSurface(pixels);
        png.assign(buffer.data(), size_t(SDL_RWtell(out)));
        SDL_RWclose(out);
    }
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    ASSERT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The output has room for the worst case, so a single deflate call can finish the stream, as
    // the assertion below requires.
    std::string gz(deflateBound(&z, uLong(png.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(png.data());
    z.avail_in = uInt(png.size());
    z.next_out = reinterpret_cast<Bytef*>(gz.data());
    z.avail_out = uInt(gz.size());
    ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    gz.resize(z.total_out);
    deflateEnd(&z);

    ParticleConfig config = oneParticle(1, 0x0302, 0x0303);
    config.startSize = 40;
    // White leaves the picture's colours as they are; the configuration otherwise sets red alone
    // and would tint the green half to black.
    config.startColor[0] = config.startColor[1] = config.startColor[2] = 1;
    config.endColor[0] = config.endColor[1] = config.endColor[2] = 1;
    config.textureImageData = base64Encode(gz);
    Canvas canvas(100, 100);
    auto r = root();
    auto system = ParticleSystem::createWithConfig(config, "fixture");
    // A texture here means the base64, gzip and PNG layers were all undone; the pixels then show
    // which way up it is.
    ASSERT_NE(system->getTexture(), nullptr);
    system->setPosition(50, 50);
    r->addChild(system);
    system->update(0.1f);
    canvas.draw(r);
    // At size 40 the quad spans 30 to 70. Picture rows start at the top while scene y grows
    // upwards, so a missed or doubled flip would swap red and green; 80 lies outside the quad.
    EXPECT_TRUE(near(canvas.at(50, 60), kRed));
    EXPECT_TRUE(near(canvas.at(50, 40), kGreen));
    EXPECT_TRUE(near(canvas.at(50, 80), kBlack));
}

TEST_F(RendererTest, ProgressBarDrawsTheShownPartOfItsPictureInPlace) {
    // 40 × 80 at (30, 10)..(70, 90): rows of 20 from the top red, green, blue, white.
    auto bands = picture(40, 80, {{kRed}, {kGreen}, {kBlue}, {kWhite}});
    Canvas canvas(100, 100);
    struct Case {
        float percentage;
        // The midpoint is the side the shown part grows from, and the rate says along which axis
        // it is cut. Half from y 0 shows the lower two bands, and a quarter from y 1 the top one.
        // The bands keep their places: the picture is cropped, not squeezed.
        Vec2 midpoint, rate;
        Rgb at[4];  // the middle of each band, top to bottom
    } cases[] = {
        {100, {0, 0}, {0, 1}, {kRed, kGreen, kBlue, kWhite}},
        {50, {0, 0}, {0, 1}, {kBlack, kBlack, kBlue, kWhite}},
        {25, {0, 1}, {0, 1}, {kRed, kBlack, kBlack, kBlack}},
        {0, {0, 0}, {0, 1}, {kBlack, kBlack, kBlack, kBlack}},
    };
    for (const Case& c : cases) {
        auto r = root();
        auto bar = make<ProgressBar>();
        bar->setTexture(bands);
        bar->setAnchorPoint({0, 0});
        bar->setPosition(30, 10);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        r->addChild(bar);
        canvas.draw(r);
        // The band middles are at y = 80, 60, 40 and 20.
        for (int band = 0; band < 4; ++band)
            EXPECT_TRUE(near(canvas.at(50, 80 - 20 * band), c.at[band])) << c.percentage << "% band " << band;
    }
    // Along x, from the left: only the left quarter.
    auto r = root();
    auto bar = make<ProgressBar>();
    bar->setTexture(bands);
    bar->setAnchorPoint({0, 0});
    bar->setPosition(30, 10);
    bar->setMidpoint({0, 0});
    // With no rate along y the full height stays visible, so a quarter is the strip from x 30 to
    // 40: 34 is inside it and 45 is not.
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(25);
    r->addChild(bar);
    canvas.draw(r);
    EXPECT_TRUE(near(canvas.at(34, 80), kRed));
    EXPECT_TRUE(near(canvas.at(45, 80), kBlack));
}

TEST_F(RendererTest, LinesAreThickBandsWithRoundEnds) {
    Canvas canvas(100, 100);
    auto r = root();
    auto lines = DrawNode::create();
    lines->setPosition(10, 10);
    // The points are relative to the node at (10, 10), so on the canvas the line runs from (20,
    // 50) to (80, 50) with a radius of 5. The probe at (17, 50) is 3 px before its start, within
    // the round end; (16, 55) is 4 px left and 5 px up, about 6.4 px away, and stays black.
    lines->drawSegment({10, 40}, {70, 40}, 5, Color4F{1, 0, 0, 1});
    r->addChild(lines);
    canvas.draw(r);
    EXPECT_TRUE(near(canvas.at(50, 50), kRed));   // on the band
    EXPECT_TRUE(near(canvas.at(50, 54), kRed));   // within its radius
    EXPECT_TRUE(near(canvas.at(50, 57), kBlack)); // beyond it
    EXPECT_TRUE(near(canvas.at(17, 50), kRed));   // the round end reaches past the start
    EXPECT_TRUE(near(canvas.at(16, 55), kBlack)); // but not into the corner
    // Clearing drops the shapes but keeps the node in the tree, so the next draw finds nothing of
    // it to paint.
    lines->clear();
    canvas.draw(r);
    EXPECT_TRUE(near(canvas.at(50, 50), kBlack));
}

TEST(ParticleBlend, PairsMapToTheNearestPredefinedMode) {
    struct Case {
        // Source and destination are not interchangeable, and different pairs may share one mode.
        // The last pair stands for combinations with no mode of their own here, which fall back to
        // ordinary blending.
        int source, destination, mode;
    } cases[] = {
        {1, 1, SDL_BLENDMODE_ADD},           {0x0302, 1, SDL_BLENDMODE_ADD},
        {0x0302, 0x0303, SDL_BLENDMODE_BLEND}, {1, 0x0303, SDL_BLENDMODE_BLEND},
        {0x0306, 0, SDL_BLENDMODE_MOD},      {0, 0x0300, SDL_BLENDMODE_MOD},
        {0x0306, 0x0303, SDL_BLENDMODE_MUL}, {1, 0, SDL_BLENDMODE_NONE},
        {0x0304, 0x0305, SDL_BLENDMODE_BLEND},
    };
    for (const Case& c : cases)
        EXPECT_EQ(particleBlendMode(c.source, c.destination), c.mode) << c.source << "/" << c.destination;
}

TEST_F(RendererTest, CrossFadeLaysTheOldSceneOverTheNewAsOnePicture) {
    // The old scene: red under an opaque green. Faded as one picture, no red
    // ever shows through the green.
    auto old = Scene::create();
    old->addChild(sprite(solid(kRed, 100, 100), 50, 50));
    old->addChild(sprite(solid(kGreen, 100, 100), 50, 50));
    auto next = Scene::create();
    next->addChild(sprite(solid(kBlue, 100, 100), 50, 50));
    director().runWithScene(old);
    director().replaceScene(next, 0.5);
    for (double step : {0.1, 0.1, 0.05}) director().tick(step);  // a tick is at most 0.1 s
    // The steps add up to 0.25 s of a 0.5 s fade, so the old scene is half gone.
    ASSERT_NEAR(director().fadeProgress(), 0.5, 1e-9);

    SDL_Surface* frame = drawFrameToSurface(Size(100, 100));
    ASSERT_NE(frame, nullptr);
    // Half of green over blue gives {0, 128, 127}. Had each sprite been faded by itself, half of
    // the red would have stayed under the half-clear green and about 64 of it would show.
    EXPECT_TRUE(near(pixelOf(frame, 50, 50), {0, 128, 127}));
    SDL_FreeSurface(frame);

    // Another 0.3 s is more than the 0.25 s left, so the fade ends and the director lets go of the
    // old scene.
    for (double step : {0.1, 0.1, 0.1}) director().tick(step);
    ASSERT_EQ(director().getOutgoingScene(), nullptr);
    frame = drawFrameToSurface(Size(100, 100));
    EXPECT_TRUE(near(pixelOf(frame, 50, 50), kBlue));
    SDL_FreeSurface(frame);
}

TEST_F(RendererTest, ScreenshotWritesThePngOfTheFrame) {
    auto scene = Scene::create();
    scene->addChild(sprite(picture(100, 100, {{kRed, kBlue}}), 50, 50));
    director().runWithScene(scene);
    // The process id keeps test processes running at the same time from writing over each other's
    // file.
    std::string file = ::testing::TempDir() + "tendro-shot-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(saveScreenshot(file, Size(100, 100)));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 100);
    // The picture is one row of two cells, red to the left and blue to the right, so the probes
    // would also notice a mirrored image.
    EXPECT_TRUE(near(pixelOf(png, 25, 50), kRed));
    EXPECT_TRUE(near(pixelOf(png, 75, 50), kBlue));
    SDL_FreeSurface(png);
    std::remove(file.c_str());

    // A path that cannot be opened and a frame without any area must both be reported by the
    // return value.
    EXPECT_FALSE(saveScreenshot("/nonexistent-dir/shot.png", Size(100, 100)));
    EXPECT_FALSE(saveScreenshot(file, Size(0, 0)));
}

TEST_F(RendererTest, UploadsBelongToOneRendererAndGoWithItOrWithTheTexture) {
    auto texture = solid(kRed);
    auto r = root();
    r->addChild(sprite(texture, 50, 50));
    // Held by pointer so that the test can choose when this canvas and its renderer go, at the end
    // and after the texture.
    auto a = std::make_unique<Canvas>(100, 100);
    a->draw(r);
    EXPECT_EQ(texture->gpuOwner, a->sdl);
    {
        Canvas b(100, 100);
        b.draw(r);
        // A texture remembers one upload and its owner, so drawing with the second renderer takes
        // the place of the first one's.
        EXPECT_EQ(texture->gpuOwner, b.sdl);
        EXPECT_TRUE(near(b.at(50, 50), kRed));
    }
    // The second renderer is gone at the end of the block, and its upload with it. A handle left
    // behind would point at freed memory the next time the first renderer draws, which now has to
    // upload again.
    EXPECT_EQ(texture->gpuHandle, nullptr);
    a->draw(r);
    EXPECT_TRUE(near(a->at(50, 50), kRed));
    // The texture goes first: its upload goes with it, and the renderer lives on.
    r->removeAllChildren();
    director().releaseRemoved();
    // The sprite must be removed and released first; then this is the last reference, and the
    // texture goes while its renderer is still alive. Drawing and then destroying that renderer
    // shows that it does not touch the upload again.
    texture = nullptr;
    a->draw(r);
    a.reset();
}

TEST_F(RendererTest, AWaveGridMovesItsPictureUpAndDownByTheWaveColumnByColumn) {
    // 60x40, red over green, centred at (50, 50): the colour line is a grid
    // row at y = 50 before the wave moves it.
    const Wave3D wave{.duration = 1, .gridX = 12, .gridY = 2, .waves = 1, .amplitude = 8};
    struct Case {
        const char* what;
        bool flipY;
        float rotation;
        Rgb above, below;
    } cases[] = {
        {"upright", false, 0, kRed, kGreen},
        {"flipped", true, 0, kGreen, kRed},
        // Turned by half a turn: not upright columns, drawn as triangles.
        {"turned", false, 180, kGreen, kRed},
    };
    Canvas canvas(100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = root();
        auto grid = Grid::create();
        r->addChild(grid);
        Sprite* s = grid->addChild(sprite(picture(60, 40, {{kRed}, {kGreen}}), 50, 50));
        s->setFlippedY(c.flipY);
        s->setRotation(c.rotation);
        grid->setWave(wave);
        // A quarter of the way through, the wave has moved the columns by differing amounts, so
        // the probes do not merely see a picture at rest.
        grid->setWaveProgress(0.25);
        canvas.draw(r);
        for (float x : {26.0f, 41.0f, 56.0f, 71.0f}) {
            // The grid is asked where it moves a point on the colour line, so this checks the
            // drawing against the grid's own displacement and not the wave formula itself. Three
            // pixels to either side leave room for rounding.
            float line = 50 + grid->displacement(Vec2(x, 50));
            EXPECT_TRUE(near(canvas.at(x, line + 3), c.above)) << x;
            EXPECT_TRUE(near(canvas.at(x, line - 3), c.below)) << x;
            // The bottom edge moves too; below it nothing is drawn.
            EXPECT_TRUE(near(canvas.at(x, 30 + grid->displacement(Vec2(x, 30)) - 3), kBlack)) << x;
        }
        // The wave moves points vertically, so the sides stay at x 20 and 80 and these probes must
        // see nothing.
        EXPECT_TRUE(near(canvas.at(10, 50), kBlack));
        EXPECT_TRUE(near(canvas.at(90, 50), kBlack));
    }
}

TEST_F(RendererTest, APictureOfOneColourDrawsAsThePictureWouldTintedFadedAndTurned) {
    // The same blue over red, once as a picture of one colour (drawn as a
    // filled rectangle where it can be) and once with a green corner that
    // makes it an ordinary picture: away from the corner, the same pixels.
    struct Case {
        const char* what;
        float rotation;
        uint8_t opacity;
        Color3 tint;
    } cases[] = {
        {"plain", 0, 255, {255, 255, 255}},
        {"faded", 0, 100, {255, 255, 255}},
        {"tinted and faded", 0, 180, {200, 120, 60}},
        {"a quarter turn", 90, 150, {255, 255, 255}},
        {"turned", 30, 150, {255, 255, 255}},
    };
    Canvas canvas(100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rgb seen[2];
        // Both rounds differ in the picture alone. The red backdrop makes the opacity visible in
        // the result.
        for (int k = 0; k < 2; ++k) {
            auto r = root();
            r->addChild(sprite(solid(kRed, 100, 100), 50, 50));
            auto pictureOf = k == 0 ? picture(40, 40, {{kBlue, kBlue}, {kBlue, kBlue}})
                                    : picture(40, 40, {{kBlue, kBlue}, {kBlue, kGreen}});
            Sprite* s = r->addChild(sprite(pictureOf, 50, 50));
            s->setRotation(c.rotation);
            s->setOpacity(c.opacity);
            s->setColor(c.tint);
            canvas.draw(r);
            // The probe is up and left of the centre, inside the 40 px square. The green quarter
            // starts at the lower right and, turned clockwise by 30 or 90 degrees, moves along the
            // lower side, so it never reaches this point.
            seen[k] = canvas.at(45, 55);
        }
        // The channels are compared exactly, not with near(): the two ways of drawing must round
        // alike, or a picture would shift in shade depending on which is taken.
        EXPECT_EQ(seen[0].r, seen[1].r);
        EXPECT_EQ(seen[0].g, seen[1].g);
        EXPECT_EQ(seen[0].b, seen[1].b);
        // Two equal results could also mean that neither sprite was drawn and the backdrop shows
        // through twice.
        EXPECT_FALSE(near(seen[0], kRed));
    }
}

// A screenshot's renderer lives for one frame and leaves the decoded pixels,
// so the next screenshot does not decode the picture again; the window's
// renderer, which lives on, holds the only copy once it has uploaded it.
TEST_F(RendererTest, AScreenshotLeavesThePixelsALastingRendererFrees) {
    auto scene = Scene::create();
    Sprite* star = scene->addChild(Sprite::create("Level_star.png"));
    star->setPosition({50, 50});
    director().runWithScene(scene);
    SDL_Surface* frame = drawFrameToSurface(Size(100, 100));
    ASSERT_NE(frame, nullptr);
    SDL_FreeSurface(frame);
    // The frame has been drawn and its renderer is gone, yet the decoded pixels must still be
    // there for the next one to upload.
    EXPECT_TRUE(star->getTexture()->hasPixels());

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    {
        // The inner block ends this renderer before SDL's own is destroyed, since its uploads
        // belong to the SDL renderer. The surface goes last because SDL draws into it.
        Renderer window(sdl);
        window.drawFrame();
        // A single drawn frame is enough: once the upload is made, the decoded copy is given up.
        EXPECT_FALSE(star->getTexture()->hasPixels());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}
