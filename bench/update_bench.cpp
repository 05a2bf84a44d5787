// Update cost of the frame loop: N sprites each running a repeat-forever
// sequence of timed actions, mean director().tick per frame and per node.

#include <chrono>
#include <cstdio>

#include "engine/action/Action.h"
#include "engine/platform/headless/OffscreenView.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

void runCase(int count) {
    auto& d = director();
    d.reset();
    d.setView(std::make_unique<OffscreenView>(Size(1136, 640)));
    d.setFixedStep(1.0 / 60);
    auto texture = make<Texture>("bench", Pixels::allocate(8, 8));
    auto scene = Scene::create();
    for (int i = 0; i < count; ++i) {
        auto sprite = Sprite::createWithTexture(texture);
        // Rows of 1136 sprites, one unit apart: sprite 1136 lands at (0, 1) and the last of 10000
        // at (911, 8).
        sprite->setPosition(float(i % 1136), float((i / 1136) % 640));
        // One round takes 1.95 s, 117 frames of 1/60 s. The two moves cancel out, so sprites stay
        // near their places however many rounds run.
        sprite->runAction(RepeatForever::create(Sequence::create({
            MoveBy::create(0.5, Vec2(20, 0)),
            RotateBy::create(0.25, 30),
            DelayTime::create(0.1),
            MoveBy::create(0.5, Vec2(-20, 0)),
            FadeTo::create(0.3, 128),
            FadeTo::create(0.3, 255),
        })));
        scene->addChild(sprite);
    }
    d.runWithScene(scene);
    // Half a second goes untimed, so one-off work in the first frames stays out of the average.
    for (int i = 0; i < 30; ++i) d.tick(1.0 / 60);

    // 1200 frames cover about ten rounds; 300 cover two and a half, still enough to pass through
    // each step of the sequence.
    const int frames = count >= 10000 ? 300 : 1200;
    auto t = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) d.tick(1.0 / 60);
    double total = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t).count();
    double perFrame = total / frames;
    // perFrame is in microseconds, so 500 us over 1000 sprites prints as 500 ns per node.
    std::printf("%6d sprites: %9.1f us per frame, %7.1f ns per node\n", count, perFrame, perFrame * 1000 / count);
    d.reset();
}

}  // namespace

int main() {
    std::printf("update cost, a six-step repeat-forever sequence on every sprite\n");
    for (int n : {100, 1000, 10000}) runCase(n);
    return 0;
}
