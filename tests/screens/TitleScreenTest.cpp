// The title screen driven headless: its buttons, the back key, the crying
// loop and the star bursts.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "support/CryingFigure.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Vec2;

namespace {

// Design points of the stars on the screen now (1136 × 640: P is the identity).
std::vector<Vec2> stars() {
    // EXPECT_EQ compares these lists element by element, so the order in which the screen made its
    // stars must not matter. Sorting by x, then by y where two x are equal, gives one fixed order:
    // {775, 205} comes before {776, 90} although its y is larger.
    std::vector<Vec2> out;
    for (engine::Sprite* s : spritesShowing(runningScreen("MainMenu"), "Star_2.png")) out.push_back(s->getPosition());
    std::sort(out.begin(), out.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return out;
}

// Written in the order stars() returns, by rising x. A new star has to go in at its sorted place,
// or the exact comparisons fail although the screen is right.
const std::vector<Vec2> kBurst1 = {{48, 603}, {176, 476}, {254, 138}, {499, 240}, {505, 525}};
const std::vector<Vec2> kBurst2 = {{584, 120}, {775, 205}, {776, 90}, {916, 472}, {982, 608}};

// Joins the bursts without sorting again. The result is still in stars() order because the largest
// x of the first burst, 505, is below the smallest of the second, 584; points that overlapped in x
// would need a sort here.
std::vector<Vec2> both() {
    std::vector<Vec2> all = kBurst1;
    all.insert(all.end(), kBurst2.begin(), kBurst2.end());
    return all;
}

bool shown(Game& game, const char* picture) { return game.sprite(picture)->isVisible(); }

}  // namespace

// The count covers the whole start, so a second hide request during set-up fails as much as a
// missing one.
TEST(TitleScreen, SetUpHidesTheBannerAndRunsTheTitle) {
    Game game;
    ASSERT_TRUE(game.start());
    EXPECT_EQ(game.count("host BannerHide"), 1);
    EXPECT_TRUE(game.events("host BannerShow").empty());
    game.run("expect-scene MainMenu");
    // The streamed [0] is evaluated only when the expectation fails, and then the list has an
    // entry; on a pass the empty list is not indexed.
    EXPECT_TRUE(game.events("missing ").empty()) << game.events("missing ")[0];
}

// The play button grows in from nothing: a tap on its place at once does
// nothing, one after it has grown starts the game; C places it on any window.
TEST(TitleScreen, PlayButtonOnceGrown) {
    // The first window equals the design size, so its factors are 1 and k is 0. The second has
    // unequal factors, 2272 / 1136 = 2 and 1080 / 640 = 1.6875, which brings the centring term
    // into play.
    for (engine::Size window : {engine::Size(1136, 640), engine::Size(2272, 1080)}) {
        SCOPED_TRACE(window.width);
        Game game(Game::inWindow(window));
        ASSERT_TRUE(game.start());
        const float min = std::min(window.width / 1136, window.height / 640);
        // Scaling by the smaller factor leaves spare width, and k is half of it: 568 is half the
        // design width. On the wide window k = (2 - 1.6875) * 568 = 177.5, so the button is tapped
        // at x = 305 * 1.6875 + 177.5 = 692.1875 and y = 337.5.
        const float k = window.width / 1136 > min ? (window.width / 1136 - min) * 568 : 0;
        const Vec2 play{305 * min + k, 200 * min};

        game.clearTrace();
        game.run(tapAt(play));
        EXPECT_TRUE(game.lines().empty());

        // By 0.45 s the button has grown, dipped and come back to its resting size, as the first
        // rows of IdleLoops show.
        game.advanceTo(0.45);
        game.clearTrace();
        game.run(tapAt(play));
        std::vector<std::string> want = {"effect stopall", "effect play Select_Item.mp3"};
        // The expected trace depends on whether the next screen can be built, so the test asks for
        // it and holds either way. When it can, more lines may follow the switch, so just the
        // first two are compared; when it can't, the three lines must be the whole trace.
        if (SceneManager::lookup("TakeMom_Screen") == SceneManager::Lookup::Built) {
            auto got = game.plain();
            // Stops here on a short trace, since begin() + 2 below needs at least two lines to be
            // there.
            ASSERT_GE(got.size(), 3u);
            EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 2), want);
            EXPECT_TRUE(game.has("scene replace TakeMom_Screen fade 0.5"));
            // Input waits for the fade: a second tap does not switch again.
            game.clearTrace();
            // The wait of 0.6 s outlasts the 0.5 s fade, so a tap that was merely delayed until
            // the end of the fade would have shown up in the trace too.
            game.run(tapAt(play) + "\nwait 0.6\nexpect-scene TakeMom_Screen");
            EXPECT_TRUE(game.timesStarting("effect play Select_Item.mp3").empty());
        } else {
            want.push_back("log scene TakeMom_Screen not built yet");
            EXPECT_EQ(game.plain(), want);
            game.run("expect-scene MainMenu");
        }
    }
}

