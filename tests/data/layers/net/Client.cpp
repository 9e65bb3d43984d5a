// The registry reached directly instead of through its helpers.
#include "net/Peer.h"
void g() { auto* socket = serviceRegistry().at("Socket"); }
