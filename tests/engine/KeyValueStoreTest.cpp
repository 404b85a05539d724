/*
 * Checks a key-value store on real files in a temporary folder. Several tests write through one
 * store, flush or destroy it, then open a second on the same path, so that what is checked comes
 * from the disk and not from memory. Others plant a leftover or damaged file before opening and
 * look at which files remain in the folder.
 */
#include "engine/KeyValueStore.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Directory iteration has no set order, so the paths are sorted before tests compare or index
// them.
std::vector<fs::path> filesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(KeyValueStore, ValuesOfEveryKindSurviveReopening)
{
    TempFolder folder;
    // Ends in a carriage return, then a backslash and the letter n: unescaping in the wrong order
    // would turn that last pair into a line break.
    const std::string awkward = "tab\there\nnew line \\ backslash\r\\n";
    {
        KeyValueStore store(folder / "settings");
        store.setString("Name", awkward);
        store.setString("key\twith\ntab", "x");
        store.setString("end 1", "a key like the closing line");
        // An empty value differs from an absent one: has() is true below and the fallback is not
        // used.
        store.setString("Empty", "");
        store.setBool("Sound", true);
        store.setInt("ServerId", -12);
        store.setDouble("Volume", 0.25);
        EXPECT_TRUE(store.flush());
    }
    const KeyValueStore store(folder / "settings");
    EXPECT_EQ(store.getString("Name"), awkward);
    EXPECT_EQ(store.getString("key\twith\ntab"), "x");
    EXPECT_EQ(store.getString("end 1"), "a key like the closing line");
    EXPECT_TRUE(store.has("Empty"));
    EXPECT_EQ(store.getString("Empty", "fallback"), "");
    EXPECT_TRUE(store.getBool("Sound"));
    EXPECT_EQ(store.getInt("ServerId"), -12);
    EXPECT_EQ(store.getDouble("Volume"), 0.25);
    EXPECT_EQ(store.getString("ServerId"), "-12");
}

TEST(KeyValueStore, AbsentValuesAndValuesOfAnotherKindReadAsTheDefault)
{
    TempFolder folder;
    KeyValueStore store(folder / "settings");
    // Starts with digits but is no number: a reader that stopped at the first letter would give 12
    // instead of the default 7.
    store.setString("text", "12abc");
    store.setString("yes", "TRUE");

    EXPECT_FALSE(store.has("absent"));
    EXPECT_EQ(store.getString("absent", "none"), "none");
    EXPECT_EQ(store.getInt("text", 7), 7);
    EXPECT_EQ(store.getDouble("text", 1.5), 1.5);
    // Asked with both defaults, since one alone could not tell the default from a parsed value.
    EXPECT_TRUE(store.getBool("yes", true));
    EXPECT_FALSE(store.getBool("yes", false));
    EXPECT_EQ(store.getInt("absent", 3), 3);
}

TEST(KeyValueStore, RemovedValuesStayRemoved)
{
    TempFolder folder;
    {
        KeyValueStore store(folder / "settings");
        store.setString("a", "1");
        store.setString("b", "2");
        // Puts both keys in the file, so the reopened store would still find "a" if the removal
        // were not written.
        store.flush();
        store.remove("a");
    } // The destructor writes what was not flushed.
    const KeyValueStore store(folder / "settings");
    EXPECT_FALSE(store.has("a"));
    EXPECT_EQ(store.getString("b"), "2");
}

TEST(KeyValueStore, AWriteCutShortLeavesTheOldValues)
{
    TempFolder folder;
    {
        KeyValueStore store(folder / "settings");
        store.setString("ACCOUNT", "old");
        store.flush();
    }
    // A kill while the new values were being written leaves part of the temporary file beside the store.
    const std::string written = TempFolder::read(folder / "settings");
    folder.write("settings.new", "zelt-store 1\nACCOUNT\tne");

    KeyValueStore store(folder / "settings");
    EXPECT_EQ(store.getString("ACCOUNT"), "old");
    // Opening has already removed the leftover, before anything new is written.
    EXPECT_EQ(filesIn(folder.path()), std::vector<fs::path>{folder / "settings"});

    store.setString("ACCOUNT", "new");
    EXPECT_TRUE(store.flush());
    // A second store reads the file itself, not the values the first holds in memory.
    EXPECT_EQ(KeyValueStore(folder / "settings").getString("ACCOUNT"), "new");
    EXPECT_EQ(filesIn(folder.path()), std::vector<fs::path>{folder / "settings"});
    EXPECT_NE(TempFolder::read(folder / "settings"), written);
}

TEST(KeyValueStore, AFileThatIsNotAStoreIsSetAsideAndKept)
{
    const std::string damaged[] = {
        "not a store at all",
        "zelt-store 1\nACCOUNT\tplayer\n",                // cut short before its end line
        "zelt-store 1\nACCOUNT\tplayer\nend 2\n",         // counts entries it does not hold
        "zelt-store 1\nACCOUNT\tbad \\q escape\nend 1\n", // an escape the writer never makes
        "zelt-store 1\nACCOUNT\ta\nACCOUNT\tb\nend 2\n",  // a key twice
    };
    for (const std::string& contents : damaged) {
        SCOPED_TRACE(contents);
        TempFolder folder;
        folder.write("settings", contents);
        {
            KeyValueStore store(folder / "settings");
            // Nothing is taken from a damaged file, not even an ACCOUNT line that reads well.
            EXPECT_FALSE(store.has("ACCOUNT"));
            store.setString("Sound", "true");
            EXPECT_TRUE(store.flush());
        }
        const auto files = filesIn(folder.path());
        // Stops here if the count is wrong, as the next lines index the list. "settings" sorts
        // first, being a prefix of the other name.
        ASSERT_EQ(files.size(), 2U);
        EXPECT_EQ(files[0], folder / "settings");
        EXPECT_TRUE(files[1].filename().string().starts_with("settings.corrupt-"));
        EXPECT_EQ(TempFolder::read(files[1]), contents);
        EXPECT_EQ(KeyValueStore(folder / "settings").getString("Sound"), "true");
    }
}

TEST(KeyValueStore, AnOwnerOnlyStoreIsReadableByItsOwnerAlone)
{
    TempFolder folder;
    KeyValueStore store(folder / "private", KeyValueStore::Access::OwnerOnly);
    store.setString("k", "v");
    ASSERT_TRUE(store.flush());
    // Compared for equality, so a single extra bit for the group or for others fails the test.
    EXPECT_EQ(fs::status(folder / "private").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace
} // namespace zelt
