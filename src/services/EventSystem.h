#pragma once

#include "base/Singleton.h"
#include "services/GameEventId.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

struct tGameEventData;

/// A listener: called with the event and the user value it was registered with (wide enough for a pointer).
using GameEventHandler = void (*)(const tGameEventData* event, std::uintptr_t user);

/// One registered event: its id, its name and its listeners in registration order.
struct tGameEventDefine {
    struct Listener {
        GameEventHandler handler = nullptr;
        std::uintptr_t user = 0;
        bool operator==(const Listener&) const = default;
    };

    GAME_EVENT_ID id;
    std::string name;
    std::vector<Listener> listeners;
};

/// One event in flight. Two events are equal when they have the same id and the same arguments in any order.
struct tGameEventData {
    const tGameEventDefine* definition = nullptr;
    std::vector<std::string> arguments;

    GAME_EVENT_ID id() const { return definition->id; }
    bool operator==(const tGameEventData& other) const;
};

/// The game-wide bus by which handlers and services tell the screens that something changed. Events are queued and
/// delivered at the next tick; an event equal to one already queued in this tick is dropped. Engine thread only.
class EventSystem : public Singleton<EventSystem> {
public:
    using Arguments = std::vector<std::string>;
    static const Arguments NULL_EVENT_PARAM;

    static EventSystem* GetSingleton() { return Singleton::GetSingleton(); }

    /// Registers every event anew, without listeners, and empties the queue.
    void Initial();
    void Release();
    /// Delivers every queued event, including those that listeners push meanwhile, then empties the queue.
    void Tick(unsigned ms);

    void PushEvent(GAME_EVENT_ID id, const Arguments& args = NULL_EVENT_PARAM);
    void PushEvent(std::string_view name, const Arguments& args = NULL_EVENT_PARAM);
    /// Delivers at once: neither queued nor compared with the queue.
    void PushEventAndProcessNow(GAME_EVENT_ID id, const Arguments& args = NULL_EVENT_PARAM);
    void PushEventAndProcessNow(std::string_view name, const Arguments& args = NULL_EVENT_PARAM);

    /// False, and nothing registered, for an id or name that is not an event. A pair registered twice runs twice.
    bool RegisterEventFunctionHandle(GAME_EVENT_ID id, GameEventHandler handler, std::uintptr_t user);
    bool RegisterEventFunctionHandle(std::string_view name, GameEventHandler handler, std::uintptr_t user);
    /// Removes every registration of the pair; false for an id or name that is not an event.
    bool UnRegisterEventFunctionHandle(GAME_EVENT_ID id, GameEventHandler handler, std::uintptr_t user);
    bool UnRegisterEventFunctionHandle(std::string_view name, GameEventHandler handler, std::uintptr_t user);

    /// The number of events waiting for the next tick.
    std::size_t queued() const { return m_queue.size(); }

private:
    tGameEventDefine* find(GAME_EVENT_ID id) const;
    tGameEventDefine* find(std::string_view name) const;
    void push(const tGameEventDefine* definition, const Arguments& args);
    static void process(const tGameEventData& event);
    static bool add(tGameEventDefine* definition, GameEventHandler handler, std::uintptr_t user);
    static bool remove(tGameEventDefine* definition, GameEventHandler handler, std::uintptr_t user);

    // A deque, so that definitions and queued events keep their addresses while more are added.
    std::deque<tGameEventDefine> m_definitions;
    std::map<std::string, tGameEventDefine*, std::less<>> m_byName;
    std::map<GAME_EVENT_ID, tGameEventDefine*> m_byId;
    std::deque<tGameEventData> m_queue;
};

} // namespace zelt
