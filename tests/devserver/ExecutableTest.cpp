/*
 * Starts the built server program as a child process, reads the ports it picked from its standard
 * output, reaches both of them and checks that SIGTERM ends it with exit status 0.
 */
#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

extern char** environ;

namespace {

bool connects(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    const bool connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return connected;
}

TEST(ZeltServer, SaysWhereItListensServesAndStopsOnTerm)
{
    // The program is expected in the same folder as the running test binary, which is found
    // through Linux's /proc.
    const std::string server = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zelt-server";
    const std::string dataDir = testing::TempDir() + "zelt-server-run-" + std::to_string(getpid());
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string arguments[] = {server, "--data-dir", dataDir, "--port", "0", "--http-port", "0"};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(),
                    arguments[4].data(), arguments[5].data(), arguments[6].data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, server.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a child that dies before it prints gives end of file;
    // otherwise the read below would block for ever.
    close(output[1]);

    FILE* lines = fdopen(output[0], "r");
    int game = 0;
    int http = 0;
    // This read also waits for the server, since it blocks until the line arrives.
    EXPECT_EQ(std::fscanf(lines, "listening game=%d http=%d", &game, &http), 2);
    EXPECT_TRUE(connects(game));
    httplib::Client client("127.0.0.1", http);
    const auto answer = client.Get("/zelt/platform7/server1/version-2.0.txt");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "2.0");

    kill(child, SIGTERM);
    int status = 0;
    // The pipe stays open until the child has ended, so output during its shutdown still has a
    // reader.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::fclose(lines);
    std::filesystem::remove_all(dataDir);
}

} // namespace
