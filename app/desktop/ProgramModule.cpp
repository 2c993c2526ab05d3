// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace ProgramModule {

QFunctionPointer resolve(const char *module, const char *symbol, const QString &moduleFolder, QString *errors)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // An absolute moduleFolder comes back from filePath() unchanged.
    for (const QString &folder : { programFolder.path(), programFolder.filePath(moduleFolder) }) {
        // QLibrary tries the platform's prefix and suffix around the bare name, and its destructor
        // does not unload, so the function stays valid once library goes out of scope.
        QLibrary library(folder + u'/' + QLatin1String(module));
        if (const QFunctionPointer function = library.resolve(symbol))
            return function;
        *errors += u'\n' + library.errorString();
    }
    return nullptr;
}

} // namespace ProgramModule
