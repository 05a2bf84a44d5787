// The host bridge against a real JVM. A process can make only one, so the
// environment makes it before the first test and every test shares it.
#include <gtest/gtest.h>
#include <jni.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/InterfaceJNI.h"
#include "engine/base/Trace.h"

namespace {

// JNI's FindClass wants slashes between the package parts, not dots.
constexpr const char* kTestHost = "tendro/jnitest/TestHost";
constexpr const char* kFaultyHost = "tendro/jnitest/FaultyHost";  // MoreGame throws, RateGame missing

JavaVM* g_jvm = nullptr;
// A JNIEnv belongs to one thread, so the helpers below that use it must be called from the main
// thread only.
JNIEnv* g_env = nullptr;  // the main thread's, attached since it made the VM
std::string g_jvmError = "the Java VM was never made";

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The option keeps a pointer into this string, so it has to live until JNI_CreateJavaVM
        // returns.
        std::string classPath = std::string("-Djava.class.path=") + TENDRO_JNI_CLASS_DIR;
        // -Xcheck:jni aborts on any JNI call made with an exception pending.
        JavaVMOption options[2] = {};
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 2;
        args.options = options;
        // An option the VM does not know makes its creation fail instead of being dropped
        // silently, so the JNI checks cannot go missing unnoticed.
        args.ignoreUnrecognized = JNI_FALSE;
        const jint rc = JNI_CreateJavaVM(&g_jvm, reinterpret_cast<void**>(&g_env), &args);
        // Each test fails on it; a failure here would only mark them skipped.
        if (rc != JNI_OK) {
            // A null VM is what the fixture's set-up tests for; it then fails each test with the
            // message stored here.
            g_jvm = nullptr;
            g_env = nullptr;
            g_jvmError = "JNI_CreateJavaVM failed with " + std::to_string(rc) +
                         ": the host bridge tests need the JDK's libjvm to make a VM";
        }
        InterfaceJNI::setJavaVM(g_jvm);
    }

    // The VM lives until the process ends: DestroyJavaVM would wait for ever
    // on a thread the bridge failed to detach.
    void TearDown() override { InterfaceJNI::setJavaVM(nullptr); }
};

// Registered while statics are initialised, so it is in place before the tests run; googletest
// owns and deletes the object.
[[maybe_unused]] ::testing::Environment* const g_jvmEnvironment =
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// The name does three jobs: it finds the request in the table, picks the host's counter, and
// appears in the expected trace lines.
struct Request {
    const char* name;
    void (*call)();
};

const Request kRequests[] = {
    {"BannerShow_Header", &InterfaceJNI::BannerShow_Header},
    {"BannerShow_Footer", &InterfaceJNI::BannerShow_Footer},
    {"BannerHide", &InterfaceJNI::BannerHide},
    {"IntertialCall", &InterfaceJNI::IntertialCall},
    {"MoreGame", &InterfaceJNI::MoreGame},
    {"RateGame", &InterfaceJNI::RateGame},
};

// The reference stays valid because it points into the static table; an unknown name throws rather
// than calling some other request.
const Request& request(const std::string& name) {
    for (const Request& r : kRequests)
        if (name == r.name) return r;
    throw std::invalid_argument(name);
}

// The count a host class keeps for one of its methods.
int calls(const char* hostClass, const std::string& method) {
    jclass cls = g_env->FindClass(hostClass);
    // A failed lookup returns null and leaves a Java exception pending, which must be cleared
    // before the next JNI call. The -1 returned matches no expected count.
    if (!cls) {
        g_env->ExceptionClear();
        ADD_FAILURE() << "no class " << hostClass;
        return -1;
    }
    // For BannerHide this reads the static int calls_BannerHide.
    jfieldID field = g_env->GetStaticFieldID(cls, ("calls_" + method).c_str(), "I");
    if (!field) {
        g_env->ExceptionClear();
        g_env->DeleteLocalRef(cls);
        ADD_FAILURE() << "no counter for " << method << " on " << hostClass;
        return -1;
    }
    const int n = g_env->GetStaticIntField(cls, field);
    // This thread stays attached and never returns to Java, so nothing would free local references
    // between calls if they were not deleted here.
    g_env->DeleteLocalRef(cls);
    return n;
}

// Returns void because the ASSERT macros leave the function with a plain return.
void resetHost(const char* hostClass) {
    jclass cls = g_env->FindClass(hostClass);
    ASSERT_NE(cls, nullptr) << hostClass << " not on the class path " << TENDRO_JNI_CLASS_DIR;
    jmethodID reset = g_env->GetStaticMethodID(cls, "reset", "()V");
    ASSERT_NE(reset, nullptr);
    g_env->CallStaticVoidMethod(cls, reset);
    ASSERT_FALSE(g_env->ExceptionCheck());
    g_env->DeleteLocalRef(cls);
}