TEST(TitleScreen, MoreGamesAndRateReachTheHost) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0);
    game.clearTrace();
    // The first button is tapped twice to show that it stays usable: both taps must give the full
    // run of stop, click sound and host call. These places are design points, which hold as they
    // are on the default window.
    game.run(tapAt({75, 570}) + "\n" + tapAt({75, 570}) + "\n" + tapAt({75, 80}));
    EXPECT_EQ(game.plain(), (std::vector<std::string>{
                               "effect stopall", "effect play Select_Item.mp3", "host MoreGame",
                               "effect stopall", "effect play Select_Item.mp3", "host MoreGame",
                               "effect stopall", "effect play Select_Item.mp3", "host RateGame",
                           }));
    // The screen stays, and the loop carries on at its next link.
    game.run("wait 2.5\nexpect-scene MainMenu");
    // The taps stop the sounds but not the loop, whose cough still comes at 3.0 s. Times count
    // from the start of the game and not from clearTrace, so the value is 3.0 and not 2.0.
    EXPECT_EQ(game.timesStarting("effect play Baby_Cough.mp3"), (std::vector<double>{3.0}));
}

TEST(TitleScreen, BackKeyOnlyStopsTheEffects) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0);
    game.clearTrace();
    game.run("key back\nexpect-scene MainMenu");
    // Compares the whole trace, so a host call or a scene switch next to the stop would fail here.
    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect stopall"}));

    // Other keys, and the back key going down, do nothing.
    game.clearTrace();
    // The events go straight to the dispatcher so that down and up can be sent apart. The first
    // argument is true for a key going down; the back key's action above therefore hangs on its
    // release.
    auto& events = engine::director().events();
    events.dispatchKey(true, engine::kKeyBack);
    events.dispatchKey(true, 5);
    events.dispatchKey(false, 5);
    EXPECT_TRUE(game.lines().empty());

    // Takes the game from 1.0 s past the cough at 3.0 s, to show that stopping the effects left
    // the loop's timing alone.
    game.run("wait 2");
    EXPECT_EQ(game.timesStarting("effect play Baby_Cough.mp3"), (std::vector<double>{3.0}));
}

// Cry at 0, cough at 3.0 s, cry again at 6.8 s; every sound cuts the last.
TEST(TitleScreen, CryingLoopOverTwoCycles) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(3.0);
    EXPECT_FALSE(shown(game, "Crying_Baby_Body.png"));
    EXPECT_TRUE(shown(game, "Nose_Cleanig_Body.png"));
    // One sixtieth of a second short of the change. With the checks at 6.8 s it pins the swap of
    // the two figures to a single frame's length, so a link that runs early or late by more fails.
    game.advanceTo(6.8 - 1.0 / 60);
    EXPECT_FALSE(shown(game, "Crying_Baby_Body.png"));
    game.advanceTo(6.8);
    EXPECT_TRUE(shown(game, "Crying_Baby_Body.png"));
    EXPECT_FALSE(shown(game, "Nose_Cleanig_Body.png"));
    // Two cycles of 6.8 s end at 13.6 s, so 14.0 s takes in the start of the third cycle but not
    // its cough, which would come at 16.6 s. The cough at 9.8 s is 6.8 + 3.0.
    game.advanceTo(14.0);

    EXPECT_EQ(game.timesStarting("effect play Born_baby.mp3"), (std::vector<double>{0.0, 6.8, 13.6}));
    EXPECT_EQ(game.timesStarting("effect play Baby_Cough.mp3"), (std::vector<double>{3.0, 9.8}));
    std::vector<std::string> sounds;
    // Keeps the lines that begin with "effect "; the plain trace also holds lines of other kinds,
    // such as the banner request from set-up.
    for (const std::string& l : game.plain())
        if (l.rfind("effect ", 0) == 0) sounds.push_back(l);
    const std::vector<std::string> cycle = {"effect stopall", "effect play Born_baby.mp3", "effect stopall",
                                            "effect play Baby_Cough.mp3"};
    // Two full cycles of four lines and the first two lines of the third make ten. Checking the
    // order as well as the times shows that a stop comes directly before each sound.
    std::vector<std::string> want;
    for (int i = 0; i < 2; ++i) want.insert(want.end(), cycle.begin(), cycle.end());
    want.insert(want.end(), cycle.begin(), cycle.begin() + 2);
    EXPECT_EQ(sounds, want);
}

