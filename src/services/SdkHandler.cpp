/*
 * Answers the game's platform calls from the activity, the language texts and the event bus. A
 * login travels from StoreSdk::loginCallBack through SdkHandler::loginPressDown to the action that
 * setLoginAction installed; until then it does nothing.
 */
#include "services/SdkHandler.h"

#include "base/Log.h"
#include "services/Activity.h"
#include "services/EventSystem.h"
#include "services/UtilTools.h"

namespace zelt {
namespace {

/// The language texts the hooks answer with.
constexpr int VERSION_TOO_OLD_TEXT = 715;
constexpr int MONEY_NAME_TEXT = 618;
constexpr int MONEY_NAME_1_TEXT = 617;
constexpr int APP_ID_TEXT = 716;

// A static inside the function is built on first use, so the action can be installed however
// early. The reference lets setLoginAction replace it.
std::function<void()>& loginAction()
{
    static std::function<void()> action;
    return action;
}

} // namespace

int SdkHandler::chargerZone = 0;
std::string SdkHandler::shareInfo;

void SdkHandler::setLoginAction(std::function<void()> action)
{
    loginAction() = std::move(action);
}

void SdkHandler::buyGold(int amount, const std::string& product, const std::string& userId, int zone, int billNo,
                         int chargeId)
{
    // Recorded before the activity is called, and kept whatever becomes of the purchase.
    chargerZone = zone;
    // The qualifier is needed: a plain buyGold would find this member, turn the pointers back into
    // strings and call itself without end.
    zelt::buyGold(amount, product.c_str(), userId.c_str(), zone, billNo, chargeId);
}

std::string SdkHandler::getUserId()
{
    return getUID();
}

void SdkHandler::loginPressDown()
{
    if (loginAction())
        loginAction()();
}

void SdkHandler::onGameVersionError(bool show)
{
    if (!show)
        return;
    // The tip is only queued, so listeners get it at the bus's next tick; without a bus it is
    // dropped.
    if (auto* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_TIP_UPDATA, {UtilTools::GET_TEXT_FROM_LANG(VERSION_TOO_OLD_TEXT)});
}

std::string SdkHandler::getLogoImageAndText(std::string& out)
{
    // Clears what the caller's string held before, so no old text is shown.
    out.clear();
    return {};
}

std::string SdkHandler::getMoneyName()
{
    return UtilTools::GET_TEXT_FROM_LANG(MONEY_NAME_TEXT);
}

std::string SdkHandler::getMoneyName1()
{
    return UtilTools::GET_TEXT_FROM_LANG(MONEY_NAME_1_TEXT);
}

std::string SdkHandler::getAppId()
{
    return UtilTools::GET_TEXT_FROM_LANG(APP_ID_TEXT);
}

void StoreSdk::loginCallBack()
{
    SdkHandler::loginPressDown();
}

void StoreSdk::CenterPressDown()
{
    log::debug("-------------------store   ANDROID  CenterPressDown");
}

} // namespace zelt