// GetEnv only reports whether the calling thread is attached and never attaches it, so probing
// does not disturb what is measured.
jint envState(JavaVM* vm) {
    JNIEnv* env = nullptr;
    return vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
}

// A trace line without its leading game time.
std::string traceText(const std::string& line) {
    const auto space = line.find(' ');
    // Cuts only when everything before the first space is digits or dots: "0.0 host MoreGame"
    // becomes "host MoreGame", while "host MoreGame" stays whole.
    if (space != std::string::npos && line.find_first_not_of("0123456789.") == space) return line.substr(space + 1);
    return line;
}

// Points the bridge at the real VM and the sound host with all counters at zero, and collects
// trace lines for the test to read. Tests may swap the VM or the host class freely, since both are
// put back afterwards.
class HostBridge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(g_jvm, nullptr) << g_jvmError;
        InterfaceJNI::setJavaVM(g_jvm);
        savedClass_ = AppActivityClassName;
        AppActivityClassName = kTestHost;
        resetHost(kTestHost);
        resetHost(kFaultyHost);
        engine::Trace::get().open([this](const std::string& line) { trace_.push_back(traceText(line)); },
                                  [] { return 0.0; });
    }

    void TearDown() override {
        // The listener captures this fixture, so it has to be closed before the fixture is
        // destroyed.
        engine::Trace::get().close();
        AppActivityClassName = savedClass_;
        // Also replaces a pointer to a test's fake VM, which was a local and is gone by now.
        InterfaceJNI::setJavaVM(g_jvm);
    }

    bool traced(const std::string& prefix) const {
        for (const std::string& line : trace_)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }

    const char* savedClass_ = nullptr;
    std::vector<std::string> trace_;
};

TEST_F(HostBridge, EachRequestReachesOnlyItsOwnMethod) {
    for (size_t done = 0; done < std::size(kRequests); ++done) {
        kRequests[done].call();
        // All counters are checked after each call: after the third request the first three read 1
        // and the rest 0, so a request reaching a second method shows at once.
        for (size_t i = 0; i < std::size(kRequests); ++i)
            EXPECT_EQ(calls(kTestHost, kRequests[i].name), i <= done ? 1 : 0)
                << kRequests[i].name << " after calling " << kRequests[done].name;
    }
    // A back move onto a screen that asks for one itself: both arrive.
    InterfaceJNI::IntertialCall();
    EXPECT_EQ(calls(kTestHost, "IntertialCall"), 2);

    // The caller's own attachment is left as it was, with nothing pending.
    EXPECT_EQ(envState(g_jvm), JNI_OK);
    EXPECT_FALSE(g_env->ExceptionCheck());
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(trace_.empty()) << trace_.front();
}

TEST_F(HostBridge, NativeThreadIsAttachedForTheCallOnly) {
    // Starting from JNI_OK, the opposite of what is expected, makes a probe that never ran fail
    // the test.
    jint before = JNI_OK, between = JNI_OK, after = JNI_OK;
    std::thread render([&] {
        before = envState(g_jvm);
        InterfaceJNI::RateGame();
        between = envState(g_jvm);
        InterfaceJNI::BannerShow_Header();
        after = envState(g_jvm);
    });
    // The join comes before the reads because the thread writes these locals by reference.
    render.join();
    EXPECT_EQ(before, JNI_EDETACHED);
    EXPECT_EQ(between, JNI_EDETACHED);
    EXPECT_EQ(after, JNI_EDETACHED);
    EXPECT_EQ(calls(kTestHost, "RateGame"), 1);
    EXPECT_EQ(calls(kTestHost, "BannerShow_Header"), 1);
}

// A count of zero in reached skips the counter check, as a missing class has no counter to read.
struct DroppedCase {
    const char* what;
    const char* hostClass;
    const char* request;
    int reached;  // calls the faulty host counted before failing
};

TEST_F(HostBridge, FailedRequestIsDroppedAndTheNextOneWorks) {
    const DroppedCase cases[] = {
        {"missing class", "tendro/jnitest/NoSuchHost", "BannerHide", 0},
        {"missing method", kFaultyHost, "RateGame", 0},
        {"host method throws", kFaultyHost, "MoreGame", 1},
    };
    for (const DroppedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that the log line looked for below comes from this case and not an earlier
        // one.
        trace_.clear();
        AppActivityClassName = c.hostClass;
        request(c.request).call();
        EXPECT_FALSE(g_env->ExceptionCheck());
        EXPECT_TRUE(traced(std::string("log jni ") + c.request)) << "no log line for the dropped request";
        if (c.reached) {
            EXPECT_EQ(calls(kFaultyHost, c.request), c.reached);
        }

        // The same host's working methods, then the same request on a sound host.
        if (std::string_view(c.hostClass) == kFaultyHost) {
            // Shows that a failure leaves nothing behind which would block the next call to the
            // same host.
            InterfaceJNI::BannerHide();
            EXPECT_EQ(calls(kFaultyHost, "BannerHide"), 1);
            // Two cases use this host; without the reset the second would find BannerHide at 2
            // instead of 1.
            resetHost(kFaultyHost);
        }
        AppActivityClassName = kTestHost;
        request(c.request).call();
        EXPECT_EQ(calls(kTestHost, c.request), 1);
        resetHost(kTestHost);
    }
}

