/*
 * Loads a module through QLibrary, first by its built path, then by its file name, and resolves
 * one function in it.
 */
#include "shell/ModuleEntry.h"

#include <QDebug>

namespace vg::util {

QFunctionPointer moduleEntry(const QString& builtPath, const QString& fileName, const char* entry, const char* what)
{
    QLibrary module(builtPath);
    if (!module.load()) {
        // Saved now, because the second load replaces the error text and the warning gives both.
        const QString builtError = module.errorString();
        module.setFileName(fileName);
        if (!module.load()) {
            qWarning().noquote() << what << "cannot be loaded:" << builtError << ";" << module.errorString();
            return nullptr;
        }
    }
    const QFunctionPointer found = module.resolve(entry);
    if (!found)
        qWarning().noquote() << "the module" << fileName << "of" << what << "belongs to another build";
    return found;
}

} // namespace vg::util
