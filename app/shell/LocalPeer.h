#pragma once
// Who is at the other end of a local socket, as the kernel tells it (SO_PEERCRED): a local
// socket reaches only what its file permissions allow, and this proves the peer's user too.
#include <QtGlobal>

namespace vg::util {

// The user id of the process at the other end of the connected local socket, or -1 when the
// descriptor is not one.
qint64 localPeerUid(qintptr socketDescriptor);
// The peer runs as the same user as this process.
bool isSameUserPeer(qintptr socketDescriptor);

} // namespace vg::util
