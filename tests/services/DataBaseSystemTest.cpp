#include "services/DataBaseSystem.h"

#include "engine/Files.h"
#include "engine/TempFolder.h"
#include "tables/rows/SelectServer.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TempFolder;

constexpr std::string_view HEADER = "id\tname\taddress\tport\tspare\thost\nINT\tSTRING\tSTRING\tINT\tINT\tSTRING\n";

class DataBaseSystemTest : public ::testing::Test {
protected:
    DataBaseSystemTest()
    {
        folder.write("SelectServer.tab", std::string(HEADER) + "1\tOld\t127.0.0.1\t8000\t0\thost\n");
        folder.write("HeroDower.tab", "id\tname\nINT\tSTRING\n5\ttalent\n");
        files.addSearchPath(folder.path());
    }

    TempFolder folder;
    Files files;
};

TEST_F(DataBaseSystemTest, HasATableForEveryListedId)
{
    DataBaseSystem tables(files);
    tables.Initial();
    for (const int unlisted : {0, 15, 57, 66})
        EXPECT_EQ(tables.GetDataBase(unlisted), nullptr) << unlisted;
    const DataBase* config = tables.GetDataBase(TableId::Config);
    ASSERT_NE(config, nullptr); // its file is missing
    EXPECT_EQ(config->GetRecordsNum(), 0);
    EXPECT_EQ(config->fileName(), "config.tab");
    EXPECT_EQ(tables.GetDataBase(TableId::HeroDower)->GetRecordsNum(), 1);
    EXPECT_EQ(tables.GetDataBase(TableId::Equipbuquan)->GetDBFileID(), 65);
}

TEST_F(DataBaseSystemTest, FindsRowsThroughTheServiceAndReloadsNewFiles)
{
    EXPECT_FALSE(findRow<SelectServerTable>(1)); // before the tables exist
    EXPECT_TRUE(rowsOf<SelectServerTable>().empty());

    auto tables = std::make_unique<DataBaseSystem>(files);
    tables->Initial();
    EXPECT_EQ(findRow<SelectServerTable>(1)->name(), "Old");
    EXPECT_EQ(rowAt<SelectServerTable>(0)->id(), 1);

    folder.write("SelectServer.tab", std::string(HEADER) + "1\tOld\t127.0.0.1\t8000\t0\th\n2\tNew\tx\t1\t0\th\n");
    tables->Release();
    tables.reset();
    EXPECT_EQ(DataBaseSystem::GetSingleton(), nullptr);
    tables = std::make_unique<DataBaseSystem>(files);
    tables->Initial();
    EXPECT_EQ(rowsOf<SelectServerTable>().size(), 2);
    EXPECT_EQ(findFirstRow<SelectServerTable>([](const auto& row) { return row.name() == "New"; })->id(), 2);
}

} // namespace
} // namespace zelt
