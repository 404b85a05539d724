/*
 * Registers accounts and checks logins against a web service, and turns its answers into game
 * events. regeditDown and checkUserAccount each build a time-stamped, hashed query and pass it to
 * send; the reply arrives in onHttpResponse, which uses the request's tag to pick the outcome. An
 * accepted answer is stored by accept before the success event goes out. Configuration, hooks and
 * the current user share one static State, so configure must run before a request can reach the
 * service.
 */
#include "services/AccountService.h"

#include "base/Digest.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/HttpClient.h"
#include "services/EventSystem.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace zelt {
namespace {

constexpr const char* GAME = "ios_zelt";
constexpr const char* REGISTRATION_PATH = "/ws/reg/iosreg.do?";
constexpr const char* CHECK_PATH = "/ws/loginForSeq.do?";
/// Shown when the service cannot be reached.
constexpr int TEXT_NETWORK_FAILED = 612;
/// A user id has at least this many digits.
constexpr size_t USER_ID_DIGITS = 5;
constexpr std::chrono::milliseconds CONNECT_TIMEOUT{5000};

struct State {
    AccountConfig config;
    AccountHooks hooks;
    std::string userId;
    std::string userAccount;
};

State& state()
{
    static State instance;
    return instance;
}

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

/// The lower-case SHA-1 digits of the password, up to its first zero byte.
std::string passwordDigest(const std::string& password)
{
    char digits[SHA1::TEXT_SIZE];
    SHA1().SHA_GO(password.c_str(), digits);
    return digits;
}

std::string timeStamp()
{
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Works byte by byte: letters, digits and - _ . ~ pass, and other bytes become % and two
// upper-case hexadecimal digits. A '+' is 0x2B, so its halves 2 and B give %2B. A multi-byte UTF-8
// letter becomes several such groups.
std::string percentEncode(const std::string& value)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 0xf];
        }
    }
    return encoded;
}

/// A query of name and value pairs; a secret value is shown masked in the logged form.
struct Query {
    std::string sent;
    std::string logged;

    void add(const char* name, const std::string& value, bool secret = false)
    {
        // Chosen before either text grows, and used for both. The first pair gets no "&" because
        // the request paths already end in "?".
        const std::string separator = sent.empty() ? "" : "&";
        const std::string encoded = percentEncode(value);
        sent += separator + name + "=" + encoded;
        // The mask has the encoded length, so a 32-digit MD5 text is logged as 32 asterisks.
        logged += separator + name + "=" + (secret ? std::string(encoded.size(), '*') : encoded);
    }
};

// "12345" passes, "1234" is too short and "1234a" holds a letter. The length test also turns away
// an empty text, for which all_of alone would be true.
bool isUserId(const std::string& answer)
{
    return answer.size() >= USER_ID_DIGITS &&
           std::all_of(answer.begin(), answer.end(), [](unsigned char c) { return std::isdigit(c); });
}

void pushNow(GAME_EVENT_ID id)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEventAndProcessNow(id);
}

void push(GAME_EVENT_ID id, const EventSystem::Arguments& arguments = EventSystem::NULL_EVENT_PARAM)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(id, arguments);
}

std::string text(int id)
{
    return state().hooks.text ? state().hooks.text(id) : std::string();
}

// A missing hook yields the type's default, false for a flag and an empty string for a text, so
// callers need no test of their own.
template <class Result>
Result ask(const std::function<Result()>& hook)
{
    return hook ? hook() : Result();
}

} // namespace

bool quib::checkAndEnter = false;
std::string quib::sm_zone;
std::string quib::sm_billno;

void quib::configure(AccountConfig config, AccountHooks hooks)
{
    // The request paths begin with a slash, so trailing ones are cut here, however many there are.
    while (config.endpoint.ends_with('/'))
        config.endpoint.pop_back();
    state().config = std::move(config);
    state().hooks = std::move(hooks);
}

void quib::init()
{
    state().userAccount.clear();
}

void quib::regeditDown(const std::string& account, const std::string& password)
{
    const AccountConfig& config = state().config;
    // Taken once, because the signature and the query must carry the same time.
    const std::string time = timeStamp();
    const std::string digest = upper(passwordDigest(password));
    // The signature covers the raw values joined in this order; percent-encoding comes later, in
    // add. A change of order or letter case would give a different MD5.
    const std::string sign =
        upper(MD5(config.signingKey + account + digest + GAME + time + config.clientAddress).toString());
    Query query;
    query.add("account", account);
    query.add("password", digest, true);
    query.add("game", GAME);
    query.add("time", time);
    query.add("ip", config.clientAddress);
    query.add("sign", sign, true);
    send(REGISTRATION_PATH, query.sent, query.logged, REGISTRATION_TAG, account, password);
}

