#pragma once

namespace zelt::devserver {

/// The game server's listening socket on the loopback interface. It only holds the port for now: connections wait
/// in its backlog.
class GameListener {
public:
    GameListener() = default;
    ~GameListener();
    GameListener(const GameListener&) = delete;
    GameListener& operator=(const GameListener&) = delete;

    /// Listens on `port` (0 picks a free one); false when the port cannot be had.
    bool listen(int port);
    /// The port listened on; 0 before `listen` succeeded.
    int port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace zelt::devserver
