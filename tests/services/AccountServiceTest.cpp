#include "services/AccountRig.h"
#include "services/LoopbackServer.h"

#include "base/Digest.h"
#include "base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace zelt {
namespace {

using test::AccountRig;
using test::LoopbackServer;

constexpr const char* REGISTRATION = "/ws/reg/iosreg.do";
constexpr const char* CHECK = "/ws/loginForSeq.do";

class AccountService : public testing::Test {
protected:
    LoopbackServer server;
    AccountRig rig{server.base()};
};

struct Answer {
    const char* body;
    GAME_EVENT_ID event;
    bool stored;
};

TEST_F(AccountService, ARegistrationIsAcceptedOnlyForAUserIdOfFiveDigitsOrMore)
{
    const Answer answers[] = {
        {"10001", GAME_EVNET_USER_REG_SUCCESS, true},
        {"1000", GAME_EVNET_USER_REG_FAILED, false},
        {"10a01", GAME_EVNET_USER_REG_FAILED, false},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.body);
        rig.seen.clear();
        rig.stored.clear();
        rig.account.clear();
        server.serve(REGISTRATION, answer.body);
        quib::regeditDown("hero", "secret");
        rig.settle();
        EXPECT_EQ(rig.ids(), std::vector{answer.event});
        EXPECT_EQ(rig.account, answer.stored ? "hero" : "");
        EXPECT_EQ(quib::getUserId() == answer.body, answer.stored);
        EXPECT_EQ(rig.stored.size(), answer.stored ? 1u : 0u);
    }
}

TEST_F(AccountService, ALoginCheckNeedsDigitsAndThenConnectsOrShowsLogin)
{
    struct Case {
        const char* body;
        bool checkAndEnter;
        bool autoLogin;
        std::vector<GAME_EVENT_ID> events;
        int connects;
    };
    const Case cases[] = {
        {"error", true, false, {GAME_EVNET_USER_CHECK_FAILED}, 0},
        {"20001", true, false, {GAME_EVNET_USER_CHECK_SUCCESS}, 1},
        {"20001", false, false, {GAME_EVNET_USER_CHECK_SUCCESS, GAME_EVNET_USER_LOGIN_SHOW}, 0},
        {"20001", false, true, {GAME_EVNET_USER_CHECK_SUCCESS}, 1},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(std::string(check.body) + (check.checkAndEnter ? " enter" : "") +
                     (check.autoLogin ? " auto" : ""));
        rig.seen.clear();
        rig.connects = 0;
        rig.remembered.clear();
        rig.autoLogin = check.autoLogin;
        quib::checkAndEnter = check.checkAndEnter;
        server.serve(CHECK, check.body);
        quib::checkUserAccount("hero", "secret");
        rig.settle();
        EXPECT_EQ(rig.ids(), check.events);
        EXPECT_EQ(rig.connects, check.connects);
        EXPECT_EQ(rig.remembered, check.events.front() == GAME_EVNET_USER_CHECK_SUCCESS ? "secret" : "");
        EXPECT_EQ(quib::checkAndEnter, check.autoLogin && check.checkAndEnter);
    }
}

TEST_F(AccountService, FailuresAndTextIdsBecomeTips)
{
    server.serve(CHECK, "down", 500);
    quib::checkUserAccount("hero", "secret");
    rig.settle();
    ASSERT_EQ(rig.seen.size(), 1u);
    EXPECT_EQ(rig.seen[0].first, GAME_EVENT_TIP_UPDATA);
    EXPECT_EQ(rig.seen[0].second, std::vector<std::string>{AccountRig::NETWORK_TIP});

    rig.seen.clear();
    quib::configure({"ftp://127.0.0.1", "127.0.0.1", AccountRig::KEY}, rig.hooks());
    quib::regeditDown("hero", "secret");
    rig.settle();
    EXPECT_EQ(rig.ids(), std::vector{GAME_EVENT_TIP_UPDATA});

    rig.seen.clear();
    quib::configure({server.base(), "127.0.0.1", AccountRig::KEY}, rig.hooks());
    server.serve(REGISTRATION, std::to_string(AccountRig::NAME_TIP_ID));
    quib::regeditDown("hero", "secret");
    rig.settle();
    ASSERT_EQ(rig.seen.size(), 2u);
    EXPECT_EQ(rig.seen[0].first, GAME_EVNET_USER_REG_FAILED); // delivered at once, the tip at the next tick
    EXPECT_EQ(rig.seen[1].second, std::vector<std::string>{AccountRig::NAME_TIP});
}

TEST_F(AccountService, EachAnswerStoresTheCredentialsOfItsOwnRequest)
{
    server.serve(CHECK, "30001");
    quib::checkUserAccount("alice", "alice-password");
    quib::checkUserAccount("bob", "bob-password");
    rig.settle();
    ASSERT_EQ(rig.stored.size(), 2u);
    for (const auto& [account, password] : rig.stored)
        EXPECT_EQ(account + "-password", password);
}

TEST_F(AccountService, TheRememberedAccountIsCheckedWithoutTheScreen)
{
    server.serve(CHECK, "40001");
    quib::loginPressDown();
    rig.settle();
    EXPECT_EQ(rig.ids(), std::vector{GAME_EVNET_USER_LOGIN_SHOW});

    rig.seen.clear();
    rig.account = "hero";
    rig.remembered = "secret";
    quib::loginPressDown();
    rig.settle();
    EXPECT_EQ(rig.ids(), (std::vector{GAME_EVNET_USER_CHECK_SUCCESS, GAME_EVNET_USER_LOGIN_SHOW}));
    EXPECT_EQ(quib::getUserId(), "40001");
}

TEST_F(AccountService, TheAccountIsEncodedAndTheLogShowsNoSignatureOrPassword)
{
    std::mutex mutex;
    std::vector<std::string> lines;
    log::observe([&](log::Level, std::string_view line) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(line);
    });
    server.serve(REGISTRATION, "10001");
    server.serve(CHECK, "10001");
    quib::regeditDown("a b&c=d", "pass word");
    quib::checkUserAccount("a b&c=d", "pass word");
    rig.settle();
    log::observe({});

    char digest[SHA1::TEXT_SIZE];
    SHA1().SHA_GO("pass word", digest);
    std::string upperDigest = digest;
    for (char& c : upperDigest)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    // The two requests are in flight together, so they may arrive in either order.
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    std::sort(requests.begin(), requests.end());
    const std::string sign = requests[1].substr(requests[1].find("&sign=") + 6);
    const std::string encrypt = requests[0].substr(requests[0].find("&encrypt=") + 9);
    EXPECT_EQ(requests[1].find("/ws/reg/iosreg.do?account=a%20b%26c%3Dd&password=" + upperDigest), 0u);
    EXPECT_EQ(requests[0].find("/ws/loginForSeq.do?account=a%20b%26c%3Dd&game=ios_zelt&time="), 0u);
    EXPECT_EQ(sign.size(), 32u);
    EXPECT_EQ(encrypt.size(), 32u);

    int urls = 0;
    for (const std::string& line : lines) {
        urls += line.find("account=a%20b%26c%3Dd") != std::string::npos;
        for (const std::string& secret :
             {std::string("pass word"), std::string("pass%20word"), upperDigest, std::string(digest), sign, encrypt})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_EQ(urls, 2);
}

} // namespace
} // namespace zelt
