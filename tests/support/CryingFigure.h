#pragma once
// What the crying loop's links leave on a baby figure, one row a link.
#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

struct CryingLink {
    double at;  // when the link starts
    const char* lips;
    float lipsScale;
    engine::Vec2 lipsAt;
    const char* shut;  // the closed-eye sprites' picture; null: hidden
    engine::Vec2 left, right;
    std::vector<size_t> popped;  // the tears it pops, shown from scale 0
};

// Where a figure keeps the parts a link changes, as child indices.
struct CryingParts {
    size_t leftShut, rightShut, lips;
    std::vector<size_t> tears;
};

void expectCryingLink(const engine::Node* figure, const CryingParts& parts, const CryingLink& link);
