/*
 * Runs a whole development server on a second thread and checks it through real HTTP requests,
 * apart from the signing key test, which needs no server. The fixture prepares a fresh data folder
 * holding a known key, and a RunningServer serves that folder, so destroying one and building
 * another over the same folder acts as a restart. The request helpers work out digests and
 * signatures themselves, and the server must arrive at the same text, so field order and letter
 * case have to agree on both sides.
 */
#include "devserver/DevServer.h"

#include "base/Digest.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace zelt::devserver {
namespace {

constexpr const char* KEY = "0123456789ABCDEF012345678";

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

std::string sha1(const std::string& text)
{
    char out[SHA1::TEXT_SIZE];
    SHA1().SHA_GO(text.c_str(), out);
    return out;
}

/// A development server on free loopback ports, over its own data folder, for as long as it lives.
class RunningServer {
public:
    explicit RunningServer(const std::string& dataDir) : m_server({dataDir, 0, 0})
    {
        std::string error;
        // Binding comes before the thread starts, so the port the system picks for 0 can be read
        // as soon as the constructor returns.
        EXPECT_TRUE(m_server.bind(error)) << error;
        m_thread = std::thread([this] { m_server.run(); });
    }

    ~RunningServer()
    {
        // The stop has to come first: run() goes on until it is stopped, and join() would wait for
        // it for ever.
        m_server.stop();
        m_thread.join();
    }

    httplib::Client client() const { return httplib::Client("127.0.0.1", m_server.httpPort()); }
    const DevServer& server() const { return m_server; }

    /// The body of GET `path`, or "status N" for an answer other than 200.
    std::string get(const std::string& path) const
    {
        auto result = client().Get(path);
        if (!result)
            return "no answer";
        return result->status == 200 ? result->body : "status " + std::to_string(result->status);
    }

    std::string registration(const std::string& account, const std::string& password, std::string sign = {}) const
    {
        const std::string digest = upper(sha1(password));
        const std::string time = "1700000000000";
        // The order of the parts matters: key, account, password digest, game, time, address,
        // joined without separators. The digest is signed in upper case, just as it is sent. A
        // caller's own signature goes out unchanged, which lets a test send a wrong one.
        if (sign.empty())
            sign = upper(MD5(KEY + account + digest + "ios_zelt" + time + "127.0.0.1").toString());
        return get("/ws/reg/iosreg.do?" + httplib::detail::params_to_query_str({{"account", account},
                                                                                {"password", digest},
                                                                                {"game", "ios_zelt"},
                                                                                {"time", time},
                                                                                {"ip", "127.0.0.1"},
                                                                                {"sign", sign}}));
    }

    std::string check(const std::string& account, const std::string& password) const
    {
        const std::string time = "1700000000123";
        // No key takes part here: the proof is the MD5 of account, password digest and time. The
        // digest keeps the letter case that sha1() gives, unlike in registration(), and another
        // case would give another MD5.
        const std::string encrypt = upper(MD5(account + sha1(password) + time).toString());
        return get("/ws/loginForSeq.do?" +
                   httplib::detail::params_to_query_str(
                       {{"account", account}, {"game", "ios_zelt"}, {"time", time}, {"encrypt", encrypt}}));
    }

private:
    DevServer m_server;
    std::thread m_thread;
};

class DevServerTest : public testing::Test {
protected:
    DevServerTest()
    {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir + "/updates");
        std::ofstream(dataDir + "/account.key") << KEY << "\n";
    }
    ~DevServerTest() override { std::filesystem::remove_all(dataDir); }

