/*
 * Holds a mutex-guarded queue that any thread can fill and that `run` empties in posting order.
 */
#include "game/EngineTasks.h"

namespace zelt {

std::mutex EngineTasks::sm_mutex;
std::vector<std::function<void()>> EngineTasks::sm_tasks;

void EngineTasks::post(std::function<void()> task)
{
    std::lock_guard lock(sm_mutex);
    sm_tasks.push_back(std::move(task));
}

void EngineTasks::run()
{
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(sm_mutex);
        // Taken out under the lock but run after it is released, so a task may itself call `post`
        // without a deadlock.
        tasks.swap(sm_tasks);
    }
    for (auto& task : tasks)
        task();
}

} // namespace zelt
