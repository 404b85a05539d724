/*
 * Passes tasks between session threads through one queue per session, paired with an eventfd that
 * wakes its owner. `join` registers a queue, `postAll` copies a task into each registered one, and
 * the owner collects its tasks with `take`; the bus itself runs none.
 */
#include "devserver/SessionBus.h"

#include <cstdint>
#include <utility>

#include <sys/eventfd.h>
#include <unistd.h>

namespace zelt::devserver {

SessionBus::Inbox::Inbox() : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SessionBus::Inbox::~Inbox()
{
    if (m_fd >= 0)
        close(m_fd);
}

void SessionBus::Inbox::post(Task task)
{
    const std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
    const uint64_t one = 1;
    if (m_fd >= 0)
        (void)!write(m_fd, &one, sizeof one);
}

std::vector<SessionBus::Task> SessionBus::Inbox::take()
{
    // One lock covers the counter and the queue, so no post can fall between clearing the one and
    // emptying the other. A single read resets the counter: after three posts it yields 3 and
    // leaves 0.
    const std::lock_guard lock(m_mutex);
    uint64_t count = 0;
    if (m_fd >= 0)
        (void)!read(m_fd, &count, sizeof count);
    return std::exchange(m_tasks, {});
}

std::shared_ptr<SessionBus::Inbox> SessionBus::join()
{
    auto inbox = std::make_shared<Inbox>();
    const std::lock_guard lock(m_mutex);
    m_inboxes.insert(inbox);
    return inbox;
}

void SessionBus::leave(const std::shared_ptr<Inbox>& inbox)
{
    const std::lock_guard lock(m_mutex);
    m_inboxes.erase(inbox);
}

void SessionBus::postAll(const Task& task)
{
    const std::lock_guard lock(m_mutex);
    for (const auto& inbox : m_inboxes)
        inbox->post(task);
}

} // namespace zelt::devserver
