// Prints the engine's arithmetic, every float to its last bit, for the same
// inputs on every build: timed actions of every kind, alone and overlapping,
// on fixed and uneven frame times; particles from a seed; transforms of nested
// nodes. compare.sh runs it on each build, and any difference is a build that
// computes another game than the others (an optimiser that drops a rounding).
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Particles.h"

using namespace engine;

namespace {

// %a writes a float's exact value in hexadecimal, and widening to double loses nothing, so
// comparing the text compares the bits: 0.1f gives 0x1.99999ap-4. Position, scale and rotation are
// the node's own, while the box is its content rectangle carried through its parents into world
// space.
void print(const char* what, const Node* n) {
    Rect box = apply(n->nodeToWorldTransform(), Rect(0, 0, n->getContentSize().width, n->getContentSize().height));
    std::printf("%s pos=%a,%a scale=%a,%a rot=%a opacity=%d color=%d,%d,%d box=%a,%a,%a,%a\n", what,
                double(n->getPosition().x), double(n->getPosition().y), double(n->getScaleX()),
                double(n->getScaleY()), double(n->getRotation()), int(n->getOpacity()), int(n->getColor().r),
                int(n->getColor().g), int(n->getColor().b), double(box.minX()), double(box.minY()),
                double(box.maxX()), double(box.maxY()));
}

// One named case: start receives a fresh node and sets its actions going, and the name labels the
// printed lines.
struct Run {
    const char* name;
    std::function<void(Node*)> start;
};

// Each run on a fresh node, printed every few frames until its actions end.
void actions(const char* clock, const std::vector<double>& steps) {
    const Run runs[] = {
        {"move-by", [](Node* n) { n->runAction(MoveBy::create(1, {100, 0})); }},
        {"move-by-odd", [](Node* n) { n->runAction(MoveBy::create(0.7, {-33.3f, 17.1f})); }},
        {"move-to", [](Node* n) { n->runAction(MoveTo::create(0.9, {313.7f, -41.2f})); }},
        {"jump-by", [](Node* n) { n->runAction(JumpBy::create(1.1, {80, -20}, 35.5f, 3)); }},
        {"jump-to", [](Node* n) { n->runAction(JumpTo::create(0.8, {12.5f, 99}, 20, 2)); }},
        {"scale-by", [](Node* n) { n->runAction(ScaleBy::create(0.6, 1.7f, 0.3f)); }},
        {"scale-to", [](Node* n) { n->runAction(ScaleTo::create(0.45, 2.2f, 0.8f)); }},
        {"rotate-by", [](Node* n) { n->runAction(RotateBy::create(1.3, -370.5f)); }},
        {"rotate-to", [](Node* n) { n->runAction(RotateTo::create(0.5, 123.4f)); }},
        {"fade-tint", [](Node* n) {
             // The fades last 0.7 seconds and the tint 0.55, side by side on one node, so opacity
             // and colour change in the same frames.
             n->runAction(Sequence::create({FadeTo::create(0.4, 17), FadeIn::create(0.3)}));
             n->runAction(TintTo::create(0.55, 10, 200, 99));
         }},
        {"overlapping", [](Node* n) {
             // Both moves write the position at once until the first ends at 1 second; the second
             // goes on alone to 1.4. The turns, 3 × 0.4 = 1.2 seconds, and the scalings, which
             // multiply by 2 and then 0.5, run over the same frames.
             n->runAction(MoveBy::create(1, {100, -7.1f}));
             n->runAction(Sequence::create({MoveBy::create(0.7, {-0.3f, 3}), MoveBy::create(0.7, {0, -3})}));
             n->runAction(Repeat::create(Sequence::create({RotateBy::create(0.2, 5), RotateBy::create(0.2, -5)}), 3));
             n->runAction(Sequence::create({ScaleBy::create(0.5, 2), ScaleBy::create(0.5, 0.5f)}));
         }},
        {"swing", [](Node* n) {
             auto sway = Sequence::create({Spawn::create({ScaleTo::create(0.15, 0.95f), RotateBy::create(0.15, 5)}),
                                           Spawn::create({ScaleTo::create(0.15, 1), RotateBy::create(0.15, -5)})});
             // Eight sways of 0.3 seconds last 2.4 seconds, the five jumps 1.25, so the last part
             // sways without jumping.
             n->runAction(Repeat::create(sway, 8));
             n->runAction(Repeat::create(JumpBy::create(0.25, {3, 1}, 4, 1), 5));
         }},
        {"pushed-meanwhile", [](Node* n) {
             // Halfway through the move the callback shifts the node by (1000, 5) from outside the
             // action. The printed positions show how the running move treats a change it did not
             // make.
             n->runAction(MoveBy::create(1, {100, 0}));
             n->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([n] {
                                                n->setPosition(n->getPosition() + Vec2(1000, 5));
                                            })}));
         }},
    };
    for (const Run& run : runs) {
        // Resetting before each run keeps actions and clock state of the previous one out of its
        // numbers.
        director().reset();
        // A list with one entry is a fixed clock and its step is given to the director; a longer
        // list passes 0.
        director().setFixedStep(steps.size() == 1 ? steps[0] : 0);
        auto node = Node::create();
        node->setContentSize({40, 30});
        // Neither 0.3f nor 7.1f is exact in binary, so sums that start from them involve rounding.
        node->setPosition(0.3f, 7.1f);
        node->setAnchorPoint({0.5f, 0.5f});
        // The actions get a bare pointer, which stays valid because the RefPtr holds the node
        // until the run is over.
        run.start(node.get());
        // The steps are used in a circle: with the five uneven ones, frame 7 takes steps[2],
        // 0.0167. The limit of 2000 frames ends a run whose actions do not finish; the longest
        // here, 2.4 seconds, needs about 144 frames at 1/60.
        for (size_t frame = 0; node->runningActionCount() > 0 && frame < 2000; ++frame) {
            director().tick(steps[frame % steps.size()]);
            if (frame % 7 == 0) print((std::string(clock) + " " + run.name).c_str(), node.get());
        }
        // The last frame need not be a multiple of 7, so the final state gets its own line.
        print((std::string(clock) + " " + run.name + " end").c_str(), node.get());
    }
}

