// The ear screen's wire panel: four broken wires joined one after another by
// strokes from marker to marker.
#include "screens/common/HintHand.h"
#include "screens/hospital/EarLayout.h"
#include "screens/hospital/EarScreen.h"

using namespace engine;
using namespace ear;

namespace {

// In the panel's own space.
struct WireLayout {
    const char* picture;
    const char* arrow;
    const char* finished;
    Vec2 at, arrowAt;
    int markerCount;
    Vec2 markers[4];
    Vec2 burstC, liftedBurstC;
};
constexpr WireLayout kWireLayout[4] = {
    {"Ear_Screen_wire_1.png", "Ear_Screen_wire_1_arrow.png", "Ear_Screen_wire_1_fullwire.png", {414, 271},
     {315, 341}, 4, {{202, 427}, {332, 427}, {332, 253}, {427, 254}}, {590, 267}, {478, 360}},
    {"Ear_Screen_wire_2.png", "Ear_Screen_wire_2_arrow.png", "Ear_Screen_wire_2_fullwire.png", {411, 255},
     {482, 268}, 4, {{327, 153}, {456, 153}, {458, 381}, {637, 382}}, {606, 318}, {606, 318}},
    {"Ear_Screen_wire_3.png", "Ear_Screen_wire_3_arrow.png", "Ear_Screen_wire_3_full.png", {411, 265},
     {332, 342}, 4, {{198, 245}, {320, 244}, {320, 438}, {466, 437}}, {485, 355}, {485, 355}},
    {"Ear_Screen_wire_4.png", "Ear_Screen_wire_4_arrow.png", "Ear_Screen_wire_4_full.png", {411, 265},
     {370, 98}, 2, {{168, 98}, {572, 98}}, {535, 115}, {535, 115}},
};
constexpr const char* kMarker = "Ear_Screen_indication_arrow_green.png";
constexpr float kLineRadius = 4, kMarkerLift = 3;
constexpr int kStrokeStart = 1, kMarkerOther = 2;  // marker tags

}  // namespace

void EarScreen::buildWirePanel() {
    wirePanel = addSprite(this, {.picture = "Ear_Screen_2.png", .at = GetPositionMinCompress(kPanelC),
                                 .scaleX = minScale, .scaleY = minScale, .tag = 1, .name = "wirePanel"});
    for (int i = 0; i < kWires; ++i) {
        const WireLayout& w = kWireLayout[i];
        wires[i] = addSprite(wirePanel, {.picture = w.picture, .at = w.at});
        wireArrows[i] = addSprite(wirePanel, {.picture = w.arrow, .at = w.arrowAt, .hidden = true});
        for (int k = 0; k < w.markerCount; ++k)
            markers[i][k] = addSprite(wirePanel, {.picture = kMarker, .at = w.markers[k], .z = 2,
                                                  .tag = k == 0 ? kStrokeStart : kMarkerOther, .hidden = true});
    }

    lineColor = {1, 1, 1, 1};
    for (DrawNode*& layer : lineLayers) {
        layer = wirePanel->addChild(DrawNode::create(), 1);
        layer->setLineWidth(2);
        layer->clear();
    }
}

void EarScreen::Next_Line_Joint_Process() {
    const int tag = wirePanel->getTag();
    if (tag >= 1 && tag <= 4) {
        for (DrawNode* layer : lineLayers) {
            layer->clear();
            layer->setVisible(true);
        }
        if (tag >= 2) {
            wireArrows[tag - 2]->stopAllActions();
            wireArrows[tag - 2]->setVisible(false);
        }
        wirePanel->setTag(tag + 1);
        wireArrows[tag - 1]->runAction(RepeatForever::create(
            Sequence::create({Show::create(), FadeTo::create(1.5, 160), FadeTo::create(1.5, 255)})));
    } else if (tag == 5) {  // all four joined
        setStep(Step::WiresClose);
        for (DrawNode* layer : lineLayers) {
            layer->clear();
            layer->setVisible(false);
        }
        earLine->setVisible(false);
        wireArrows[3]->stopAllActions();
        wireArrows[3]->setVisible(false);
        RandomSound();
        wirePanel->runAction(Sequence::create({DelayTime::create(1.0), Hide::create()}));
        darkBackdrop->runAction(Sequence::create(
            {DelayTime::create(1.0), Hide::create(), CallFunc::create([this] { Load_Tools_Call(); })}));
    }
}

int EarScreen::currentWire() const {
    for (int i = 0; i < kWires; ++i)
        if (wireArrows[i]->isVisible()) return i;
    return -1;
}

// Marker k (from 1) of a wire, where its segments end.
Vec2 EarScreen::markerPoint(int wire, int marker) const {
    const Vec2 at = markers[wire][marker - 1]->getPosition();
    return {at.x, at.y + kMarkerLift};
}

