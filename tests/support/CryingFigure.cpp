/*
 * Compares a baby figure's child sprites with one row of the crying loop, reaching each part by
 * its index.
 */
#include "support/CryingFigure.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "support/Nodes.h"

void expectCryingLink(const engine::Node* figure, const CryingParts& parts, const CryingLink& l) {
    auto part = [figure](size_t i) { return dynamic_cast<const engine::Sprite*>(figure->getChildren().at(i)); };
    SCOPED_TRACE(testing::Message() << "link at " << l.at);
    EXPECT_EQ(part(parts.lips)->getPicture(), l.lips);
    EXPECT_FLOAT_EQ(part(parts.lips)->getScale(), l.lipsScale);
    expectNear(part(parts.lips)->getPosition(), l.lipsAt);
    for (size_t eye : {parts.leftShut, parts.rightShut}) {
        // A null picture means both closed eyes are hidden; their pictures are then not compared,
        // though their positions still are.
        EXPECT_EQ(part(eye)->isVisible(), l.shut != nullptr);
        if (l.shut) {
            EXPECT_EQ(part(eye)->getPicture(), l.shut);
        }
    }
    expectNear(part(parts.leftShut)->getPosition(), l.left);
    expectNear(part(parts.rightShut)->getPosition(), l.right);
    for (size_t t : parts.tears) {
        const bool popped = std::find(l.popped.begin(), l.popped.end(), t) != l.popped.end();
        EXPECT_EQ(part(t)->isVisible(), popped) << "tear " << t;
        if (popped) {
            // Popped tears must still have scale 0, so call this as the link starts, before they
            // grow.
            EXPECT_EQ(part(t)->getScale(), 0) << "tear " << t;
        }
    }
}
