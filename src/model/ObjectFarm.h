#pragma once

#include "model/Object.h"

namespace zelt {

/// A farm object; the client makes none, but the kind is known to the object manager.
class ObjectFarm : public Object {
public:
    using Factory = FactoryOf<ObjectFarm, OBJECT_TYPE_FARM>;
    static ObjectFactory* __getFactory() { return Factory::instance(); }

    explicit ObjectFarm(uint64_t guid) : Object(guid) {}

    void SetFarmIndex(uint32_t index) { m_farmIndex = index; }
    uint32_t GetFarmIndex() const { return m_farmIndex; }

private:
    uint32_t m_farmIndex = ~0u;
};

} // namespace zelt
