// The play room's toy animations: each toy is a small step machine that turns
// the baby's parts by short relative rotations, swaps the mouth, eye and toy
// pictures and plays sounds and music notes; the ball is thrown and caught by
// its own actions.
#include <array>

#include "engine/runtime/Director.h"
#include "screens/play/Playing_Screen.h"

using namespace engine;
using P = Playing_Screen;
using Lids = P::Lids;

namespace {

constexpr const char* kMusicNotes = "musicNote_1.plist";
constexpr float kMusicNotesScale = 0.725f;
// Longer than some gaps between notes, so two systems can be up at once: the drum's step 11 and
// the following step 1 are only 0.7 s apart.
constexpr double kMusicNotesLife = 1.5;

// These names count from 1 and the array from 0: kLip3 is kLips[2].
constexpr const char* kLip1 = P::kLips[0];
constexpr const char* kLip2 = P::kLips[1];
constexpr const char* kLip3 = P::kLips[2];
constexpr const char* kLip4 = P::kLips[3];
constexpr const char* kLip5 = P::kLips[4];
constexpr const char* kCloseEye1 = P::kLids[0];
constexpr const char* kCloseEye2 = P::kLids[1];

// The same x as straight ahead but 7 less in y, 77 against 84, in the face's space.
constexpr Vec2 kEyesUpLeft{117, 77}, kEyesUpRight{202, 77};
constexpr Vec2 kLeftAhead = P::kLeftEyeAhead, kRightAhead = P::kRightEyeAhead;

// Instruments: 0.34 s turns a step every 0.35 s.
constexpr double kInstrumentTurn = 0.34, kInstrumentInterval = 0.35;
// Toys: 0.25 s turns a step every 0.5 s.
constexpr double kToyTurn = 0.25, kToyInterval = 0.5;

// --- Drum: two of six arms at a time; arm A turns whether shown or not.

constexpr const char* kDrumStruck = "Baby_PlayingScreen_drum_1.png";
constexpr const char* kDrumAtRest = "Baby_PlayingScreen_drum.png";
constexpr float kSquashed = 0.975f, kRound = 1.0f;
constexpr Vec2 kDrumNotes{126, 82};

// Twelve steps make a loop of 4.2 s. The turns are relative, so a part's angles must add up to 0
// over the loop, or it would creep further round with the repeats: the body takes -2, 2, 2, -2 in
// steps 2, 3, 10 and 11. The drum is a child of the body and turns by the opposite amount in those
// steps, which keeps it level while she sways.
constexpr P::Step kDrumSteps[] = {
    {.notes = true, .notesAt = kDrumNotes, .toyPicture = kDrumStruck, .toyScaleY = kSquashed, .eyesMove = true,
     .leftEye = kEyesUpLeft, .rightEye = kEyesUpRight, .lids = Lids::Hide, .mouth = kLip1,
     .armsShown = {P::DrumArmC_Left, P::DrumArmC_Right}, .next = 2},
    {.toyPicture = kDrumAtRest, .toyScaleY = kRound, .eyesMove = true, .leftEye = {117, 84}, .rightEye = {202, 89},
     .mouth = kLip2, .armsShown = {P::DrumArmC_Left, P::DrumArmA_Right},
     .turns = {{P::Body, -2}, {P::Drum, 2}, {P::Face, 3}, {P::DrumArmA_Left, -30}, {P::DrumArmA_Right, 30},
               {P::LeftLeg, 5}, {P::RightLeg, -5}},
     .next = 3},
    {.eyesMove = true, .leftEye = kLeftAhead, .rightEye = kRightAhead, .mouth = kLip3,
     .armsShown = {P::DrumArmA_Left, P::DrumArmC_Right},
     .turns = {{P::Body, 2}, {P::Drum, -2}, {P::Face, -3}, {P::DrumArmA_Left, 30}, {P::DrumArmA_Right, -30},
               {P::LeftLeg, -5}, {P::RightLeg, 5}},
     .next = 4},
    {.eyesMove = true, .leftEye = kLeftAhead, .rightEye = kRightAhead, .mouth = kLip1,
     .armsShown = {P::DrumArmC_Left, P::DrumArmA_Right},
     .turns = {{P::DrumArmA_Left, -30}, {P::DrumArmA_Right, 30}, {P::LeftLeg, 5}, {P::RightLeg, -5}},
     .next = 5},
    {.eyesMove = true, .leftEye = kLeftAhead, .rightEye = kRightAhead, .mouth = kLip3,
     .armsShown = {P::DrumArmA_Left, P::DrumArmC_Right},
     .turns = {{P::Face, 3}, {P::DrumArmA_Left, 30}, {P::DrumArmA_Right, -30}, {P::LeftLeg, -5}, {P::RightLeg, 5}},
     .next = 6},
    {.eyesMove = true, .leftEye = {117, 86}, .rightEye = {202, 82}, .mouth = kLip2,
     .armsShown = {P::DrumArmC_Left, P::DrumArmA_Right},
     .turns = {{P::Face, -3}, {P::DrumArmA_Left, -30}, {P::DrumArmA_Right, 30}, {P::RightLeg, -5}},
     .next = 7},
    {.notes = true, .notesAt = kDrumNotes, .toyPicture = kDrumStruck, .toyScaleY = kRound, .eyesMove = true,
     .leftEye = kLeftAhead, .rightEye = kRightAhead, .lids = Lids::Show, .lidPicture = kCloseEye2, .mouth = kLip1,
     .armsShown = {P::DrumArmC_Left, P::DrumArmC_Right},
     .turns = {{P::Face, 3}, {P::DrumArmA_Left, 30}, {P::DrumArmA_Right, -30}, {P::RightLeg, 5}},
     .next = 8},
    {.toyPicture = kDrumStruck, .toyScaleY = kSquashed, .lids = Lids::Hide, .mouth = kLip1,
     .armsShown = {P::DrumArmA_Left, P::DrumArmC_Right}, .turns = {{P::Face, -3}}, .next = 9},
    {.toyPicture = kDrumStruck, .toyScaleY = kSquashed, .lids = Lids::Hide, .mouth = kLip3,
     .armsShown = {P::DrumArmC_Left, P::DrumArmB_Right}, .turns = {{P::LeftLeg, 5}, {P::RightLeg, -5}}, .next = 10},
    {.toyPicture = kDrumAtRest, .toyScaleY = kRound, .lids = Lids::Hide, .mouth = kLip1,
     .armsShown = {P::DrumArmB_Left, P::DrumArmA_Right},
     .turns = {{P::Body, 2}, {P::Drum, -2}, {P::Face, 3}, {P::DrumArmA_Left, -30}, {P::DrumArmA_Right, -30},
               {P::LeftLeg, -5}, {P::RightLeg, 5}},
     .next = 11},
    {.notes = true, .notesAt = kDrumNotes, .toyPicture = kDrumStruck, .toyScaleY = kSquashed, .lids = Lids::Hide,
     .mouth = kLip1, .armsShown = {P::DrumArmC_Left, P::DrumArmB_Right},
     .turns = {{P::Body, -2}, {P::Drum, 2}, {P::Face, -3}, {P::DrumArmA_Left, 30}, {P::DrumArmA_Right, 30}},
     .next = 12},
    {.toyPicture = kDrumStruck, .toyScaleY = kSquashed, .eyesMove = true, .leftEye = {117, 80},
     .rightEye = kRightAhead, .lids = Lids::Hide, .mouth = kLip5, .armsShown = {P::DrumArmB_Left, P::DrumArmB_Right},
     .next = 1},
};

// --- Guitar: the body sways with it in steps 2 and 3.

constexpr Vec2 kGuitarNotes{136, 126};
// Five steps, 1.75 s a loop, with a new guitar picture in each. The guitar's own turns of -5, 5,
// -5 and 5 cancel, and as children of the body the guitar and both hands follow its sway without
// turns for it.
constexpr P::Step kGuitarSteps[] = {
    {.notes = true, .notesAt = kGuitarNotes, .toyPicture = "Girl_Img_instrument_stick_band2.png",
     .lids = Lids::Hide, .mouth = kLip1, .turns = {{P::Guitar, -5}, {P::Face, 3}}, .next = 2},
    {.toyPicture = "Girl_Img_instrument_stick_band3.png", .eyesMove = true, .leftEye = kEyesUpLeft,
     .rightEye = kEyesUpRight, .mouth = kLip2,
     .turns = {{P::Body, 2}, {P::Guitar, 5}, {P::Face, -3}, {P::LeftLeg, 5}, {P::RightLeg, -5},
               {P::GuitarHand_Left, 10}},
     .next = 3},
    {.notes = true, .notesAt = kGuitarNotes, .toyPicture = "Girl_Img_instrument_stick_band4.png", .eyesMove = true,
     .leftEye = kLeftAhead, .rightEye = kRightAhead, .lids = Lids::Show, .lidPicture = kCloseEye2, .mouth = kLip2,
     .turns = {{P::Body, -2}, {P::Face, 3}, {P::LeftLeg, -5}, {P::RightLeg, 5}, {P::GuitarHand_Left, -10},
               {P::GuitarHand_Right, -5}},
     .next = 4},
    {.toyPicture = "Girl_Img_instrument_stick_band5.png", .lids = Lids::Hide, .mouth = kLip4,
     .turns = {{P::Guitar, -5}, {P::Face, -3}, {P::LeftLeg, 5}, {P::RightLeg, -5}, {P::GuitarHand_Left, 10},
               {P::GuitarHand_Right, 5}},
     .next = 5},
    {.toyPicture = "Girl_Img_instrument_stick.png", .lids = Lids::Hide, .mouth = kLip5,
     .turns = {{P::Guitar, 5}, {P::LeftLeg, -5}, {P::RightLeg, 5}, {P::GuitarHand_Left, -10}}, .next = 1},
};

// --- Piano.

constexpr P::Step kPianoSteps[] = {
    {.notes = true, .notesAt = {130, 10}, .toyPicture = "Baby_PlayingScreen_piano_2.png", .lids = Lids::Hide,
     .mouth = kLip1, .turns = {{P::Face, 3}, {P::PianoHand_Left, -15}}, .next = 2},
    {.toyPicture = "Baby_PlayingScreen_piano_3.png", .eyesMove = true, .leftEye = kEyesUpLeft,
     .rightEye = kEyesUpRight, .lids = Lids::Show, .lidPicture = kCloseEye1, .mouth = kLip2,
     .turns = {{P::Face, -3}, {P::PianoHand_Left, 15}, {P::LeftLeg, 5}, {P::RightLeg, -5}}, .next = 3},
    {.notes = true, .notesAt = {136, 126}, .toyPicture = "Baby_PlayingScreen_piano_4.png", .lids = Lids::Hide,
     .lidPicture = kCloseEye1, .mouth = kLip3,
     .turns = {{P::Face, 3}, {P::PianoHand_Left, -15}, {P::PianoHand_Right, -15}}, .next = 4},
    {.toyPicture = "Baby_PlayingScreen_piano_1.png", .eyesMove = true, .leftEye = kLeftAhead,
     .rightEye = kRightAhead, .lids = Lids::Hide, .lidPicture = kCloseEye1, .mouth = kLip4,
     .turns = {{P::Face, -3}, {P::PianoHand_Left, 15}, {P::PianoHand_Right, 15}, {P::LeftLeg, -5},
               {P::RightLeg, 5}},
     .next = 1},
};

// --- The two rattles share one machine; their hands swap pictures P1 and P2.

constexpr std::array<P::Step, 4> rattleSteps(P::Part left, P::Part right) {
    // The hands swing 25 degrees in opposite directions and back, twice a loop, and trade pictures
    // at each step. The parts are parameters because the two toys differ only in their hands.
    return {{
        {.handPictures = 1, .lids = Lids::Hide, .mouth = kLip1,
         .turns = {{left, -25}, {right, 25}, {P::LeftLeg, 5}, {P::RightLeg, -5}}, .next = 2},
        {.handPictures = 2, .lids = Lids::Show, .mouth = kLip2,
         .turns = {{P::Face, 5}, {left, 25}, {right, -25}, {P::LeftLeg, -5}, {P::RightLeg, 5}}, .next = 3},
        {.handPictures = 1, .lids = Lids::Hide, .mouth = kLip3, .turns = {{P::Face, -5}, {left, -25}, {right, 25}},
         .next = 4},
        {.handPictures = 2, .lids = Lids::Hide, .mouth = kLip4, .turns = {{left, 25}, {right, -25}}, .next = 1},
    }};
}
// Kept as named constants at namespace level, since the machines below hold bare pointers into
// these arrays.
constexpr auto kPinkToySteps = rattleSteps(P::PinkToyHand_Left, P::PinkToyHand_Right);
constexpr auto kRedYellowToySteps = rattleSteps(P::RedYellowToyHand_Left, P::RedYellowToyHand_Right);

// --- Round toy: one hand holds the spinning toy, the other waves.

constexpr P::Step kRoundToySteps[] = {
    {.lids = Lids::Hide, .mouth = kLip3, .turns = {{P::Face, 0}, {P::RoundToyHand, -25}, {P::RoundToyFreeArm, 25}},
     .next = 2},
    {.lids = Lids::Hide, .mouth = kLip4, .turns = {{P::Face, -5}, {P::RoundToyHand, 25}, {P::RoundToyFreeArm, -25}},
     .next = 3},
    {.lids = Lids::Hide, .faceUpright = true, .mouth = kLip1,
     .turns = {{P::RoundToyHand, -25}, {P::RoundToyFreeArm, 25}, {P::LeftLeg, 5}, {P::RightLeg, -5}}, .next = 4},
    {.lids = Lids::Show, .mouth = kLip2,
     .turns = {{P::Face, 5}, {P::RoundToyHand, 25}, {P::RoundToyFreeArm, -25}, {P::LeftLeg, -5},
               {P::RightLeg, 5}},
     .next = 1},
};

// Filled by position in the order of Machine's fields. Only the drum is listed as shown, because
// the steps pick the arms through armsShown. The sound plays whenever step 1 comes round, so at
// about 0, 4.2 and 8.4 s of the 11 s before the next request.
const P::Machine kDrum{1, kDrumSteps, int(std::size(kDrumSteps)), kInstrumentTurn, kInstrumentInterval,
                       {P::Drum}, "Drum_Sound.mp3", nullptr, P::Drum, {}, {}};
// The tune loops by itself and does not follow the steps; PlayToy starts it and StopTune ends it
// at the next request.
const P::Machine kGuitar{2, kGuitarSteps, int(std::size(kGuitarSteps)), kInstrumentTurn, kInstrumentInterval,
                         {P::Guitar, P::GuitarHand_Left, P::GuitarHand_Right}, nullptr,
                         "HappyBirthdayGuitar_1.mp3", P::Guitar, {}, {}};
const P::Machine kPiano{3, kPianoSteps, int(std::size(kPianoSteps)), kInstrumentTurn, kInstrumentInterval,
                        {P::Piano, P::PianoHand_Left, P::PianoHand_Right}, nullptr, "Jingle_Bells_Piano.mp3",
                        P::Piano, {}, {}};
// With no pictured sprite the rattle steps must leave toyPicture unset, as part(None) is a null
// pointer. Four steps of 0.5 s repeat the sound every 2 s.
const P::Machine kPinkToy{4, kPinkToySteps.data(), int(kPinkToySteps.size()), kToyTurn, kToyInterval,
                          {P::PinkToyHand_Left, P::PinkToyHand_Right}, "Toy_Rattle_1.wav", nullptr, P::None,
                          {"Baby_PlayingScreen_right_hand_toy_1.png", "Baby_PlayingScreen_right_hand_toy.png"},
                          {P::PinkToyHand_Left, P::PinkToyHand_Right}};
const P::Machine kRedYellowToy{5, kRedYellowToySteps.data(), int(kRedYellowToySteps.size()), kToyTurn,
                               kToyInterval, {P::RedYellowToyHand_Left, P::RedYellowToyHand_Right},
                               "Toy_Rattle_2.wav", nullptr, P::None,
                               {"Baby_PlayingScreen_right_hand_toy2_1.png", "Baby_PlayingScreen_right_hand_toy2.png"},
                               {P::RedYellowToyHand_Left, P::RedYellowToyHand_Right}};
// Silent. The spinning toy needs no entry, being shown and hidden through its parent, the hand.
const P::Machine kRoundToy{6, kRoundToySteps, int(std::size(kRoundToySteps)), kToyTurn, kToyInterval,
                           {P::RoundToyHand, P::RoundToyFreeArm}, nullptr, nullptr, P::None, {}, {}};

// The full set, because a step hides all six before it shows its own two.
constexpr P::Part kDrumArms[] = {P::DrumArmA_Left, P::DrumArmA_Right, P::DrumArmB_Left,
                                 P::DrumArmB_Right, P::DrumArmC_Left, P::DrumArmC_Right};

// --- Ball: thrown up in 1.0 s, caught in 1.0 s and held 1.5 s.

constexpr int kBallTagStart = 1, kBallTagGoing = 2;
// In the body's space, with one x for a straight flight of 295 units. As MoveTo takes end points,
// the first throw can start from the table's y of 160 and later ones from 150.
constexpr Vec2 kBallUp{117, 445}, kBallCaught{117, 150};
constexpr double kBallFlight = 1.0, kBallHold = 1.5;
constexpr float kThrowTurn = 35;
// The wait and the turn add up to the 1.0 s flight, so the hands finish turning back just as the
// ball arrives.
constexpr double kThrowTime = 0.25, kCatchWait = 0.75;

}  // namespace

