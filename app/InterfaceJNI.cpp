#include "app/InterfaceJNI.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

const char* AppActivityClassName = "org/tendro/app/AppActivity";

namespace {

// Set on the loading Java thread, read on the render thread.
std::atomic<JavaVM*> g_vm{nullptr};

void desktopHost(const char* method) {
    engine::trace(std::string("host ") + method);
    // A windowed run keeps no trace; say it on the terminal instead.
    if (!engine::Trace::get().enabled()) std::fprintf(stderr, "host %s\n", method);
}

void dropped(const char* method, const std::string& why) {
    engine::log("jni", std::string(method) + ": " + why + ", request dropped");
}

// A pending exception would make every later JNI call undefined and would be
// thrown into the host's render thread: clear it, and the request is dropped.
bool cleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

void callStatic(JNIEnv* env, const char* method) {
    const char* className = AppActivityClassName;
    if (!className) {
        dropped(method, "no host class set");
        return;
    }
    jclass cls = env->FindClass(className);
    if (cleared(env) || !cls) {
        dropped(method, std::string("no class ") + className);
        return;
    }
    jmethodID id = env->GetStaticMethodID(cls, method, "()V");
    if (cleared(env) || !id) {
        dropped(method, std::string("no static ") + method + "()V on " + className);
    } else {
        env->CallStaticVoidMethod(cls, id);
        if (cleared(env)) dropped(method, "the host threw");
    }
    env->DeleteLocalRef(cls);
}

jint attach(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
    return vm->AttachCurrentThread(env, nullptr);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

void callHost(const char* method) {
    JavaVM* vm = g_vm.load();
    if (!vm) {
        desktopHost(method);
        return;
    }
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_EDETACHED) {
        // A thread we attach must not stay attached: it would keep the VM from
        // shutting down and leak its Java thread object.
        if (attach(vm, &env) != JNI_OK || !env) {
            dropped(method, "cannot attach the thread");
            return;
        }
        callStatic(env, method);
        vm->DetachCurrentThread();
        return;
    }
    if (got != JNI_OK || !env) {
        dropped(method, "no Java environment (GetEnv " + std::to_string(got) + ")");
        return;
    }
    callStatic(env, method);
}

}  // namespace

void InterfaceJNI::BannerShow_Header() { callHost("BannerShow_Header"); }
void InterfaceJNI::BannerShow_Footer() { callHost("BannerShow_Footer"); }
void InterfaceJNI::BannerHide() { callHost("BannerHide"); }
void InterfaceJNI::IntertialCall() { callHost("IntertialCall"); }
void InterfaceJNI::MoreGame() { callHost("MoreGame"); }
void InterfaceJNI::RateGame() { callHost("RateGame"); }

void InterfaceJNI::setJavaVM(JavaVM* vm) { g_vm.store(vm); }
JavaVM* InterfaceJNI::javaVM() { return g_vm.load(); }
