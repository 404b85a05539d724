/*
 * Unpacks a zip archive through minizip, whose handle remembers the current entry, so the steps
 * depend on their order. unpackPackage opens the archive and walks it; for each entry unpackEntry
 * reads the name, has staysInside judge it, then makes a folder or lets copyEntry stream the bytes
 * out. The first failure ends the walk.
 */
#include "services/PackageUnpacker.h"

#include "base/Log.h"

#include <minizip/unzip.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace zelt {
namespace {

constexpr size_t NAME_BUFFER = 512;
constexpr size_t COPY_BUFFER = 8192;

struct ArchiveCloser {
    void operator()(void* archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

// Runs only on copyEntry's early returns; its success path closes the file itself to see the
// result.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

/// Creates one folder level, with the permissions the process's file-creation mask allows.
bool createDirectory(const std::string& path)
{
    // Trying first and asking afterwards accepts a folder that already exists, but not a plain
    // file of that name. The parent must exist, so an archive has to list "a/" before "a/b/".
    if (mkdir(path.c_str(), 0777) == 0)
        return true;
    struct stat info {};
    return errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

/// Copies the archive's current entry, already opened, to `target`.
bool copyEntry(unzFile archive, const std::string& name, const std::string& target)
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(target.c_str(), "wb"));
    if (!file) {
        log::debug("can not open destination file {}", target);
        return false;
    }
    char buffer[COPY_BUFFER];
    for (;;) {
        // The result is a byte count, 0 at the end or negative on error: an entry of 20000 bytes
        // gives 8192, 8192, 3616, then 0.
        const int read = unzReadCurrentFile(archive, buffer, sizeof buffer);
        if (read < 0) {
            log::debug("can not read zip file {}, error code is {}", name, read);
            return false;
        }
        if (read == 0)
            break;
        if (std::fwrite(buffer, 1, size_t(read), file.get()) != size_t(read)) {
            log::debug("can not write destination file {}", target);
            return false;
        }
    }
    // fclose writes out what stdio still buffers, so a full disk may show only here. release()
    // comes first, or the deleter would close the file a second time.
    if (std::fclose(file.release()) != 0) {
        log::debug("can not write destination file {}", target);
        return false;
    }
    return true;
}

bool unpackEntry(unzFile archive, const std::string& folder)
{
    char buffer[NAME_BUFFER];
    unz_file_info info{};
    if (unzGetCurrentFileInfo(archive, &info, buffer, sizeof buffer, nullptr, 0, nullptr, 0) != UNZ_OK) {
        log::debug("can not read file info");
        return false;
    }
    // minizip reports the full length even when it cut the name. 511 bytes is the longest name
    // accepted; one of 512 fills the buffer and leaves no terminator, which is why the log passes
    // a length.
    if (info.size_filename >= sizeof buffer) {
        log::debug("entry name too long: {}...", std::string_view(buffer, sizeof buffer));
        return false;
    }
    // Built from the recorded length, not up to a terminator, so that staysInside sees a zero byte
    // within the name.
    const std::string name(buffer, info.size_filename);
    if (!staysInside(name)) {
        log::debug("refused entry {}: it leaves the game folder", name);
        return false;
    }
    const std::string target = folder + name;
    if (name.ends_with('/')) {
        if (createDirectory(target))
            return true;
        log::debug("can not create directory {}", target);
        return false;
    }
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        log::debug("can not open file {}", name);
        return false;
    }
    // The result is held back because the entry must be closed even after a failed copy.
    const bool copied = copyEntry(archive, name, target);
    // Closing checks the entry's checksum, once all of it was read.
    const int closed = unzCloseCurrentFile(archive);
    if (copied && closed != UNZ_OK)
        log::debug("bad checksum in {}", name);
    return copied && closed == UNZ_OK;
}

} // namespace

bool staysInside(std::string_view entryName)
{
    if (entryName.empty() || entryName.front() == '/' || entryName.find('\0') != std::string_view::npos)
        return false;
    // Compares whole components, so "a/../b" is refused while "a..b/c" passes. After the last
    // slash find gives npos, which min turns into the name's length; start then lies past the end
    // and the loop stops.
    size_t start = 0;
    while (start <= entryName.size()) {
        const size_t end = std::min(entryName.find('/', start), entryName.size());
        if (entryName.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

bool unpackPackage(const std::string& package, const std::string& folder)
{
    // The game folder may not exist before the first update lands in it.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const Archive archive(unzOpen(package.c_str()));
    if (!archive) {
        // A package that cannot be opened or listed is deleted; one that fails later, at an entry,
        // is left in place.
        std::remove(package.c_str());
        log::debug("can not open downloaded zip file {}", package);
        return false;
    }
    unz_global_info global{};
    if (unzGetGlobalInfo(archive.get(), &global) != UNZ_OK) {
        std::remove(package.c_str());
        log::debug("can not read file global info of {}", package);
        return false;
    }
    log::debug("start uncompressing");
    for (uLong entry = 0; entry < global.number_entry; ++entry) {
        if (!unpackEntry(archive.get(), folder))
            return false;
        // An opened archive already stands on its first entry, so three entries need two moves. A
        // move past the last one reports an error and would turn success into failure.
        if (entry + 1 < global.number_entry && unzGoToNextFile(archive.get()) != UNZ_OK) {
            log::debug("can not read next file");
            return false;
        }
    }
    log::debug("end uncompressing");
    return true;
}

} // namespace zelt
