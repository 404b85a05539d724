/*
 * Runs whole updates against a loopback HTTP server that holds version files and zip packages. A
 * test serves the files, builds an UpdateRig on the server, asks checkVersion what is offered,
 * starts the download with updateRes and then pumps until a status or counter shows the end. The
 * results are read from the rig's settings, its folders and the list of requests the server saw. A
 * version file is named after the version the client has, and its body is the version to move to.
 */
#include "services/UpdateRig.h"
#include "services/ZipBuilder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace zelt {
namespace {

using test::LoopbackServer;
using test::UpdateRig;
using test::ZipEntry;

class ResourceUpdate : public testing::Test {
protected:
    // Returns the archive's bytes, ready to be served or spoiled. The process id keeps test
    // processes that run side by side from sharing a name.
    std::string zip(const std::vector<ZipEntry>& entries)
    {
        return test::makeZip(entries, testing::TempDir() + "zelt-zip-" + std::to_string(getpid()));
    }

    // As a fixture member it outlives the rigs built in the test bodies. Tests that loop over
    // cases use this one server throughout, so each case replaces the files of the one before.
    LoopbackServer server;
};

// Follows the chain by name: version-1.0.0.txt says 1.0.1, so 1.0.0--2N.zip is installed;
// version-1.0.1.txt then says 1.0.2, so 1.0.1--2N.zip follows; version-1.0.2.txt repeats its own
// version and ends the chain. A package is named after the version it starts from, not the one it
// leads to.
TEST_F(ResourceUpdate, TwoChainedPackagesInstallAndTheTablesReload)
{
    server.serve("/version-1.0.0.txt", "1.0.1");
    server.serve("/1.0.0--2N.zip", zip({{"tables/", ""}, {"tables/a.tab", "first"}}));
    server.serve("/version-1.0.1.txt", "1.0.2");
    server.serve("/1.0.1--2N.zip", zip({{"tables/", ""}, {"tables/a.tab", "second"}, {"tables/b.tab", "new"}}));
    server.serve("/version-1.0.2.txt", "1.0.2");
    UpdateRig rig(server, "chain");

    ASSERT_TRUE(rig.check.checkVersion(server.base()));
    // The status is already set when checkVersion returns, so no pumping is needed before this.
    EXPECT_EQ(rig.check.getErrCode(), ResourceCheck::DOWNLOAD_RESOURCES);
    rig.check.updateRes(server.base());
    ASSERT_TRUE(rig.pumpUntil([&] { return rig.check.isDoned(); }));
    // The last check's answer, that nothing newer exists, leads to login.
    ASSERT_TRUE(rig.pumpUntil([&] { return rig.logins == 1; }));

    EXPECT_EQ(rig.setting(VersionKey::CURRENT), "1.0.2");
    EXPECT_EQ(rig.setting(VersionKey::DOWNLOADED), "");
    // One reload for each installed package, not one for the whole chain.
    EXPECT_EQ(rig.reloads, 2);
    EXPECT_EQ(rig.check.getErrCode(), ResourceCheck::UP_TO_DATE);
    EXPECT_EQ(rig.check.getProgress(), 100);
    EXPECT_EQ(UpdateRig::read(rig.gameFolder() + "tables/a.tab"), "second");
    EXPECT_EQ(UpdateRig::read(rig.gameFolder() + "tables/b.tab"), "new");
    // Folders get what the process's file-creation mask allows, never more.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so the old value goes back at once. It belongs to
    // the whole process, and files made in between would get wider permissions.
    umask(mask);
    const auto made = std::filesystem::status(rig.gameFolder() + "tables").permissions();
    // With a mask of 022, a folder of mode 0755 leaves 0 here, while 0777 would leave 022.
    EXPECT_EQ(unsigned(made & std::filesystem::perms(mask)), 0u);
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/version-1.0.0.txt", "/1.0.0--2N.zip", "/version-1.0.1.txt",
                                                           "/1.0.1--2N.zip", "/version-1.0.2.txt"}));
    // The downloaded package is gone; only the download folder itself is left outside the game folder.
    EXPECT_EQ(rig.outsideGameFolder(), (std::set<std::string>{rig.root + "sd", rig.storage() + "tmpdir"}));
}

