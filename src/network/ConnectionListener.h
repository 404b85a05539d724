#pragma once

namespace zelt {

/// How the game learns what became of its connection. Both calls come from `NetworkSystem::Tick`, on the engine
/// thread, when nothing of the network system is in use below them: the listener may release it.
class ConnectionListener {
public:
    virtual ~ConnectionListener() = default;

    /// The attempt begun by `ConnectServer` connected, or failed once its time was up. The listener moves the state
    /// on: to `NET_DATA_WORKING`, or back to idle after `DisconnectServer`.
    virtual void OnConnectServerDone(bool connected) = 0;

    /// The working connection broke, and has been dropped with everything it still held: time to log off.
    /// `requestUnanswered` when a request had been sent and nothing came back after it, so that it may or may not
    /// have been carried out.
    virtual void OnConnectionLost(bool requestUnanswered) = 0;
};

} // namespace zelt
