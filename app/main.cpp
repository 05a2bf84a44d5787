// tendro: the desktop game, or with --headless the scripted runner.
#include <cstdio>
#include <cstring>

#include "app/Runner.h"

int runDesktop(int argc, char** argv);

// Until the desktop platform lands.
__attribute__((weak)) int runDesktop(int, char**) {
    std::fprintf(stderr, "no desktop platform in this build; use --headless\n");
    return 2;
}

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--headless") == 0) return runHeadless(argc, argv);
    return runDesktop(argc, argv);
}