// --- The common frame -----------------------------------------------------------

bool Playing_Screen::PlayToy(const Machine& machine) {
    // This is how a toy ends: Call_Random_Toy does not cancel the step timer but changes
    // wantedToy, and the step still due stops here. The false tells the caller to schedule no
    // more.
    if (wantedToy != machine.toy) return false;
    // Reached at each step, so the flag is what keeps a single tune going instead of starting
    // another every 0.35 s.
    if (machine.tune && tunePlaying == 0) {
        tunePlaying = 1;
        tuneId = director().audio().playEffect(machine.tune, true, 1.0f, 0.0f, 1.0f);
    }
    // A toy's step starts with the eyes ahead and the lids hidden, so a look or closed eyes last
    // for that step alone. The idle steps do not pass through here, and there both stay until a
    // step changes them.
    EyesAhead();
    part(ClosedEyes)->stopAllActions();
    part(ClosedEyes)->setVisible(false);
    for (Part arm : {IdleArm_Left, IdleArm_Right}) {
        part(arm)->stopAllActions();
        part(arm)->setVisible(false);
    }
    // Unused slots hold None, whose entry in the parts table is null.
    for (Part p : machine.shown)
        if (p != None) part(p)->setVisible(true);

    if (playStep < 1 || playStep > machine.count) return false;
    if (playStep == 1 && machine.sound) CallSound(machine.sound);
    PlayStep(machine.steps[playStep - 1], machine.turnTime, &machine);
    return true;
}

