/*
 * Turns requests into short text lines kept in call order, so a test can compare a whole exchange
 * with plain strings. Mail reading is the one request with a result, and the test chooses it
 * through a flag.
 */
#pragma once

#include "model/Requests.h"
#include "protocol/Guid.h"

#include <string>
#include <vector>

namespace zelt::testing {

/// Stands in for the request senders during one test and writes down every request, one line each.
class FakeRequests : public Requests {
public:
    void HeartBeat() override { sent.push_back("heartbeat"); }
    void askSceneList(int chapterId, bool changeChapter) override
    {
        sent.push_back("scenes " + std::to_string(chapterId) + (changeChapter ? " change" : ""));
    }
    void ClickGuideTip(int groupId) override { sent.push_back("guide " + std::to_string(groupId)); }
    bool ReadMailByIndex(int index) override
    {
        sent.push_back("read " + std::to_string(index));
        // The line is recorded before this, so a refused read still shows up in `sent`.
        return readSucceeds;
    }
    void DeleteMailByIndex(int index) override { sent.push_back("delete " + std::to_string(index)); }
    void WriteMail(uint64_t destination, const std::string& title, const std::string& body) override
    {
        sent.push_back("write " + std::to_string(destination) + " " + title + "/" + body);
    }
    void QuJingSetMatrixt(const std::array<X_GUID, 6>& six) override
    {
        // An invalid GUID becomes "-" so that places stay readable: value 7 followed by five
        // invalid ones gives "line-up 7 - - - - -".
        std::string line = "line-up";
        for (const X_GUID& hero : six)
            line += " " + (hero.IsValid() ? std::to_string(hero.GetValue()) : std::string("-"));
        sent.push_back(line);
    }

    std::vector<std::string> sent;
    bool readSucceeds = true;
};

} // namespace zelt::testing