// On the default window the stars' positions are the design points themselves, so exact comparison
// works. The checks bracket a burst's life: the one from 1.0 s still shows at 2.0 s and is gone by
// 2.95 s, and at 3.0 s it comes again while the second burst is still there.
TEST(TitleScreen, StarBurstsAlternateEverySecond) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0 - 1.0 / 60);
    EXPECT_TRUE(stars().empty());
    game.advanceTo(1.0);
    EXPECT_EQ(stars(), kBurst1);
    game.advanceTo(2.0 - 1.0 / 60);
    EXPECT_EQ(stars(), kBurst1);
    // The second burst starts while the first one's late stars still grow.
    game.advanceTo(2.0);
    EXPECT_EQ(stars(), both());
    game.advanceTo(2.95);
    EXPECT_EQ(stars(), kBurst2);
    game.advanceTo(3.0);
    EXPECT_EQ(stars(), both());
}

// A new title (as from the fishing game) starts its loop over; the old one's
// timers go with it.
TEST(TitleScreen, ReturningToTheTitleStartsOver) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0);
    // Drops the first title's trace, so the counts and times below belong to what happens from the
    // switch on.
    game.clearTrace();
    SceneManager::OnMainMenu();
    EXPECT_TRUE(game.has("scene replace MainMenu fade 0.5"));
    EXPECT_EQ(game.count("host BannerHide"), 1);
    game.advanceTo(8.0);
    EXPECT_TRUE(game.has("scene destroyed MainMenu"));
    // The new title's loop counts from the switch at 1.0 s: cries at 1.0 and 1.0 + 6.8 = 7.8, a
    // cough at 1.0 + 3.0 = 4.0. Timers left over from the old title would add a cough at 3.0 and a
    // cry at 6.8.
    EXPECT_EQ(game.timesStarting("effect play Born_baby.mp3"), (std::vector<double>{1.0, 7.8}));
    EXPECT_EQ(game.timesStarting("effect play Baby_Cough.mp3"), (std::vector<double>{4.0}));
}

namespace {

engine::Node* child(engine::Node* parent, size_t i) { return parent->getChildren().at(i); }
// Gives null when the child is not a sprite; expectPlaced and expectParts test for that before
// they use it.
engine::Sprite* spriteAt(engine::Node* parent, size_t i) { return dynamic_cast<engine::Sprite*>(child(parent, i)); }

// What is expected of one child, in its parent's own coordinates, so a parent's scale does not
// enter into at or the scales.
struct Placed {
    const char* picture;
    Vec2 at;
    float scaleX, scaleY;
};

// Compares the children in order from the first one. The parent may have more children after those
// listed, which lets the screen carry things the table leaves out. Local z-order must be 0
// throughout, so that no picture is lifted out of the listed order.
void expectPlaced(engine::Node* parent, const std::vector<Placed>& want) {
    ASSERT_GE(parent->childCount(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].picture);
        engine::Sprite* s = spriteAt(parent, i);
        // A failed ASSERT leaves this helper but not the test that called it, so later checks in
        // the test still run.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getPicture(), want[i].picture);
        expectNear(s->getPosition(), want[i].at);
        EXPECT_FLOAT_EQ(s->getScaleX(), want[i].scaleX);
        EXPECT_FLOAT_EQ(s->getScaleY(), want[i].scaleY);
        EXPECT_EQ(s->getLocalZOrder(), 0);
    }
}

struct Part {
    const char* picture;
    Vec2 at;
    bool flipped;
    Vec2 anchor;
    bool visible;
};

