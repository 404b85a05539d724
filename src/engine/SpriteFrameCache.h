#pragma once

#include "engine/SpriteFrame.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

/// Named frames from sheet files: an XML atlas that names its texture and lists its frames in pixels,
/// `<atlas texture="NAME.png" width="W" height="H"><frame name="x.png" x="" y="" w="" h=""/>...</atlas>`.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Adds the frames of `sheet`, drawn from `texture` when given, else from the texture the sheet names (next to
    /// the sheet). A missing or corrupt sheet or texture adds nothing and logs one line naming the file; frames that
    /// lie outside the texture are left out. Returns whether frames were added.
    bool addSheet(std::string_view sheet, std::string_view texture = {});
    /// Removes the frames that `sheet` added.
    void removeSheet(std::string_view sheet);
    bool hasSheet(std::string_view sheet) const { return m_sheets.find(sheet) != m_sheets.end(); }

    /// Null when no loaded sheet holds the name.
    SpriteFramePtr frame(std::string_view name) const;
    void add(std::string name, SpriteFramePtr frame);
    /// Drops the frames that nothing but this cache holds.
    void removeUnused();
    void removeAll();
    size_t size() const { return m_frames.size(); }

    /// Whether a sheet has been found damaged (its list or its texture): its frames are gone, unnamed.
    bool lostFramesToDamage() const { return m_damagedSheet; }

private:
    std::map<std::string, SpriteFramePtr, std::less<>> m_frames;
    std::map<std::string, std::vector<std::string>, std::less<>> m_sheets;
    bool m_damagedSheet = false;
};

/// Reports a picture that is neither a sheet's frame nor a file. Once a sheet has been found damaged the picture
/// may be one of its frames, which the damage's one warning has named already: then it is logged at debug level.
void reportMissingPicture(std::string_view name);

} // namespace zelt
