/*
 * Checks how the account settings are read from a file of `key = value` lines, each test writing
 * its own temporary folder.
 */
#include "hosts/desktop/AccountConfigFile.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

TEST(AccountConfigFile, ReadsTheThreeValuesAndSkipsNotes)
{
    testing::TempFolder folder;
    // One text covers several cases: a note, a blank line, a carriage return before the line end,
    // an equals sign with and without spaces, and an unknown key, which is passed over without
    // spoiling the others.
    folder.write("account.conf", "# the local pair\n"
                                 "endpoint = http://127.0.0.1:8001\r\n"
                                 "\n"
                                 "client-address=127.0.0.1\n"
                                 "signing-key =  0123456789ABCDEF012345678\n"
                                 "colour = blue\n");
    const AccountConfig config = readAccountConfig(folder.path() / "account.conf");
    EXPECT_EQ(config.endpoint, "http://127.0.0.1:8001");
    EXPECT_EQ(config.clientAddress, "127.0.0.1");
    EXPECT_EQ(config.signingKey, "0123456789ABCDEF012345678");
}

TEST(AccountConfigFile, AMissingFileLeavesEveryValueEmpty)
{
    testing::TempFolder folder;
    const AccountConfig config = readAccountConfig(folder.path() / "none.conf");
    EXPECT_TRUE(config.endpoint.empty() && config.clientAddress.empty() && config.signingKey.empty());
}

} // namespace
} // namespace zelt
