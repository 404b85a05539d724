/*
 * Keeps one factory per received id and recycles packets through it: CreatePacket takes one from
 * the free list or makes it, and RemovePacket puts it back. Init must run first, since an empty
 * table treats each id as unknown. Each factory locks its own free list, but the table has no
 * lock, so Init and Release must not overlap with other calls.
 */
#include "protocol/PacketFactory.h"

#include "protocol/PacketCatalogue.h"

namespace zelt {

std::unique_ptr<Packet> PacketFactory::CreatePacket()
{
    std::unique_ptr<Packet> packet;
    {
        std::lock_guard lock(m_lock);
        if (!m_free.empty()) {
            packet = std::move(m_free.back());
            m_free.pop_back();
        }
    }
    // Made outside the lock, so an allocation does not hold up a thread handing a packet back.
    if (!packet)
        packet = create();
    // Until here a reused packet still holds the fields of its last body.
    packet->CleanUp();
    return packet;
}

bool PacketFactory::RemovePacket(std::unique_ptr<Packet> packet)
{
    if (!packet)
        return false;
    std::lock_guard lock(m_lock);
    m_free.push_back(std::move(packet));
    return true;
}

bool PacketFactoryManager::Init()
{
    m_factories.clear();
    m_factories.resize(PACKET_ID_COUNT);
    bool filed = true;
    // A refused factory makes the result false, but the walk goes on and files the rest.
    forEachPacket([&]<class Entry>() {
        if constexpr (Entry::HAS_FACTORY)
            filed &= RegisterFactory(std::make_unique<PacketFactoryOf<typename Entry::Type, Entry::MAX_SIZE>>());
    });
    return filed;
}

void PacketFactoryManager::Release()
{
    m_factories.clear();
}

bool PacketFactoryManager::RegisterFactory(std::unique_ptr<PacketFactory> factory)
{
    if (!factory || factory->GetPacketID() < 0 || factory->GetPacketID() >= static_cast<int>(m_factories.size()))
        return false;
    auto& slot = m_factories[factory->GetPacketID()];
    if (slot)
        return false;
    slot = std::move(factory);
    return true;
}

PacketFactory* PacketFactoryManager::factory(int16_t id) const
{
    if (id < 0 || id >= static_cast<int>(m_factories.size()))
        return nullptr;
    return m_factories[id].get();
}

bool PacketFactoryManager::CheckPacketID(int16_t id) const
{
    return factory(id) != nullptr;
}

uint32_t PacketFactoryManager::GetPacketMaxSize(int16_t id) const
{
    const PacketFactory* filed = factory(id);
    return filed ? filed->GetPacketMaxSize() : 0;
}

std::unique_ptr<Packet> PacketFactoryManager::CreatePacket(int16_t id)
{
    PacketFactory* filed = factory(id);
    return filed ? filed->CreatePacket() : nullptr;
}

bool PacketFactoryManager::RemovePacket(std::unique_ptr<Packet> packet)
{
    if (!packet)
        return false;
    PacketFactory* filed = factory(packet->GetPacketID());
    return filed && filed->RemovePacket(std::move(packet));
}

} // namespace zelt
