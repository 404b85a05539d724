#pragma once

#include <poll.h>
#include <sys/socket.h>

#include <string>

namespace zelt {

/// Thin wrappers over the Berkeley socket calls. Failures become plain results, and the error number with its
/// symbolic name is kept per thread for diagnostics. An interrupted call is retried.
namespace SocketInterface {

/// What `socket_send` and `socket_recv` answer for a call that would block.
inline constexpr int WOULD_BLOCK = -100;

int socket_create(int domain, int type, int protocol);
bool socket_bind(int fd, const sockaddr* addr, socklen_t len);
/// Waits until the system gives up on a blocking socket.
bool socket_connect(int fd, const sockaddr* addr, socklen_t len);
bool socket_listen(int fd, int backlog);
int socket_accept(int fd, sockaddr* addr, socklen_t* len);
/// Bytes sent, `WOULD_BLOCK`, or -1.
int socket_send(int fd, const void* buf, int len, int flags);
/// Bytes received, 0 when the peer closed, `WOULD_BLOCK`, or -1.
int socket_recv(int fd, void* buf, int len, int flags);
/// The same for a datagram socket, to and from an address.
int socket_sendto(int fd, const void* buf, int len, int flags, const sockaddr* to, socklen_t toLength);
int socket_recvfrom(int fd, void* buf, int len, int flags, sockaddr* from, socklen_t* fromLength);
bool socket_close(int fd);
bool socket_getsockopt(int fd, int level, int name, void* value, socklen_t* len);
bool socket_setsockopt(int fd, int level, int name, const void* value, socklen_t len);
bool setsocketnonblocking(int fd, bool on);
/// Bytes waiting to be read; 0 on failure.
int socket_available(int fd);
/// As poll(), for any descriptor number.
int socket_poll(pollfd* fds, nfds_t count, int timeoutMs);

} // namespace SocketInterface

/// The error number of this thread's last failed socket call; 0 after a stream overflow.
int GetSocketErrorCode();
/// Its symbolic name, such as "ECONNREFUSED", or "UNKNOWN".
const std::string& GetSocketErrorDescription();
void ClearSocketErrorCode();

} // namespace zelt
