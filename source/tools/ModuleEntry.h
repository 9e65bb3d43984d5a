#pragma once
// Modules loaded on first use, the vision libraries' (the file codecs, the HTTPS client) and the
// program's (the media player, the cameras): by the path they were built at, or by name from the
// library search path (a build tree moved elsewhere, or an installation). Never unloaded: what
// they made runs their code. Symbols are bound on first call, as the program's modules take
// some from the program itself.
#include <string>

namespace codecs {

// The module's entry; null, logged once with what the module is for, when the module cannot be
// loaded or has no such entry.
void* moduleEntry(const char* builtPath, const char* fileName, const char* entry, const std::string& what);

// Logs that the module answered with a table of another version.
void logOtherBuild(const char* fileName);

// The table of calls a module's entry (extern "C" const Table* entry()) hands out; null, logged once,
// when the module cannot be loaded or belongs to another build (Table::version differs).
template <typename Table>
const Table* moduleTable(const char* builtPath, const char* fileName, const char* entry, int version,
                         const std::string& what)
{
    using Entry = const Table* (*)();
    const auto tableOf = reinterpret_cast<Entry>(moduleEntry(builtPath, fileName, entry, what));
    if (!tableOf)
        return nullptr;
    const Table* const table = tableOf();
    if (!table || table->version != version) {
        logOtherBuild(fileName);
        return nullptr;
    }
    return table;
}

} // namespace codecs
