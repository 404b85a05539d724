/*
 * Calls SdkHandler's static functions and checks what reaches the activity, the event system and
 * the login action behind them. The activity and the login action are installed for the whole
 * process, so the tests that set them also remove them.
 */
#include "services/SdkHandler.h"

#include "services/Activity.h"
#include "services/EventSystem.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

/// An activity that remembers the purchase it was asked for.
struct StoreActivity : Activity {
    // Points to a string of the test, because setActivity takes over the activity and the test
    // keeps no pointer to it.
    std::string* purchase;
    explicit StoreActivity(std::string* out) : purchase(out) {}

    std::optional<std::string> getSDPath() override { return "/sd"; }
    std::optional<std::string> isFirstRun() override { return "no"; }
    bool copyFileToSDCard() override { return true; }
    bool setupAPK(const std::string&) override { return true; }
    std::optional<std::string> getToken() override { return ""; }
    std::optional<std::string> getUserName() override { return ""; }
    std::optional<std::string> getUID() override { return "store-7"; }
    bool buyGold(int amount, const std::string& product, const std::string& userId, int zone, int billNo,
                 int chargeId) override
    {
        *purchase = product + "|" + userId + "|" + std::to_string(amount) + "|" + std::to_string(zone) + "|" +
                    std::to_string(billNo) + "|" + std::to_string(chargeId);
        return true;
    }
};

TEST(SdkHandler, APurchaseReachesTheActivityOnceAndKeepsItsZone)
{
    std::string purchase;
    setActivity(std::make_unique<StoreActivity>(&purchase));
    SdkHandler::buyGold(300, "300 jewels", "store-7", 4, 9001, 2);
    // The activity joins its arguments in another order than they are passed, and all of them
    // differ, so two swapped arguments would show.
    EXPECT_EQ(purchase, "300 jewels|store-7|300|4|9001|2");
    EXPECT_EQ(SdkHandler::chargerZone, 4);
    EXPECT_EQ(SdkHandler::getUserId(), "store-7");
    setActivity(nullptr);
    // Without an activity the user id is blank, where the activity had given store-7.
    EXPECT_EQ(SdkHandler::getUserId(), "");
}

// Handlers are registered as a plain function with an integer, so the vector's address travels as
// that integer and is cast back here.
void count(const tGameEventData* event, std::uintptr_t user)
{
    reinterpret_cast<std::vector<size_t>*>(user)->push_back(event->arguments.size());
}

TEST(SdkHandler, AVersionErrorShowsATipOnlyWhenAsked)
{
    EventSystem events;
    events.Initial();
    std::vector<size_t> tips;
    events.RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, &count, reinterpret_cast<std::uintptr_t>(&tips));
    SdkHandler::onGameVersionError(false);
    // Events are handed out by Tick, so the list proves nothing before it has run.
    events.Tick(0);
    EXPECT_TRUE(tips.empty());
    SdkHandler::onGameVersionError(true);
    events.Tick(0);
    // A list with the single element 1: one event arrived, and it carried one argument.
    EXPECT_EQ(tips, std::vector<size_t>{1});
    events.Release();
}

TEST(SdkHandler, TheEnterButtonRunsTheInstalledLogin)
{
    int connects = 0;
    SdkHandler::setLoginAction([&connects] { ++connects; });
    SdkHandler::loginPressDown();
    StoreSdk::loginCallBack();
    // The button and the store's callback run the same action, one connect each.
    EXPECT_EQ(connects, 2);
    // The action refers to the local counter, so it must be gone before the test returns. Pressing
    // the button without an action does nothing.
    SdkHandler::setLoginAction(nullptr);
    SdkHandler::loginPressDown();
    EXPECT_EQ(connects, 2);
}

} // namespace
} // namespace zelt
