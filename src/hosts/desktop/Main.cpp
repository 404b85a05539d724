// zelt: the game in a desktop window, or headless, optionally played by a script.
#include "hosts/desktop/AccountConfigFile.h"
#include "hosts/desktop/DesktopActivity.h"
#include "hosts/desktop/DesktopStage.h"
#include "hosts/desktop/Options.h"

#include "base/Log.h"
#include "base/Missing.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "game/Application.h"
#include "game/EngineTasks.h"
#include "game/Game.h"
#include "screens/AllScreens.h"
#include "services/ResourceCheck.h"
#include "services/SettingData.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace zelt;

/// The exit status of a run that `--strict` ended on missing content.
constexpr int MISSING_CONTENT_STATUS = 3;

/// The built game folder, beside the executable's folder.
fs::path bundledContent()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::current_path() : executable.parent_path().parent_path()) / "content";
}

std::unique_ptr<Activity> makeActivity(const Options& options)
{
    const fs::path dataDir = options.dataDir;
    DesktopActivity::CopyListener listener;
    // The copy runs on a thread of its own; its reports go to the engine thread, as the phone's would.
    listener.progress = [](int percent) {
        EngineTasks::post([percent] {
            if (auto* check = ResourceCheck::GetSingleton())
                check->onProgress(percent);
        });
    };
    listener.finished = [] {
        EngineTasks::post([] {
            if (auto* check = ResourceCheck::GetSingleton())
                check->onSuccess();
        });
    };
    return std::make_unique<DesktopActivity>(dataDir, bundledContent(),
                                             DesktopActivity::userId(dataDir, options.userId), std::move(listener));
}

/// Runs the activity's first-run copy away from the engine thread.
class CopyingActivity final : public Activity {
public:
    explicit CopyingActivity(std::unique_ptr<Activity> inner) : m_inner(std::move(inner)) {}
    ~CopyingActivity() override
    {
        if (m_copier.joinable())
            m_copier.join();
    }

    std::optional<std::string> getSDPath() override { return m_inner->getSDPath(); }
    std::optional<std::string> isFirstRun() override { return m_inner->isFirstRun(); }
    bool copyFileToSDCard() override
    {
        if (m_copier.joinable())
            m_copier.join();
        m_copier = std::thread([this] { m_inner->copyFileToSDCard(); });
        return true;
    }
    bool setupAPK(const std::string& path) override { return m_inner->setupAPK(path); }
    std::optional<std::string> getToken() override { return m_inner->getToken(); }
    std::optional<std::string> getUserName() override { return m_inner->getUserName(); }
    std::optional<std::string> getUID() override { return m_inner->getUID(); }
    bool buyGold(int amount, const std::string& product, const std::string& userId, int zone, int billNo,
                 int chargeId) override
    {
        return m_inner->buyGold(amount, product, userId, zone, billNo, chargeId);
    }

private:
    std::unique_ptr<Activity> m_inner;
    std::thread m_copier;
};

std::optional<std::vector<script::Line>> readScript(const std::string& file)
{
    std::ifstream input(file);
    std::stringstream text;
    text << input.rdbuf();
    auto parsed = script::parse(text.str());
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), parsed.error.c_str());
        return std::nullopt;
    }
    return std::move(parsed.lines);
}

} // namespace

int main(int argc, char** argv)
{
    const ParsedOptions parsed = parseOptions(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.status == 0 ? stdout : stderr);
        return parsed.status;
    }
    const Options& options = *parsed.options;
    log::setVerbose(options.verbose);

    bool missing = false;
    if (options.strict)
        observeMissing([&missing] { missing = true; });

    std::optional<std::vector<script::Line>> lines;
    if (!options.script.empty() && !(lines = readScript(options.script)))
        return 2;

    setActivity(std::make_unique<CopyingActivity>(makeActivity(options)));
    Application::setAndroid_sdcardpath(getSdcardPath(), {});
    log::debug("main set sdpath is: {}", Game::sm_sdardPath);
    // The player's own files stand in for the game's, whatever the game searches; tables are read before the
    // first-run copy, so the bundled content is searched last.
    Files::shared().setFirstFolder(DesktopActivity::overrides(options.dataDir));
    Files::shared().setWritablePath(options.dataDir);
    Files::shared().setSearchPaths({fs::path(Game::sm_sdardPath) / "phone", bundledContent()});

    DirectorOptions display;
    display.frameSize = {static_cast<float>(options.width), static_cast<float>(options.height)};
    display.headless = options.headless;
    if (options.fast)
        display.clock = std::make_shared<VirtualClock>();
    auto director = Director::create(display);
    if (!director) {
        std::fputs("The game could not open its window: there is no display. Run it with --headless to play "
                   "without one.\n",
                   stderr);
        return 1;
    }
    director->runScene(Scene::create());

    KeyValueStore settings(fs::path(options.dataDir) / "settings");
    CredentialStore secrets(fs::path(options.dataDir) / "secrets");
    SettingData::attach(&settings, &secrets);
    Game::sm_accountConfig = readAccountConfig(fs::path(options.dataDir) / "account.conf");
    if (options.headless)
        Game::sm_audioOutput = Audio::Output::Silent;

    Game::sm_screens = allScreens();
    Application application;
    application.applicationDidFinishLaunching(*director);

    DesktopStage stage(*director);
    std::optional<script::Runner> runner;
    if (lines)
        runner.emplace(std::move(*lines), stage);
    int status = 0;
    director->addFrameHook([&] {
        if (missing) {
            std::fputs("--strict: content is missing, see the log\n", stderr);
            status = MISSING_CONTENT_STATUS;
            director->end();
            return;
        }
        if (!runner)
            return;
        switch (runner->step(director->clock().now())) {
        case script::Runner::State::Running:
            // Up to a frame's time: while the game waits on a server its clock then runs no faster than real time,
            // so that its time-outs (the busy overlay's, a connection's) give a slow server the time a device
            // would. An answer ends the wait at once.
            if (options.fast)
                stage.awaitServer(static_cast<int>(director->frameInterval() * 1000));
            break;
        case script::Runner::State::Passed: director->end(); break;
        case script::Runner::State::Failed:
            std::fprintf(stderr, "%s", runner->failure().c_str());
            status = 1;
            director->end();
            break;
        }
    });
    director->run();

    application.applicationWillTerminate();
    SettingData::attach(nullptr, nullptr);
    setActivity(nullptr);
    return status;
}
