/*
 * Seals named secrets with libsodium's secretbox and keeps them as hexadecimal strings in a
 * key-value store next to the key file. Construction prepares the folder, then the library, then
 * the key; when either of the last two fails, get returns an empty string and set refuses any
 * secret that is not empty. set joins name and secret, encrypts them under a new nonce and flushes
 * the store, and get undoes those steps, checking the length, the authentication and the name on
 * the way.
 */
#include "engine/CredentialStore.h"

#include "base/Log.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace zelt {
namespace fs = std::filesystem;

namespace {

constexpr const char* keyFileName = "credentials.key";
constexpr const char* valuesFileName = "credentials";

bool sodiumReady()
{
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Runs inside the initialiser of m_values, so the folder exists with its permissions set before
// the store or the key file is used.
fs::path prepared(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return folder;
}

std::optional<std::array<unsigned char, 32>> readKey(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::array<unsigned char, 32> key{};
    unsigned char extra = 0;
    // The second read must meet the end of the file, so 33 bytes are refused just as 31 are.
    const bool whole =
        ::read(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::read(fd, &extra, 1) == 0;
    ::fchmod(fd, 0600);
    ::close(fd);
    if (!whole) {
        sodium_memzero(key.data(), key.size());
        return std::nullopt;
    }
    return key;
}

bool writeKey(const fs::path& file, const std::array<unsigned char, 32>& key)
{
    // The key is written and synced under a temporary name, so its real name never leads to a
    // half-written file. A leftover temporary is unlinked first because O_EXCL would fail on it.
    fs::path temporary = file;
    temporary += ".new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    // close stands on the left so that the descriptor is closed even after a failed write.
    ok = (::close(fd) == 0) && ok;
    // Linking fails when another process made a key meanwhile; then that key is the one to use.
    ok = ok && ::link(temporary.c_str(), file.c_str()) == 0;
    ::unlink(temporary.c_str());
    return ok;
}

// A sealed value is the nonce followed by the box, in hexadecimal so that the store's text format carries it. The
// box holds the entry's name before the secret, so a value copied under another name does not decrypt.
std::string plainText(std::string_view name, std::string_view secret)
{
    std::string plain(name);
    plain += '\0';
    plain += secret;
    return plain;
}

std::string toHex(const std::vector<unsigned char>& bytes)
{
    // sodium_bin2hex also writes a terminating zero: 3 bytes need 7 characters, of which 6 remain.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

std::optional<std::vector<unsigned char>> fromHex(std::string_view hex)
{
    std::vector<unsigned char> bytes(hex.size() / 2);
    std::size_t length = 0;
    if (hex.size() % 2 != 0 ||
        sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
        length != bytes.size())
        return std::nullopt;
    return bytes;
}

} // namespace

CredentialStore::CredentialStore(const fs::path& folder)
    : m_values(prepared(folder) / valuesFileName, KeyValueStore::Access::OwnerOnly)
{
    // The order matters: no key is generated unless the library is ready.
    m_usable = sodiumReady() && loadKey(folder / keyFileName);
    if (!m_usable)
        log::warning("no key for the credentials in {}; nothing will be remembered", folder.string());
}

CredentialStore::~CredentialStore()
{
    // Unlike a memset on a dying object, sodium_memzero is not optimised away.
    sodium_memzero(m_key.data(), m_key.size());
}

bool CredentialStore::loadKey(const fs::path& file)
{
    std::error_code error;
    if (fs::exists(file, error)) {
        if (auto key = readKey(file)) {
            m_key = *key;
            sodium_memzero(key->data(), key->size());
            return true;
        }
        // The values sealed with a damaged key cannot be opened any more; they read as absent.
        log::warning("the credential key {} is damaged; starting afresh", file.string());
        // The old file has to give up its name, since the link in writeKey fails when the name
        // exists.
        fs::path aside = file;
        aside += ".damaged";
        fs::rename(file, aside, error);
    }
    std::array<unsigned char, keySize> fresh{};
    crypto_secretbox_keygen(fresh.data());
    if (!writeKey(file, fresh)) {
        sodium_memzero(fresh.data(), fresh.size());
        // Another process may have made the key first.
        if (auto key = readKey(file)) {
            m_key = *key;
            return true;
        }
        return false;
    }
    m_key = fresh;
    sodium_memzero(fresh.data(), fresh.size());
    return true;
}

std::string CredentialStore::get(std::string_view name) const
{
    if (!m_usable || !m_values.has(name))
        return {};
    const auto sealed = fromHex(m_values.getString(name));
    // A nonce of 24 bytes and a tag of 16 make 40 the least; anything shorter would make the size
    // subtractions below wrap around.
    if (!sealed || sealed->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        log::warning("the credential {} is damaged", name);
        return {};
    }
    const unsigned char* nonce = sealed->data();
    const unsigned char* box = nonce + crypto_secretbox_NONCEBYTES;
    const std::size_t boxSize = sealed->size() - crypto_secretbox_NONCEBYTES;
    std::string plain(boxSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box, boxSize, nonce, m_key.data()) !=
            0 ||
        !plain.starts_with(plainText(name, {}))) {
        sodium_memzero(plain.data(), plain.size());
        log::warning("the credential {} does not decrypt", name);
        return {};
    }
    std::string secret = plain.substr(name.size() + 1);
    sodium_memzero(plain.data(), plain.size());
    return secret;
}

bool CredentialStore::set(std::string_view name, std::string_view secret)
{
    // Clearing an entry needs no key, so this comes before the check for one.
    if (secret.empty())
        return remove(name);
    if (!m_usable)
        return false;
    std::string plain = plainText(name, secret);
    // A name of 4 characters and a secret of 6 make 11 plain bytes with the separator, 51 sealed
    // and 102 hexadecimal digits.
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    // Each write draws a new nonce; secretbox must not see the same one twice under one key.
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), sealed.data(),
                          m_key.data());
    sodium_memzero(plain.data(), plain.size());
    m_values.setString(name, toHex(sealed));
    return m_values.flush();
}

bool CredentialStore::remove(std::string_view name)
{
    m_values.remove(name);
    return m_values.flush();
}

} // namespace zelt
