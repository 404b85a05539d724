// The entries by which the Java side starts and informs the library.
#include "game/EngineTasks.h"
#include "hosts/android/JavaActivity.h"
#include "hosts/android/JavaVm.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "game/Application.h"
#include "game/Game.h"
#include "screens/AllScreens.h"

#include "services/ResourceCheck.h"
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace zelt::android {

/// The external storage path the activity reported at start-up.
std::string sdPath;

} // namespace zelt::android

namespace {

/// The game, once the renderer's surface first exists; it runs on an engine thread of its own.
struct Running {
    zelt::Application application;
    std::thread engine;
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    bool stopped = false;
};
std::unique_ptr<Running> sm_running;

/// How long the process's exit waits for the engine thread's last frame.
constexpr auto STOP_TIMEOUT = std::chrono::seconds(2);

/// Ends the frame loop before the process's exit destroys what the engine thread uses.
void stopEngine()
{
    if (!sm_running)
        return;
    std::unique_lock lock(sm_running->mutex);
    sm_running->stopping = true;
    if (sm_running->changed.wait_for(lock, STOP_TIMEOUT, [] { return sm_running->stopped; })) {
        lock.unlock();
        sm_running->engine.join();
    } else {
        zelt::log::warning("the engine thread did not stop before the process ended");
        sm_running->engine.detach();
        sm_running.release(); // NOLINT: still in use by the engine thread, so never destroyed
    }
}

/// The engine thread: the frames of a director drawing into memory, until the process ends.
void runEngine(int width, int height)
{
    // Attached as a daemon, so that the Java side may end the process while the game runs.
    if (JavaVM* vm = zelt::android::javaVm()) {
        void* env = nullptr;
        vm->AttachCurrentThreadAsDaemon(&env, nullptr);
    }
    zelt::DirectorOptions options;
    options.frameSize = {static_cast<float>(width), static_cast<float>(height)};
    options.headless = true;
    auto director = zelt::Director::create(options);
    if (!director) {
        zelt::log::error("the engine could not start");
        return;
    }
    director->runScene(zelt::Scene::create());
    zelt::Files::shared().setSearchPaths({zelt::Game::sm_sdardPath});
    // This build of the library draws into memory and has no sound device either.
    zelt::Game::sm_audioOutput = zelt::Audio::Output::Silent;
    zelt::Game::sm_screens = zelt::allScreens();
    director->addFrameHook([&director, registered = false]() mutable {
        // Exit handlers run in the reverse order of their registration: registered once the first frame has made
        // the engine's own statics, this one stops the frames before those are destroyed.
        if (!registered)
            registered = std::atexit(stopEngine) == 0;
        std::lock_guard lock(sm_running->mutex);
        if (sm_running->stopping)
            director->end();
    });
    sm_running->application.applicationDidFinishLaunching(*director);
    director->run();
    sm_running->application.applicationWillTerminate();
    director.reset();
    std::lock_guard lock(sm_running->mutex);
    sm_running->stopped = true;
    sm_running->changed.notify_all();
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    zelt::android::setJavaVm(vm);
    if (JNIEnv* env = zelt::android::environment())
        zelt::android::findActivityClass(env);
    zelt::setActivity(std::make_unique<zelt::android::JavaActivity>());
    return JNI_VERSION_1_4;
}

/// The renderer's drawing surface exists; the first time, the game starts.
JNIEXPORT void JNICALL Java_com_zeltmark_game_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    if (sm_running)
        return;
    sm_running = std::make_unique<Running>();
    zelt::android::sdPath = zelt::getSdcardPath();
    zelt::log::debug("main set sdpath is: {}", zelt::android::sdPath);
    zelt::Application::setAndroid_sdcardpath(zelt::android::sdPath, zelt::android::ACTIVITY_CLASS);
    sm_running->engine = std::thread(runEngine, width, height);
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
