/*
 * Implements the model's `Requests` interface in the logic layer, so that model code can ask for a
 * send without depending on the packet senders.
 */
#pragma once

#include "model/Requests.h"

namespace zelt {

/// The model's requests, sent by the request senders.
class LogicRequests final : public Requests {
public:
    void HeartBeat() override;
    void askSceneList(int chapterId, bool changeChapter) override;
    void ClickGuideTip(int groupId) override;
    // True when the sender answers non-zero.
    bool ReadMailByIndex(int index) override;
    void DeleteMailByIndex(int index) override;
    void WriteMail(uint64_t destination, const std::string& title, const std::string& body) override;
    void QuJingSetMatrixt(const std::array<X_GUID, 6>& six) override;
};

} // namespace zelt
