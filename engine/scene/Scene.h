#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of a running tree; its size is the window's.
class Scene : public Node {
public:
    static RefPtr<Scene> create();
    const char* kindName() const override { return "Scene"; }
    // The name the trace gives the scene: its first child's (the screen's class).
    std::string title() const;
};

// A full-window layer: the base of every screen.
class Layer : public Node {
public:
    Layer();
    // The layer's own set-up: takes the window size. Screens call it first.
    virtual bool init();
    const char* kindName() const override { return "Layer"; }
};

}  // namespace engine
