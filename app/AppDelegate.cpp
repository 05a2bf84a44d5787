/*
 * Brings the game up in a fixed order: a view, the globals, the settings, the music and then the
 * first screen. It all goes through the shared director. A launch that lacks a view or a first
 * screen stops early with false.
 */
#include "app/AppDelegate.h"

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"

using namespace engine;

void AppDelegate::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.samples = 0;
    Application::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto& d = director();
    if (!d.getView()) {
        auto view = View::create("Tendro");
        if (!view) {
            // Nothing could be drawn: report it rather than run a screen blind.
            log("main", "no view can be made");
            return false;
        }
        d.setView(std::move(view));
    }

    Drink_Index = 0;
    // Starts at 1, not at the 0 that resetSharedGlobals gives, so that reset has to come before
    // the launch.
    Temprature_Indesx = 1;
    deviceCheck = 0;
    Mosckito_Index = 0;

    d.setDisplayStats(false);
    d.setAnimationInterval(1.0 / 60);

    auto& settings = d.settings();
    settings.setBool(keys::SoundOn, true);
    settings.flush();
    // A stored -5 is written back as 0; 120 stays.
    if (settings.getInt(keys::Total_Coin) <= 0) settings.setInt(keys::Total_Coin, 0);
    // Levels count from 1: a stored 0 becomes 1, while 7 is kept.
    if (settings.getInt(keys::Level_Index) <= 0) settings.setInt(keys::Level_Index, 1);
    settings.setInt(keys::JuiceYes, 0);
    settings.setInt(keys::MilkYes, 0);
    settings.setInt(keys::SyrupYes, 0);

    d.audio().playMusic("MainSound.mp3", true);
    d.audio().setMusicVolume(0.3f);

    RefPtr<Scene> first = SceneManager::createScene(SceneManager::firstScreen);
    if (!first) return false;  // logged by createScene
    d.runWithScene(first);
    return true;
}

void AppDelegate::applicationDidEnterBackground() { director().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { director().startAnimation(); }
