/*
 * Turns the command line into server options, then either prints a new signing key and leaves, or
 * binds the server and runs it until it is stopped. The server runs on the main thread, while a
 * second thread waits for a stop signal and calls `stop` from there. The order in `main` matters:
 * signals are blocked before the second thread starts, and the ports are reported only once
 * binding has succeeded.
 */
#include "devserver/AccountService.h"
#include "devserver/DevServer.h"

#include "base/Log.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <unistd.h>

namespace {

std::string defaultDataDir()
{
    // An empty variable counts as unset, since it would otherwise put the folder at the root of
    // the file system.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/zelt-server";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/zelt-server";
}

/// The game folder that the build publishes beside the server's own folder of programs.
std::string defaultContentDir()
{
    std::error_code failed;
    // The overload with an error code does not throw, so a failed lookup falls back to a relative
    // path. A program at /opt/zelt/bin/server gives /opt/zelt/content.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? "content" : (program.parent_path().parent_path() / "content").string();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zelt::devserver;
    DevServerOptions options{.dataDir = defaultDataDir(), .contentDir = defaultContentDir()};
    bool makeKey = false;
    bool verbose = false;
    CLI::App app{"The game, update and account server for development, on the loopback interface"};
    app.add_option("--data-dir", options.dataDir, "Where updates, accounts and the signing key are kept");
    app.add_option("--port", options.gamePort, "The game port; 0 picks a free one")->capture_default_str();
    app.add_option("--http-port", options.httpPort, "The update and account port; 0 picks a free one")
        ->capture_default_str();
    app.add_option("--content", options.contentDir, "The published game folder, whose tables the game reads")
        ->capture_default_str();
    app.add_option("--seed", options.seed, "Seeds the game's random source")->capture_default_str();
    app.add_option("--clock-ahead", options.clockAheadSeconds,
                   "Seconds by which the game's clock runs ahead of the system's, to test a new day")
        ->capture_default_str();
    app.add_option("--swallow-once", options.swallowOnce,
                   "A packet id whose first request is taken and never answered, to test a client left waiting");
    app.add_flag("--make-key", makeKey, "Print a new account signing key, for DIR/account.key and the client");
    app.add_flag("--verbose", verbose, "Log what the server does, such as why it closed a connection");
    // This macro returns from `main` on a bad option and after `--help`, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    zelt::log::setVerbose(verbose);

    if (makeKey) {
        std::printf("%s\n", makeSigningKey().c_str());
        return 0;
    }

    // Stop signals are taken by one thread, which ends the server in an orderly way.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the signal mask of its creator. Blocking here keeps SIGINT and SIGTERM
    // pending for `sigwait`; unblocked, they would end the process at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DevServer server(options);
    std::string error;
    // Failure returns before the waiting thread exists, so there is nothing to join on this path.
    if (!server.bind(error)) {
        std::fprintf(stderr, "zelt-server: %s\n", error.c_str());
        return 1;
    }
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    std::printf("listening game=%d http=%d\n", server.gamePort(), server.httpPort());
    // Output to a pipe is buffered, and a program waiting for this line would not see it while
    // `run` is busy.
    std::fflush(stdout);
    server.run();
    // The server may also have ended on its own; wake the waiting thread in that case.
    kill(getpid(), SIGTERM);
    // The thread uses `server` and `stopSignals` by reference, so it must end before they go out
    // of scope.
    stopper.join();
    return 0;
}
