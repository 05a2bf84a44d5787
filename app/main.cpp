// tendro: the desktop game, or with --headless the scripted runner.
#include <cstring>

#include "app/DesktopMain.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--headless") == 0) return runHeadless(argc, argv);
    return runDesktop(argc, argv);
}
