/*
 * Turns system socket calls into calls that answer a failure with false, -1, 0 or WOULD_BLOCK, and
 * copies errno into a record kept per thread. A wrapper makes its call, returns at once on success
 * and otherwise passes errno on, usually through record(), before anything else can change it.
 * Success leaves the record untouched, so the stored code describes the latest failed call, not
 * necessarily the latest call. socket_poll stands apart: it records nothing and leaves its error
 * in errno.
 */
#include "protocol/SocketInterface.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <utility>

namespace zelt {
namespace {

struct LastError {
    int code = 0;
    std::string name;
};

// One record per thread, so a failure on another thread cannot replace the code between a failed
// call and the reading of it.
thread_local LastError t_lastError;

const char* errorName(int code)
{
    // EAGAIN and EWOULDBLOCK are the same number on Linux, so one entry serves both, under the
    // second name.
    static constexpr std::pair<int, const char*> names[] = {
        {EACCES, "EACCES"},
        {EADDRINUSE, "EADDRINUSE"},
        {EAFNOSUPPORT, "EAFNOSUPPORT"},
        {EAGAIN, "EWOULDBLOCK"},
        {EALREADY, "EALREADY"},
        {EBADF, "EBADF"},
        {ECONNABORTED, "ECONNABORTED"},
        {ECONNREFUSED, "ECONNREFUSED"},
        {ECONNRESET, "ECONNRESET"},
        {EDEADLK, "EDEADLK"},
        {EFAULT, "EFAULT"},
        {EINPROGRESS, "EINPROGRESS"},
        {EINTR, "EINTR"},
        {EINVAL, "EINVAL"},
        {EISCONN, "EISCONN"},
        {ELOOP, "ELOOP"},
        {EMFILE, "EMFILE"},
        {EMSGSIZE, "EMSGSIZE"},
        {ENAMETOOLONG, "ENAMETOOLONG"},
        {ENETUNREACH, "ENETUNREACH"},
        {ENFILE, "ENFILE"},
        {ENOBUFS, "ENOBUFS"},
        {ENOENT, "ENOENT"},
        {ENOLCK, "ENOLCK"},
        {ENOMEM, "ENOMEM"},
        {ENOPROTOOPT, "ENOPROTOOPT"},
        {ENOTCONN, "ENOTCONN"},
        {ENOTDIR, "ENOTDIR"},
        {ENOTSOCK, "ENOTSOCK"},
        {ENOTTY, "ENOTTY"},
        {EOPNOTSUPP, "EOPNOTSUPP"},
        {EPIPE, "EPIPE"},
        {EPROTO, "EPROTO"},
        {EPROTONOSUPPORT, "EPROTONOSUPPORT"},
        {EROFS, "EROFS"},
        {ETIMEDOUT, "ETIMEDOUT"},
    };
    for (const auto& [number, name] : names)
        if (number == code)
            return name;
    return "UNKNOWN";
}

// Each call names only the errors it is documented to give; any other is "UNKNOWN".
void record(std::initializer_list<int> named)
{
    // errno is read first because the string assignment below may allocate and change it.
    const int code = errno;
    t_lastError.code = code;
    // The number is kept even when the name is not. If listen() fails with EINVAL, which
    // socket_listen does not list, the code is EINVAL and the name "UNKNOWN".
    for (int candidate : named)
        if (candidate == code)
            return void(t_lastError.name = errorName(code));
    t_lastError.name = "UNKNOWN";
}

// Repeats the call while it returns -1 with EINTR, and hands back any other result in the call's
// own type. On failure errno is still that of the last attempt, which the callers go on to read.
// It suits only calls that may simply be issued again, so connect and close do not use it.
template <class Call>
auto retryInterrupted(Call call)
{
    for (;;) {
        auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

// A blocking connect that a signal interrupts goes on in the background; wait for its outcome.
int finishInterruptedConnect(int fd)
{
    // The socket becomes writable once the connection is made or has failed, so POLLOUT with no
    // time limit waits for either outcome.
    pollfd entry{fd, POLLOUT, 0};
    if (SocketInterface::socket_poll(&entry, 1, -1) < 0)
        return errno;
    int pending = 0;
    socklen_t size = sizeof pending;
    // Writability alone does not tell success from failure; SO_ERROR does. It gives 0 for a
    // connection made, or an error number such as ECONNREFUSED, which is returned as a value and
    // not through errno.
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size) != 0)
        return errno;
    return pending;
}

} // namespace

namespace SocketInterface {

int socket_create(int domain, int type, int protocol)
{
    // Setting close-on-exec in the same call leaves no moment in which another thread's fork and
    // exec could inherit the descriptor.
    const int fd = socket(domain, type | SOCK_CLOEXEC, protocol);
    if (fd < 0)
        record({EACCES, EAFNOSUPPORT, EINVAL, EMFILE, ENFILE, ENOBUFS, EPROTONOSUPPORT});
    return fd < 0 ? -1 : fd;
}

bool socket_bind(int fd, const sockaddr* addr, socklen_t len)
{
    if (bind(fd, addr, len) == 0)
        return true;
    record({ENOENT, EBADF, ENOMEM, EACCES, EFAULT, ENOTDIR, EINVAL, EROFS, ENAMETOOLONG, ELOOP, ENOTSOCK, EADDRINUSE});
    return false;
}

// On a non-blocking socket a connection that is still under way also gives false, with EINPROGRESS
// as the code, so a caller must look at the code before giving up.
bool socket_connect(int fd, const sockaddr* addr, socklen_t len)
{
    if (connect(fd, addr, len) == 0)
        return true;
    if (errno == EINTR) {
        const int outcome = finishInterruptedConnect(fd);
        if (outcome == 0)
            return true;
        // record() reads errno, so the outcome fetched from the socket has to be put there first.
        errno = outcome;
    }
    record({EBADF, EFAULT, ENOTSOCK, EADDRINUSE, ENETUNREACH, EISCONN, ETIMEDOUT, ECONNREFUSED, EALREADY, EINPROGRESS});
    return false;
}

bool socket_listen(int fd, int backlog)
{
    if (listen(fd, backlog) == 0)
        return true;
    record({EBADF, ENOTSOCK, EOPNOTSUPP});
    return false;
}

// A non-blocking listener with nobody waiting gives -1 and the name "EWOULDBLOCK", not
// WOULD_BLOCK. The new descriptor gets close-on-exec only; non-blocking mode has to be set on it
// separately.
int socket_accept(int fd, sockaddr* addr, socklen_t* len)
{
    const int accepted = retryInterrupted([&] { return accept4(fd, addr, len, SOCK_CLOEXEC); });
    if (accepted < 0)
        record({EINTR, EBADF, EAGAIN, EFAULT, EPROTO, ENOTSOCK, EOPNOTSUPP, ECONNABORTED, ECONNRESET});
    return accepted < 0 ? -1 : accepted;
}

int socket_send(int fd, const void* buf, int len, int flags)
{
    return socket_sendto(fd, buf, len, flags, nullptr, 0);
}

// May send fewer than `len` bytes, and the caller must then send the rest. `len` must not be
// negative, because the cast to size_t would make it huge. The count fits an int since it never
// exceeds `len`.
int socket_sendto(int fd, const void* buf, int len, int flags, const sockaddr* to, socklen_t toLength)
{
    const auto sent = retryInterrupted([&] { return sendto(fd, buf, static_cast<size_t>(len), flags, to, toLength); });
    if (sent >= 0)
        return static_cast<int>(sent);
    // A full send buffer gets a result of its own, so that callers can keep the connection and try
    // later, while -1 means a real error.
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
        t_lastError.code = errno;
        return WOULD_BLOCK;
    }
    record({EBADF, EFAULT, EPIPE, ENOTSOCK, EMSGSIZE, ECONNRESET, ENOBUFS});
    return -1;
}

int socket_recv(int fd, void* buf, int len, int flags)
{
    return socket_recvfrom(fd, buf, len, flags, nullptr, nullptr);
}

// `from` and `fromLength` may both be null when the sender's address is not wanted, as socket_recv
// does. `len` must not be negative, as in socket_sendto.
int socket_recvfrom(int fd, void* buf, int len, int flags, sockaddr* from, socklen_t* fromLength)
{
    const auto received =
        retryInterrupted([&] { return recvfrom(fd, buf, static_cast<size_t>(len), flags, from, fromLength); });
    if (received >= 0)
        return static_cast<int>(received);
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
        t_lastError.code = errno;
        return WOULD_BLOCK;
    }
    record({EINTR, EBADF, EFAULT, EPIPE, ENOTSOCK, ECONNRESET, ENOTCONN});
    return -1;
}

