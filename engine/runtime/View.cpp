/*
 * Keeps one process-wide factory and makes titled views through it, giving null when none is set
 * or it declines.
 */
#include "engine/runtime/View.h"

namespace engine {

namespace {
View::Factory& factory() {
    static View::Factory f;
    return f;
}
}  // namespace

void View::setFactory(Factory f) { factory() = std::move(f); }

std::unique_ptr<View> View::create(const std::string& title) {
    if (!factory()) return nullptr;
    auto v = factory()(title);
    if (v) v->setTitle(title);
    return v;
}

}  // namespace engine
