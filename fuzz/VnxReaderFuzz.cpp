// Feeds arbitrary bytes to the project file reader: it must reject or accept, never crash.
#include "document/WkProjectFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WkProjectFile::Content content;
    QString error;
    WkProjectFile::decode(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)), &content, &error);
    return 0;
}
