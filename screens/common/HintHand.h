#pragma once
// The hint hand's two loops, shared by every screen that points at something.
// Both stop the hand's actions and place it first, then loop until the next
// hint (or a stop) replaces them.
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

namespace hint {

// A drag hint: show, move to `to`, move back to `from`, each leg `leg` s.
// The hand stays hidden until the loop's first frame unless shownAtOnce.
void drag(engine::Sprite* hand, engine::Vec2 from, engine::Vec2 to, double leg, bool shownAtOnce = false);

// A tap hint at `at`: show, scale to `low`, scale back to `base`, each leg `leg` s.
// The first leg starts from the hand's scale as it is: a hand stopped
// mid-pulse goes on from there.
void tap(engine::Sprite* hand, engine::Vec2 at, float base, float low, double leg, bool shownAtOnce = false);

// Stops the hand and hides it.
void stop(engine::Sprite* hand);

}  // namespace hint
