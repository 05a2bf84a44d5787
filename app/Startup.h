#pragma once
// The start-up entry: the engine (or JNI_OnLoad, or the desktop main) calls it
// once the library is loaded. It makes the application delegate.
#include <jni.h>

extern "C" void tendro_start(JNIEnv* env);
