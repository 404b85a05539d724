#pragma once

#include <memory>
#include <vector>

namespace zelt {

class Action;
class Node;

/// Runs the actions of every node. A stopped action is freed only after the step that stopped it, so an action
/// may stop itself or remove its node.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    Action* add(Node& target, std::unique_ptr<Action> action);
    void remove(const Action* action);
    void removeByTag(const Node& target, int tag);
    void removeAll(const Node& target);
    Action* byTag(const Node& target, int tag) const;
    size_t count(const Node& target) const;

    void update(float dt);

private:
    struct Running;

    void compact();

    std::vector<std::unique_ptr<Running>> m_running;
    bool m_updating = false;
    bool m_hasDead = false;
};

} // namespace zelt