bool socket_close(int fd)
{
    // Retrying an interrupted close could close a descriptor that another thread has just been given.
    if (close(fd) == 0)
        return true;
    t_lastError.code = errno;
    if (errno == EBADF)
        t_lastError.name = "EBADF";
    return false;
}

bool socket_getsockopt(int fd, int level, int name, void* value, socklen_t* len)
{
    if (getsockopt(fd, level, name, value, len) == 0)
        return true;
    record({EBADF, EFAULT, ENOTSOCK, ENOPROTOOPT});
    return false;
}

bool socket_setsockopt(int fd, int level, int name, const void* value, socklen_t len)
{
    if (setsockopt(fd, level, name, value, len) == 0)
        return true;
    record({EBADF, EFAULT, ENOTSOCK, ENOPROTOOPT});
    return false;
}

bool setsocketnonblocking(int fd, bool on)
{
    const int flags = retryInterrupted([&] { return fcntl(fd, F_GETFL, 0); });
    if (flags >= 0) {
        // Only the one bit changes, so the other status flags survive. With flags 2 and an
        // O_NONBLOCK of 2048, turning it on gives 2050 and turning it off again gives 2.
        const int wanted = on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK;
        if (retryInterrupted([&] { return fcntl(fd, F_SETFL, wanted); }) == 0)
            return true;
    }
    record({EINTR, EBADF, EAGAIN, EACCES, EINVAL, EMFILE, EDEADLK, ENOLCK});
    return false;
}

int socket_available(int fd)
{
    // A result of 0 can mean an empty buffer or a failure; only a failure writes to the error
    // record.
    int waiting = 0;
    if (ioctl(fd, FIONREAD, &waiting) == 0)
        return waiting;
    record({EBADF, EINVAL, ENOTTY});
    return 0;
}

int socket_poll(pollfd* fds, nfds_t count, int timeoutMs)
{
    return retryInterrupted([&] { return poll(fds, count, timeoutMs); });
}

} // namespace SocketInterface

int GetSocketErrorCode()
{
    return t_lastError.code;
}

// The reference points into the calling thread's record: a later failure on that thread changes
// the text, and it must not be used after the thread ends. Copy it to keep it.
const std::string& GetSocketErrorDescription()
{
    return t_lastError.name;
}

void ClearSocketErrorCode()
{
    t_lastError.code = 0;
}

} // namespace zelt
