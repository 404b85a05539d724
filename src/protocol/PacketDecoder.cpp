/*
 * Turns buffered bytes into at most one packet per call: it peeks at the header, waits for the
 * whole frame, borrows a packet from the factories and fills it from the body. Waiting and Broken
 * leave the input where it was; the other steps move it on by one frame, so the next call starts
 * at a header.
 */
#include "protocol/PacketDecoder.h"

#include "base/Log.h"
#include "protocol/InputStream.h"
#include "protocol/PacketFactory.h"
#include "protocol/PacketHeader.h"

namespace zelt {

PacketDecoder::Result PacketDecoder::Next(InputStream& input)
{
    uint8_t bytes[PacketHeader::SIZE];
    if (!input.Peek(bytes, PacketHeader::SIZE))
        return {Step::Waiting, nullptr};
    const PacketHeader header = PacketHeader::decode(bytes);
    // The input never holds more than its maximum less one byte, so a longer frame would wait for ever.
    if (header.frameSize() >= static_cast<uint64_t>(input.Maximum())) {
        log::debug("packet {} declares {} bytes, more than the input can ever hold", header.id, header.length);
        return {Step::Broken, nullptr};
    }
    // Fits an int, since the frame is already known to be shorter than the input's maximum.
    const auto frame = static_cast<int>(header.frameSize());
    if (input.Length() < frame)
        return {Step::Waiting, nullptr};

    const bool known = m_factories.CheckPacketID(header.id);
    if (known && header.length > m_factories.GetPacketMaxSize(header.id))
        log::debug("packet {} declares {} bytes, more than its {}", header.id, header.length,
                   m_factories.GetPacketMaxSize(header.id));
    auto packet = known && header.length <= m_factories.GetPacketMaxSize(header.id)
                      ? m_factories.CreatePacket(header.id)
                      : nullptr;
    if (!packet) {
        input.Skip(frame);
        return {Step::Skipped, nullptr};
    }

    Wire wire = Wire::reading(input.View(PacketHeader::SIZE, static_cast<int>(header.length), m_scratch));
    const bool read = packet->Fill(wire);
    input.Skip(frame);
    // Reading every field is not enough: if the fields take 8 bytes of a declared 10, the packet
    // is rejected too.
    if (!read || packet->GetSize() != static_cast<int>(header.length)) {
        log::debug("packet {} of {} bytes did not read whole: {} bytes, {}", header.id, header.length,
                   packet->GetSize(), wire.failure() ? wire.failure() : "the body has bytes to spare");
        // May go back half filled, as CreatePacket cleans it before the next use.
        m_factories.RemovePacket(std::move(packet));
        return {Step::Rejected, nullptr};
    }
    return {Step::Decoded, std::move(packet)};
}

} // namespace zelt