// Carries out one step, for the toys and for the idle animation, which passes no machine and so
// skips the toy and hand pictures. It does not wait for the turns: they run on as actions, while
// playStep already names the step for the next timer call.
void Playing_Screen::PlayStep(const Step& step, double turnTime, const Machine* machine) {
    if (step.notes) CallPartical_Music_1(step.notesAt, kMusicNotes);
    if (step.toyPicture && machine) {
        Sprite* toy = part(machine->pictured);
        toy->setTexture(step.toyPicture);
        // At 0 the scale is left alone, so the drum keeps the round shape of step 2 through steps
        // 3 to 6.
        if (step.toyScaleY > 0) toy->setScale(1, step.toyScaleY);
    }
    if (step.handPictures && machine) {
        // With 1 the left hand gets P1 and the right P2, with 2 the other way round, so a step
        // never gives both the same picture.
        const bool swapped = step.handPictures == 2;
        part(machine->rattleHands[0])->setTexture(machine->rattle[swapped ? 1 : 0]);
        part(machine->rattleHands[1])->setTexture(machine->rattle[swapped ? 0 : 1]);
    }
    if (step.eyesMove) {
        part(LeftEye)->setPosition(step.leftEye);
        part(RightEye)->setPosition(step.rightEye);
    }
    // Done even when the lids stay hidden, since a later Show may name no picture, as in step 2 of
    // the rattles, and then uses the last one set.
    if (step.lidPicture) part(ClosedEyes)->setTexture(step.lidPicture);
    if (step.lids != Lids::Keep) part(ClosedEyes)->setVisible(step.lids == Lids::Show);
    // Clears what earlier turns have left. In the round toy's first loop the face stands at -5
    // here; in later loops the 5 of step 4 and the -5 of step 2 have already cancelled.
    if (step.faceUpright) part(Face)->setRotation(0);
    if (step.mouth) part(Mouth)->setTexture(step.mouth);
    // A step names two arms or none: only the first is tested, and None in the second would give a
    // null sprite.
    if (step.armsShown[0] != None) {
        for (Part arm : kDrumArms) part(arm)->setVisible(false);
        for (Part arm : step.armsShown) part(arm)->setVisible(true);
    }
    // The parts turn at the same time. Turn times are shorter than the intervals, 0.34 against
    // 0.35 s and 0.25 against 0.5 s, so a part is at rest when the next step turns it.
    for (const Turn& turn : step.turns)
        if (turn.part != None) part(turn.part)->runAction(RotateBy::create(turnTime, turn.degrees));
    playStep = step.next;
}

