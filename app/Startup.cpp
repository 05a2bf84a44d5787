#include "app/Startup.h"

#include <cstdlib>

#include "app/AppDelegate.h"
#include "engine/base/Log.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace {

AppDelegate* g_delegate = nullptr;  // owned

void deleteDelegate() {
    delete g_delegate;
    g_delegate = nullptr;
}

}  // namespace

extern "C" void tendro_start(JNIEnv*) {
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_DEBUG, "main", "tendro_start");
#else
    engine::log("main", "tendro_start");
#endif
    // Registered on the first call, after the engine's own singletons exist,
    // so the delegate goes before them at exit.
    static const bool hooked = std::atexit(deleteDelegate) == 0;
    (void)hooked;

    // The new delegate registers itself as the application; the old one,
    // deleted after it, leaves that registration alone.
    AppDelegate* old = g_delegate;
    g_delegate = new AppDelegate();
    delete old;
}