TEST_F(ResourceUpdate, WithoutARecordedVersionTheNamesHoldNothingAndTheFirstPackage)
{
    server.serve("/version-.txt", "1.0.0");
    server.serve("/0.0.0--2N.zip", zip({{"a.tab", "a"}}));
    UpdateRig rig(server, "unrecorded");
    // With no settings at all, the version check puts nothing into its file name while the package
    // request falls back to 0.0.0.
    rig.settings.clear();

    ASSERT_TRUE(rig.check.checkVersion(server.base()));
    rig.check.updateRes(server.base());
    ASSERT_TRUE(rig.pumpUntil([&] { return rig.reloads == 1; }));
    EXPECT_EQ(rig.setting(VersionKey::CURRENT), "1.0.0");
    const auto requests = server.requests();
    // A lower bound, because the check that follows an install may or may not have been sent by
    // the time the reload is seen.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0], "/version-.txt");
    EXPECT_EQ(requests[1], "/0.0.0--2N.zip");
}

// One way for a package to fail, with the status it must end in.
struct Failure {
    const char* name;
    /// Serves the package, and spoils the client's storage where the case needs it.
    std::function<void(LoopbackServer&, UpdateRig&, std::string package)> arrange;
    int status;
};

TEST_F(ResourceUpdate, AFailedPackageGivesItsStatusKeepsTheVersionAndWritesNothingOutside)
{
    const std::string good = zip({{"tables/", ""}, {"tables/a.tab", "the new table"}});
    // Makes an arrange step that owns a copy of the bytes. The answer's status stays 200, so the
    // failure has to come from the content or from the way it is sent.
    const auto serve = [](std::string bytes, LoopbackServer::Mode mode = LoopbackServer::Mode::WHOLE) {
        return [bytes, mode](LoopbackServer& server, UpdateRig&, const std::string& path) {
            server.serve(path, bytes, 200, mode);
        };
    };
    std::string badChecksum = good;
    // Finding the text relies on the archive storing it uncompressed. Changing one letter keeps
    // all lengths right, so only the recorded checksum disagrees with the data.
    badChecksum[badChecksum.find("the new table")] = 'T';
    // The second climbing name begins inside the game folder, so a look at its start alone would
    // pass it: tables/../../outside.txt ends up one level above. The row without a folder entry
    // shows that a package has to list tables/ before the files in it.
    const Failure failures[] = {
        {"truncated", serve(good.substr(0, good.size() / 2)), ResourceCheck::UNPACK_FAILED},
        {"climbing", serve(zip({{"../outside.txt", "x"}})), ResourceCheck::UNPACK_FAILED},
        {"climbing later", serve(zip({{"tables/", ""}, {"tables/../../outside.txt", "x"}})),
         ResourceCheck::UNPACK_FAILED},
        {"absolute", serve(zip({{testing::TempDir() + "zelt-update-outside.txt", "x"}})), ResourceCheck::UNPACK_FAILED},
        {"cut name", serve(zip({{std::string(600, 'n'), "x"}})), ResourceCheck::UNPACK_FAILED},
        {"bad checksum", serve(badChecksum), ResourceCheck::UNPACK_FAILED},
        {"no folder entry", serve(zip({{"tables/a.tab", "x"}})), ResourceCheck::UNPACK_FAILED},
        {"unwritable target",
         [&](LoopbackServer& server, UpdateRig& rig, const std::string& path) {
             // A folder now stands where the file a.tab has to be written, so the sound package
             // cannot be unpacked.
             std::filesystem::create_directories(rig.gameFolder() + "tables/a.tab");
             server.serve(path, good);
         },
         ResourceCheck::UNPACK_FAILED},
        {"dropped connection", serve(good, LoopbackServer::Mode::DROP), ResourceCheck::NETWORK_ERROR},
        {"error page",
         [](LoopbackServer& server, UpdateRig&, const std::string& path) { server.serve(path, "oops", 500); },
         ResourceCheck::NETWORK_ERROR},
        {"no package file",
         [&](LoopbackServer& server, UpdateRig& rig, const std::string& path) {
             // A plain file takes the download folder's name, so no package file can be created
             // below it.
             std::filesystem::remove(rig.storage() + "tmpdir");
             std::ofstream(rig.storage() + "tmpdir") << "in the way";
             server.serve(path, good);
         },
         ResourceCheck::CANNOT_CREATE_FILE},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        server.serve("/version-1.0.0.txt", "1.0.1");
        UpdateRig rig(server, "failure");
        failure.arrange(server, rig, "/1.0.0--2N.zip");
        // Taken after arrange, so what the case itself put there belongs to the expected state.
        // Anything the update leaves behind, such as part of a package, then shows as a
        // difference.
        const auto before = rig.outsideGameFolder();

        ASSERT_TRUE(rig.check.checkVersion(server.base()));
        rig.check.updateRes(server.base());
        // Waits for the first status of zero or more. This relies on the status being negative
        // while the download and unpacking run; otherwise the wait would end too early.
        const auto failed = [&] { return rig.check.getErrCode() >= 0; };
        ASSERT_TRUE(rig.pumpUntil(failed));

        EXPECT_EQ(rig.check.getErrCode(), failure.status);
        EXPECT_EQ(rig.setting(VersionKey::CURRENT), "1.0.0");
        EXPECT_EQ(rig.setting(VersionKey::DOWNLOADED), "");
        EXPECT_EQ(rig.reloads, 0);
        EXPECT_EQ(rig.outsideGameFolder(), before);
        EXPECT_FALSE(std::filesystem::exists(testing::TempDir() + "zelt-update-outside.txt"));
    }
}