// --- The toys, in their request order ---------------------------------------------

void Playing_Screen::Drum_Animation() {
    if (PlayToy(kDrum)) scheduleOnce(&Playing_Screen::Drum_Animation, kDrum.interval);
}

void Playing_Screen::Guitar_Animation() {
    if (PlayToy(kGuitar)) scheduleOnce(&Playing_Screen::Guitar_Animation, kGuitar.interval);
}

void Playing_Screen::Piano_Animation() {
    if (PlayToy(kPiano)) scheduleOnce(&Playing_Screen::Piano_Animation, kPiano.interval);
}

void Playing_Screen::PinkToy_Animation() {
    if (PlayToy(kPinkToy)) scheduleOnce(&Playing_Screen::PinkToy_Animation, kPinkToy.interval);
}

void Playing_Screen::Red_YellowToy_Animation() {
    if (PlayToy(kRedYellowToy)) scheduleOnce(&Playing_Screen::Red_YellowToy_Animation, kRedYellowToy.interval);
}

void Playing_Screen::RoundToy_Animation() {
    if (PlayToy(kRoundToy)) scheduleOnce(&Playing_Screen::RoundToy_Animation, kRoundToy.interval);
}

// The ball hands' tags carry the ball's progress: the right one whether the
// face, mouth, lid and leg loops have started, the left one throw or catch.
void Playing_Screen::Ball_Animation() {
    // Entered from the tap and then from callbacks at the end of a flight or a hold, not from a
    // timer. Both ball numbers pass this test, so between toys 7 and 8 it is Call_Toy's stop of
    // the ball's actions that breaks the chain.
    if (wantedToy != 7 && wantedToy != 8) return;
    EyesAhead();
    for (Part arm : {IdleArm_Left, IdleArm_Right}) {
        part(arm)->stopAllActions();
        part(arm)->setVisible(false);
    }
    Sprite* lids = part(ClosedEyes);
    lids->stopAllActions();
    lids->setVisible(false);
    Sprite* left = part(BallHand_Left);
    Sprite* right = part(BallHand_Right);
    Sprite* ball = part(Ball);

    // Once for a request: the tap sets the tag to 1, and the callbacks that follow find 2 and add
    // no second set of loops.
    if (right->getTag() == kBallTagStart) {
        right->setTag(kBallTagGoing);
        part(Mouth)->runAction(RepeatForever::create(Animate::create({kLip1, kLip2, kLip3}, 1.0)));
        // Each half takes 1.0 + 1.0 + 1.5 = 3.5 s, as long as a throw, a catch and a hold
        // together, so the head tilts one way for one throw and the other way for the next.
        part(Face)->runAction(RepeatForever::create(Sequence::create(
            {RotateBy::create(1.0, 3), RotateBy::create(1.0, -3), DelayTime::create(1.5), RotateBy::create(1.0, -3),
             RotateBy::create(1.0, 3), DelayTime::create(1.5)})));
        // Nothing stops the kicking: it outlives the ball, and every ball
        // request adds a loop of its own on top.
        for (Part leg : {LeftLeg, RightLeg})
            part(leg)->runAction(RepeatForever::create(Sequence::create(
                {RotateBy::create(1.0, -5), RotateBy::create(1.0, 5), DelayTime::create(1.35),
                 RotateBy::create(1.0, 5), RotateBy::create(1.0, -5), DelayTime::create(1.5)})));
        lids->setTexture(kCloseEye1);
        lids->runAction(RepeatForever::create(Sequence::create({DelayTime::create(1.25), Show::create(),
                                                                DelayTime::create(0.65), Hide::create(),
                                                                DelayTime::create(2.5)})));
    }

    // The left tag makes throw and catch alternate. Counted from the tap, throws start at 0 and
    // 3.5 s and the ball is caught at 2.0 and 5.5 s. The next request comes at 6.5 s, inside the
    // second hold, so the ball is put away while it rests in the hands.
    if (left->getTag() == kBallTagStart) {  // the throw
        left->setTag(kBallTagGoing);
        left->setVisible(true);
        right->setVisible(true);
        left->runAction(RotateBy::create(kThrowTime, -kThrowTurn));
        right->runAction(RotateBy::create(kThrowTime, kThrowTurn));
        lids->setTexture(kCloseEye1);
        lids->runAction(Sequence::create({DelayTime::create(1.25), Show::create()}));
        // Show is there for the first throw, as Call_Toy left the ball hidden. At the top the
        // callback finds the left tag at 2 and goes on to the catch.
        ball->runAction(Sequence::create({Show::create(),
                                          Spawn::create({MoveTo::create(kBallFlight, kBallUp),
                                                         RotateBy::create(kBallFlight, 360)}),
                                          CallFunc::create([this] { Ball_Animation(); })}));
    } else {  // the catch
        // Her eyes stay closed for the fall and the hold, 2.5 s in all, until the callback's call
        // hides the lids again.
        lids->setVisible(true);
        left->setTag(kBallTagStart);
        left->setVisible(true);
        right->setVisible(true);
        // The throw's turns the other way round, which bring both hands back to their angle before
        // the throw.
        left->runAction(
            Sequence::create({DelayTime::create(kCatchWait), RotateBy::create(kThrowTime, kThrowTurn)}));
        right->runAction(
            Sequence::create({DelayTime::create(kCatchWait), RotateBy::create(kThrowTime, -kThrowTurn)}));
        ball->runAction(Sequence::create({Spawn::create({MoveTo::create(kBallFlight, kBallCaught),
                                                         RotateBy::create(kBallFlight, 360)}),
                                          DelayTime::create(kBallHold),
                                          CallFunc::create([this] { Ball_Animation(); })}));
    }
}

// --- Music notes ------------------------------------------------------------------

void Playing_Screen::CallPartical_Music_1(Vec2 position, const char* plistFile) {
    // The notes become a child of the body, so the position is in its space and they sway with
    // her. The local reference ends with this function; after that the body holds the system until
    // RemoveSelf takes it off.
    auto notes = ParticleSystem::create(plistFile);
    particle = notes.get();  // gone 1.5 s from now; never used after this call
    notes->setVisible(true);
    part(Body)->addChild(notes);
    notes->setPosition(position);
    notes->setScale(kMusicNotesScale);
    notes->runAction(Sequence::create({DelayTime::create(kMusicNotesLife), RemoveSelf::create()}));
}
