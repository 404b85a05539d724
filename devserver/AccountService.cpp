/*
 * Answers account queries with a string: the user id in decimal, or a constant for a refusal or a
 * name already taken. Registration and login check both rebuild an MD5 signature from the query's
 * fields and a secret, then compare it with the one sent; the secret is m_key for registration and
 * the stored password digest for the check. Registration stores that digest in upper case and the
 * check lowers it before hashing. The last two functions test and make signing keys of one format.
 */
#include "devserver/AccountService.h"

#include "base/Digest.h"
#include "base/Log.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace zelt::devserver {
namespace {

constexpr size_t KEY_LENGTH = 25;
constexpr size_t SHA1_DIGITS = 40;

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string md5Upper(const std::string& text)
{
    return upper(MD5(text).toString());
}

bool isHex(const std::string& text, size_t length)
{
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

/// Compares signatures in a time that does not depend on where they differ.
bool sameSignature(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// A missing field reads as an empty one. The reference may point into the query, so it holds only
// while the query lives unchanged.
const std::string& field(const AccountService::Query& query, const char* name)
{
    static const std::string none;
    const auto found = query.find(name);
    return found == query.end() ? none : found->second;
}

} // namespace

std::string AccountService::registration(const Query& query)
{
    const std::string& account = field(query, "account");
    const std::string& password = field(query, "password");
    const std::string& time = field(query, "time");
    const std::string signature =
        md5Upper(m_key + account + password + field(query, "game") + time + field(query, "ip"));
    // An empty key refuses every registration. The signature covers the password in the case it
    // was sent, but may itself come in either case.
    if (m_key.empty() || account.empty() || !isHex(password, SHA1_DIGITS) || time.empty() ||
        !sameSignature(upper(field(query, "sign")), signature)) {
        log::debug("registration of {} refused", account);
        return ANSWER_REFUSED;
    }
    const auto userId = m_store.add(account, upper(password));
    if (!userId)
        return ANSWER_NAME_TAKEN;
    log::debug("registered {} as {}", account, *userId);
    return std::to_string(*userId);
}

std::string AccountService::check(const Query& query)
{
    const std::string& account = field(query, "account");
    const std::string& time = field(query, "time");
    const auto found = m_store.find(account);
    // The account is tested first because the signature needs its digest.
    if (!found || time.empty() ||
        !sameSignature(upper(field(query, "encrypt")), md5Upper(account + lower(found->passwordDigest) + time))) {
        log::debug("login check of {} refused", account);
        return ANSWER_REFUSED;
    }
    return std::to_string(found->userId);
}

// Lower-case digits fail here, though isHex takes them.
bool isSigningKey(const std::string& key)
{
    return key.size() == KEY_LENGTH &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

std::string makeSigningKey()
{
    std::random_device source;
    // Both bounds are included, so the 16 values index the 16 digits exactly.
    std::uniform_int_distribution<int> digit(0, 15);
    std::string key;
    for (size_t i = 0; i < KEY_LENGTH; ++i)
        key += "0123456789ABCDEF"[digit(source)];
    return key;
}

} // namespace zelt::devserver
