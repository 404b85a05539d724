#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelt::devserver {

/// The update server's files: version files and packages, by file name, from one folder. A version file that the
/// folder lacks names the version asked about, and the application version file this build's version, so that a
/// client without updates goes on to login.
class UpdateFolder {
public:
    explicit UpdateFolder(std::string folder) : m_folder(std::move(folder)) {}

    /// The answer for the file `name` (the last part of the path asked for); nothing when there is none.
    std::optional<std::string> answer(std::string_view name) const;

private:
    std::optional<std::string> read(std::string_view name) const;

    std::string m_folder;
};

} // namespace zelt::devserver