TEST_F(HostBridge, ThrowingHostOnANativeThreadIsClearedBeforeDetaching) {
    AppActivityClassName = kFaultyHost;
    jint after = JNI_OK;
    std::thread render([&] {
        InterfaceJNI::MoreGame();
        after = envState(g_jvm);
    });
    render.join();
    EXPECT_EQ(after, JNI_EDETACHED);
    // A count of 1 proves that the host method was entered and threw, rather than the request
    // being dropped earlier.
    EXPECT_EQ(calls(kFaultyHost, "MoreGame"), 1);
    AppActivityClassName = kTestHost;
    InterfaceJNI::MoreGame();
    EXPECT_EQ(calls(kTestHost, "MoreGame"), 1);
}

TEST_F(HostBridge, WithoutAJavaVmTheDesktopHostTracesEachRequest) {
    InterfaceJNI::setJavaVM(nullptr);
    std::vector<std::string> expected;
    for (const Request& r : kRequests) {
        r.call();
        expected.push_back(std::string("host ") + r.name);
    }
    // Comparing the whole list checks order as well, and that no request leaves an extra line.
    EXPECT_EQ(trace_, expected);
    // The VM itself still runs, so its counters can be read to show that the bridge did not reach
    // it.
    for (const Request& r : kRequests) EXPECT_EQ(calls(kTestHost, r.name), 0) << r.name;
}

// A VM that refuses the calling thread, to see what the bridge does with it.
struct FakeVm {
    // The JNI function table takes plain function pointers, so the settings and counts have to be
    // static; each case sets them afresh.
    static inline jint getEnvResult = JNI_OK;
    static inline jint attachResult = JNI_OK;
    static inline int attaches = 0;
    static inline int detaches = 0;

    static jint JNICALL getEnv(JavaVM*, void** env, jint) {
        *env = nullptr;
        return getEnvResult;
    }
    static jint JNICALL attach(JavaVM*, void** env, void*) {
        ++attaches;
        *env = nullptr;
        return attachResult;
    }
    static jint JNICALL detach(JavaVM*) {
        ++detaches;
        return JNI_OK;
    }
};

TEST_F(HostBridge, ThreadWithoutAnEnvironmentDropsTheRequest) {
    struct Case {
        const char* what;
        jint getEnv;
        jint attach;
        int attaches;
    };
    // Only a detached thread is worth attaching: with JNI_EVERSION no attach is expected, with
    // JNI_EDETACHED exactly one, which is then refused.
    const Case cases[] = {
        {"unsupported version", JNI_EVERSION, JNI_OK, 0},
        {"attach refused", JNI_EDETACHED, JNI_ERR, 1},
    };
    // Only three entries are filled and the others stay null, so the bridge can use no other VM
    // function here.
    JNIInvokeInterface_ functions{};
    functions.GetEnv = &FakeVm::getEnv;
    functions.AttachCurrentThread = &FakeVm::attach;
    functions.DetachCurrentThread = &FakeVm::detach;
    JavaVM fake{};
    fake.functions = &functions;
    InterfaceJNI::setJavaVM(&fake);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace_.clear();
        FakeVm::getEnvResult = c.getEnv;
        FakeVm::attachResult = c.attach;
        FakeVm::attaches = FakeVm::detaches = 0;
        InterfaceJNI::BannerShow_Footer();
        EXPECT_EQ(FakeVm::attaches, c.attaches);
        // No attach succeeded, so there is nothing to detach.
        EXPECT_EQ(FakeVm::detaches, 0);
        EXPECT_TRUE(traced("log jni BannerShow_Footer"));
    }
}

TEST_F(HostBridge, LoadingTheLibraryKeepsTheVmAndStartsTheGame) {
    // Starting from no VM makes the check on javaVM() prove that JNI_OnLoad stored it.
    InterfaceJNI::setJavaVM(nullptr);
    EXPECT_EQ(JNI_OnLoad(g_jvm, nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(InterfaceJNI::javaVM(), g_jvm);
    EXPECT_TRUE(traced("log main tendro_start"));
    // A request that lands on the Java host shows that the stored VM is really used.
    InterfaceJNI::BannerHide();
    EXPECT_EQ(calls(kTestHost, "BannerHide"), 1);
}

}  // namespace
