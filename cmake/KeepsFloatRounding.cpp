// Exits 0 when the compiler keeps a float rounding that is widened again to
// double. GCC 12's vectoriser pairs the x and y halves below and then folds
// the float-to-double of a double-to-float away, so the by-actions' count of
// what really went into the float counts what was meant instead.
struct Pair {
    float x, y;
};
struct Share {
    Pair* target;
    float byX, byY;
    double addedX, addedY;
    void update(double p);
};

static inline float addShare(float value, double due, double& added) {
    float next = float(double(value) + (due - added));
    added += double(next) - double(value);
    return next;
}

__attribute__((noinline)) void Share::update(double p) {
    Pair pos = *target;
    float x = addShare(pos.x, byX * p, addedX);
    float y = addShare(pos.y, byY * p, addedY);
    *target = {x, y};
}

int main() {
    volatile double third = 1.0 / 3;
    Pair pos{0, 0};
    Share share{&pos, 1, 1, 0, 0};
    share.update(third);
    return share.addedX == double(pos.x) && share.addedY == double(pos.y) ? 0 : 1;
}