// The first ten bytes of an archive cannot be unpacked, which brings the client into the failed
// state. The retry uses the same rig and no new version check.
TEST_F(ResourceUpdate, ARetryAfterAFailedUnpackStartsAfreshAndInstalls)
{
    const std::string good = zip({{"a.tab", "a"}});
    server.serve("/version-1.0.0.txt", "1.0.1");
    server.serve("/1.0.0--2N.zip", good.substr(0, 10));
    server.serve("/version-1.0.1.txt", "1.0.1");
    UpdateRig rig(server, "retry");

    ASSERT_TRUE(rig.check.checkVersion(server.base()));
    rig.check.updateRes(server.base());
    ASSERT_TRUE(rig.pumpUntil([&] { return rig.check.getErrCode() == ResourceCheck::UNPACK_FAILED; }));

    server.serve("/1.0.0--2N.zip", good);
    rig.check.updateRes(server.base());
    // The old failure is cleared as soon as the retry starts; otherwise a caller watching the
    // status would take it for a second failure.
    EXPECT_EQ(rig.check.getErrCode(), ResourceCheck::DOWNLOAD_RESOURCES);
    ASSERT_TRUE(rig.pumpUntil([&] { return rig.check.isDoned(); }));
    EXPECT_EQ(rig.setting(VersionKey::CURRENT), "1.0.1");
    // The file can only come from the complete package, so the retry must have fetched it again
    // and not reused the short one.
    EXPECT_EQ(UpdateRig::read(rig.gameFolder() + "a.tab"), "a");
}

// What the server answers for the version file, and what the client must make of it.
struct VersionAnswer {
    const char* name;
    std::string body;
    int status;
    // True does not mean that an update exists: the failed checks in the table return true as
    // well, and only the unchanged version returns false. The status tells the two apart.
    bool checkSays;
    int statusAfterMessages;
};

