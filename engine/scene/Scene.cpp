/*
 * Sizes scenes and layers to the director's window and titles a scene by its first child's name,
 * then its own, then "Scene", so a title is never empty.
 */
#include "engine/scene/Scene.h"

#include "engine/runtime/Director.h"

namespace engine {

RefPtr<Scene> Scene::create() {
    auto s = make<Scene>();
    s->setContentSize(director().getWinSize());
    return s;
}

std::string Scene::title() const {
    const auto& kids = getChildren();
    if (!kids.empty() && !kids.front()->getName().empty()) return kids.front()->getName();
    return getName().empty() ? "Scene" : getName();
}

Layer::Layer() { setAnchorPoint({0, 0}); }

bool Layer::init() {
    setContentSize(director().getWinSize());
    return true;
}

}  // namespace engine
