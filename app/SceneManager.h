#pragma once
// Every move between screens. An operation empties the texture cache, builds
// the target with its factory (its whole set-up runs inside the call), wraps it
// in a fresh scene and cross-fades to it in 0.5 s. A request made while another
// switch is pending or running is dropped before anything is purged or built:
// the first switch wins.
#include <string>

#include "engine/scene/Scene.h"

class SceneManager {
public:
    static void OnMainMenu();
    static void OnTakeMom_Screen();
    static void OnAmbulance_Hospital();
    static void OnBasic_Hospital_Screen();
    static void OnEarScreen();
    static void OnMouthScreen();
    static void OnEyeScreen();
    static void OnBaby_Drink_Screen();
    static void OnBaby_Drink_Making_Screen_Juice();
    static void OnBaby_Drink_Making_Screen_Milk();
    static void OnBaby_Drink_Making_Screen_Syrup();
    static void OnPlaying_Screen();
    static void OnBaby_Sleeping_Screen();
    static void OnFish_Catch();

    enum class Lookup { Built, NotBuiltYet, Unknown };
    static Lookup lookup(const std::string& className);
    // A fresh scene holding a new screen of the class; null when the class is
    // unknown, not built yet, or its set-up failed (each logged).
    static engine::RefPtr<engine::Scene> createScene(const std::string& className);
    // The screen the launch runs first ("MainMenu" unless the runner says otherwise).
    static std::string firstScreen;
    // The operation of the class by its name, for a list of screens named at
    // run time (the switch benchmark); the game calls the operations above.
    static void switchTo(const char* className);
};
