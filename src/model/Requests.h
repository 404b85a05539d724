#pragma once

#include "base/Singleton.h"

#include <array>
#include <cstdint>
#include <string>

namespace zelt {

class X_GUID;

/// The requests that the models send themselves. The request senders implement it; until they are constructed
/// `Requests::GetSingleton()` is null and the models send nothing.
class Requests : public Singleton<Requests> {
public:
    static Requests* GetSingleton() { return Singleton::GetSingleton(); }

    /// The one request that raises no busy overlay.
    virtual void HeartBeat() = 0;
    /// Asks for a chapter's stages unless the campaign already has them; `changeChapter` makes it current.
    virtual void askSceneList(int chapterId, bool changeChapter) = 0;
    /// The tutorial group the player finished.
    virtual void ClickGuideTip(int groupId) = 0;
    /// False when the connection did not take it.
    virtual bool ReadMailByIndex(int index) = 0;
    virtual void DeleteMailByIndex(int index) = 0;
    virtual void WriteMail(uint64_t destination, const std::string& title, const std::string& body) = 0;
    /// The six heroes of the escort journey's line-up.
    virtual void QuJingSetMatrixt(const std::array<X_GUID, 6>& six) = 0;
};

} // namespace zelt
