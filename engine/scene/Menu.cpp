/*
 * Follows one touch at a time over a menu's items and activates the one under it on release. The
 * listener made in the menu's constructor passes touch events to the touch methods, which share
 * the pressed item and the touch's id, negative when no touch is held.
 */
#include "engine/scene/Menu.h"

#include "engine/runtime/Director.h"

namespace engine {

// --- Items ------------------------------------------------------------------

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<MenuItem> MenuItem::create(const std::string& normal, const std::string& pressed, Callback callback) {
    auto item = make<MenuItem>();
    // One pass makes both pictures, and the slot's address tells which file to load. Their zero
    // anchors line them up at the item's corner.
    for (Sprite** slot : {&item->normal_, &item->pressed_}) {
        auto image = Sprite::create(slot == &item->normal_ ? normal : pressed);
        image->setAnchorPoint({0, 0});
        *slot = item->addChild(image);
    }
    item->pressed_->setVisible(false);
    // The normal picture alone sets the size, so the touch area does not change while the item is
    // pressed.
    item->setContentSize(item->normal_->getContentSize());
    item->callback_ = std::move(callback);
    return item;
}

void MenuItem::selected() {
    selected_ = true;
    normal_->setVisible(false);
    pressed_->setVisible(true);
}

void MenuItem::unselected() {
    selected_ = false;
    normal_->setVisible(true);
    pressed_->setVisible(false);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keep(this);  // the callback may remove the item
    // A copy is called, so the callback may replace the item's own callback while it runs.
    Callback cb = callback_;
    cb(this);
}

std::string MenuItem::describe() const {
    std::string out = "picture=" + normal_->getPicture();
    if (!enabled_) out += " disabled";
    return out;
}

// --- The menu ---------------------------------------------------------------

Menu::Menu() {
    auto l = TouchOneByOneListener::create();
    l->ignorePause = true;
    // The handlers hold a bare this, so they must not be called once the menu is gone.
    l->onTouchBegan = [this](Touch* t, Event*) { return touchBegan(t); };
    l->onTouchMoved = [this](Touch* t, Event*) { touchMoved(t); };
    l->onTouchEnded = [this](Touch* t, Event*) { touchEnded(t); };
    l->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
    listener_ = l.get();
    director().events().addListener(l, this);
}

RefPtr<Menu> Menu::create(const std::vector<RefPtr<MenuItem>>& items) {
    auto menu = make<Menu>();
    for (const auto& item : items) menu->addItem(item);
    return menu;
}

MenuItem* Menu::addItem(const RefPtr<MenuItem>& item) { return addChild(item); }

bool Menu::shownInTree() const {
    // The walk starts at the menu itself and goes up to the root; one hidden ancestor is enough to
    // refuse touches.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    Vec2 p = convertToNodeSpace(world);
    const auto& kids = getChildren();
    // Later children are tried first, so the later of two overlapping items wins. Hidden and
    // disabled ones are passed over, and an item beneath them can be hit.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(p)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // While one touch is held, a second is refused and cannot disturb the pressed item.
    if (touchId_ >= 0 || !enabled_ || !shownInTree()) return false;
    MenuItem* hit = itemAt(touch->getLocation());
    if (!hit) return false;
    touchId_ = touch->id;
    pressed_ = hit;
    hit->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    MenuItem* under = itemAt(touch->getLocation());
    // Also true when both are null. Sliding off an item clears it, sliding onto another selects
    // that one, and a release between items activates nothing.
    if (under == pressed_.get()) return;
    if (pressed_) pressed_->unselected();
    pressed_ = under;
    if (under) under->selected();
}

void Menu::touchEnded(Touch* touch) {
    // The release may lie elsewhere than the last move, so the item is looked up once more.
    touchMoved(touch);
    RefPtr<MenuItem> item = pressed_;
    // The state is reset before the callback runs, so whatever it does finds the menu ready for a
    // new touch.
    pressed_ = nullptr;
    touchId_ = -1;
    if (!item) return;
    item->unselected();
    RefPtr<Menu> keep(this);  // the callback may remove the menu
    item->activate();
}

void Menu::touchCancelled() {
    if (pressed_) pressed_->unselected();
    pressed_ = nullptr;
    touchId_ = -1;
}

std::string Menu::describe() const { return "items=" + std::to_string(childCount()); }

}  // namespace engine
