/*
 * Loads XML sheets into one map from frame name to frame, shared by the sheets, and looks frames
 * up in it. A second map lists the names each sheet brought, which is how a sheet can be removed
 * again. Frames are shared pointers that hold their texture, so one dropped here lives on while a
 * sprite has it. A sheet or texture found damaged sets a flag that makes later reports of missing
 * pictures quieter.
 */
#include "engine/SpriteFrameCache.h"

#include "base/Log.h"
#include "base/Missing.h"
#include "engine/Files.h"
#include "engine/TextureCache.h"

#include <pugixml.hpp>

#include <cmath>

namespace zelt {
namespace {

/// The texture a sheet names stands beside the sheet.
std::string besideSheet(std::string_view sheet, std::string_view texture)
{
    // For the sheet "ui/menu.xml", "menu.png" becomes "ui/menu.png". A sheet name without a slash,
    // or a texture name that starts with one, leaves the texture name as it is.
    const size_t slash = sheet.rfind('/');
    if (slash == std::string_view::npos || texture.starts_with('/'))
        return std::string(texture);
    return std::string(sheet.substr(0, slash + 1)) + std::string(texture);
}

/// A whole, finite, non-negative number of pixels, or nothing.
std::optional<float> pixels(const pugi::xml_node& node, const char* attribute)
{
    const pugi::xml_attribute value = node.attribute(attribute);
    if (!value)
        return std::nullopt;
    const double number = value.as_double(-1);
    // The shift binds before the comparison, so the limit is 65536, itself still accepted. The -1
    // default falls to the same test.
    if (!std::isfinite(number) || number < 0 || number > 1 << 16)
        return std::nullopt;
    return static_cast<float>(number);
}

} // namespace

SpriteFrameCache& SpriteFrameCache::shared()
{
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::addSheet(std::string_view sheet, std::string_view texture)
{
    const auto bytes = Files::shared().read(sheet);
    if (!bytes) {
        reportMissing("sheet", sheet);
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes->data(), bytes->size());
    const pugi::xml_node atlas = document.child("atlas");
    if (!parsed || !atlas) {
        // Nothing in this class clears the flag, so reportMissingPicture stays at debug level from
        // here on.
        m_damagedSheet = true;
        reportDamaged("sheet", Files::shared().fullPath(sheet), parsed ? "it holds no atlas" : parsed.description());
        return false;
    }
    // This views memory owned by `document`, which must outlive it; textureFile below is a copy.
    const std::string_view named = atlas.attribute("texture").as_string();
    // A texture given by the caller is used as it stands; only the name found in the sheet is
    // placed beside the sheet.
    const std::string textureFile = !texture.empty() ? std::string(texture)
                                    : named.empty()  ? std::string()
                                                     : besideSheet(sheet, named);
    if (textureFile.empty()) {
        reportMissing("sheet", sheet);
        return false;
    }
    // A missing texture is reported by the texture cache, under its own name.
    const TexturePtr pictures = TextureCache::shared().texture(textureFile, true);
    if (!pictures) {
        // A texture that is there and does not decode was named damaged by the texture cache.
        m_damagedSheet = m_damagedSheet || Files::shared().exists(textureFile);
        return false;
    }

    std::vector<std::string> names;
    size_t outside = 0;
    for (const pugi::xml_node frame : atlas.children("frame")) {
        const std::string name = frame.attribute("name").as_string();
        const auto x = pixels(frame, "x"), y = pixels(frame, "y"), w = pixels(frame, "w"), h = pixels(frame, "h");
        // The null checks come first, so the sums read only values that exist. In a texture 100
        // wide, x = 90 with w = 10 fits, and w = 11 is left out.
        if (name.empty() || !x || !y || !w || !h || *x + *w > pictures->size().width ||
            *y + *h > pictures->size().height) {
            ++outside;
            continue;
        }
        // A name already in the map gets the new frame; sprites that hold the old one keep it.
        m_frames.insert_or_assign(
            name, std::make_shared<const SpriteFrame>(SpriteFrame{pictures, Rect{*x, *y, *w, *h}, name}));
        names.push_back(name);
    }
    if (outside)
        log::warning("sheet {}: {} frames left out, outside {} or incomplete", sheet, outside, textureFile);
    // With no usable frame the sheet is not listed, so hasSheet doesn't start to report it.
    if (names.empty())
        return false;
    // Loading a sheet again appends its names a second time, which removeSheet tolerates.
    auto& listed = m_sheets[std::string(sheet)];
    listed.insert(listed.end(), names.begin(), names.end());
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view sheet)
{
    const auto found = m_sheets.find(sheet);
    if (found == m_sheets.end())
        return;
    for (const std::string& name : found->second) {
        // The name may be gone already, through removeUnused or because it is listed twice.
        if (auto frame = m_frames.find(name); frame != m_frames.end())
            m_frames.erase(frame);
    }
    m_sheets.erase(found);
}

SpriteFramePtr SpriteFrameCache::frame(std::string_view name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second;
}

void SpriteFrameCache::add(std::string name, SpriteFramePtr frame)
{
    if (frame)
        m_frames.insert_or_assign(std::move(name), std::move(frame));
}

void SpriteFrameCache::removeUnused()
{
    // A count of 1 is the map's own pointer. The names stay in the sheets' lists.
    std::erase_if(m_frames, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void SpriteFrameCache::removeAll()
{
    m_frames.clear();
    m_sheets.clear();
}

void reportMissingPicture(std::string_view name)
{
    if (SpriteFrameCache::shared().lostFramesToDamage())
        log::debug("missing picture: {}, perhaps a frame of the damaged sheet", name);
    else
        reportMissing("picture", name);
}

} // namespace zelt
