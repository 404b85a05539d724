// The entries by which the Java side starts and informs the library.
#include "game/EngineTasks.h"
#include "hosts/android/JavaActivity.h"
#include "hosts/android/JavaVm.h"

#include "base/Log.h"
#include "services/ResourceCheck.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    zelt::android::setJavaVm(vm);
    if (JNIEnv* env = zelt::android::environment())
        zelt::android::findActivityClass(env);
    zelt::setActivity(std::make_unique<zelt::android::JavaActivity>());
    return JNI_VERSION_1_4;
}

/// Progress of the first-run copy, from the activity's copying thread.
JNIEXPORT void JNICALL Java_com_zeltmark_game_game_setPercent(JNIEnv*, jclass, jint percent)
{
    zelt::EngineTasks::post([percent] {
        if (auto* check = zelt::ResourceCheck::GetSingleton())
            check->onProgress(percent);
    });
}

/// The end of the first-run copy.
JNIEXPORT void JNICALL Java_com_zeltmark_game_game_firstFinish(JNIEnv*, jclass)
{
    zelt::EngineTasks::post([] {
        if (auto* check = zelt::ResourceCheck::GetSingleton())
            check->onSuccess();
    });
}

} // extern "C"
