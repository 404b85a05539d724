/*
 * Delivers game events to registered listeners, either queued until Tick or at once. Initial
 * builds one definition for each row of the event table, and two indexes point into that list, so
 * an event can be named by id or by text; an unknown one is ignored. Listeners live in the
 * definitions, so they must be registered after Initial, and Release or another Initial discards
 * them.
 */
#include "services/EventSystem.h"

#include "services/GameEventTable.h"

#include <algorithm>

namespace zelt {

const EventSystem::Arguments EventSystem::NULL_EVENT_PARAM;

// Arguments are compared as sorted copies, so their order does not count: {"a", "b"} equals {"b",
// "a"}, but {"a", "a"} differs from {"a", "b"}. push relies on this to spot duplicates. When
// either definition is null, the order does count.
bool tGameEventData::operator==(const tGameEventData& other) const
{
    if (definition == nullptr || other.definition == nullptr)
        return definition == other.definition && arguments == other.arguments;
    if (definition->id != other.definition->id || arguments.size() != other.arguments.size())
        return false;
    auto mine = arguments;
    auto theirs = other.arguments;
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return mine == theirs;
}

void EventSystem::Initial()
{
    m_definitions.clear();
    m_byId.clear();
    m_byName.clear();
    m_queue.clear();
    for (const GameEventRow& row : gameEventTable()) {
        tGameEventDefine& definition = m_definitions.emplace_back(tGameEventDefine{row.id, std::string(row.name), {}});
        // If the table repeats an id or a name, the later row takes the index entry.
        m_byId[row.id] = &definition;
        m_byName.insert_or_assign(definition.name, &definition);
    }
}

void EventSystem::Release()
{
    // The queue and the indexes go before the definitions, because they hold pointers to them.
    m_queue.clear();
    m_byId.clear();
    m_byName.clear();
    m_definitions.clear();
}

void EventSystem::Tick(unsigned /*ms*/)
{
    // Listeners may push more events; they join the end of this walk. The queue is emptied only afterwards, so an
    // event announced twice in one tick reaches its listeners once.
    for (std::size_t i = 0; i < m_queue.size(); ++i)
        process(m_queue[i]);
    m_queue.clear();
}

void EventSystem::PushEvent(GAME_EVENT_ID id, const Arguments& args)
{
    push(find(id), args);
}

void EventSystem::PushEvent(std::string_view name, const Arguments& args)
{
    push(find(name), args);
}

// Bypasses the queue and its duplicate test: the listeners have run when this returns, and an
// equal event already waiting in the queue is still delivered by Tick.
void EventSystem::PushEventAndProcessNow(GAME_EVENT_ID id, const Arguments& args)
{
    if (const tGameEventDefine* definition = find(id))
        process(tGameEventData{definition, args});
}

void EventSystem::PushEventAndProcessNow(std::string_view name, const Arguments& args)
{
    if (const tGameEventDefine* definition = find(name))
        process(tGameEventData{definition, args});
}

bool EventSystem::RegisterEventFunctionHandle(GAME_EVENT_ID id, GameEventHandler handler, std::uintptr_t user)
{
    return add(find(id), handler, user);
}

bool EventSystem::RegisterEventFunctionHandle(std::string_view name, GameEventHandler handler, std::uintptr_t user)
{
    return add(find(name), handler, user);
}

bool EventSystem::UnRegisterEventFunctionHandle(GAME_EVENT_ID id, GameEventHandler handler, std::uintptr_t user)
{
    return remove(find(id), handler, user);
}

bool EventSystem::UnRegisterEventFunctionHandle(std::string_view name, GameEventHandler handler, std::uintptr_t user)
{
    return remove(find(name), handler, user);
}

tGameEventDefine* EventSystem::find(GAME_EVENT_ID id) const
{
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

tGameEventDefine* EventSystem::find(std::string_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

void EventSystem::push(const tGameEventDefine* definition, const Arguments& args)
{
    if (definition == nullptr)
        return;
    tGameEventData event{definition, args};
    if (std::find(m_queue.begin(), m_queue.end(), event) == m_queue.end())
        m_queue.push_back(std::move(event));
}

void EventSystem::process(const tGameEventData& event)
{
    if (event.definition == nullptr)
        return;
    // By index, so that a listener that registers or removes listeners cannot invalidate the walk.
    const auto& listeners = event.definition->listeners;
    // The size is read anew on each pass, so a listener added at the end during the walk is also
    // called for this event.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        // A copy, because the handler may register or remove listeners and so move the stored
        // entries while it runs.
        const auto listener = listeners[i];
        if (listener.handler != nullptr)
            listener.handler(&event, listener.user);
    }
}

bool EventSystem::add(tGameEventDefine* definition, GameEventHandler handler, std::uintptr_t user)
{
    if (definition == nullptr)
        return false;
    // There is no duplicate test: the same handler and user added twice are called twice, and one
    // call of remove takes out both.
    definition->listeners.push_back({handler, user});
    return true;
}

bool EventSystem::remove(tGameEventDefine* definition, GameEventHandler handler, std::uintptr_t user)
{
    if (definition == nullptr)
        return false;
    std::erase(definition->listeners, tGameEventDefine::Listener{handler, user});
    return true;
}

} // namespace zelt
