// The pictures across a screen switch: the purge drops the cache's hold, a
// picture the outgoing screen still shows is found again by name, and one
// only the outgoing screen showed goes with it.
#include <gtest/gtest.h>

#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"

using engine::director;

TEST(SwitchPictures, ASharedPictureIsFoundByNameAndTheRestGoWithTheOutgoingScreen) {
    Game game(Game::startingAt("Fish_Catch"));
    ASSERT_TRUE(game.start());
    game.run("wait 0.1");
    engine::Sprite* back = game.sprite("Backbutton.png");
    ASSERT_NE(back, nullptr);
    engine::RefPtr<engine::Texture> held(back->getTexture());
    ASSERT_TRUE(director().textures().has("water_wave.png"));

    game.run("key back");  // to bedtime, which has a back button too, and no pond
    ASSERT_EQ(game.runner().exec("expect-scene Baby_Sleeping_Screen"), 0);
    engine::Sprite* newBack = game.sprite("Backbutton.png");
    ASSERT_NE(newBack, nullptr);
    EXPECT_EQ(newBack->getTexture(), held.get());
    EXPECT_EQ(newBack->getContentSize(), back->getContentSize());
    // The pond still shows through the fade, but the cache no longer holds it.
    EXPECT_FALSE(director().textures().has("water_wave.png"));
    EXPECT_TRUE(director().textures().isAlive("water_wave.png"));

    game.run("wait 0.6");  // the fade is over and the fishing screen gone
    EXPECT_FALSE(director().textures().isAlive("water_wave.png"));
    engine::RefPtr<engine::Texture> again = director().textures().get("water_wave.png");
    EXPECT_NE(again.get(), nullptr);
    EXPECT_FALSE(again->isStandIn());
}
