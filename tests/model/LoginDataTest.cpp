/*
 * Checks that the login name is taken from the stored settings, or drawn at random and stored when
 * that setting is empty.
 */
#include "model/LoginData.h"

#include "engine/CredentialStore.h"
#include "engine/KeyValueStore.h"
#include "engine/TempFolder.h"
#include "services/SettingData.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

class LoginDataTest : public ::testing::Test {
protected:
    // SettingData keeps pointers to these two stores. The destructor's body runs before the
    // members are destroyed, so it detaches them while they still exist.
    LoginDataTest() { SettingData::attach(&store, &secrets); }
    ~LoginDataTest() override { SettingData::attach(nullptr, nullptr); }

    testing::TempFolder folder;
    KeyValueStore store{folder / "settings.txt"};
    CredentialStore secrets{folder / "secrets"};
};

TEST_F(LoginDataTest, KeepsAStoredNameAndDrawsOneOnlyWhenThereIsNone)
{
    SettingData::SetStr(SettingData::Name, "Stored");
    EXPECT_EQ(LoginData().getLoginName(), "Stored");

    SettingData::SetStr(SettingData::Name, "");
    LoginData login;
    const std::string drawn = login.getLoginName();
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(login.getLoginName(), drawn);
    EXPECT_EQ(SettingData::GetLoaclUserName(), drawn);

    // Clearing the name makes the next read draw again.
    login.setLoginName("");
    EXPECT_FALSE(login.getLoginName().empty());
}

TEST_F(LoginDataTest, ARandomNameJoinsAnAdjectiveAndAGivenNameOfOneDraw)
{
    // One number picks both words, each by its remainder: 500 mod 247 = 6 and 500 mod 418 = 82.
    // The lists therefore end at entries 246 and 417, and a changed length would shift the names
    // drawn.
    EXPECT_EQ(LoginData::randomName(0), std::string("幸运的") + "安");
    // 500 is entry 6 of the adjectives and entry 82 of the given names.
    EXPECT_EQ(LoginData::randomName(500), std::string(LoginData::m_randomFirstName[6]) + LoginData::m_randomName[82]);
    EXPECT_EQ(std::string(LoginData::m_randomFirstName[246]), "妥协的");
    EXPECT_EQ(std::string(LoginData::m_randomName[417]), "冉斯登");
}

} // namespace
} // namespace zelt
