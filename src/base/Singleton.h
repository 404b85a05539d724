#pragma once

namespace zelt {

/// Makes the first instance of a service reachable from anywhere. It never creates one: someone else owns it.
template <class Service>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Null before the service is constructed and after it is destroyed.
    static Service* GetSingleton() { return static_cast<Service*>(sm_Singleton); }

protected:
    Singleton()
    {
        if (!sm_Singleton)
            sm_Singleton = this;
    }
    virtual ~Singleton() { sm_Singleton = nullptr; }

private:
    static inline Singleton* sm_Singleton = nullptr;
};

} // namespace zelt