// Segment k runs from marker k to the line end, on line layer k.
void EarScreen::drawSegment(int wire, int segment) {
    lineLayers[segment - 1]->drawSegment(markerPoint(wire, segment), lineEnd, kLineRadius, lineColor);
}

void EarScreen::WireBegan(Vec2 w) {
    const int wire = currentWire();
    if (wire < 0) return;
    const int starts = kWireLayout[wire].markerCount - 1;
    for (int k = 1; k <= starts; ++k) {
        Sprite* marker = markers[wire][k - 1];
        if (marker->getTag() != kStrokeStart || !marker->getBoundingBox().containsPoint(w)) continue;
        CallSound(kSelect);
        marker->setVisible(true);
        segmentIndex = k;
        lineLayers[k - 1]->clear();
        lineEnd = markerPoint(wire, k);
        return;
    }
}

void EarScreen::WireMoved(Vec2 w) {
    if (!wirePanel->isVisible()) return;
    const int wire = currentWire();
    if (wire < 0) return;
    const int count = kWireLayout[wire].markerCount;
    const int k = segmentIndex;
    if (k < 1 || k >= count) return;

    if (wire == 0 && k == 1) hint::stop(handHint);
    lineLayers[k - 1]->clear();
    Sprite* next = markers[wire][k];
    if (next->getBoundingBox().containsPoint(w)) {  // reached the next marker
        CallSound(kSelect);
        next->setVisible(true);
        lineEnd = markerPoint(wire, k + 1);
        drawSegment(wire, k);
        if (k + 1 == count) {
            WireFinished(wire, false);
        } else {
            markers[wire][k - 1]->setTag(kMarkerOther);
            next->setTag(kStrokeStart);
            segmentIndex = k + 1;
        }
    } else {  // a rubber band to the finger
        lineEnd = w;
        drawSegment(wire, k);
    }
}

void EarScreen::WireEnded(Vec2 w) {
    const int wire = currentWire();
    if (wire < 0) return;
    const int count = kWireLayout[wire].markerCount;
    const int k = segmentIndex;
    if (k >= 1 && k < count && markers[wire][k]->getBoundingBox().containsPoint(w)) {  // joined on lifting
        if (k + 1 == count) {
            WireFinished(wire, true);
        } else {
            segmentIndex = -1;
            markers[wire][k - 1]->setTag(kMarkerOther);
            markers[wire][k]->setTag(kStrokeStart);
            markers[wire][k]->setVisible(true);
            lineLayers[k - 1]->clear();
            lineEnd = markerPoint(wire, k + 1);
            drawSegment(wire, k);
        }
        return;
    }
    // Lifted between markers: only the unfinished segment goes.
    if (wire == 3) {
        markers[3][0]->setVisible(false);
        markers[3][1]->setVisible(false);
        lineLayers[0]->clear();
    } else if (k >= 1 && k <= 3) {
        if (k == 1) markers[wire][0]->setVisible(false);
        markers[wire][k]->setVisible(false);
        lineLayers[k - 1]->clear();
    }
    segmentIndex = -1;
}

void EarScreen::WireFinished(int wire, bool lifted) {
    const WireLayout& layout = kWireLayout[wire];
    const int count = layout.markerCount;
    segmentIndex = -1;
    markers[wire][count - 2]->setTag(kMarkerOther);
    markers[wire][count - 1]->setTag(kMarkerOther);
    markers[wire][count - 1]->setVisible(true);
    wireArrows[wire]->setVisible(false);
    lineLayers[count - 2]->clear();
    lineEnd = markerPoint(wire, count);
    drawSegment(wire, count - 1);

    auto hideSoon = [] { return Sequence::create({DelayTime::create(0.5), Hide::create()}); };
    const int layers = wire == 3 ? 1 : 3;
    for (int l = 0; l < layers; ++l) lineLayers[l]->runAction(hideSoon());
    wireArrows[wire]->stopAllActions();
    for (int k = 0; k < count; ++k) markers[wire][k]->runAction(hideSoon());
    wireArrows[wire]->runAction(hideSoon());

    const Vec2 burst = GetPositionMinCompress(lifted ? layout.liftedBurstC : layout.burstC);
    wires[wire]->runAction(Sequence::create({DelayTime::create(0.5), Animate::create({layout.finished}, 0.01),
                                             CallFunc::create([this] { RandomSound(); }),
                                             CallFunc::create([this, burst] { CallPartical(burst, kBurst); }),
                                             DelayTime::create(1.5),
                                             CallFunc::create([this] { Next_Line_Joint_Process(); })}));
}
