// Feeds arbitrary messages to a networked engraver's status channel as the engraver's state reaches
// the program: state codes, lid, camera, update progress and alarms. The input is a run of messages
// separated by NUL bytes, all to one engraver, so that a message meets the state the ones before
// it left. It must take or ignore each, never crash.
#include "FuzzInput.h"
#include "device/Device.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQuietApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Device engraver;
    for (const QByteArray& message : fuzz::bytesOf(data, size).split('\0'))
        engraver.websocketReply(message);
    // Queued calls and settle timers the messages started.
    QCoreApplication::processEvents();
    return 0;
}
