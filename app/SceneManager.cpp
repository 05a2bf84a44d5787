/*
 * Turns a screen's class name into a running scene through one static table of factories. Each
 * operation passes its own name to switchTo, which turns the request down during another switch,
 * checks the name with lookup, clears the texture cache, and only then calls createScene and hands
 * the result to the director. The table is constant; the one writable state here is firstScreen,
 * which this code defines but does not read. A refusal or failure is logged under "scene" and
 * leaves the running scene in place.
 */
#include "app/SceneManager.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "screens/home/Ambulance_Hospital.h"
#include "screens/home/TakeMom_Screen.h"
#include "screens/hospital/EarScreen.h"
#include "screens/hospital/MouthScreen.h"
#include "screens/hospital/Basic_Hospital_Screen.h"
#include "screens/hospital/EyeScreen.h"
#include "screens/kitchen/Baby_Drink_Screen.h"
#include "screens/kitchen/Baby_Drink_Making_Screen_Syrup.h"
#include "screens/kitchen/Baby_Drink_Making_Screen_Milk.h"
#include "screens/kitchen/Baby_Drink_Making_Screen_Juice.h"
#include "screens/play/Baby_Sleeping_Screen.h"
#include "screens/play/Playing_Screen.h"
#include "screens/play/Fish_Catch.h"
#include "screens/title/MainMenu.h"

using engine::director;
using engine::RefPtr;
using engine::Scene;

namespace {

using Factory = RefPtr<Scene> (*)();

// The one table from class name to screen. A null factory: not built yet.
struct Entry {
    // Must equal the literal passed by the operations below, letter for letter; the compiler
    // cannot check the pair, and a mismatch shows up only as an "unknown screen" log line.
    const char* name;
    Factory factory;
};
const Entry kScreens[] = {
    {"MainMenu", &MainMenu::createScene},
    {"TakeMom_Screen", &TakeMom_Screen::createScene},
    {"Ambulance_Hospital", &Ambulance_Hospital::createScene},
    {"Basic_Hospital_Screen", &Basic_Hospital_Screen::createScene},
    {"EarScreen", &EarScreen::createScene},
    {"MouthScreen", &MouthScreen::createScene},
    {"EyeScreen", &EyeScreen::createScene},
    {"Baby_Drink_Screen", &Baby_Drink_Screen::createScene},
    {"Baby_Drink_Making_Screen_Juice", &Baby_Drink_Making_Screen_Juice::createScene},
    {"Baby_Drink_Making_Screen_Milk", &Baby_Drink_Making_Screen_Milk::createScene},
    {"Baby_Drink_Making_Screen_Syrup", &Baby_Drink_Making_Screen_Syrup::createScene},
    {"Playing_Screen", &Playing_Screen::createScene},
    {"Baby_Sleeping_Screen", &Baby_Sleeping_Screen::createScene},
    {"Fish_Catch", &Fish_Catch::createScene},
};

// Linear search by exact, case-sensitive match: "mainmenu" finds nothing. The pointer refers to
// the static table, so it stays valid and is not to be freed.
const Entry* find(const std::string& name) {
    for (const Entry& e : kScreens)
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace

std::string SceneManager::firstScreen = "MainMenu";

SceneManager::Lookup SceneManager::lookup(const std::string& className) {
    const Entry* e = find(className);
    if (!e) return Lookup::Unknown;
    return e->factory ? Lookup::Built : Lookup::NotBuiltYet;
}

RefPtr<Scene> SceneManager::createScene(const std::string& className) {
    const Entry* e = find(className);
    if (!e) {
        engine::log("scene", "unknown screen " + className);
        return nullptr;
    }
    if (!e->factory) {
        engine::log("scene", className + " not built yet");
        return nullptr;
    }
    RefPtr<Scene> scene = e->factory();
    if (!scene) engine::log("scene", className + " set-up failed");
    return scene;
}

void SceneManager::switchTo(const char* className) {
    auto& d = director();
    // Tested before the name is looked up, so during a switch even a misspelt name is logged as
    // dropped, not as unknown.
    if (d.isSwitching()) {
        engine::log("scene", std::string("switch to ") + className + " dropped");
        return;
    }
    if (lookup(className) != Lookup::Built) {
        createScene(className);  // logs why
        return;
    }
    // Cleared after the checks, so a refused name leaves the cache alone, and before the build, so
    // the clearing cannot touch what the new screen loads. If the set-up then fails, the old
    // screen goes on with an emptied cache.
    d.textures().clear();
    RefPtr<Scene> scene = createScene(className);
    if (!scene) return;  // the current screen keeps running
    // With no running scene there is nothing to fade from, so the first screen starts directly.
    if (d.getRunningScene())
        d.replaceScene(scene, 0.5);
    else
        d.runWithScene(scene);
}

void SceneManager::OnMainMenu() { switchTo("MainMenu"); }
void SceneManager::OnTakeMom_Screen() { switchTo("TakeMom_Screen"); }
void SceneManager::OnAmbulance_Hospital() { switchTo("Ambulance_Hospital"); }
void SceneManager::OnBasic_Hospital_Screen() { switchTo("Basic_Hospital_Screen"); }
void SceneManager::OnEarScreen() { switchTo("EarScreen"); }
void SceneManager::OnMouthScreen() { switchTo("MouthScreen"); }
void SceneManager::OnEyeScreen() { switchTo("EyeScreen"); }
void SceneManager::OnBaby_Drink_Screen() { switchTo("Baby_Drink_Screen"); }
void SceneManager::OnBaby_Drink_Making_Screen_Juice() { switchTo("Baby_Drink_Making_Screen_Juice"); }
void SceneManager::OnBaby_Drink_Making_Screen_Milk() { switchTo("Baby_Drink_Making_Screen_Milk"); }
void SceneManager::OnBaby_Drink_Making_Screen_Syrup() { switchTo("Baby_Drink_Making_Screen_Syrup"); }
void SceneManager::OnPlaying_Screen() { switchTo("Playing_Screen"); }
void SceneManager::OnBaby_Sleeping_Screen() { switchTo("Baby_Sleeping_Screen"); }
void SceneManager::OnFish_Catch() { switchTo("Fish_Catch"); }
