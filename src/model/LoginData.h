#pragma once

#include <array>
#include <string>

namespace zelt {

/// The role name the player creates a role with, drawn at random from two word lists when there is none, and the
/// platform user id that the role requests carry.
class LoginData {
public:
    static constexpr size_t FIRST_NAMES = 247;
    static constexpr size_t NAMES = 418;

    /// Starts from the stored role name.
    LoginData();

    void setLoginName(const std::string& name) { m_loginName = name; }
    /// Draws and stores a name when there is none.
    const std::string& getLoginName();
    std::string getUserId() const;

    /// An adjective followed by a given name, both chosen by `draw`.
    static std::string randomName(long draw);

    static const std::array<const char*, FIRST_NAMES> m_randomFirstName;
    static const std::array<const char*, NAMES> m_randomName;

private:
    std::string m_loginName;
};

} // namespace zelt
