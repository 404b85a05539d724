/*
 * Looks names up through a list of search folders, using real files in a scratch folder. Folders
 * are tried in the order they were added, after an optional first folder that is kept apart from
 * the list. Absent files and empty ones are told apart: reading the former gives nullopt and the
 * latter an empty string.
 */
#include "engine/Files.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TempFolder;

TEST(Files, TheFirstSearchFolderHoldingANameWins)
{
    TempFolder folder;
    folder.write("update/hero.png", "updated");
    folder.write("game/hero.png", "original");
    folder.write("game/only.png", "only in the game");
    Files files;
    files.addSearchPath(folder / "update");
    files.addSearchPath(folder / "game");

    EXPECT_EQ(files.read("hero.png"), "updated");
    EXPECT_EQ(files.read("only.png"), "only in the game");
    EXPECT_EQ(files.fullPath("only.png"), (folder / "game/only.png").string());
}

TEST(Files, TheFirstFolderStaysInFrontWhateverTheSearchFoldersBecome)
{
    TempFolder folder;
    folder.write("own/hero.png", "the player's own");
    folder.write("update/hero.png", "updated");
    folder.write("update/map.png", "updated map");
    Files files;
    files.setFirstFolder(folder / "own");
    files.setSearchPaths({folder / "update"});
    EXPECT_EQ(files.read("hero.png"), "the player's own");
    EXPECT_EQ(files.read("map.png"), "updated map");
    // The first folder is not reported as a search path.
    EXPECT_EQ(files.searchPaths(), std::vector<std::filesystem::path>{folder / "update"});
}

TEST(Files, NamesThatDifferOnlyInCaseAreDifferentFiles)
{
    TempFolder folder;
    folder.write("Icon.png", "upper");
    // This makes a second file only on a disk that distinguishes case, which the test relies on.
    folder.write("icon.png", "lower");
    Files files;
    files.addSearchPath(folder.path());

    EXPECT_EQ(files.read("Icon.png"), "upper");
    EXPECT_EQ(files.read("icon.png"), "lower");
    EXPECT_EQ(files.fullPath("ICON.png"), "");
}

TEST(Files, AnAbsentNameHasNoPathUntilItAppears)
{
    TempFolder folder;
    Files files;
    files.addSearchPath(folder.path());
    EXPECT_EQ(files.fullPath("late.txt"), "");
    EXPECT_EQ(files.read("late.txt"), std::nullopt);
    EXPECT_EQ(files.fullPath(""), "");

    folder.write("late.txt", "");
    // Found without a purge, so the failed lookups above do not stand in the way.
    EXPECT_EQ(files.read("late.txt"), "");
    EXPECT_EQ(files.fullPath((folder / "late.txt").string()), (folder / "late.txt").string());
}

TEST(Files, ForgettingPathsFindsAFileThatMovedToAnEarlierFolder)
{
    TempFolder folder;
    folder.write("game/table.tab", "old");
    Files files;
    // This folder does not exist yet; adding it early is allowed and keeps its place in front.
    files.addSearchPath(folder / "update");
    files.addSearchPath(folder / "game");
    EXPECT_EQ(files.read("table.tab"), "old");

    folder.write("update/table.tab", "new");
    // A path found once may be remembered, so files that move call for a purge.
    files.purgeCachedPaths();
    EXPECT_EQ(files.read("table.tab"), "new");
}

TEST(Files, TheWritableFolderIsMadeOnFirstUse)
{
    TempFolder folder;
    Files files;
    // Neither data nor zelt exists yet, so both levels have to be made.
    files.setWritablePath(folder / "data/zelt");
    EXPECT_EQ(files.writablePath(), (folder / "data/zelt").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data/zelt"));
}

} // namespace
} // namespace zelt
