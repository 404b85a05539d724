#pragma once

#include "base/Singleton.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zelt {

/// Loads whole files from a path, as bytes or as text in UTF-16 with a byte-order mark.
class ResourceSystem : public Singleton<ResourceSystem> {
public:
    static ResourceSystem* GetSingleton() { return Singleton::GetSingleton(); }

    void Initial() {}
    void Release() {}

    /// The file's bytes; nothing when it is missing, unreadable or empty.
    std::optional<std::string> LoadResource(const std::filesystem::path& path) const;
    /// The text of a UTF-16 file that starts with the mark FF FE or FE FF, as wide characters, without the mark.
    /// Nothing without a mark. A lone surrogate becomes U+FFFD, and an odd last byte is ignored.
    std::optional<std::wstring> LoadResourceUnicode(const std::filesystem::path& path) const;
};

} // namespace zelt
