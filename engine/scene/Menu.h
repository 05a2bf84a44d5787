#pragma once
// A menu of picture buttons. The menu claims a touch that begins on one of its
// visible, enabled items (topmost menus first, before any screen listener),
// shows that item pressed while the touch stays on it, and fires the item's
// callback when the touch is released on it. Menus keep working while their
// screen's listeners are paused, so a pop-up's buttons work over a paused game.
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A button with a normal and a pressed picture, both children drawn in its
// own box; anchor (0.5, 0.5), content size the normal picture's.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;
    static RefPtr<MenuItem> create(const std::string& normal, const std::string& pressed, Callback callback);
    MenuItem();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void selected();
    void unselected();
    // Runs the callback (when enabled).
    void activate();

    Sprite* normalImage() const { return normal_; }
    Sprite* pressedImage() const { return pressed_; }

    const char* kindName() const override { return "MenuItem"; }
    std::string describe() const override;

private:
    Callback callback_;
    Sprite* normal_ = nullptr;   // children of the item
    Sprite* pressed_ = nullptr;
    bool enabled_ = true, selected_ = false;
};

class Menu : public Node {
public:
    static RefPtr<Menu> create(const std::vector<RefPtr<MenuItem>>& items = {});
    Menu();

    MenuItem* addItem(const RefPtr<MenuItem>& item);
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // The topmost visible, enabled item whose box contains the window point.
    MenuItem* itemAt(Vec2 world) const;
    TouchOneByOneListener* listener() const { return listener_; }

    const char* kindName() const override { return "Menu"; }
    std::string describe() const override;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled();
    bool shownInTree() const;

    TouchOneByOneListener* listener_ = nullptr;  // owned by the dispatcher
    RefPtr<MenuItem> pressed_;  // kept alive while a touch holds it, even if removed meanwhile
    int touchId_ = -1;
    bool enabled_ = true;
};

}  // namespace engine
