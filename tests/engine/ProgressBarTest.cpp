// The bar kind of progress bar: which part of its picture a percentage shows.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ProgressBar.h"

using namespace engine;

TEST(ProgressBar, PercentageShowsThePartOfThePictureFromTheMidpointAlongTheRate) {
    struct Case {
        float percentage;
        Vec2 midpoint, rate;
        Rect shown;
    } cases[] = {
        // From the bottom up: the top goes first.
        {100, {0, 0}, {0, 1}, {0, 0, 1, 1}},
        {75, {0, 0}, {0, 1}, {0, 0, 1, 0.75f}},
        {0, {0, 0}, {0, 1}, {0, 0, 1, 0}},
        // From the left, from the right, and from the middle outwards.
        {40, {0, 0}, {1, 0}, {0, 0, 0.4f, 1}},
        {40, {1, 0}, {1, 0}, {0.6f, 0, 0.4f, 1}},
        {50, {0.5f, 0.5f}, {1, 1}, {0.25f, 0.25f, 0.5f, 0.5f}},
        // Out of range percentages are clamped.
        {150, {0, 0}, {0, 1}, {0, 0, 1, 1}},
        {-20, {0, 0}, {0, 1}, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        Rect r = ProgressBar::barShownPart(c.percentage, c.midpoint, c.rate);
        EXPECT_NEAR(r.minX(), c.shown.minX(), 1e-5) << c.percentage;
        EXPECT_NEAR(r.minY(), c.shown.minY(), 1e-5) << c.percentage;
        EXPECT_NEAR(r.size.width, c.shown.size.width, 1e-5) << c.percentage;
        EXPECT_NEAR(r.size.height, c.shown.size.height, 1e-5) << c.percentage;
    }
}

TEST(ProgressBar, TakesItsPictureAndKeepsThePercentageInRange) {
    setLogToStderr(false);
    director().reset();
    auto bar = ProgressBar::create("timer.png");  // a stand-in: 64 × 64
    EXPECT_EQ(bar->getContentSize(), Size(64, 64));
    EXPECT_EQ(bar->getPicture(), "timer.png");
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    bar->setPercentage(37);
    EXPECT_EQ(bar->describe(), "picture=timer.png percentage=37");
    bar->setPercentage(250);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-1);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    EXPECT_STREQ(bar->kindName(), "ProgressBar");
    director().reset();
    setLogToStderr(true);
}
