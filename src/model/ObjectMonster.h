#pragma once

#include "model/Object.h"

namespace zelt {

/// What the client keeps of a monster: nothing yet.
class MonsterData {
public:
    void Initial() {}
    void Release() {}
};

/// A monster; the client makes none, but the kind is known to the object manager.
class ObjectMonster : public Object {
public:
    using Factory = FactoryOf<ObjectMonster, OBJECT_TYPE_MONSTER>;
    static ObjectFactory* __getFactory() { return Factory::instance(); }

    explicit ObjectMonster(uint64_t guid) : Object(guid), m_data(std::make_unique<MonsterData>()) { m_data->Initial(); }

    void Release() override
    {
        if (m_data)
            m_data->Release();
        m_data.reset();
    }
    MonsterData* getMonsterData() const { return m_data.get(); }

private:
    std::unique_ptr<MonsterData> m_data;
};

} // namespace zelt
