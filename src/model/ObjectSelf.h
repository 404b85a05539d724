#pragma once

#include "model/ObjectPlayer.h"

#include <vector>

namespace zelt {

/// The logged-in player: a second container of three heroes, the recruit countdown, and questions about its heroes.
class ObjectSelf : public ObjectPlayer {
public:
    using Factory = FactoryOf<ObjectSelf, OBJECT_TYPE_SELF>;
    static ObjectFactory* __getFactory() { return Factory::instance(); }

    static constexpr unsigned SECOND_SIZE = 3;

    explicit ObjectSelf(uint64_t guid) : ObjectPlayer(guid) {}

    void Release() override;
    /// Counts the recruit refresh down.
    void Tick(unsigned int ms) override;
    void Add_Hero(int pos, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero, int destroyOld) override;
    void Del_Hero(int pos, EM_HERO_CONTAINER_TYPE container, int destroyOld) override;
    void SetHeroVectorSize(unsigned size, EM_HERO_CONTAINER_TYPE container) override;
    unsigned GetHeroVectorSize(EM_HERO_CONTAINER_TYPE container) const override;
    /// 1 when both positions are inside their containers and the heroes changed places, else 0.
    int SwapHero(unsigned a, EM_HERO_CONTAINER_TYPE containerOfA, unsigned b,
                 EM_HERO_CONTAINER_TYPE containerOfB) override;
    ObjectHero* getHero(unsigned index, EM_HERO_CONTAINER_TYPE container) const override;
    int getHeroNum(EM_HERO_CONTAINER_TYPE container) const override;
    void forgetHero(const ObjectHero* hero) override;

    /// Whether the hero is in the battle line-up.
    bool HeroIsBattle(const ObjectHero* hero) const;
    ObjectHero* getHeroWithTableid(int id) const;
    /// The roster heroes that wear an item of that table id, each once.
    std::vector<ObjectHero*> getHeroWithEquip(int itemTableId) const;
    /// The gold price of the next recruit; false when none is left or it is unknown.
    bool getRecruitHeroCostGold(int& cost) const;
    int getFreshHeroMoney() const;

private:
    std::array<ObjectHero*, SECOND_SIZE> m_second{};
    unsigned m_secondSize = 0;
};

} // namespace zelt
