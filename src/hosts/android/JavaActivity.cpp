/*
 * Calls static methods of the Java activity through JNI on behalf of the game. Each call builds a
 * `StaticMethod`, which finds the environment, class and method, and gives up with false or an
 * empty optional if one is missing. Arguments and answers are held in `Local`, and `settle` clears
 * any Java exception afterwards. The class is looked up once and shared by all calls, so
 * `findActivityClass` should first run on a thread that can see the application's classes, as it
 * does when the library loads.
 */
#include "hosts/android/JavaActivity.h"

#include "hosts/android/JavaVm.h"

namespace zelt::android {
namespace {

// A global reference, null until a lookup succeeds; a failed lookup leaves it null, so the next
// call tries again.
jclass sm_activityClass = nullptr;

/// The activity's class, kept from the first thread that could find it: a thread that the library attached itself
/// may not see the application's classes.
jclass activityClass(JNIEnv* env)
{
    if (sm_activityClass)
        return sm_activityClass;
    jclass local = env->FindClass(ACTIVITY_CLASS);
    if (!local) {
        // A failed `FindClass` leaves an exception pending, and JNI permits very few calls until
        // it is cleared.
        env->ExceptionClear();
        return nullptr;
    }
    // A local reference is valid only on its own thread and for a limited time, so the kept one
    // must be global.
    sm_activityClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return sm_activityClass;
}

/// A static method of the activity.
class StaticMethod {
public:
    // Any step that fails leaves `m_method` null, which is what the bool conversion tests; check
    // it before using the other accessors.
    StaticMethod(const char* name, const char* signature) : m_env(environment())
    {
        if (!m_env)
            return;
        m_class = activityClass(m_env);
        if (!m_class)
            return;
        m_method = m_env->GetStaticMethodID(m_class, name, signature);
        if (!m_method)
            m_env->ExceptionClear();
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    explicit operator bool() const { return m_method != nullptr; }
    JNIEnv* env() const { return m_env; }
    jclass owner() const { return m_class; }
    jmethodID id() const { return m_method; }

    /// Clears an exception the call left, so that the engine thread carries on.
    void settle() const
    {
        if (m_env->ExceptionCheck())
            m_env->ExceptionClear();
    }

private:
    // Belongs to the thread that built the object, so an instance must not be kept or handed to
    // another thread.
    JNIEnv* m_env;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

/// A local reference that is released when it goes out of scope.
template <class Reference>
struct Local {
    JNIEnv* env;
    Reference reference;
    // An attached thread that never returns to Java does not free its local references by itself,
    // so they would pile up call after call.
    ~Local()
    {
        if (reference)
            env->DeleteLocalRef(reference);
    }
};

} // namespace

void findActivityClass(JNIEnv* env)
{
    activityClass(env);
}

std::optional<std::string> JavaActivity::text(const char* method)
{
    StaticMethod call(method, "()Ljava/lang/String;");
    if (!call)
        return std::nullopt;
    Local<jstring> answer{call.env(),
                          static_cast<jstring>(call.env()->CallStaticObjectMethod(call.owner(), call.id()))};
    // Cleared before the answer is converted, since the conversion needs a JNI environment with no
    // exception pending.
    call.settle();
    return fromJava(call.env(), answer.reference);
}

bool JavaActivity::copyFileToSDCard()
{
    StaticMethod call("copyFileToSDCard", "()V");
    if (!call)
        return false;
    call.env()->CallStaticVoidMethod(call.owner(), call.id());
    call.settle();
    // True means that the method was found and called, not that the copy is complete; its end is
    // reported later through `firstFinish`.
    return true;
}

bool JavaActivity::setupAPK(const std::string& path)
{
    StaticMethod call("setupAPK", "(Ljava/lang/String;)V");
    if (!call)
        return false;
    Local<jstring> file{call.env(), toJava(call.env(), path.c_str())};
    call.env()->CallStaticVoidMethod(call.owner(), call.id(), file.reference);
    call.settle();
    return true;
}

bool JavaActivity::buyGold(int amount, const std::string& product, const std::string& userId, int zone, int billNo,
                           int chargeId)
{
    // The signature fixes the argument order: amount, the two strings, then zone, bill number and
    // charge id as `III`. The variadic call checks none of this, so both must change together.
    StaticMethod call("buyGold", "(ILjava/lang/String;Ljava/lang/String;III)Ljava/lang/String;");
    if (!call)
        return false;
    Local<jstring> productText{call.env(), toJava(call.env(), product.c_str())};
    Local<jstring> user{call.env(), toJava(call.env(), userId.c_str())};
    // The activity's answer is not used.
    Local<jobject> answer{call.env(), call.env()->CallStaticObjectMethod(call.owner(), call.id(), jint{amount},
                                                                         productText.reference, user.reference,
                                                                         jint{zone}, jint{billNo}, jint{chargeId})};
    call.settle();
    return true;
}

} // namespace zelt::android
