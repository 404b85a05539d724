/*
 * Runs the credential store against real files in a scratch folder. Secrets are written through
 * one store object and read back through another opened on the same folder, so a value that comes
 * back has been through the disk. Between the two steps some tests copy, edit or overwrite the
 * credentials and credentials.key files, and then expect an empty string, not an error, for
 * whatever no longer opens.
 */
#include "engine/CredentialStore.h"

#include "engine/TempFolder.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

constexpr auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;

TEST(CredentialStore, SecretsSurviveReopeningAndNeverReachTheDiskInTheClear)
{
    TempFolder folder;
    const std::string password = "hunter2-very-secret";
    {
        CredentialStore store(folder / "secure");
        ASSERT_TRUE(store.usable());
        EXPECT_TRUE(store.set("PASSWORD", password));
    }
    const CredentialStore store(folder / "secure");
    EXPECT_EQ(store.get("PASSWORD"), password);
    EXPECT_EQ(store.get("absent"), "");

    // The key lies in the same folder as the values, so the loop holds both files to owner-only
    // access.
    for (const auto& entry : fs::directory_iterator(folder / "secure")) {
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(TempFolder::read(entry.path()).find(password), std::string::npos);
        EXPECT_EQ(entry.status().permissions(), ownerOnly);
    }
    EXPECT_EQ(fs::status(folder / "secure").permissions(), fs::perms::owner_all);
}

TEST(CredentialStore, AnEmptySecretClearsTheEntry)
{
    TempFolder folder;
    CredentialStore store(folder.path());
    store.set("PASSWORD", "abc");
    EXPECT_TRUE(store.set("PASSWORD", ""));
    // A second store has to find the entry gone on disk; asking the first one would prove only its
    // memory.
    EXPECT_EQ(CredentialStore(folder.path()).get("PASSWORD"), "");
}

TEST(CredentialStore, ValuesOpenOnlyWithTheirOwnKeyAndUnderTheirOwnName)
{
    TempFolder folder;
    {
        CredentialStore store(folder / "one");
        store.set("PASSWORD", "first");
        store.set("OTHER", "second");
        CredentialStore another(folder / "two");
        another.set("PASSWORD", "elsewhere");
    }
    // The values of another install, copied over, do not open with this install's key.
    fs::copy_file(folder / "one/credentials", folder / "two/credentials", fs::copy_options::overwrite_existing);
    EXPECT_EQ(CredentialStore(folder / "two").get("PASSWORD"), "");

    // A sealed value moved under another name does not open either.
    std::string values = TempFolder::read(folder / "one/credentials");
    const auto other = values.find("OTHER\t");
    const auto password = values.find("PASSWORD\t");
    ASSERT_NE(other, std::string::npos);
    ASSERT_NE(password, std::string::npos);
    const auto otherEnd = values.find('\n', other);
    // A line is name, tab, sealed value, so the value starts 6 characters after the start of OTHER
    // and 9 after that of PASSWORD, tab included, and runs to the line break.
    const std::string sealedOther = values.substr(other + 6, otherEnd - other - 6);
    const auto passwordEnd = values.find('\n', password);
    values.replace(password + 9, passwordEnd - password - 9, sealedOther);
    folder.write("one/credentials", values);
    const CredentialStore store(folder / "one");
    // OTHER still opening shows that the edited file is well formed, so PASSWORD fails because of
    // its name.
    EXPECT_EQ(store.get("OTHER"), "second");
    EXPECT_EQ(store.get("PASSWORD"), "");
}

TEST(CredentialStore, ADamagedKeyIsReplacedAndTheOldSecretsReadAsAbsent)
{
    TempFolder folder;
    CredentialStore(folder.path()).set("PASSWORD", "abc");
    folder.write("credentials.key", "short");

    CredentialStore store(folder.path());
    ASSERT_TRUE(store.usable());
    EXPECT_EQ(store.get("PASSWORD"), "");
    EXPECT_TRUE(store.set("PASSWORD", "new"));
    EXPECT_EQ(CredentialStore(folder.path()).get("PASSWORD"), "new");
}

} // namespace
} // namespace zelt
