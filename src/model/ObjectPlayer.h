#pragma once

#include "model/Object.h"
#include "model/ObjectHero.h"

#include <array>
#include <memory>

namespace zelt {

class PlayerData;

/// Another player whose heroes the client shows. Its containers point at heroes of the object manager.
class ObjectPlayer : public Object {
public:
    using Factory = FactoryOf<ObjectPlayer, OBJECT_TYPE_PLAYER>;
    static ObjectFactory* __getFactory() { return Factory::instance(); }

    static constexpr unsigned ROSTER_SIZE = 128;

    explicit ObjectPlayer(uint64_t guid);
    ~ObjectPlayer() override;

    /// Drops the player's data and unfiles the roster's heroes from the object manager.
    void Release() override;
    /// Stores `hero` at `pos`; `destroyOld` first unfiles the hero there.
    virtual void Add_Hero(int pos, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero, int destroyOld);
    virtual void Del_Hero(int pos, EM_HERO_CONTAINER_TYPE container, int destroyOld);
    virtual void SetHeroVectorSize(unsigned size, EM_HERO_CONTAINER_TYPE container);
    virtual unsigned GetHeroVectorSize(EM_HERO_CONTAINER_TYPE container) const;
    virtual int SwapHero(unsigned a, EM_HERO_CONTAINER_TYPE containerOfA, unsigned b,
                         EM_HERO_CONTAINER_TYPE containerOfB);
    /// Null outside the container's size.
    virtual ObjectHero* getHero(unsigned index, EM_HERO_CONTAINER_TYPE container) const;
    virtual int getHeroNum(EM_HERO_CONTAINER_TYPE container) const;

    PlayerData* playerData() const { return m_data.get(); }
    /// Set after a hero decomposition: the next roster list empties the roster first.
    void setResolve(bool resolve) { m_resolve = resolve; }
    bool getResolve() const { return m_resolve; }
    /// Empties every roster position; the size stays.
    void clearHeroVector() { m_roster.fill(nullptr); }
    /// Empties the positions that hold `hero`, which is about to be destroyed.
    virtual void forgetHero(const ObjectHero* hero);

protected:
    /// Stores into one container of `slots` positions.
    template <size_t Slots>
    static void place(std::array<ObjectHero*, Slots>& slots, int pos, EM_HERO_CONTAINER_TYPE container,
                      ObjectHero* hero, int destroyOld);
    static void unfile(ObjectHero* hero);

private:
    std::unique_ptr<PlayerData> m_data;
    std::array<ObjectHero*, ROSTER_SIZE> m_roster{};
    unsigned m_rosterSize = 0;
    bool m_resolve = false;
};

template <size_t Slots>
inline void ObjectPlayer::place(std::array<ObjectHero*, Slots>& slots, int pos, EM_HERO_CONTAINER_TYPE container,
                                ObjectHero* hero, int destroyOld)
{
    if (pos < 0 || static_cast<size_t>(pos) >= Slots)
        return;
    ObjectHero*& slot = slots[static_cast<size_t>(pos)];
    if (destroyOld)
        unfile(slot);
    slot = hero;
    if (hero) {
        hero->SetContainerType(container);
        hero->SetPos(pos);
    }
}

} // namespace zelt
