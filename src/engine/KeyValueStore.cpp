/*
 * Reads a whole store into a sorted map at construction, answers the getters from memory and
 * writes the whole map back on a flush or at destruction. The typed setters go through setString,
 * which marks the store dirty only on a real change, so a flush with nothing new touches no file.
 * Reading goes through load, parse and unescape; writing goes through write, escape and
 * writeDurably, and both sides must agree on the format. A file that does not parse is renamed
 * away first; if that fails, flush refuses to write for the rest of the object's life.
 */
#include "engine/KeyValueStore.h"

#include "base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

namespace zelt {
namespace fs = std::filesystem;

namespace {

// The file is a header line, then one "key<TAB>value" line per entry with tabs, newlines and backslashes escaped,
// then a closing line with the number of entries. A file without that closing line was cut short.
constexpr std::string_view header = "zelt-store 1";
// The trailing space is part of the marker, so parse gets the count by cutting off the marker's
// length: "end 2" leaves "2".
constexpr std::string_view footer = "end ";

// Keeps raw tabs and newlines out of keys and values, since parse splits on them. It must stay the
// inverse of unescape, so a new escape has to be added to both.
std::string escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Gives nothing for a backslash at the end or before an unknown letter, so that damage rejects the
// file instead of quietly changing a value.
std::optional<std::string> unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps from the backslash to the character it escapes; text that ends here holds only
        // half an escape.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

// Accepts text only when the number fills all of it: "12" gives 12, while "12px", " 12", an empty
// text and a number out of range give nothing. from_chars ignores the locale, so a file reads the
// same under any setting.
template <class Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

using Values = std::map<std::string, std::string, std::less<>>;

// Gives every entry or nothing: one bad line rejects the whole file, so that load never works with
// half a store.
std::optional<Values> parse(std::string_view contents)
{
    Values values;
    std::size_t position = 0;
    auto nextLine = [&]() -> std::optional<std::string_view> {
        const std::size_t end = contents.find('\n', position);
        if (end == std::string_view::npos)
            return std::nullopt; // Every line, the last included, ends with a newline.
        const std::string_view line = contents.substr(position, end - position);
        position = end + 1;
        return line;
    };
    // An empty optional also differs from the header, so an empty file ends here.
    if (nextLine() != header)
        return std::nullopt;
    while (const auto line = nextLine()) {
        // Entries always hold a tab, so a key that starts like the closing line is still an entry.
        if (line->starts_with(footer) && line->find('\t') == std::string_view::npos) {
            const auto count = parseNumber<std::size_t>(line->substr(footer.size()));
            // After two entries only "end 2" is accepted, and it must be the last line: position
            // already stands past its newline, so anything that follows makes it differ from the
            // size.
            if (!count || *count != values.size() || position != contents.size())
                return std::nullopt;
            return values;
        }
        const std::size_t tab = line->find('\t');
        if (tab == std::string_view::npos)
            return std::nullopt;
        auto key = unescape(line->substr(0, tab));
        auto value = unescape(line->substr(tab + 1));
        // emplace reports false for a key that is already there. The writer goes through a map and
        // cannot produce a duplicate, so one counts as damage.
        if (!key || !value || !values.emplace(std::move(*key), std::move(*value)).second)
            return std::nullopt;
    }
    return std::nullopt;
}

/// Writes all of `contents` to a new file at `path` and makes it durable before it is renamed into place.
bool writeDurably(const fs::path& path, std::string_view contents, bool ownerOnly)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    if (fd < 0)
        return false;
    // A temporary file left by a write that was cut short keeps its old mode unless it is set again.
    bool ok = !ownerOnly || ::fchmod(fd, 0600) == 0;
    // write may take fewer bytes than offered, so each round goes on where the last one stopped:
    // with 4 of 10 bytes written, the next call offers the remaining 6. An interrupted call is
    // simply repeated.
    for (std::size_t done = 0; ok && done < contents.size();) {
        const ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // A result of 0 counts as a failure, because the loop would otherwise go round without
        // getting further.
        ok = written > 0;
        if (ok)
            done += static_cast<std::size_t>(written);
    }
    // The data must reach the disk before the caller renames the file, or a power loss could leave
    // the final name on incomplete contents.
    ok = ok && ::fsync(fd) == 0;
    // The close stands first so that the descriptor is released even when an earlier step failed.
    ok = (::close(fd) == 0) && ok;
    return ok;
}

// The rename is an entry in the folder, which needs a sync of its own to outlast a power loss.
// Failure is not reported, since the new file is already in place by then.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

KeyValueStore::KeyValueStore(fs::path file, Access access) : m_file(std::move(file)), m_access(access)
{
    load();
}

// The result is dropped here, so a failed last write shows only in the log; callers that need to
// know must flush themselves.
KeyValueStore::~KeyValueStore()
{
    flush();
}

// A missing file is no error and leaves the map empty. m_dirty stays false on every path, so a
// store that is opened and never changed writes nothing.
void KeyValueStore::load()
{
    std::error_code error;
    // A temporary file left by a write that was cut short holds nothing the store needs.
    fs::path temporary = m_file;
    temporary += ".new";
    fs::remove(temporary, error);
    if (!fs::exists(m_file, error))
        return;
    std::ifstream in(m_file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    if (auto values = parse(contents.view())) {
        m_values = std::move(*values);
        return;
    }
    // Writing over a damaged file that could not be moved away would lose it for good.
    m_unwritable = !setAside();
}

// Names the copy after the current second, then counts up while the name is taken: at stamp 100 it
// tries ".corrupt-100", then ".corrupt-100-1". The search matters because a rename replaces an
// existing file without asking.
bool KeyValueStore::setAside() const
{
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = m_file;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code error;
    for (int n = 1; fs::exists(aside, error); ++n) {
        aside = m_file;
        aside += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    fs::rename(m_file, aside, error);
    if (error) {
        log::warning("{} is not a readable store and cannot be set aside: {}", m_file.string(), error.message());
        return false;
    }
    log::warning("{} is not a readable store; set aside as {}", m_file.string(), aside.string());
    return true;
}

bool KeyValueStore::has(std::string_view key) const
{
    return m_values.find(key) != m_values.end();
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_values.find(key);
    return std::string(found == m_values.end() ? fallback : std::string_view(found->second));
}

// Only the exact words that setBool stores count; "1" or "True" gives the fallback.
bool KeyValueStore::getBool(std::string_view key, bool fallback) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return fallback;
    if (found->second == "true")
        return true;
    return found->second == "false" ? false : fallback;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : parseNumber<int>(found->second).value_or(fallback);
}

double KeyValueStore::getDouble(std::string_view key, double fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : parseNumber<double>(found->second).value_or(fallback);
}

// Comparing first keeps m_dirty unset when a value is set to what it already is, which spares a
// write of the whole file.
void KeyValueStore::setString(std::string_view key, std::string_view value)
{
    const auto found = m_values.find(key);
    if (found != m_values.end() && found->second == value)
        return;
    m_values.insert_or_assign(std::string(key), std::string(value));
    m_dirty = true;
}

void KeyValueStore::setBool(std::string_view key, bool value)
{
    setString(key, value ? "true" : "false");
}

void KeyValueStore::setInt(std::string_view key, int value)
{
    setString(key, std::to_string(value));
}

void KeyValueStore::setDouble(std::string_view key, double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value);
    setString(key, std::string_view(text, static_cast<std::size_t>(end - text)));
}

void KeyValueStore::remove(std::string_view key)
{
    if (const auto found = m_values.find(key); found != m_values.end()) {
        m_values.erase(found);
        m_dirty = true;
    }
}

// m_dirty is cleared only after a successful write, so a later flush tries again with the same
// changes.
bool KeyValueStore::flush()
{
    if (!m_dirty)
        return true;
    if (m_unwritable || !write()) {
        log::warning("cannot write {}", m_file.string());
        return false;
    }
    m_dirty = false;
    return true;
}

bool KeyValueStore::write() const
{
    std::string contents(header);
    contents += '\n';
    for (const auto& [key, value] : m_values) {
        contents += escape(key);
        contents += '\t';
        contents += escape(value);
        contents += '\n';
    }
    contents += footer;
    contents += std::to_string(m_values.size());
    contents += '\n';

    std::error_code error;
    // The error is not looked at here: without the folder, opening the temporary file fails and
    // write returns false.
    if (m_file.has_parent_path())
        fs::create_directories(m_file.parent_path(), error);
    // The temporary file sits beside the real one because a rename cannot cross file systems. load
    // removes leftovers by this same suffix, so the two must match.
    fs::path temporary = m_file;
    temporary += ".new";
    if (!writeDurably(temporary, contents, m_access == Access::OwnerOnly)) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, m_file, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    syncFolder(m_file.parent_path());
    return true;
}

} // namespace zelt
