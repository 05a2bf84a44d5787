// The host's System.loadLibrary lands here: keep the VM for the bridge and
// start the game.
#include <jni.h>

#include "app/InterfaceJNI.h"
#include "app/Startup.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    InterfaceJNI::setJavaVM(vm);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    tendro_start(env);
    return JNI_VERSION_1_6;
}
