#pragma once
// Runs every node's actions once a frame, in the order they were started.
// Entries are never erased while the list is being walked; finished and
// stopped ones are swept afterwards.
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Node;

class ActionManager {
public:
    Action* add(Node* target, const ActionPtr& action);
    void removeAllFor(Node* target);
    void remove(Action* action);
    size_t countFor(const Node* target) const;
    size_t size() const { return live_; }
    void update(double dt);
    void clear();

private:
    struct Entry {
        Node* target;
        ActionPtr action;
        bool alive;
    };
    std::vector<Entry> entries_;
    size_t live_ = 0;
    bool walking_ = false;
};

}  // namespace engine
