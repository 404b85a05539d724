#pragma once

#include "protocol/Packet.h"

#include <memory>
#include <vector>

namespace zelt {

class InputStream;
class PacketFactoryManager;

/// Takes whole frames out of an input stream and reads each into a packet of its id. A body is read only within
/// its frame, and a frame is always consumed whole: exactly its header and its declared length.
class PacketDecoder {
public:
    enum class Step {
        /// `packet` holds the next packet; hand it back to the factories once it has run.
        Decoded,
        /// The next frame is not all here yet; nothing was consumed.
        Waiting,
        /// A frame of an id without a factory, too long for its id, or whose packet could not be made, was dropped.
        Skipped,
        /// A body that did not read as its packet, field for field, was dropped.
        Rejected,
        /// A frame too long for the input ever to hold it: the stream cannot go on.
        Broken,
    };

    struct Result {
        Step step;
        std::unique_ptr<Packet> packet;
    };

    explicit PacketDecoder(PacketFactoryManager& factories) : m_factories(factories) {}

    Result Next(InputStream& input);

private:
    PacketFactoryManager& m_factories;
    /// Holds a body that wraps around the end of the input, so that the packet reads it in one piece.
    std::vector<uint8_t> m_scratch;
};

} // namespace zelt