    // The process id keeps parallel test processes apart, and the test name keeps the tests of one
    // process apart.
    const std::string dataDir = testing::TempDir() + "zelt-devserver-" + std::to_string(getpid()) + "-" +
                                testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(DevServerTest, UpdateFilesComeFromTheFolderAndOtherwiseSayUpToDate)
{
    std::ofstream(dataDir + "/updates/version-1.0.0.txt") << "1.0.1";
    std::ofstream(dataDir + "/updates/1.0.0--2N.zip") << "package";
    RunningServer running(dataDir);
    // With a file for 1.0.0 the client is told 1.0.1. Without a file for 1.0.1 the version asked
    // for comes back, which tells the client it is up to date. A missing package is a 404 instead.
    // The last two paths decode to names that lead out of the updates folder, one of them to the
    // key file.
    const std::pair<std::string, std::string> answers[] = {
        {"/zelt/platform7/server1/version-1.0.0.txt", "1.0.1"},
        {"/zelt/platform7/server1/version-1.0.1.txt", "1.0.1"},
        {"/zelt/platform7/server1/version-.txt", ""},
        {"/zelt/platform7/server1/version.txt", "1.1.3"},
        {"/zelt/platform7/server1/1.0.0--2N.zip", "package"},
        {"/zelt/platform7/server1/1.0.1--2N.zip", "status 404"},
        {"/zelt/platform7/server1/..%2Faccount.key", "status 404"},
        {"/zelt/platform7/server1/%2E%2E", "status 404"},
    };
    for (const auto& [path, body] : answers)
        EXPECT_EQ(running.get(path), body) << path;
}

TEST_F(DevServerTest, RegisteredAccountsPassTheLoginCheckAfterARestart)
{
    {
        RunningServer running(dataDir);
        // Signed as the published form prescribes, worked out apart from this code.
        EXPECT_EQ(running.registration("hero1", "secret", "1A3F329150DF8CB7709FD5EE7BAD315E"), "10001");
        EXPECT_EQ(running.registration("hero1", "other"), AccountService::ANSWER_NAME_TAKEN);
        // The refused second hero1 used up no number, so this account follows 10001 directly. The
        // quotes, semicolon and dashes would break a store statement put together from plain text.
        EXPECT_EQ(running.registration("o'brien\";--", "pass"), "10002");
        EXPECT_EQ(running.get("/ws/loginForSeq.do?account=hero1&game=ios_zelt&time=1700000000000&encrypt="
                              "A50455591ADF488BF84DF1A56DFF8D4A"),
                  "10001");
    }
    RunningServer running(dataDir);
    EXPECT_EQ(running.check("hero1", "secret"), "10001");
    EXPECT_EQ(running.check("o'brien\";--", "pass"), "10002");
    EXPECT_EQ(running.check("hero1", "wrong"), AccountService::ANSWER_REFUSED);
    EXPECT_EQ(running.check("nobody", "secret"), AccountService::ANSWER_REFUSED);
}

TEST_F(DevServerTest, ABadSignatureOrNoKeyRegistersNothing)
{
    {
        RunningServer running(dataDir);
        EXPECT_EQ(running.registration("hero2", "secret", "00000000000000000000000000000000"),
                  AccountService::ANSWER_REFUSED);
        // The login check shows that the refused registration left no account behind.
        EXPECT_EQ(running.check("hero2", "secret"), AccountService::ANSWER_REFUSED);
    }
    std::filesystem::remove(dataDir + "/account.key");
    RunningServer running(dataDir);
    EXPECT_EQ(running.registration("hero3", "secret"), AccountService::ANSWER_REFUSED);
    EXPECT_EQ(running.check("hero3", "secret"), AccountService::ANSWER_REFUSED);
}

// The server is destroyed right after it is built, many times over to vary the timing. A lost stop
// shows as a test that hangs in join(), not as a failed expectation.
TEST_F(DevServerTest, StopsWhenStoppedWhileItIsStillStarting)
{
    // A stop that comes before the HTTP side listens used to be lost, leaving `run` to listen for ever.
    for (int round = 0; round < 200; ++round)
        RunningServer server(dataDir);
}

TEST(SigningKey, IsTwentyFiveUpperCaseHexDigits)
{
    const std::string key = makeSigningKey();
    EXPECT_TRUE(isSigningKey(key)) << key;
    EXPECT_NE(makeSigningKey(), key);
    // The right length in lower case, then upper case one digit short.
    EXPECT_FALSE(isSigningKey("0123456789abcdef012345678"));
    EXPECT_FALSE(isSigningKey("0123456789ABCDEF01234567"));
}

} // namespace
} // namespace zelt::devserver
