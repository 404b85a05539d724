#include "hosts/desktop/DesktopActivity.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zelt {
namespace {

namespace fs = std::filesystem;

/// A data folder and a built content folder beside it.
struct DesktopFixture : ::testing::Test {
    // Declared first because the two paths below are built from it, and members are initialised in
    // order of declaration.
    testing::TempFolder folder;
    // Only the path is set here. The folder is left for the code under test to create, which the
    // test of its permissions relies on.
    fs::path data = folder.path() / "data";
    fs::path content = folder.path() / "content";
    std::vector<int> progress;
    int finished = 0;

    DesktopFixture()
    {
        fs::create_directories(content / "fonts");
        publish("first");
    }

    /// Writes a content build, as the publishing step does: its files and then its manifest of digests.
    void publish(const std::string& version)
    {
        // Only the digest of Lang.tab follows the version. face.ttf is rewritten with the same
        // bytes and keeps d-face, so a later build counts it as unchanged.
        std::ofstream(content / "Lang.tab") << version;
        std::ofstream(content / "fonts" / "face.ttf") << "face";
        std::ofstream(content / "manifest.txt") << "d-" << version << " Lang.tab\nd-face fonts/face.ttf\n";
    }

    // The callbacks capture the fixture, so the returned object must not outlive the test.
    DesktopActivity activity()
    {
        return DesktopActivity(data, content, "player-1",
                               {[this](int percent) { progress.push_back(percent); }, [this] { ++finished; }});
    }

    static std::string read(const fs::path& file)
    {
        std::ifstream input(file);
        return std::string(std::istreambuf_iterator<char>(input), {});
    }
};

TEST_F(DesktopFixture, TheFirstRunCopiesTheContentWithItsProgressOnce)
{
    DesktopActivity desktop = activity();
    EXPECT_EQ(desktop.getSDPath(), data.string());
    // Nothing else has made these folders by now, so they come from creating the activity or from
    // getSDPath().
    for (const char* folder : {"phone", "tmpdir", "overrides"})
        EXPECT_TRUE(fs::is_directory(data / folder)) << folder;
    EXPECT_EQ(desktop.isFirstRun(), "ok");
    EXPECT_TRUE(desktop.copyFileToSDCard());
    EXPECT_EQ(read(data / "phone" / "Lang.tab"), "first");
    EXPECT_EQ(read(data / "phone" / "fonts" / "face.ttf"), "face");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(desktop.isFirstRun(), "no");
    EXPECT_EQ(activity().isFirstRun(), "no"); // the next start
}

TEST_F(DesktopFixture, ARebuildCopiesWhatChangedAndKeepsUpdatesAndThePlayersOwnFiles)
{
    DesktopActivity first = activity();
    first.getSDPath();
    first.copyFileToSDCard();
    // Stands for a downloaded update: the installed file now differs from the content, while its
    // digest in the manifest stays d-face.
    std::ofstream(data / "phone" / "fonts" / "face.ttf") << "an update of the face";
    std::ofstream(data / "phone" / "downloaded.png") << "a file only the update has";
    std::ofstream(data / "overrides" / "Lang.tab") << "the player's own";
    publish("second!");

    DesktopActivity next = activity();
    EXPECT_EQ(next.isFirstRun(), "ok");
    next.copyFileToSDCard();
    EXPECT_EQ(next.isFirstRun(), "no");
    // Lang.tab changed from d-first to d-second! and is copied. The face has the same digest in
    // both builds, so the updated copy is left alone.
    EXPECT_EQ(read(data / "phone" / "Lang.tab"), "second!");
    EXPECT_EQ(read(data / "phone" / "fonts" / "face.ttf"), "an update of the face");
    EXPECT_EQ(read(data / "phone" / "downloaded.png"), "a file only the update has");
    EXPECT_EQ(read(data / "overrides" / "Lang.tab"), "the player's own");

    // A file of the content that went missing from the game folder comes back.
    fs::remove(data / "phone" / "fonts" / "face.ttf");
    // A new version makes the copy due again. The face's digest is still d-face, so here it is the
    // file's absence that brings it back.
    publish("third");
    activity().copyFileToSDCard();
    EXPECT_EQ(read(data / "phone" / "fonts" / "face.ttf"), "face");
}

TEST_F(DesktopFixture, TheUserIdIsMadeOnceAndAGivenOneLastsOneRun)
{
    const std::string made = DesktopActivity::userId(data, "");
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(DesktopActivity::userId(data, ""), made);
    // An id that is passed in wins for this call but isn't stored: the next call with an empty one
    // gives the first made id again.
    EXPECT_EQ(DesktopActivity::userId(data, "veteran"), "veteran");
    EXPECT_EQ(DesktopActivity::userId(data, ""), made);
    testing::TempFolder other;
    EXPECT_NE(DesktopActivity::userId(other.path(), ""), made);
}

TEST_F(DesktopFixture, TheUserIdAndAFolderMadeForItAreTheOwnersAlone)
{
    // Masks the mode down to the read, write and execute bits, so that set-id and sticky bits
    // don't affect the comparison.
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    const std::string made = DesktopActivity::userId(data, "");
    EXPECT_EQ(mode(data), fs::perms::owner_all);
    EXPECT_EQ(mode(data / "user-id"), fs::perms::owner_read | fs::perms::owner_write);

    // A file an earlier version left readable is closed when it is read; a folder the player made keeps its mode.
    testing::TempFolder own;
    // Mode 0750, which differs from the 0700 of a folder made by userId(), so a change to it would
    // be noticed.
    fs::permissions(own.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    std::ofstream(own.path() / "user-id") << "player-old";
    fs::permissions(own.path() / "user-id", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_EQ(DesktopActivity::userId(own.path(), ""), "player-old");
    EXPECT_EQ(mode(own.path() / "user-id"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(own.path()), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// The desktop takes no payment: a top-up's order is written out for the player, without the player's user id, and
// says that nothing was paid.
TEST_F(DesktopFixture, ATopUpOrderIsWrittenOutAsUnpaidWithoutTheUserId)
{
    DesktopActivity desktop = activity();
    ::testing::internal::CaptureStdout();
    // The price is 30, the text "330" the jewels, 9001 the bill and 2 the offer, as the expected
    // lines show.
    EXPECT_TRUE(desktop.buyGold(30, "330", "player-secret", 4, 9001, 2));
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("offer 2 (330 jewels for $30)"), std::string::npos) << said;
    EXPECT_NE(said.find("bill 9001"), std::string::npos) << said;
    EXPECT_NE(said.find("nothing is paid or added"), std::string::npos) << said;
    EXPECT_EQ(said.find("player-secret"), std::string::npos) << said;
}

} // namespace
} // namespace zelt
