#pragma once
// The crying baby of the title, home and ambulance screens: her figure with its
// parts, the crying loop (links 1 to 6, and on the title the cough between
// link 6 and link 1) and the star bursts around her. One copy of the code; the
// three screens differ only by the Options they pass.
//
// How a screen uses it (a CryingBaby is a plain member of the screen):
//
//   cry.attach(this, scaleX, scaleY, minScale, CryingBaby::titleForm());
//   Sprite* figure = CryingBaby::addFigure(bed, "Crying_Baby_Body.png", {305, 170}, 0.8f);
//   cry.addBabyParts(figure, CryingBaby::BabyLook{});
//   Sprite* nose = CryingBaby::addFigure(bed, "Nose_Cleanig_Body.png", {305, 170}, 0.8f);
//   nose->setVisible(false);
//   cry.addNoseParts(nose);
//   CryingBaby::breathe(figure, 0.8f, 0.79f);
//   cry.startStarBursts();       // StarAnimation_1 once after 1.0 s (title, ambulance)
//   cry.Cry_Animation_Call_1();  // the loop runs for the life of the screen
//
// A figure whose own parts come first (the ambulance baby's legs) adds them
// between addFigure and addBabyParts. Every link and burst is a timer of the
// screen node, so it stops when the screen leaves the tree; the CryingBaby
// must live as long as the screen (a member does).
#include <functional>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class CryingBaby {
public:
    // How the three screens' loops differ.
    struct Options {
        bool link1StopsEffects = true;     // the home screen lets other sounds play on
        bool link1HidesClosedEyes = true;  // the ambulance leaves them as link 6 left them
        const char* link2ClosedEye = "Crying_Baby_Half_open_eye.png";
        engine::Vec2 link2LeftEye{106, 333}, link2RightEye{195, 333};
        bool coughAfterLink6 = true;       // title: Nose_Animation_Call; else link 1 again
        // When it returns true a due link does nothing and schedules nothing,
        // which ends the loop for good (the home screen from its step 6 on).
        std::function<bool()> ended;
    };
    static Options titleForm();
    static Options ambulanceForm();
    static Options homeForm(std::function<bool()> ended);

    // What differs between the screens' crying figures.
    struct BabyLook {
        const char* body = "Crying_Baby_Body.png";  // ambulance: "TakeMomScreen_Body.png"
        const char* lips = "Crying_Baby_Crying_lips.png";
        // Home: a pair of half-open eyes under the closed-eye sprites.
        bool halfOpenEyes = false;
        // The closed-eye sprites' picture, places and visibility at the start.
        const char* closedEye = "Crying_Baby_Full_colse_eye.png";
        engine::Vec2 leftClosedEye{106, 333}, rightClosedEye{195, 333};
        bool closedEyesShown = false;
    };

    // The parts the links animate. Plain pointers: their figure owns them.
    struct Parts {
        engine::Sprite* babyFigure = nullptr;
        engine::Sprite* lips = nullptr;
        engine::Sprite* leftHand = nullptr;
        engine::Sprite* rightHand = nullptr;
        engine::Sprite* leftClosedEye = nullptr;
        engine::Sprite* rightClosedEye = nullptr;
        engine::Sprite* leftDrops2 = nullptr;
        engine::Sprite* leftDrops1 = nullptr;
        engine::Sprite* leftDrop3 = nullptr;
        engine::Sprite* rightDrops2 = nullptr;
        engine::Sprite* rightDrops1 = nullptr;
        engine::Sprite* rightDrop3 = nullptr;
        // The nose-cleaning figure (title and home); null where there is none.
        engine::Sprite* noseFigure = nullptr;
        engine::Sprite* noseLips = nullptr;
        engine::Sprite* runnyDrop = nullptr;
        engine::Sprite* wipingHand = nullptr;
        engine::Sprite* leftHalfOpenEye = nullptr;
        engine::Sprite* rightHalfOpenEye = nullptr;
    };

    // screen: the node whose timers run the loop and that the stars are added
    // to; the factors place the stars at their design points.
    void attach(engine::Node* screen, float scaleX, float scaleY, float minScale, Options options);

    // An invisible container: the picture tinted black at opacity 0, anchor
    // (0.5, 0), added to parent at order 0.
    static engine::Sprite* addFigure(engine::Node* parent, const char* picture, engine::Vec2 position,
                                     float scale);
    // Forever: scale to (scale, low) in 2 s, back to scale in 2 s.
    static void breathe(engine::Node* figure, float scale, float low);
    void addBabyParts(engine::Sprite* figure, const BabyLook& look);
    void addNoseParts(engine::Sprite* noseFigure);

    const Parts& parts() const { return parts_; }

    // The crying loop, in the order the links play.
    void Cry_Animation_Call_1();
    void Cry_Animation_Call_2();
    void Cry_Animation_Call_3();
    void Cry_Animation_Call_4();
    void Cry_Animation_Call_5();
    void Cry_Animation_Call_6();
    void Nose_Animation_Call();

    // Star bursts: each makes five stars and schedules the other after 1.0 s.
    void startStarBursts();
    void StarAnimation_1();
    void StarAnimation_2();

private:
    void after(void (CryingBaby::*link)(), double delay);
    bool loopEnded() const;
    void shutEyes(float lipsScale);
    void tearPop(engine::Sprite* tear);
    void handSway();

    engine::Node* screen_ = nullptr;
    float scaleX_ = 1, scaleY_ = 1, minScale_ = 1;
    Options options_;
    Parts parts_;
};
