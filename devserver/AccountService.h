#pragma once

#include "devserver/AccountStore.h"

#include <map>
#include <string>

namespace zelt::devserver {

/// The account web service: registration and the login check, each answered with a short text. Both requests are
/// signed; one whose signature does not match changes nothing.
class AccountService {
public:
    using Query = std::map<std::string, std::string>;

    /// Answers that are no user id; fewer than five characters, so the client counts them as failures.
    static constexpr const char* ANSWER_REFUSED = "-1";
    static constexpr const char* ANSWER_NAME_TAKEN = "-2";

    /// `key` signs registrations; an empty key refuses them all.
    AccountService(std::string key, const std::string& storePath) : m_key(std::move(key)), m_store(storePath) {}

    bool isOpen() const { return m_store.isOpen(); }
    std::string registration(const Query& query);
    std::string check(const Query& query);

private:
    std::string m_key;
    AccountStore m_store;
};

/// Whether `key` is a usable signing key: 25 upper-case hexadecimal digits.
bool isSigningKey(const std::string& key);
/// A new signing key, from the system's random source.
std::string makeSigningKey();

} // namespace zelt::devserver
