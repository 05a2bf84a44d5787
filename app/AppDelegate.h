#pragma once
// The application delegate: the engine asks it for the GL context attributes
// and tells it about launch, going to the background and coming back.
#include "engine/runtime/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    // Writes the start-up settings, resets the globals, starts the music and
    // runs the first screen. False when there is no view or no first screen.
    bool applicationDidFinishLaunching() override;
    // Stop and restart the frame loop; music and effects are left as they are.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
};
