// How fast received packets are read, each beside memcpy of the same bytes.
// Floors: a full hero list reads at 500 MB/s or more; the largest fight record that fits the input buffer reads
// within 2 ms; steady traffic other than fight records allocates nothing once each packet's pool is warm.
#include "protocol/PacketCatalogue.h"
#include "protocol/PacketFactory.h"

#include <benchmark/benchmark.h>

#include "HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

using namespace zelt;

constexpr size_t INPUT_BUFFER_MAXIMUM = 0x80000;
constexpr size_t HEADER = 7;

// Gives the body alone, without a frame header. Packet::Fill works in both directions, and the
// wire decides which: here it writes, in read() it reads. A body that cannot be written ends the
// process, since timing it would mean nothing.
std::vector<uint8_t> bodyOf(Packet& packet)
{
    std::vector<uint8_t> body;
    Wire wire = Wire::writing(body);
    if (!packet.Fill(wire))
        std::abort();
    return body;
}

std::vector<uint8_t> fullHeroList()
{
    GCNewHeroListPacket list;
    PlacedHero hero;
    hero.m_hero.m_guid = X_GUID(77);
    hero.m_hero.m_tableId = 1001;
    hero.m_hero.m_skills.add(5);
    hero.m_hero.m_skills.add(6);
    // The list itself ends the loop: add returns false once it takes no more, so no capacity is
    // repeated here.
    for (int16_t pos = 0; list.m_heroes.add(hero); ++pos)
        hero.m_pos = pos;
    return bodyOf(list);
}

// Builds the round from the inside out: targets fill an impact, impacts a skill, skills an attack.
// Each level must be full before it is added to the next, because the same value is added again
// and again. With `attacks` at 0 the round still has its line-ups.
cFightRoundInfo fullRound(int attacks)
{
    cImpactInfo impact;
    while (impact.m_targets.add(X_GUID(3))) {
    }
    cSkillAttack skill;
    while (skill.m_impacts.add(impact)) {
    }
    cAttackInfo attack;
    while (attack.m_skills.add(skill)) {
    }
    cFObjectInfo state;
    while (state.m_impacts.add({.m_id = 9})) {
    }
    cFightRoundInfo round;
    // Adds one fighter to each side in turn and stops at the first side that refuses one.
    while (round.m_attackers.add(state) && round.m_defenders.add(state)) {
    }
    for (int turn = 0; turn < attacks; ++turn)
        round.m_attacks.add(attack);
    return round;
}

/// Whole rounds while they fit the input buffer with their frame's header and the byte the ring keeps free, then
/// as much of one more round as fits.
std::vector<uint8_t> largestFittingFight()
{
    // 0x80000 is 524288, so a body may take up to 524280 bytes.
    const size_t limit = INPUT_BUFFER_MAXIMUM - 1 - HEADER;
    GCFightInfoPacket packet;
    cFObjectData fighter;
    while (packet.m_fight.m_attackers.add(fighter) && packet.m_fight.m_defenders.add(fighter)) {
    }
    std::vector<uint8_t> fitting = bodyOf(packet);
    // While a round fits, `attacks` stays as it is and another of the same length is tried; only a
    // round that does not fit shortens the next. The bound on the count ends this even if the
    // bytes never run out: a 120th round is treated as not fitting, so at most 119 are kept.
    for (int attacks = 12; attacks >= 0;) {
        packet.m_fight.m_rounds.add(fullRound(attacks));
        std::vector<uint8_t> body = bodyOf(packet);
        if (body.size() <= limit && packet.m_fight.m_rounds.size() < 120) {
            fitting = std::move(body);
            continue;
        }
        // Take the round back and try a shorter one.
        auto rounds = packet.m_fight.m_rounds;
        // The list is rebuilt from a copy without its last round: of three rounds, 0 and 1 are
        // added back. `fitting` is left alone, as it still holds the last body within the limit.
        packet.m_fight.m_rounds.clear();
        for (size_t kept = 0; kept + 1 < rounds.size(); ++kept)
            packet.m_fight.m_rounds.add(rounds[kept]);
        --attacks;
    }
    return fitting;
}

// Reads one body the way both the timed and the counted loops need it. The offset must end exactly
// at the body's size, so that a read that stops early cannot pass for a fast one.
void read(PacketFactoryManager& factories, int16_t id, const std::vector<uint8_t>& body)
{
    std::unique_ptr<Packet> packet = factories.CreatePacket(id);
    Wire wire = Wire::reading(body);
    if (!packet->Fill(wire) || wire.offset() != body.size())
        std::abort();
    benchmark::DoNotOptimize(packet.get());
    // Handing the packet back lets a later CreatePacket of this id reuse it, which the allocation
    // count depends on.
    factories.RemovePacket(std::move(packet));
}

void memcpyOf(benchmark::State& state, const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> copy(body.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), body.data(), body.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
    state.SetLabel("memcpy, for comparison");
}

// `floor` is only the label's text; the speed is not checked against it. The factories outlive the
// loop, so packets are reused from one iteration to the next.
void readPacket(benchmark::State& state, int16_t id, const std::vector<uint8_t>& body, const char* floor)
{
    PacketFactoryManager factories;
    factories.Init();
    for (auto _ : state)
        read(factories, id, body);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
    state.counters["body_bytes"] = static_cast<double>(body.size());
    state.SetLabel(floor);
}

