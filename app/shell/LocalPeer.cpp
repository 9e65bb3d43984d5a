/*
 * Asks the kernel for the user id behind a connected socket and compares it with this process's
 * effective one.
 */
#include "app/shell/LocalPeer.h"

#include <sys/socket.h>
#include <unistd.h>

namespace vg::util {

qint64 localPeerUid(qintptr socketDescriptor)
{
    struct ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (socketDescriptor < 0
        || getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof(credentials))
        return -1;
    return credentials.uid;
}

bool isSameUserPeer(qintptr socketDescriptor)
{
    // Compared as 64-bit values, so -1 equals no user id.
    return localPeerUid(socketDescriptor) == qint64(geteuid());
}

} // namespace vg::util
