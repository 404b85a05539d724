// Runs the glue to the activity against a real Java VM with its JNI checks on. The VM loads the activity classes of
// ZELT_ACTIVITY_CLASSES: the full one, or with --bare one that lacks the methods.
#include "game/EngineTasks.h"
#include "hosts/android/JavaActivity.h"
#include "hosts/android/JavaVm.h"
#include "services/Activity.h"
#include "services/ResourceCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// These are the native entries the Java class calls. They are declared here so that SetUp can take
// their addresses and register them by hand.
extern "C" JNIEXPORT void JNICALL Java_com_zeltmark_game_game_setPercent(JNIEnv*, jclass, jint percent);
extern "C" JNIEXPORT void JNICALL Java_com_zeltmark_game_game_firstFinish(JNIEnv*, jclass);

namespace zelt::android {
namespace {

// A JNIEnv belongs to one thread: SetUp fills this on the thread that creates the VM, and the
// tests use it from that same thread.
JNIEnv* sm_env = nullptr;

bool bare();

/// Starts the one VM a process may have, before any test runs.
class JavaVmEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        const char* classes = std::getenv("ZELT_ACTIVITY_CLASSES");
        ASSERT_NE(classes, nullptr) << "ZELT_ACTIVITY_CLASSES names the compiled activity";
        // The first VM option points into this string, so it is a member rather than a temporary
        // and stays alive while the VM is created.
        m_classPath = std::string("-Djava.class.path=") + classes;
        // -Xcheck:jni makes the VM check how JNI is used, and -Xrs cuts down its own use of
        // operating system signals. With JNI_FALSE below, an option the VM doesn't recognise fails
        // the creation instead of being ignored.
        JavaVMOption options[] = {{const_cast<char*>(m_classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, 3, options, JNI_FALSE};
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&sm_env), &arguments), JNI_OK);
        setJavaVm(vm);
        findActivityClass(sm_env);
        // The VM finds the entries of libzelt.so by name; this executable hands them over itself.
        if (!bare()) {
            // Each entry pairs a Java name and descriptor with a function: "(I)V" takes one int
            // and returns nothing, "()V" takes nothing. RegisterNatives fails for a name the class
            // doesn't declare as native, hence the check for the bare class.
            JNINativeMethod entries[] = {{const_cast<char*>("setPercent"), const_cast<char*>("(I)V"),
                                          reinterpret_cast<void*>(&Java_com_zeltmark_game_game_setPercent)},
                                         {const_cast<char*>("firstFinish"), const_cast<char*>("()V"),
                                          reinterpret_cast<void*>(&Java_com_zeltmark_game_game_firstFinish)}};
            jclass activity = sm_env->FindClass(ACTIVITY_CLASS);
            ASSERT_EQ(sm_env->RegisterNatives(activity, entries, 2), JNI_OK);
            sm_env->DeleteLocalRef(activity);
        }
        setActivity(std::make_unique<JavaActivity>());
    }

private:
    std::string m_classPath;
};

// The variable exists so that its initialiser registers the environment before main runs the
// tests. GoogleTest owns the object and deletes it.
const auto* const sm_vmEnvironment = testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

bool bare()
{
    // The word is looked for in the whole path, so a full activity under a folder such as
    // /build/bare-metal/ would count as bare too. An unset variable counts as not bare.
    const char* classes = std::getenv("ZELT_ACTIVITY_CLASSES");
    return classes && std::string(classes).find("bare") != std::string::npos;
}

/// The calls the Java side recorded since the last look.
std::string takeCalls()
{
    jclass activity = sm_env->FindClass(ACTIVITY_CLASS);
    jmethodID take = sm_env->GetStaticMethodID(activity, "takeCalls", "()Ljava/lang/String;");
    auto calls = static_cast<jstring>(sm_env->CallStaticObjectMethod(activity, take));
    EXPECT_FALSE(sm_env->ExceptionCheck());
    std::string text = fromJava(sm_env, calls);
    // Native code that never returns to Java has no moment at which the VM drops its local
    // references, so each helper deletes its own.
    sm_env->DeleteLocalRef(calls);
    sm_env->DeleteLocalRef(activity);
    return text;
}

