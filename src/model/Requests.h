#pragma once

#include "protocol/Guid.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zelt {

/// The requests that the models send on their own. The request senders above fill it in; while none is installed
/// nothing is sent and `readMail` fails.
class Requests {
public:
    virtual ~Requests() = default;

    virtual void heartBeat() = 0;
    virtual void finishGuideGroup(int group) = 0;
    /// False when the request could not be sent.
    virtual bool readMail(int index) = 0;
    virtual void deleteMail(int index) = 0;
    virtual void writeMail(uint64_t destination, std::string_view title, std::string_view body) = 0;
    virtual void setJourneyLineUp(const std::array<X_GUID, 6>& heroes) = 0;

    /// The installed senders, or null.
    static Requests* installed() { return sm_installed; }
    static void install(Requests* requests) { sm_installed = requests; }

private:
    static inline Requests* sm_installed = nullptr;
};

} // namespace zelt
