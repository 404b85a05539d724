#pragma once

#include "model/Requests.h"

#include <string>
#include <vector>

namespace zelt::testing {

/// Installs itself for one test and writes down every request, one line each.
class FakeRequests : public Requests {
public:
    FakeRequests() { Requests::install(this); }
    ~FakeRequests() override { Requests::install(nullptr); }

    void heartBeat() override { sent.push_back("heartbeat"); }
    void finishGuideGroup(int group) override { sent.push_back("guide " + std::to_string(group)); }
    bool readMail(int index) override
    {
        sent.push_back("read " + std::to_string(index));
        return readSucceeds;
    }
    void deleteMail(int index) override { sent.push_back("delete " + std::to_string(index)); }
    void writeMail(uint64_t destination, std::string_view title, std::string_view body) override
    {
        sent.push_back("write " + std::to_string(destination) + " " + std::string(title) + "/" + std::string(body));
    }
    void setJourneyLineUp(const std::array<X_GUID, 6>& heroes) override
    {
        std::string line = "line-up";
        for (const X_GUID& hero : heroes)
            line += " " + (hero.IsValid() ? std::to_string(hero.GetValue()) : std::string("-"));
        sent.push_back(line);
    }

    std::vector<std::string> sent;
    bool readSucceeds = true;
};

} // namespace zelt::testing