TEST_F(ResourceUpdate, TheVersionFileDecidesWhatFollows)
{
    // An accepted version becomes part of later file names, such as /version-1.0.1.txt, so text
    // with a slash, a query or a double dot would change which file is asked for. These answers
    // end as NETWORK_ERROR, as does one that is a single character over the length limit.
    const VersionAnswer answers[] = {
        {"same version", "1.0.0", 200, false, ResourceCheck::UP_TO_DATE},
        {"new version", "1.0.1", 200, true, ResourceCheck::DOWNLOAD_RESOURCES},
        {"a line end makes it another version", "1.0.0\n", 200, true, ResourceCheck::DOWNLOAD_RESOURCES},
        {"error page", "1.0.1", 404, true, ResourceCheck::NETWORK_ERROR},
        {"slash", "1.0/../../x", 200, true, ResourceCheck::NETWORK_ERROR},
        {"query", "1.0.1?x=", 200, true, ResourceCheck::NETWORK_ERROR},
        {"dots", "1..1", 200, true, ResourceCheck::NETWORK_ERROR},
        {"too long", std::string(UpdateManager::MAX_VERSION_LENGTH + 1, '1'), 200, true, ResourceCheck::NETWORK_ERROR},
    };
    for (const VersionAnswer& answer : answers) {
        SCOPED_TRACE(answer.name);
        server.serve("/version-1.0.0.txt", answer.body, answer.status);
        UpdateRig rig(server, "version");
        EXPECT_EQ(rig.check.checkVersion(server.base()), answer.checkSays);
        // A few frames let messages that the check has queued arrive. As updateRes is not called,
        // an accepted new version stays at DOWNLOAD_RESOURCES.
        for (int frame = 0; frame < 3; ++frame)
            rig.check.Tick();
        EXPECT_EQ(rig.check.getErrCode(), answer.statusAfterMessages);
        // Login follows only when nothing newer exists; neither an offered update nor a failed
        // check may lead there.
        EXPECT_EQ(rig.logins, answer.statusAfterMessages == ResourceCheck::UP_TO_DATE ? 1 : 0);
    }
}

TEST_F(ResourceUpdate, OnlyHttpIsFetched)
{
    UpdateRig rig(server, "scheme");
    // The file exists and names a newer version, so a client that followed the file scheme would
    // report DOWNLOAD_RESOURCES and not an error.
    std::ofstream(rig.root + "version-1.0.0.txt") << "1.0.1";
    EXPECT_TRUE(rig.check.checkVersion("file://" + rig.root));
    EXPECT_EQ(rig.check.getErrCode(), ResourceCheck::NETWORK_ERROR);
}

// Application updates use other names than resource updates: the version file carries no version,
// and the package is named after the new version, 1.1.4, not the recorded 1.1.3.
TEST_F(ResourceUpdate, AnApplicationPackageIsHandedToTheInstaller)
{
    const std::string package(300000, 'p');
    server.serve("/version.txt", "1.1.4");
    server.serve("/1.1.4--p.apk", package);
    UpdateRig rig(server, "application");
    rig.settings[std::string(VersionKey::APPLICATION)] = "1.1.3";

    ASSERT_TRUE(rig.check.checkBinVersion(server.base()));
    EXPECT_EQ(rig.check.getErrCode(), ResourceCheck::DOWNLOAD_APPLICATION);
    rig.check.updateBinRes(server.base());
    // The installer receives a path and not the bytes, so the file must be complete when the path
    // arrives; the next check reads it back.
    ASSERT_TRUE(rig.pumpUntil([&] { return !rig.installed.empty(); }));
    EXPECT_EQ(UpdateRig::read(rig.installed), package);
    EXPECT_TRUE(rig.installed.starts_with(rig.check.getResPath() + "/"));
    EXPECT_EQ(rig.check.getProgress(), 100);
}

} // namespace
} // namespace zelt
