/*
 * Parses the account settings line by line into an AccountConfig, warning about unknown names and
 * carrying on; when a name occurs twice, the later line wins.
 */
#include "hosts/desktop/AccountConfigFile.h"

#include "base/Log.h"

#include <fstream>
#include <string>

namespace zelt {
namespace {

std::string trim(const std::string& text)
{
    // Stripping "\r" lets files with CRLF line ends parse alike. Text of blanks only has no start
    // and gives an empty string.
    const size_t start = text.find_first_not_of(" \t\r");
    const size_t end = text.find_last_not_of(" \t\r");
    return start == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

} // namespace

AccountConfig readAccountConfig(const std::filesystem::path& file)
{
    AccountConfig config;
    std::ifstream input(file);
    if (!input) {
        log::debug("no account configuration in {}", file.string());
        return config;
    }
    std::string line;
    int number = 0;
    while (std::getline(input, line)) {
        // Counted before blank lines and notes are skipped, so that a warning names the line's
        // real place in the file.
        ++number;
        line = trim(line);
        if (line.empty() || line.front() == '#')
            continue;
        // Only the first "=" splits, so a value may contain more of them. A line without one is a
        // name with an empty value.
        const size_t equals = line.find('=');
        const std::string name = equals == std::string::npos ? line : trim(line.substr(0, equals));
        const std::string value = equals == std::string::npos ? std::string() : trim(line.substr(equals + 1));
        if (name == "endpoint")
            config.endpoint = value;
        else if (name == "client-address")
            config.clientAddress = value;
        else if (name == "signing-key")
            config.signingKey = value;
        else
            log::warning("{}:{}: '{}' is not an account setting", file.string(), number, name);
    }
    return config;
}

} // namespace zelt