// Built at the first call and kept for the process, so that the read and the memcpy beside it work
// on the same bytes. Callers pass it as an argument, which puts the building before their timed
// loops.
const std::vector<uint8_t>& heroList()
{
    static const std::vector<uint8_t> body = fullHeroList();
    return body;
}

const std::vector<uint8_t>& fight()
{
    static const std::vector<uint8_t> body = largestFittingFight();
    return body;
}

void fullHeroListRead(benchmark::State& state)
{
    readPacket(state, GCNewHeroListPacket::ID, heroList(), "floor 500 MB/s");
}
void fullHeroListMemcpy(benchmark::State& state)
{
    memcpyOf(state, heroList());
}

void largestFightRead(benchmark::State& state)
{
    readPacket(state, GCFightInfoPacket::ID, fight(), "floor 2 ms a record");
}
void largestFightMemcpy(benchmark::State& state)
{
    memcpyOf(state, fight());
}

// The first fight of a connection: its packet and every list in it are made while reading.
void largestFightReadIntoNewPacket(benchmark::State& state)
{
    // No factory is used here: the packet is made and destroyed within each iteration, and both
    // count in the time.
    for (auto _ : state) {
        auto packet = std::make_unique<GCFightInfoPacket>();
        Wire wire = Wire::reading(fight());
        if (!packet->Fill(wire))
            std::abort();
        benchmark::DoNotOptimize(packet.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fight().size()));
    state.SetLabel("floor 2 ms a record");
}

/// One body of every received packet but the fight record, their lists filled some way.
std::vector<std::pair<int16_t, std::vector<uint8_t>>> steadyTraffic()
{
    std::vector<std::pair<int16_t, std::vector<uint8_t>>> traffic;
    forEachPacket([&]<class Entry>() {
        using P = typename Entry::Type;
        // The choice is made at compile time, so for an entry without a factory no packet is made
        // at all. The checks on P below work alike, and each compiles its field accesses only for
        // the packet that has them.
        if constexpr (Entry::HAS_FACTORY && !std::is_same_v<P, GCFightInfoPacket>) {
            P packet;
            // The mask 0x7E sets bits 1 to 6 and leaves bit 0 clear.
            if constexpr (std::is_same_v<P, GCItemInfoPacket>) {
                packet.m_tableId = 10000001;
                packet.m_mask = BitFlag16(0x7E);
            }
            if constexpr (std::is_same_v<P, GCNewItemListPacket>) {
                PlacedItem item;
                item.m_item.m_tableId = 10000001;
                while (packet.m_items.add(item)) {
                }
            }
            // The mask sets the lowest 46 bits, 0 to 45. The shifted 1 must be 64 bits wide, as
            // shifting a plain int that far is undefined.
            if constexpr (std::is_same_v<P, GCRetHumanDetailAttrPacket>)
                packet.m_mask = BitFlag64((uint64_t{1} << 46) - 1);
            if constexpr (std::is_same_v<P, GCMailOpenPacket>) {
                while (packet.m_mailBox.m_mails.add({})) {
                }
            }
            if constexpr (std::is_same_v<P, GCMissionListPacket>) {
                while (packet.m_missions.add({})) {
                }
            }
            if constexpr (std::is_same_v<P, GCChatPacket>)
                packet.m_line.m_content.set("a line of chat");
            if constexpr (std::is_same_v<P, GCArenaAskEnterRetPacket>) {
                while (packet.m_members.add({}) && packet.m_rankMembers.add({})) {
                }
            }
            traffic.emplace_back(P::ID, bodyOf(packet));
        }
    });
    // The lambda fills no hero list, so the full one is added here.
    traffic.emplace_back(GCNewHeroListPacket::ID, heroList());
    return traffic;
}

void steadyTrafficAllocations(benchmark::State& state)
{
    const auto traffic = steadyTraffic();
    PacketFactoryManager factories;
    factories.Init();
    for (const auto& [id, body] : traffic)
        read(factories, id, body); // the first of each id makes its packet
    size_t bytes = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        // The count is taken around each pass, so that allocations made by the benchmark loop
        // itself stay out of it. The sum covers all iterations and is not an average.
        const int64_t before = zelt::bench::heapAllocations();
        for (const auto& [id, body] : traffic) {
            read(factories, id, body);
            bytes += body.size();
        }
        allocations += zelt::bench::heapAllocations() - before;
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetLabel("floor 0 allocations");
    // This floor is enforced, unlike the speeds: a single allocation in any iteration marks the
    // run as failed.
    if (allocations > 0)
        state.SkipWithError("steady traffic allocated");
}

} // namespace

BENCHMARK(fullHeroListRead);
BENCHMARK(fullHeroListMemcpy);
BENCHMARK(largestFightRead)->Unit(benchmark::kMillisecond);
BENCHMARK(largestFightReadIntoNewPacket)->Unit(benchmark::kMillisecond);
BENCHMARK(largestFightMemcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(steadyTrafficAllocations);
