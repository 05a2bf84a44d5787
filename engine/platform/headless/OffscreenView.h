#pragma once
// A view of a fixed size with no window: headless runs and tests.
#include "engine/runtime/View.h"

namespace engine {

class OffscreenView : public View {
public:
    explicit OffscreenView(Size s) : size_(s) {}
    Size frameSize() const override { return size_; }

private:
    Size size_;
};

}  // namespace engine
