#pragma once

#include <cstdint>
#include <memory>

namespace zelt {

/// The kinds of client-side objects; each kind is indexed its own way by the object manager.
enum OBJECT_TYPE : int32_t {
    OBJECT_TYPE_INVALID = -1,
    OBJECT_TYPE_ITEM = 0,
    OBJECT_TYPE_PLAYER = 1, ///< another player
    OBJECT_TYPE_SELF = 2,   ///< the logged-in player
    OBJECT_TYPE_HERO = 3,
    OBJECT_TYPE_MONSTER = 4,
    OBJECT_TYPE_SKILL = 5,
    OBJECT_TYPE_FARM = 6,
};

/// The GUID of objects that have none: display-only objects, skills and farms.
inline constexpr uint64_t NO_GUID = ~uint64_t{0};

/// Every player, hero, skill and item on the client.
class Object {
public:
    explicit Object(uint64_t guid) : m_guid(guid) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Frees what the object holds; called before it is deleted.
    virtual void Release() {}
    virtual void Tick(unsigned int ms) { (void)ms; }

    OBJECT_TYPE GetType() const { return m_type; }
    void SetObjectType(OBJECT_TYPE type) { m_type = type; }
    uint64_t GetGuid() const { return m_guid; }

private:
    OBJECT_TYPE m_type = OBJECT_TYPE_INVALID;
    uint64_t m_guid;
};

/// Makes the objects of one kind.
class ObjectFactory {
public:
    ObjectFactory() = default;
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;
    virtual ~ObjectFactory() = default;

    virtual OBJECT_TYPE GetType() const = 0;
    virtual std::unique_ptr<Object> CreateInstance(uint64_t guid) = 0;
    /// Lets the object free what it holds, then deletes it.
    virtual void DestroyInstance(std::unique_ptr<Object> object)
    {
        if (object)
            object->Release();
    }
};

/// The factory of one object class; each class keeps a single instance, made on first use.
template <class Made, OBJECT_TYPE Type>
class FactoryOf final : public ObjectFactory {
public:
    OBJECT_TYPE GetType() const override { return Type; }
    std::unique_ptr<Object> CreateInstance(uint64_t guid) override { return std::make_unique<Made>(guid); }

    static ObjectFactory* instance()
    {
        static FactoryOf factory;
        return &factory;
    }
};

} // namespace zelt
