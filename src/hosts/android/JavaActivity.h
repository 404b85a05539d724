#pragma once

#include "services/Activity.h"

#include <jni.h>

namespace zelt::android {

/// The class of the Java activity whose static methods the game calls.
inline constexpr const char* ACTIVITY_CLASS = "com/zeltmark/game/game";

/// Looks the activity's class up while a thread of the application runs, so that later calls from the engine
/// thread find it.
void findActivityClass(JNIEnv* env);

/// Answers the game's calls through the activity's static methods, on whatever thread calls.
class JavaActivity final : public Activity {
public:
    std::optional<std::string> getSDPath() override { return text("getSDPath"); }
    std::optional<std::string> isFirstRun() override { return text("isFirstRun"); }
    bool copyFileToSDCard() override;
    bool setupAPK(const std::string& path) override;
    std::optional<std::string> getToken() override { return text("getToken"); }
    std::optional<std::string> getUserName() override { return text("getUserName"); }
    std::optional<std::string> getUID() override { return text("getUID"); }
    bool buyGold(int amount, const std::string& product, const std::string& userId, int zone, int billNo,
                 int chargeId) override;

private:
    /// Calls a static method that takes nothing and answers a string.
    std::optional<std::string> text(const char* method);
};

} // namespace zelt::android