void particles() {
    const char* files[] = {"explosion_0.plist", "smoke1.plist", "Music_Notes.plist", "flour.plist", "Tooth2.plist"};
    for (const char* file : files) {
        director().reset();
        // Seeding again for each file, before the system is created, makes its numbers independent
        // of the files ahead of it in the list.
        rng().seed(7);
        auto p = ParticleSystem::create(file);
        for (int frame = 1; frame <= 90; ++frame) {
            // The system is stepped directly, without the director, for 90 frames or 1.5 seconds,
            // with a line at frames 15, 30 and so on to 90.
            p->update(1.0f / 60);
            if (frame % 15 != 0) continue;
            // The sums start afresh for each printed frame, so one line stands for the particles
            // alive then. With none alive it shows a count of 0 and zero sums.
            double x = 0, y = 0, size = 0, alpha = 0, spin = 0;
            for (const Particle& q : p->particles()) {
                x += q.pos.x;
                y += q.pos.y;
                size += q.size;
                alpha += q.color[3];
                spin += q.rotation;
            }
            std::printf("particles %s frame=%d count=%zu x=%a y=%a size=%a alpha=%a spin=%a\n", file, frame,
                        p->particles().size(), x, y, size, alpha, spin);
        }
    }
}

void transforms() {
    director().reset();
    auto root = Node::create();
    root->setContentSize({1136, 640});
    Node* parent = root.get();
    // Each node becomes the parent of the next, so rounding builds up along the chain. Odd depths
    // have a negative y scale and are mirrored, and at depth 4 the anchor's x is 0.5 - 0.8 = -0.3,
    // outside the node.
    for (int depth = 0; depth < 5; ++depth) {
        auto child = Node::create();
        child->setContentSize({100.5f - depth * 7, 60.25f + depth * 3});
        child->setPosition(13.7f * float(depth + 1), -4.1f * float(depth));
        child->setAnchorPoint({0.5f - 0.2f * float(depth), 0.3f});
        child->setScale(1.1f - 0.13f * float(depth), depth % 2 ? -0.9f : 1.05f);
        child->setRotation(17.3f * float(depth) - 20);
        parent = parent->addChild(child);
        print(("transform depth " + std::to_string(depth)).c_str(), parent);
        // Going to world space and back uses the matrix and its inverse. The result should be near
        // (3.5, -2.25), and printing it exactly exposes the rounding left over. No scale in the
        // chain is zero, which would leave nothing to invert.
        Vec2 back = parent->convertToNodeSpace(parent->convertToWorldSpace({3.5f, -2.25f}));
        std::printf("transform depth %d round-trip %a,%a\n", depth, double(back.x), double(back.y));
    }
}

}  // namespace

int main(int argc, char** argv) {
    setLogToStderr(false);
    // The optional first argument names the folder from which the particle files are loaded.
    if (argc > 1) setAssetRoot(argv[1]);
    actions("fixed", {1.0 / 60});
    actions("uneven", {0.013, 0.021, 0.0167, 0.04, 0.009});
    particles();
    transforms();
    director().reset();
    return 0;
}
