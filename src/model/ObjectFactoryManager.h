#pragma once

#include "model/Object.h"

#include <map>

namespace zelt {

/// The factories by the kind they make. The factories themselves are the classes' single instances.
class ObjectFactoryManager {
public:
    ObjectFactoryManager() = default;
    ObjectFactoryManager(const ObjectFactoryManager&) = delete;
    ObjectFactoryManager& operator=(const ObjectFactoryManager&) = delete;
    virtual ~ObjectFactoryManager() = default;

    /// Null when no factory makes that kind.
    virtual std::unique_ptr<Object> CreateInstance(OBJECT_TYPE type, uint64_t guid) const
    {
        ObjectFactory* factory = FindFactory(type);
        return factory ? factory->CreateInstance(guid) : nullptr;
    }
    /// Through the factory of the object's kind; an object of no registered kind is released and dropped all the
    /// same, so that nothing outlives its owner.
    virtual void DestroyInstance(std::unique_ptr<Object> object)
    {
        if (!object)
            return;
        if (ObjectFactory* factory = FindFactory(object->GetType()))
            factory->DestroyInstance(std::move(object));
        else
            object->Release();
    }

    ObjectFactory* FindFactory(OBJECT_TYPE type) const
    {
        const auto found = m_factories.find(type);
        return found == m_factories.end() ? nullptr : found->second;
    }
    bool HasFactory(OBJECT_TYPE type) const { return m_factories.contains(type); }
    /// The first factory of a kind stays.
    void RegisterFactory(ObjectFactory* factory)
    {
        if (factory)
            m_factories.try_emplace(factory->GetType(), factory);
    }

private:
    std::map<OBJECT_TYPE, ObjectFactory*> m_factories;
};

} // namespace zelt
