// The entries by which the Java side starts and informs the library.
#include "hosts/android/EngineTasks.h"
#include "hosts/android/JavaActivity.h"
#include "hosts/android/JavaVm.h"

#include "base/Log.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    zelt::android::setJavaVm(vm);
    if (JNIEnv* env = zelt::android::environment())
        zelt::android::findActivityClass(env);
    zelt::setActivity(std::make_unique<zelt::android::JavaActivity>());
    return JNI_VERSION_1_4;
}

} // extern "C"
