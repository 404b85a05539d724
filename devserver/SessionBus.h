#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace zelt::devserver {

class GameSession;

/// How one connection's thread is given work by another's: a chat line for every player online, a mail for one.
/// Each session holds an inbox; a task posted to it runs on that session's own thread, woken through its
/// descriptor, so that only a session's thread ever writes to its client.
class SessionBus {
public:
    using Task = std::function<void(GameSession&)>;

    class Inbox {
    public:
        Inbox();
        ~Inbox();
        Inbox(const Inbox&) = delete;
        Inbox& operator=(const Inbox&) = delete;

        /// Readable while tasks wait.
        int descriptor() const { return m_fd; }
        void post(Task task);
        /// The waiting tasks, oldest first; the descriptor is quiet again.
        std::vector<Task> take();

    private:
        std::mutex m_mutex;
        std::vector<Task> m_tasks;
        int m_fd = -1;
    };

    std::shared_ptr<Inbox> join();
    void leave(const std::shared_ptr<Inbox>& inbox);
    /// Runs `task` on every session's thread; each task decides whether its session is meant.
    void postAll(const Task& task);

private:
    std::mutex m_mutex;
    std::set<std::shared_ptr<Inbox>> m_inboxes;
};

} // namespace zelt::devserver
