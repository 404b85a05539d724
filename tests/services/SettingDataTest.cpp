/*
 * Checks the static SettingData on top of stores that a SettingsRig keeps in a temporary folder.
 * Calling rig.open() replaces the stores and tables with new ones over the same files, which
 * stands for a restart: what is read afterwards must have been written to disk. Init then fills in
 * defaults, picks a server and compares versions, and it calls the given function when the
 * resources have to be reset.
 */
#include "services/SettingData.h"

#include "services/SettingsRig.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::SettingsRig;

TEST(SettingDataTest, TheFirstStartWritesTheDefaultsAndPicksTheNewestServer)
{
    SettingsRig rig("3\tOld\ta\t1\t0\th\n8\tNew\tb\t1\t0\th\n");
    int resets = 0;
    SettingData::Init("127.0.0.1", [&] { ++resets; });
    for (const std::string_view key :
         {SettingData::SOUND, SettingData::AUDIO, SettingData::BACKGROUND, SettingData::SAVE_PASSWORD,
          SettingData::AUTO_LOGIN, SettingData::AUTO_SERVER, SettingData::FIRST_RUN_DONE})
        EXPECT_TRUE(SettingData::Get(key)) << key;
    // Of the ids 3 and 8, the newest server is 8, which is also the last row.
    EXPECT_EQ(SettingData::GetSelectServer(), "8");
    EXPECT_EQ(SettingData::GetIp(), "127.0.0.1");
    EXPECT_EQ(SettingData::GetStr(SettingData::BIN_VERSION), "1.1.3");
    EXPECT_EQ(SettingData::GetStr(SettingData::RESOURCE_VERSION), "0.0.0");
    // A first start writes its versions without counting as a new package.
    EXPECT_EQ(resets, 0);

    // Written through: a new process reads them back.
    SettingData::SetStr(SettingData::Name, "Aria");
    rig.open();
    EXPECT_EQ(SettingData::GetLoaclUserName(), "Aria");
    EXPECT_TRUE(SettingData::Get(SettingData::SOUND));
}

TEST(SettingDataTest, ANewServerMovesOnlyAPlayerWhoNeverChoseOne)
{
    SettingsRig rig;
    SettingData::Init("", {});
    EXPECT_EQ(SettingData::GetSelectServer(), "1");

    rig.writeServers("1\tOne\ta\t1\t0\th\n2\tTwo\tb\t1\t0\th\n");
    rig.open();
    SettingData::Init("", {});
    EXPECT_EQ(SettingData::GetSelectServer(), "2");

    // Choosing a server by hand switches AUTO_SERVER off, even when the id is an older one. That
    // is why server 3, added below, no longer moves the player, while server 2 did above.
    SettingData::SetStr(SettingData::SELECTSERVER, "1");
    EXPECT_FALSE(SettingData::Get(SettingData::AUTO_SERVER));
    rig.writeServers("1\tOne\ta\t1\t0\th\n2\tTwo\tb\t1\t0\th\n3\tThree\tc\t1\t0\th\n");
    rig.open();
    SettingData::Init("", {});
    EXPECT_EQ(SettingData::GetSelectServer(), "1");
}

TEST(SettingDataTest, ANewApplicationPackageResetsTheResourceVersionOnce)
{
    SettingsRig rig;
    SettingData::Init("", {});
    SettingData::SetStr(SettingData::RESOURCE_VERSION, "1.0.4");
    // Init compares this with the application's own version, 1.1.3 as the first test shows. The
    // difference stands for a newly installed package, whose resources start again from 0.0.0.
    SettingData::SetStr(SettingData::BIN_VERSION, "1.1.2");
    SettingData::SetStr(SettingData::DOWNLOADED_VERSION, "1.0.5");
    int resets = 0;
    SettingData::Init("", [&] { ++resets; });
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(SettingData::GetStr(SettingData::RESOURCE_VERSION), "0.0.0");
    EXPECT_EQ(SettingData::GetStr(SettingData::DOWNLOADED_VERSION), "");
    // The first call has stored the new version, so the second finds no difference.
    SettingData::Init("", [&] { ++resets; });
    EXPECT_EQ(resets, 1);
}

TEST(SettingDataTest, KeepsTheLastThreeServersEntered)
{
    SettingsRig rig;
    // The list grows as 5, 5|7, 7|5, 7|5|9 and 5|9|11: an id entered again moves to the end, and a
    // fourth one pushes out the oldest, here 7.
    for (const int id : {5, 7, 5, 9, 11})
        SettingData::onEnterServer(id);
    EXPECT_EQ(SettingData::GetRecentServer(), "5|9|11");
    SettingData::onEnterServer(11);
    EXPECT_EQ(SettingData::GetRecentServer(), "5|9|11");
    SettingData::onEnterServer(9);
    // The 9 leaves the middle and goes to the end, so no id appears twice.
    EXPECT_EQ(SettingData::GetRecentServer(), "5|11|9");
}

TEST(SettingDataTest, OnlyTheTextTrueIsTrue)
{
    SettingsRig rig;
    // The comparison is exact: capitals, a number, blank text and a trailing space all read as
    // false, as does a key that was never written.
    for (const std::string_view text : {"TRUE", "1", "", "true "}) {
        SettingData::SetStr(SettingData::AUTO_LOGIN, text);
        EXPECT_FALSE(SettingData::Get(SettingData::AUTO_LOGIN)) << text;
    }
    EXPECT_FALSE(SettingData::Get("never written"));
}

TEST(SettingDataTest, ThePasswordIsKeptOnlyInTheCredentialStore)
{
    SettingsRig rig;
    SettingData::Init("", {});
    SettingData::SetStr(SettingData::PASSWORD, "hunter2-secret");
    EXPECT_EQ(SettingData::GetLoaclUserPassword(), "hunter2-secret");
    rig.open();
    EXPECT_EQ(SettingData::GetLoaclUserPassword(), "hunter2-secret");
    // The walk takes in the settings file and the credential store's own folder, so the password
    // may not stand there as plain text either.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(rig.folder.path()))
        if (entry.is_regular_file())
            EXPECT_EQ(testing::TempFolder::read(entry.path()).find("hunter2"), std::string::npos) << entry.path();
    SettingData::SetStr(SettingData::PASSWORD, "");
    EXPECT_EQ(SettingData::GetLoaclUserPassword(), "");
}

} // namespace
} // namespace zelt
