#pragma once

#include <functional>
#include <string>

namespace zelt {

/// The platform hooks that the game calls. On this platform most have nothing to do.
class SdkHandler {
public:
    /// The group (server) of the last purchase started.
    static int chargerZone;
    /// Reserved for sharing.
    static std::string shareInfo;

    /// What the login screen's enter button does; `Game` installs it.
    static void setLoginAction(std::function<void()> action);

    /// Starts a purchase through the activity.
    static void buyGold(int amount, const std::string& product, const std::string& userId, int zone, int billNo,
                        int chargeId);
    /// The store platform's user id; empty when there is none.
    static std::string getUserId();
    static void loginPressDown();
    /// Tells the player that this client is too old for the server.
    static void onGameVersionError(bool show);
    /// No platform logo or text: both are empty.
    static std::string getLogoImageAndText(std::string& out);
    static std::string getMoneyName();
    static std::string getMoneyName1();
    static std::string getAppId();

    static void requestShopInfo() {}
    static void inGameShowToolBar() {}
    static void onGameCenter() {}
    static void downNewVersion() {}
    static void shareWeiBo() {}
    static void shakeBegin() {}
    static void pauseGame() {}
    static void shakeRestart() {}
    static void shakePause() {}
    static void shakeEnd() {}
};

/// The facade of a store SDK; on this platform it has nothing behind it.
class StoreSdk {
public:
    static void loginCallBack();
    static void loginPressDown() {}
    static void requestShopInfo() {}
    static void pauseGame() {}
    static void buyGold(int, const std::string&, const std::string&, int, int, int) {}
    static void CenterPressDown();
    static std::string getUserId() { return {}; }
    static bool isLogin() { return false; }
};

} // namespace zelt
