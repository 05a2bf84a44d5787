#pragma once
// Requests to the host application: banners, interstitials, the rating and
// more-games pages. Each one calls the static Java method of the same name
// ("()V") on the host's activity class; nothing comes back. Without a Java VM
// (desktop, headless) the desktop host only logs the request.
#include <jni.h>

// Slash-separated path of the host's activity class, read on every request.
extern const char* AppActivityClassName;

class InterfaceJNI {
public:
    InterfaceJNI() = delete;

    static void BannerShow_Header();
    static void BannerShow_Footer();
    static void BannerHide();
    static void IntertialCall();
    static void MoreGame();
    static void RateGame();

    // The process's Java VM, kept from JNI_OnLoad; null on the desktop.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();
};