void quib::checkUserAccount(const std::string& account, const std::string& password)
{
    const std::string time = timeStamp();
    // The password digest goes in with lower-case digits here, unlike in registration, and upper
    // is applied to the outer MD5. The query carries this hash and no separate password value.
    const std::string encrypt = upper(MD5(account + passwordDigest(password) + time).toString());
    Query query;
    query.add("account", account);
    query.add("game", GAME);
    query.add("time", time);
    query.add("encrypt", encrypt, true);
    send(CHECK_PATH, query.sent, query.logged, CHECK_TAG, account, password);
}

void quib::send(const char* path, const std::string& query, const std::string& logged, const char* tag,
                const std::string& account, const std::string& password)
{
    const std::string endpoint = state().config.endpoint;
    log::debug("{}", endpoint + path + logged);
    HttpClient* client = HttpClient::GetSingleton();
    // Checked here, so that no refusal further down logs the signed address.
    const bool web = endpoint.starts_with("http://") || endpoint.starts_with("https://");
    if (!client || !web) {
        log::debug("the account service cannot be reached at {}", endpoint);
        push(GAME_EVENT_TIP_UPDATA, {text(TEXT_NETWORK_FAILED)});
        return;
    }
    client->setConnectTimeout(CONNECT_TIMEOUT);
    // The answer keeps the credentials of its own request, whatever else was sent meanwhile.
    client->send({.url = endpoint + path + query, .tag = tag},
                 [account, password](const HttpResponse& response) { onHttpResponse(response, account, password); });
}

void quib::onHttpResponse(const HttpResponse& response, const std::string& account, const std::string& password)
{
    if (!response.succeeded) {
        log::debug("account service: {}", response.error);
        push(GAME_EVENT_TIP_UPDATA, {text(TEXT_NETWORK_FAILED)});
        return;
    }
    const std::string& answer = response.body;
    if (answer.empty())
        return;
    log::debug("recieve data is {}", answer);
    // The answer is also read as a text id: when the text hook has words for that number they are
    // shown as a tip, before the answer is judged as a user id.
    if (const std::string tip = text(parseInt(answer)); !tip.empty())
        push(GAME_EVENT_TIP_UPDATA, {tip});

    const bool accepted = isUserId(answer);
    if (response.tag == REGISTRATION_TAG) {
        if (!accepted)
            return pushNow(GAME_EVNET_USER_REG_FAILED);
        // Stored first, because the success event runs its listeners at once and they may ask for
        // the user id.
        accept(answer, account, password);
        pushNow(GAME_EVNET_USER_REG_SUCCESS);
    } else if (response.tag == CHECK_TAG) {
        if (!accepted) {
            checkAndEnter = false;
            return pushNow(GAME_EVNET_USER_CHECK_FAILED);
        }
        accept(answer, account, password);
        pushNow(GAME_EVNET_USER_CHECK_SUCCESS);
        // Auto-login connects without regard to checkAndEnter. Otherwise the flag decides between
        // connecting and showing the login screen, and is then cleared so that it serves a single
        // check.
        if (ask(state().hooks.autoLogin)) {
            loginCallBack();
            return;
        }
        if (checkAndEnter)
            loginCallBack();
        else
            push(GAME_EVNET_USER_LOGIN_SHOW);
        checkAndEnter = false;
    }
}

void quib::accept(const std::string& userId, const std::string& account, const std::string& password)
{
    State& current = state();
    current.userId = userId;
    current.userAccount = account;
    if (current.hooks.setAccount)
        current.hooks.setAccount(account);
    if (ask(current.hooks.savePassword) && current.hooks.rememberPassword)
        current.hooks.rememberPassword(password);
}

void quib::loginPressDown()
{
    State& current = state();
    current.userAccount = ask(current.hooks.account);
    // The stored password is read only while saving is switched on; with it off, the login screen
    // is shown even if a password is still stored.
    const std::string password = ask(current.hooks.savePassword) ? ask(current.hooks.rememberedPassword) : "";
    if (current.userAccount.empty() || password.empty())
        return push(GAME_EVNET_USER_LOGIN_SHOW);
    // Cleared so that success in this check connects through auto-login alone; without auto-login
    // the login screen is shown.
    checkAndEnter = false;
    checkUserAccount(current.userAccount, password);
}

void quib::loginCallBack()
{
    if (state().hooks.connect)
        state().hooks.connect();
}

std::string quib::getUserId()
{
    return state().userId;
}

void quib::buyGold(int, const std::string&, const std::string&, int groupId, int billNo, int)
{
    sm_zone = std::to_string(groupId);
    sm_billno = std::to_string(billNo);
}

} // namespace zelt