// Sets the text that the Java activity gives to the next isFirstRun().
void answerFirstRun(const char* answer)
{
    jclass activity = sm_env->FindClass(ACTIVITY_CLASS);
    jmethodID set = sm_env->GetStaticMethodID(activity, "setFirstRun", "(Ljava/lang/String;)V");
    jstring text = toJava(sm_env, answer);
    sm_env->CallStaticVoidMethod(activity, set, text);
    EXPECT_FALSE(sm_env->ExceptionCheck());
    sm_env->DeleteLocalRef(text);
    sm_env->DeleteLocalRef(activity);
}

TEST(ActivityGlue, EachCallReachesItsMethodWithItsArguments)
{
    if (bare())
        GTEST_SKIP() << "needs the full activity";
    // U+1F409 lies outside the 16-bit range: Java holds it as a surrogate pair, which JNI's
    // modified UTF-8 writes as six bytes where plain UTF-8 has four. The comparison passes only if
    // the glue converts between the two.
    EXPECT_EQ(getSdcardPath(), "/storage/\u00e9t\u00e9/\U0001F409");
    EXPECT_EQ(getToken(), "token");
    EXPECT_EQ(getUserName(), "R\u00f6wan");
    EXPECT_EQ(getUID(), "store-42");
    callSetupAPK("/storage/zelt/tmpdir/zelt.apk");
    // The four numbers all differ, so two swapped arguments would show in the recorded line.
    buyGold(60, "60 jewels", "store-42", 3, 1001, 7);
    EXPECT_EQ(takeCalls(), "getSDPath\ngetToken\ngetUserName\ngetUID\nsetupAPK /storage/zelt/tmpdir/zelt.apk\n"
                           "buyGold 60 60 jewels store-42 3 1001 7");
}

TEST(ActivityGlue, OnlyExactlyOkIsAFirstRun)
{
    if (bare())
        GTEST_SKIP() << "needs the full activity";
    for (const auto& [answer, first] : std::vector<std::pair<const char*, bool>>{
             {"ok", true}, {"OK", false}, {"ok ", false}, {"", false}, {"no", false}}) {
        answerFirstRun(answer);
        EXPECT_EQ(isFirstRun(), first) << '"' << answer << '"';
    }
    // Empties the record of these calls, so that a later test comparing takeCalls() sees just its
    // own.
    takeCalls();
}

TEST(ActivityGlue, TheFirstRunCopyReportsItsProgressOnTheEngineThread)
{
    if (bare())
        GTEST_SKIP() << "needs the full activity";
    const auto engineThread = std::this_thread::get_id();
    std::vector<int> progress;
    bool finished = false;
    ResourceCheck check;
    ResourceCheck::Hooks hooks;
    // The hook runs inside EngineTasks::run() on this thread, so `finished` and `progress` need no
    // lock.
    hooks.reloadTables = [&] {
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        finished = true;
    };
    hooks.copyFirstRunFiles = [] { copyFileToSDCard(); };
    check.Initial("/storage/", {}, hooks);
    check.firstRes();
    check.firstInit();
    // The activity copies on a thread of its own; its reports wait for the engine thread's next frame.
    while (!finished) {
        EngineTasks::run();
        // Keeps a value only when it differs from the last: readings of 0, 0, 50, 50, 100 are
        // stored as 0, 50, 100. The order check below then shows that progress never fell.
        if (progress.empty() || progress.back() != check.getProgress())
            progress.push_back(check.getProgress());
    }
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(check.isDoned());
    EXPECT_EQ(takeCalls(), "copyFileToSDCard");
    check.Release();
}

TEST(ActivityGlue, MissingMethodsGiveTheirFailureValues)
{
    if (!bare())
        GTEST_SKIP() << "needs the bare activity";
    EXPECT_EQ(getSdcardPath(), "/sdcard");
    EXPECT_FALSE(isFirstRun());
    EXPECT_EQ(getToken(), "");
    EXPECT_EQ(getUserName(), "");
    EXPECT_EQ(getUID(), "");
    // These three return nothing to compare. What counts is that they come back and leave no Java
    // exception pending, since most JNI calls are not allowed while one is.
    copyFileToSDCard();
    callSetupAPK("/nowhere");
    buyGold(1, "p", "u", 1, 1, 1);
    EXPECT_FALSE(sm_env->ExceptionCheck());
}

} // namespace
} // namespace zelt::android
