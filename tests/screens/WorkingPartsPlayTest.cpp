// The play room, bedtime and fishing pictures show their working parts where
// the screens test them: what a player taps or drags onto is drawn there.
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"
#include "support/Pixels.h"

using engine::Vec2;

namespace {

struct Place {
    const char* screen;
    const char* script;  // brings the screen to the step
    const char* drawn;   // the sprite whose picture must show the part
    const char* tested;  // the sprite whose box the screen tests (its centre)
    const char* what;
};

const Place kPlaces[] = {
    {"Fish_Catch", "wait 1", "line", "hook", "the hook at the end of the line"},
    {"Fish_Catch", "wait 1", "basket", "basketMarker", "the basket the fish are dropped in"},
    {"Fish_Catch", "wait 1", "fish1", "holeMarker1", "fish 1 where the hook catches it"},
    {"Fish_Catch", "wait 1", "fish4", "holeMarker4", "fish 4 where the hook catches it"},
    {"Fish_Catch", "wait 1", "hole6", "holeMarker6", "the sixth fish house"},
    {"Baby_Sleeping_Screen", "wait 1", "musicBox", "musicBox", "the music box"},
    {"Baby_Sleeping_Screen", "wait 1", "bulb", "bulb", "the lamp"},
    {"Baby_Sleeping_Screen", "wait 1", "cupboard", "cupboard", "the cupboard"},
    {"Playing_Screen", "wait 3", "bubble", "bubble", "the wished-for toy's bubble"},
};

}  // namespace

TEST(WorkingParts, EachTestedBoxCentreLiesOnItsDrawnPart) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(std::string(place.screen) + ": " + place.what);
        Game game(Game::startingAt(place.screen));
        ASSERT_TRUE(game.start());
        game.run(place.script);
        engine::Node* screen = runningScreen(place.screen);
        engine::Sprite* drawn = spriteNamed(screen, place.drawn);
        engine::Node* tested = findNamed(screen, place.tested);
        ASSERT_TRUE(drawn && tested);
        EXPECT_GT(alphaUnder(drawn, centre(tested)), 128) << "at " << xy(centre(tested)) << " local " << xy(drawn->convertToNodeSpace(centre(tested)));
    }
}
