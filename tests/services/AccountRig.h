#pragma once

#include "engine/HttpClient.h"
#include "services/AccountService.h"
#include "services/EventSystem.h"

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zelt::test {

/// The account client with an HTTP client and an event bus of its own, the game's hooks recorded.
struct AccountRig {
    static constexpr const char* KEY = "0123456789ABCDEF012345678";
    static constexpr const char* NETWORK_TIP = "the service cannot be reached";
    static constexpr const char* NAME_TIP = "that name is taken";
    /// The language text that `NAME_TIP` stands for.
    static constexpr int NAME_TIP_ID = 613;

    explicit AccountRig(const std::string& endpoint)
    {
        events.Initial();
        for (const GAME_EVENT_ID id :
             {GAME_EVENT_TIP_UPDATA, GAME_EVNET_USER_LOGIN_SHOW, GAME_EVNET_USER_REG_FAILED,
              GAME_EVNET_USER_REG_SUCCESS, GAME_EVNET_USER_CHECK_FAILED, GAME_EVNET_USER_CHECK_SUCCESS})
            events.RegisterEventFunctionHandle(id, &AccountRig::record, reinterpret_cast<std::uintptr_t>(this));
        quib::configure({endpoint, "127.0.0.1", KEY}, hooks());
        quib::init();
        quib::checkAndEnter = false;
    }

    ~AccountRig()
    {
        quib::configure({}, {});
        events.Release();
    }

    AccountHooks hooks()
    {
        return {
            .account = [this] { return account; },
            .setAccount = [this](const std::string& name) { account = name; },
            .savePassword = [this] { return savePassword; },
            .autoLogin = [this] { return autoLogin; },
            .rememberedPassword = [this] { return remembered; },
            .rememberPassword =
                [this](const std::string& password) {
                    remembered = password;
                    stored.emplace_back(account, password);
                },
            .text = [](int id) { return std::string(id == 612           ? NETWORK_TIP
                                                    : id == NAME_TIP_ID ? NAME_TIP
                                                                        : ""); },
            .connect = [this] { ++connects; },
        };
    }

    /// Runs every answer's handling, then delivers the events it queued.
    void settle()
    {
        while (http.pending() > 0) {
            if (!http.waitForAnswer(std::chrono::seconds(20)))
                break;
            http.dispatch();
        }
        events.Tick(0);
    }

    static void record(const tGameEventData* event, std::uintptr_t user)
    {
        reinterpret_cast<AccountRig*>(user)->seen.emplace_back(event->id(), event->arguments);
    }

    /// The ids of the events delivered so far.
    std::vector<GAME_EVENT_ID> ids() const
    {
        std::vector<GAME_EVENT_ID> found;
        for (const auto& [id, arguments] : seen)
            found.push_back(id);
        return found;
    }

    HttpClient http;
    EventSystem events;
    std::string account;
    std::string remembered;
    bool savePassword = true;
    bool autoLogin = false;
    int connects = 0;
    /// Each remembered password with the account stored beside it.
    std::vector<std::pair<std::string, std::string>> stored;
    std::vector<std::pair<GAME_EVENT_ID, std::vector<std::string>>> seen;
};

} // namespace zelt::test
