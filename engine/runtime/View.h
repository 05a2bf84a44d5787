#pragma once
// The surface the game draws on. The platform installs a factory; the game
// asks for a view only when none exists yet.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class View {
public:
    virtual ~View() = default;
    virtual Size frameSize() const = 0;
    const std::string& title() const { return title_; }
    void setTitle(std::string t) { title_ = std::move(t); }

    using Factory = std::function<std::unique_ptr<View>(const std::string& title)>;
    static void setFactory(Factory f);
    // Null when no view can be made.
    static std::unique_ptr<View> create(const std::string& title);

private:
    std::string title_;
};

}  // namespace engine
