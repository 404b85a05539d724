/*
 * Turns the server's escort list into row objects, replacing the earlier rows with each reply. The
 * packet's members are copied twice, once into m_top and once into m_competitors, so the two lists
 * share no objects. choose copies a row's winnings by value, so they outlast the rows that a later
 * reply destroys.
 */
#include "model/SnatchData.h"

namespace zelt {

// A hero slot holding -1 is empty and is dropped: ids 7, -1, 9 give two heroes, so an index into
// m_heroes need not match the slot.
void SnatchCompetitor::setData(const EscortMember& member)
{
    m_member = member;
    m_heroes.clear();
    for (size_t slot = 0; slot < member.m_heroIds.size(); ++slot)
        if (member.m_heroIds[slot] != -1)
            m_heroes.push_back({member.m_heroIds[slot], member.m_heroSeconds[slot], member.m_heroThirds[slot]});
}

void SnatchCompetitor::Release()
{
    m_heroes.clear();
    m_member = EscortMember{};
}

void SnatchData::Initial()
{
    m_competitors.clear();
    m_top.clear();
    m_plunderCount = 0;
    m_memberCount = 0;
}

void SnatchData::Release()
{
    m_competitors.clear();
    m_top.clear();
}

void SnatchData::choose(uint64_t guid)
{
    m_chosen = {};
    for (const Competitors* list : {&m_top, &m_competitors})
        for (const auto& rival : *list)
            if (rival && rival->getGuid() == guid) {
                m_chosen = {rival->getSuccMoney(), rival->getSuccExp()};
                return;
            }
}

void SnatchData::OnServerData(const GCRequestEscortListPacket* packet)
{
    if (!packet)
        return;
    // Pointers to earlier rows end here, even when the new list is empty.
    Release();
    for (Competitors* list : {&m_top, &m_competitors})
        for (const EscortMember& member : packet->m_members) {
            list->push_back(std::make_unique<SnatchCompetitor>());
            list->back()->setData(member);
        }
    if (!packet->m_members.empty())
        m_memberCount = static_cast<int>(packet->m_members.size());
    m_plunderCount = packet->m_plunderCount > 0 ? packet->m_plunderCount : 0;
}

} // namespace zelt
