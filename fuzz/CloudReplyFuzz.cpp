// Feeds arbitrary bodies to the reading every cloud operation shares: the envelope {"code", "msg",
// "data"}, the log form of the body with its secrets hidden, and the values the operations take
// from "data" (record ids, the newest release's version). It must read or refuse, never crash.
#include "FuzzInput.h"
#include "cloud/CloudEnvelope.h"
#include "cloud/CloudReplyGate.h"
#include "cloud/UpdateCheck.h"
#include "cloud/VgCloudUploaderPrivate.h"
#include "app/shell/LogRedaction.h"

#include <QJsonObject>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::startQuietApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CloudReply reply;
    reply.httpStatus = 200;
    reply.body = fuzz::bytesOf(data, size);
    const CloudEnvelope envelope = CloudEnvelope::read(reply);
    vg::util::loggedBody(reply.body);
    const QJsonObject fields = envelope.data.toObject();
    cloudRecordId(fields.value(QStringLiteral("fileId")));
    UpdateCheck::compareVersions(fields.value(QStringLiteral("latestVersion")).toString(), QStringLiteral("2.3.1"));
    return 0;
}