// Stricter than expectPlaced about the count: the link and cough tests reach the parts by index,
// so one part too many or too few would shift what they look at. Scale is not compared here.
void expectParts(engine::Node* figure, const std::vector<Part>& want) {
    ASSERT_EQ(figure->childCount(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + want[i].picture);
        engine::Sprite* s = spriteAt(figure, i);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getPicture(), want[i].picture);
        expectNear(s->getPosition(), want[i].at);
        EXPECT_EQ(s->isFlippedX(), want[i].flipped);
        expectNear(s->getAnchorPoint(), want[i].anchor);
        EXPECT_EQ(s->isVisible(), want[i].visible);
    }
}

}  // namespace

// The layout on a window wider than the design, where P stretches and C keeps
// the design's proportions centred: a mix-up of the two shows here.
TEST(TitleScreen, LayoutOnAWideWindow) {
    Game game(Game::inWindow({2272, 1080}));
    ASSERT_TRUE(game.start());
    // sx is 2272 / 1136 and sy is 1080 / 640. P gives (150, 961.875) for (75, 570), while C gives
    // (692.1875, 337.5) for (305, 200).
    const float sx = 2, sy = 1.6875f, min = 1.6875f, k = (sx - min) * 568;
    auto P = [&](float x, float y) { return Vec2{x * sx, y * sy}; };
    auto C = [&](float x, float y) { return Vec2{x * min + k, y * min}; };

    engine::Node* screen = runningScreen("MainMenu");
    ASSERT_NE(screen, nullptr);
    // The background takes both factors and so fills the window, out of proportion; the rest scale
    // evenly by min. The play button is expected at scale 0 because nothing has advanced the clock
    // since the start.
    expectPlaced(screen, {
                             {"SplashScreen_Background.png", {1136, 540}, sx, sy},
                             {"Splash_ScreenMore Apps.png", P(75, 570), 0.65f * min, 0.65f * min},
                             {"Splash_Screenplaybutton.png", P(75, 80), 0.65f * min, 0.65f * min},
                             {"SplashScreen_tittle.png", P(275, 409), min, min},
                             {"SplashScreen_Play_button_table.png", C(305, 95), min, min},
                             {"SplashScreen_play_button.png", C(305, 200), 0, 0},
                             {"SplashScreen_shoes.png", C(468, 217), min, min},
                             {"SplashScreen_bed.png", C(775, 285), min, min},
                         });
    // The title's children keep plain design numbers. The title itself already carries min, and a
    // factor here as well would apply it twice.
    expectPlaced(child(screen, 3), {
                                       {"SplashScreen_Duck.png", {202, 35}, 1, 1},
                                       {"SplashScreen_Milk-bottel.png", {355, 185}, 0.9f, 0.9f},
                                       {"SplashScreen_sparkle_2.png", {160, 160}, 1, 1},
                                   });
    engine::Node* bed = child(screen, 7);
    expectPlaced(bed, {
                          {"Crying_Baby_Body.png", {305, 170}, 0.8f, 0.8f},
                          {"Nose_Cleanig_Body.png", {305, 170}, 0.8f, 0.8f},
                          {"SplashScreen_blanket.png", {310, 296}, 1, 1},
                          {"SplashScreen_bed_front.png", {310, 285}, 1, 1},
                      });
    // Both figures are holders: their own sprite has opacity 0, and the body picture appears again
    // as child 0. The anchor at the bottom centre keeps the lower edge in place while the figure
    // breathes. They share one position, so just the first may be visible at the start.
    for (size_t i : {0u, 1u}) {
        engine::Sprite* figure = spriteAt(bed, i);
        EXPECT_EQ(figure->getColor(), (engine::Color3{0, 0, 0}));
        EXPECT_EQ(figure->getOpacity(), 0);
        expectNear(figure->getAnchorPoint(), {0.5f, 0});
        EXPECT_EQ(figure->isVisible(), i == 0);
    }

    // The stars sit at their stretched design points and grow to min.
    game.advanceTo(1.0);
    std::vector<Vec2> at;
    for (engine::Sprite* s : spritesShowing(screen, "Star_2.png")) at.push_back(s->getPosition());
    ASSERT_EQ(at.size(), 5u);
    std::sort(at.begin(), at.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    // The sort by x alone is enough, as the five x values differ and stretching by a positive
    // factor keeps their order. The ASSERT on the size keeps at[i] in range.
    for (size_t i = 0; i < 5; ++i) expectNear(at[i], P(kBurst1[i].x, kBurst1[i].y));
    game.advanceTo(1.7);
    engine::Sprite* first = spritesShowing(screen, "Star_2.png").front();
    EXPECT_FLOAT_EQ(first->getScale(), min);
    EXPECT_NEAR(first->getRotation(), 180, 1e-3);
    EXPECT_EQ(first->getOpacity(), 200);
}

// The parts the crying loop works on, where the loop expects them.
TEST(TitleScreen, FigureParts) {
    Game game;
    ASSERT_TRUE(game.start());
    engine::Node* bed = child(runningScreen("MainMenu"), 7);
    // The usual anchor, the centre. The hands and tears have others: the hands use 0.15 and 0.85
    // across, mirrored like the pictures, so that they turn about a point near a corner.
    const Vec2 mid{0.5f, 0.5f};
    // Link 1 has already run: lips swapped, the two drops 3 popping.
    expectParts(child(bed, 0), {
                                   {"Crying_Baby_Body.png", {157, 132}, false, mid, true},
                                   {"Crying_Baby_head.png", {153, 382}, false, mid, true},
                                   {"Crying_Baby_open_eye.png", {107, 328}, false, mid, true},
                                   {"Crying_Baby_open_eye.png", {195, 328}, true, mid, true},
                                   {"Crying_Baby_Full_colse_eye.png", {106, 333}, false, mid, false},
                                   {"Crying_Baby_Full_colse_eye.png", {195, 333}, true, mid, false},
                                   {"Nose_Cleanig_lips_2.png", {149, 278}, false, mid, true},
                                   {"Crying_Baby_hand.png", {267, 147}, true, {0.15f, 0.15f}, true},
                                   {"Crying_Baby_hand.png", {37, 154}, false, {0.85f, 0.15f}, true},
                                   {"Crying_Baby_drops_2.png", {101, 336}, false, {1, 1}, false},
                                   {"Crying_Baby_drops_1.png", {103, 332}, false, {1, 1}, false},
                                   {"Crying_Baby_Deop_3.png", {89, 319}, false, {1, 1}, true},
                                   {"Crying_Baby_drops_2.png", {195, 317}, true, {0, 0.5f}, false},
                                   {"Crying_Baby_drops_1.png", {195, 317}, true, {0, 0.5f}, false},
                                   {"Crying_Baby_Deop_3.png", {222, 322}, false, {1, 1}, true},
                               });
    // The nose figure is hidden at this time, yet its parts are expected visible: isVisible here
    // tells a sprite's own flag, not whether a parent hides it.
    expectParts(child(bed, 1), {
                                   {"Nose_Cleanig_Body.png", {157, 132}, false, mid, true},
                                   {"Nose_Cleanig_head.png", {153, 382}, false, mid, true},
                                   {"Nose_Cleanig_open_eye.png", {106, 328}, false, mid, true},
                                   {"Nose_Cleanig_open_eye.png", {192, 328}, false, mid, true},
                                   {"Nose_Cleanig_Half_open_eye2.png", {104, 333}, false, mid, true},
                                   {"Nose_Cleanig_Half_open_eye2.png", {192, 333}, true, mid, true},
                                   {"Nose_Cleanig_lips_1.png", {150, 280}, false, mid, true},
                                   {"Nose_Cleanig_Deop.png", {162, 298}, false, {0.5f, 1}, true},
                                   {"Nose_Cleanig_Hand_2.png", {282, 164}, false, {1, 1}, true},
                                   {"Nose_Cleanig_hand_1.png", {45, 154}, false, {0.15f, 0.15f}, true},
                               });
    // Checked apart because Part has no scale. The drop is flagged visible but starts at size 0,
    // and grows during the cough.
    EXPECT_EQ(spriteAt(child(bed, 1), 7)->getScale(), 0);  // the runny drop
}

// What each link leaves on the baby: lips, closed-eye sprites and the tears it
// pops, one row a link.
TEST(TitleScreen, CryingLinks) {
    Game game;
    ASSERT_TRUE(game.start());
    engine::Node* figure = child(child(runningScreen("MainMenu"), 7), 0);
    // Indexes into the part list that FigureParts pins for the crying figure. A part added or
    // moved there needs the same change here and in the tears below.
    enum { LeftShut = 4, RightShut = 5, Lips = 6, RightHand = 7, LeftHand = 8 };
    const std::vector<size_t> tears = {9, 10, 11, 12, 13, 14};  // left 2, 1, 3; right 2, 1, 3

    const char* half = "Crying_Baby_Half_open_eye.png";
    const char* closed = "Crying_Baby_Full_colse_eye.png";
    const char* crying = "Crying_Baby_Crying_lips.png";
    // A null eye picture stands for closed-eye sprites that are hidden. The last row differs from
    // the first in the eyes' places: hiding them does not move them back, so they stay where the
    // links from 1.0 s on put them.
    const std::vector<CryingLink> links = {
        {0.0, "Nose_Cleanig_lips_2.png", 1, {149, 278}, nullptr, {106, 333}, {195, 333}, {11, 14}},
        {0.5, crying, 1, {150, 272}, half, {106, 333}, {195, 333}, {10, 13}},
        {1.0, crying, 1.25f, {150, 272}, closed, {106, 327}, {195, 329}, {9, 12}},
        {1.5, crying, 1, {150, 272}, closed, {106, 327}, {195, 329}, {9, 12}},
        {2.0, crying, 1.25f, {150, 272}, closed, {106, 327}, {195, 329}, {9, 12}},
        {2.5, crying, 1, {150, 272}, closed, {106, 327}, {195, 329}, {}},
        // The second cycle's link 1 hides the eyes link 6 shut.
        {6.8, "Nose_Cleanig_lips_2.png", 1, {149, 278}, nullptr, {106, 327}, {195, 329}, {11, 14}},
    };
    for (const CryingLink& l : links) {
        game.advanceTo(l.at);
        expectCryingLink(figure, CryingParts{LeftShut, RightShut, Lips, tears}, l);
    }
}

// Link 2 sways the hands mirrored; the cough wipes the nose for 3.8 s.
TEST(TitleScreen, HandSwayAndCough) {
    Game game;
    ASSERT_TRUE(game.start());
    engine::Node* bed = child(runningScreen("MainMenu"), 7);
    engine::Sprite* rightHand = spriteAt(child(bed, 0), 7);
    engine::Sprite* leftHand = spriteAt(child(bed, 0), 8);
    // Link 2 starts at 0.5 s, so this is the middle of the first 0.3 s nod, where turn and shrink
    // are at their peak.
    game.advanceTo(0.65);
    EXPECT_NEAR(leftHand->getRotation(), 5, 1e-3);
    EXPECT_NEAR(rightHand->getRotation(), -5, 1e-3);
    EXPECT_FLOAT_EQ(leftHand->getScale(), 0.95f);
    EXPECT_FLOAT_EQ(rightHand->getScale(), 0.95f);
    // 0.5 + 8 * 0.3 = 2.9. The hands must be back at 0 with no action left, just ahead of the
    // switch to the cough at 3.0 s.
    game.advanceTo(2.9);  // eight nods of 0.3 s
    EXPECT_NEAR(leftHand->getRotation(), 0, 1e-3);
    EXPECT_EQ(leftHand->runningActionCount(), 0u);

    engine::Node* nose = child(bed, 1);
    engine::Sprite* leftEye = spriteAt(nose, 4);
    engine::Sprite* lips = spriteAt(nose, 6);
    engine::Sprite* drop = spriteAt(nose, 7);
    engine::Sprite* wipe = spriteAt(nose, 9);
    struct Moment {
        double at;
        float wipe;
        bool dropShown;
        float dropScale;
        const char* lips;
        const char* eye;
    };
    // The hand swings from 45 to 0 while the drop grows, rubs between 0 and -5, and swings back.
    // At 5.6 s an even swing that left 0 at 5.05 s and takes 0.75 s has come to 45 * 0.55 / 0.75 =
    // 33. The last row lies after the switch at 6.8 s, so it reads the parts of a figure that is
    // already hidden.
    const std::vector<Moment> moments = {
        {3.0, 45, true, 0, "Nose_Cleanig_lips_1.png", "Nose_Cleanig_Half_open_eye2.png"},
        {3.75, 0, true, 1, "Nose_Cleanig_lips_2.png", "Nose_Cleanig_Half_open_eye2.png"},
        {3.95, -5, true, 1, "Nose_Cleanig_lips_2.png", "Nose_Cleanig_Half_open_eye2.png"},
        {4.25, -2.5f, true, 1, "Nose_Cleanig_lips_1.png", "Nose_Cleanig_Half_open_eye2.png"},
        {4.35, -5, false, 0, "Nose_Cleanig_lips_1.png", "Nose_Cleanig_Half_open_eye2.png"},
        {5.05, 0, false, 0, "Nose_Cleanig_lips_1.png", "Nose_Cleanig_Half_open_eye2.png"},
        {5.6, 33, false, 0, "Nose_Cleanig_lips_2.png", "Nose_Cleanig_Half_open_eye3.png"},
        {6.75, 45, false, 0, "Nose_Cleanig_lips_2.png", "Nose_Cleanig_Half_open_eye2.png"},
        {6.9, 45, false, 0, "Nose_Cleanig_lips_2.png", "Nose_Cleanig_Half_open_eye1.png"},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        game.advanceTo(m.at);
        EXPECT_NEAR(wipe->getRotation(), m.wipe, 1e-3);
        EXPECT_EQ(drop->isVisible(), m.dropShown);
        EXPECT_NEAR(drop->getScale(), m.dropScale, 1e-4);
        EXPECT_EQ(lips->getPicture(), m.lips);
        EXPECT_EQ(leftEye->getPicture(), m.eye);
    }
}

// The idle loops, on a wide window so that a scale by 1 where min is meant
// shows: the breathing title and its duck and milk bottle, the play button
// growing in and then pulsing, the two figures breathing.
TEST(TitleScreen, IdleLoops) {
    Game game(Game::inWindow({2272, 1080}));
    ASSERT_TRUE(game.start());
    const float m = 1.6875f;
    engine::Node* screen = runningScreen("MainMenu");
    engine::Node* title = child(screen, 3);
    engine::Node* duck = child(title, 0);
    engine::Node* milk = child(title, 1);
    engine::Node* play = child(screen, 5);
    engine::Node* bed = child(screen, 7);
    engine::Node* baby = child(bed, 0);
    engine::Node* nose = child(bed, 1);

    // One node's own scale at one time. The title and the play button carry the factor m; the
    // duck, the milk bottle and the figures sit inside scaled parents, so their numbers do not.
    struct Scale {
        double at;
        engine::Node* node;
        const char* what;
        float x, y;
    };
    // The halfway rows fix the delays. The duck needs 2.5 s for a step of 0.1, so 0.98 at 1.5 s
    // means it set off at 1.0 s; the milk bottle's 0.912 means 0.3 s of its step, a start at 1.2
    // s. The play button's pulse takes three steps of 1.5 s from 0.45 s, then rests for 1 s, so
    // the second one peaks at 5.95 + 1.5 = 7.45 s.
    const std::vector<Scale> rows = {
        {0.25, play, "play grown", 1.2f * m, 1.2f * m},
        {0.35, play, "play dips", 0.85f * m, 0.85f * m},
        {0.45, play, "play back", 1.2f * m, 1.2f * m},
        {1.5, title, "title halfway", 0.95f * m, m},
        {1.5, duck, "duck after its delay", 0.98f, 1},
        {1.5, milk, "milk after its delay", 0.912f, 0.9f},
        {1.5, baby, "baby breathing in", 0.8f, 0.7925f},
        {1.95, play, "pulse 1", 1.1f * m, 1.2f * m},
        {2.0, baby, "baby in", 0.8f, 0.79f},
        {2.0, nose, "nose figure in", 0.8f, 0.79f},
        {3.0, title, "title 1", 0.9f * m, m},
        {3.45, play, "pulse 2", 1.2f * m, 1.1f * m},
        {3.5, duck, "duck 1", 0.9f, 1},
        {3.7, milk, "milk 1", 1, 0.9f},
        {4.0, baby, "baby out", 0.8f, 0.8f},
        {4.95, play, "pulse 3", 1.2f * m, 1.2f * m},
        {5.95, play, "pulse rests", 1.2f * m, 1.2f * m},
        {6.0, title, "title 2", m, 0.9f * m},
        {6.0, duck, "duck 2", 1, 0.9f},
        {6.2, milk, "milk 2", 0.9f, 1},
        {7.45, play, "second pulse", 1.1f * m, 1.2f * m},
        {7.5, duck, "duck 3", 1, 1},
        {7.7, milk, "milk 3", 1, 1},
        {9.0, title, "title 3", m, m},
        {10.0, duck, "duck rests again", 1, 1},
        {12.0, title, "second round", 0.9f * m, m},
        {12.5, duck, "duck second round", 0.9f, 1},
        {12.5, milk, "milk second round", 1, 0.9f},
    };
    // One game runs through all rows, so they are sorted by time and not by node; a new row has to
    // go in at its time.
    for (const Scale& r : rows) {
        SCOPED_TRACE(std::string(r.what) + " at " + std::to_string(r.at));
        game.advanceTo(r.at);
        EXPECT_NEAR(r.node->getScaleX(), r.x, 1e-4);
        EXPECT_NEAR(r.node->getScaleY(), r.y, 1e-4);
    }
}

// The sparkle fades out, swaps its picture in a one-frame animation, fades in
// and rests, once with each picture; the last frame stays shown.
TEST(TitleScreen, SparkleSwapsItsPicture) {
    Game game;
    ASSERT_TRUE(game.start());
    auto* sparkle = spriteAt(child(runningScreen("MainMenu"), 3), 2);
    struct Moment {
        double at;
        const char* picture;
        int opacity;
    };
    // One pass is 1.5 s out, 0.01 s for the swap, 1.5 s in and 0.5 s of rest, 3.51 s in all. The
    // third pass starts at 7.02 s and fades in from 8.53 s, so at 9.0 s the opacity is 255 * 0.47
    // / 1.5, about 80.
    const std::vector<Moment> moments = {
        {0.0, "SplashScreen_sparkle_2.png", 255},
        {1.45, "SplashScreen_sparkle_2.png", 8},
        {1.5, "SplashScreen_sparkle_1.png", 0},  // the swap starts as the fade ends
        {2.0, "SplashScreen_sparkle_1.png", 83},   // fading in since 1.51
        {3.5, "SplashScreen_sparkle_1.png", 255},
        {6.0, "SplashScreen_sparkle_2.png", 167},  // fading in since 5.02
        {7.0, "SplashScreen_sparkle_2.png", 255},
        {9.0, "SplashScreen_sparkle_1.png", 80},   // second round, since 8.53
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        game.advanceTo(m.at);
        EXPECT_EQ(sparkle->getPicture(), m.picture);
        // Opacity is a whole number, so a value between two steps may land on either: 1.45 s into
        // the fade gives 8.5.
        EXPECT_NEAR(sparkle->getOpacity(), m.opacity, 1);
    }
}

// A second switch while the first one's fade runs is dropped before anything
// is purged or built: no second title, no second banner request.
TEST(TitleScreen, SwitchDuringTheFadeIsDropped) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0);  // the first burst has loaded its star
    auto& textures = engine::director().textures();
    // Without this the check after the switch would prove nothing, since a star that was never
    // loaded is absent as well.
    ASSERT_TRUE(textures.has("Star_2.png"));
    game.clearTrace();
    SceneManager::OnMainMenu();
    // The cache was emptied before the new title loaded its own pictures.
    EXPECT_FALSE(textures.has("Star_2.png"));
    EXPECT_TRUE(textures.has("SplashScreen_Background.png"));
    // Taken after the switch has loaded the new title's pictures. A dropped switch must leave this
    // number as it is.
    const size_t loaded = textures.size();

    // Half of the 0.5 s fade, so the next call falls inside it.
    game.run("wait 0.25");
    SceneManager::OnMainMenu();
    EXPECT_EQ(textures.size(), loaded);
    EXPECT_EQ(game.count("log scene switch to MainMenu dropped"), 1);
    EXPECT_EQ(game.count("host BannerHide"), 1);
    EXPECT_EQ(game.count("scene replace MainMenu fade 0.5"), 1);

    // Once the fade is over a switch goes through again.
    game.run("wait 0.5");
    EXPECT_EQ(game.count("scene destroyed MainMenu"), 1);
    SceneManager::OnMainMenu();
    // The trace has not been cleared since the first switch, so 2 means that one and this one; the
    // dropped call in between added nothing.
    EXPECT_EQ(game.count("scene replace MainMenu fade 0.5"), 2);
    EXPECT_EQ(game.count("host BannerHide"), 2);
}
