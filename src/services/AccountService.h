#pragma once

#include <functional>
#include <string>

namespace zelt {

struct HttpResponse;

/// How to reach the account web service. Each value comes with the client's configuration; none is built in.
struct AccountConfig {
    /// Scheme, host and port of the service, such as "http://127.0.0.1:8001".
    std::string endpoint;
    /// The dotted IPv4 address that registrations report as the client's.
    std::string clientAddress;
    /// Signs registrations: 25 upper-case hexadecimal digits agreed with the service. Never sent.
    std::string signingKey;
};

/// What the account client needs of the game around it; `Game` installs these.
struct AccountHooks {
    /// The settings "ACCOUNT", "SAVE_PASSWORD" and "AUTO_LOGIN".
    std::function<std::string()> account;
    std::function<void(const std::string&)> setAccount;
    std::function<bool()> savePassword;
    std::function<bool()> autoLogin;
    /// The remembered password, kept only in the protected credential store.
    std::function<std::string()> rememberedPassword;
    std::function<void(const std::string&)> rememberPassword;
    /// The language text of an id; empty when there is none.
    std::function<std::string(int id)> text;
    /// Connects to the selected game server.
    std::function<void()> connect;
};

/// The client of the maker's account web service: registration and the login check, each one signed HTTP GET
/// whose short answer is a user id or a failure. Answers are handled on the engine thread; their results are game
/// events.
class quib {
public:
    /// Set by the login screen's log-in button: after a successful check, connect at once rather than show login.
    static bool checkAndEnter;
    /// The group and the bill number of the last purchase, as decimal texts.
    static std::string sm_zone;
    static std::string sm_billno;

    static void configure(AccountConfig config, AccountHooks hooks);
    static void init();
    static void regeditDown(const std::string& account, const std::string& password);
    static void checkUserAccount(const std::string& account, const std::string& password);
    /// Checks the remembered account, or shows the login screen when there is none.
    static void loginPressDown();
    static void loginCallBack();
    static std::string getUserId();
    /// Keeps the group and the bill number of a purchase; sends nothing.
    static void buyGold(int amount, const std::string& product, const std::string& userId, int groupId, int billNo,
                        int chargeId);
    static void linktohelp() {}

    /// The tags that tell the two answers apart.
    static constexpr const char* REGISTRATION_TAG = "reg_To_quib";
    static constexpr const char* CHECK_TAG = "Check_To_quib";

private:
    static void send(const char* path, const std::string& query, const std::string& logged, const char* tag,
                     const std::string& account, const std::string& password);
    static void onHttpResponse(const HttpResponse& response, const std::string& account, const std::string& password);
    static void accept(const std::string& userId, const std::string& account, const std::string& password);
};

} // namespace zelt
