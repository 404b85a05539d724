// How fast received frames go from the socket to packets: the largest fight record that fits the input (floor: 2 ms),
// and steady traffic of every other received packet (floor: no allocation once warm). Each beside memcpy of the same
// bytes.
#include "network/NetworkSystem.h"
#include "protocol/InputStream.h"
#include "protocol/PacketCatalogue.h"
#include "protocol/PacketDecoder.h"
#include "protocol/PacketFactory.h"
#include "protocol/PacketHandlers.h"
#include "protocol/PacketHeader.h"
#include "protocol/Socket.h"
#include "protocol/SocketInterface.h"

#include <benchmark/benchmark.h>

#include "HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

using namespace zelt;

/// Hands out the same bytes again each time it is rewound, as a socket would receive them.
class Replay : public Socket {
public:
    explicit Replay(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    int Receive(void* buf, int len, int) override
    {
        const size_t n = std::min(static_cast<size_t>(len), m_bytes.size() - m_offset);
        if (n == 0)
            return SocketInterface::WOULD_BLOCK;
        std::memcpy(buf, m_bytes.data() + m_offset, n);
        m_offset += n;
        return static_cast<int>(n);
    }
    int Available() const override { return static_cast<int>(m_bytes.size() - m_offset); }

    void rewind() { m_offset = 0; }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_offset = 0;
};

void appendFrame(std::vector<uint8_t>& stream, Packet& packet)
{
    std::vector<uint8_t> body;
    Wire wire = Wire::writing(body);
    packet.Fill(wire);
    uint8_t header[PacketHeader::SIZE];
    PacketHeader{packet.GetPacketID(), 0, static_cast<uint32_t>(body.size())}.encode(header);
    stream.insert(stream.end(), header, header + PacketHeader::SIZE);
    stream.insert(stream.end(), body.begin(), body.end());
}

template <class List>
void fill(List& list)
{
    while (list.add({})) {
    }
}

/// Every list of a round at its capacity.
cFightRoundInfo fullRound()
{
    cFightRoundInfo round;
    cFObjectInfo fighter;
    fill(fighter.m_impacts);
    for (int i = 0; i < 6; ++i) {
        round.m_attackers.add(fighter);
        round.m_defenders.add(fighter);
    }
    cImpactInfo impact;
    fill(impact.m_targets);
    cSkillAttack skill;
    for (int i = 0; i < 4; ++i)
        skill.m_impacts.add(impact);
    cAttackInfo attack;
    for (int i = 0; i < 6; ++i)
        attack.m_skills.add(skill);
    for (int i = 0; i < 12; ++i)
        round.m_attacks.add(attack);
    return round;
}

/// Full line-ups and as many full rounds as the input can take whole in one receive.
std::vector<uint8_t> largestFightRecord()
{
    GCFightInfoPacket record;
    fill(record.m_fight.m_attackers);
    fill(record.m_fight.m_defenders);
    const cFightRoundInfo round = fullRound();
    std::vector<uint8_t> stream;
    for (;;) {
        std::vector<uint8_t> longer;
        record.m_fight.m_rounds.add(round);
        appendFrame(longer, record);
        if (longer.size() + 2 > static_cast<size_t>(NetworkSystem::INPUT_MAXIMUM))
            return stream;
        stream = std::move(longer);
    }
}

/// Whether a packet as sent at its defaults reads back: some defaults name nothing the client may receive.
template <class Received>
bool readsBack(Received& packet)
{
    std::vector<uint8_t> body;
    Wire writing = Wire::writing(body);
    packet.Fill(writing);
    Received read;
    Wire reading = Wire::reading(body);
    return read.Fill(reading) && reading.offset() == body.size();
}

/// One of every received packet but the fight record, at their defaults where those read back, and a full task
/// list. The number of packets goes to `count`.
std::vector<uint8_t> steadyTraffic(int& count)
{
    std::vector<uint8_t> stream;
    count = 0;
    forEachPacket([&]<class Entry>() {
        if constexpr (Entry::HAS_FACTORY && Entry::Type::ID != GCFightInfoPacket::ID) {
            typename Entry::Type packet;
            if (readsBack(packet)) {
                appendFrame(stream, packet);
                ++count;
            }
        }
    });
    GCMissionListPacket missions;
    fill(missions.m_missions);
    appendFrame(stream, missions);
    ++count;
    return stream;
}

/// Receives and decodes the whole stream, running every packet through handlers that do nothing.
int decodeStream(Replay& socket, InputStream& input, PacketDecoder& decoder, PacketFactoryManager& factories)
{
    static const PacketHandlers handlers;
    socket.rewind();
    int packets = 0;
    while (input.Reveive(socket) > 0) {
        for (auto result = decoder.Next(input); result.step == PacketDecoder::Step::Decoded;
             result = decoder.Next(input)) {
            result.packet->Execute(handlers);
            factories.RemovePacket(std::move(result.packet));
            ++packets;
        }
    }
    return packets;
}

void decode(benchmark::State& state, std::vector<uint8_t> stream, int expectedPackets)
{
    PacketFactoryManager factories;
    factories.Init();
    PacketDecoder decoder(factories);
    InputStream input;
    input.Init(NetworkSystem::INPUT_INITIAL, NetworkSystem::INPUT_MAXIMUM);
    Replay socket(std::move(stream));
    if (decodeStream(socket, input, decoder, factories) != expectedPackets)
        return state.SkipWithError("the stream did not decode whole");
    // Warms the pools, the ring, and the scratch space of bodies that wrap around the ring's end, wherever they do.
    for (int pass = 0; pass < 2000; ++pass)
        decodeStream(socket, input, decoder, factories);

    const int64_t allocationsBefore = zelt::bench::heapAllocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeStream(socket, input, decoder, factories));
    const auto allocations = static_cast<double>(zelt::bench::heapAllocations() - allocationsBefore);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * socket.bytes().size()));
}

void copy(benchmark::State& state, const std::vector<uint8_t>& stream)
{
    std::vector<uint8_t> target(stream.size());
    for (auto _ : state) {
        std::memcpy(target.data(), stream.data(), stream.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}

void decodeLargestFightRecord(benchmark::State& state)
{
    decode(state, largestFightRecord(), 1);
    state.SetLabel("floor 2 ms");
}

void memcpyLargestFightRecord(benchmark::State& state)
{
    copy(state, largestFightRecord());
}

void decodeSteadyTraffic(benchmark::State& state)
{
    int packets = 0;
    auto stream = steadyTraffic(packets);
    decode(state, std::move(stream), packets);
    state.SetLabel("floor 0 allocations");
}

void memcpySteadyTraffic(benchmark::State& state)
{
    int packets = 0;
    copy(state, steadyTraffic(packets));
}

} // namespace

BENCHMARK(decodeLargestFightRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(memcpyLargestFightRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeSteadyTraffic)->Unit(benchmark::kMicrosecond);
BENCHMARK(memcpySteadyTraffic)->Unit(benchmark::kMicrosecond);
