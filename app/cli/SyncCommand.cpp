// SPDX-License-Identifier: GPL-3.0-or-later
// `nutrient-diary sync [--folder DIR]`: one pass through the sync folder (SyncPass), without a window or a display:
// this diary's file published, the other devices' files taken in, what came in printed. While the program has the
// diary open it syncs by itself, and the command leaves the diary to it.
#include "app/cli/Command.h"
#include "app/cli/DiaryLock.h"

#include "model/exchange/SyncPass.h"
#include "model/store/Preferences.h"
#include "model/store/SyncStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <cstdio>
#include <memory>

namespace CommandLine {
namespace {

const QString folderOption = QStringLiteral("folder");

QString check(const Invocation &invocation)
{
    if (invocation.isSet(folderOption) && invocation.value(folderOption).isEmpty())
        return QCoreApplication::translate("CommandLine", "--folder needs a folder");
    return QString();
}

// What came in on standard output, a file skipped on standard error. A folder that is not there, or not to be
// written now, and a diary that cannot be read or written, are what the command could not do (status 1).
int run(const Invocation &invocation)
{
    std::unique_ptr<QLockFile> lock;
    if (!DiaryLock::take(invocation.store, lock))
        return invocation.fail(exitStore,
            QCoreApplication::translate("CommandLine",
                "the diary is open in Nutrient Diary, which syncs it by itself (File > Sync Folder...); quit it to "
                "sync from here"));
    Preferences store(invocation.store);
    if (!store.open())
        return invocation.fail(exitStore, store.errorString());
    SyncStore sync(store);
    QString folder = invocation.value(folderOption);
    const bool keep = !folder.isEmpty() && sync.folder().isEmpty();
    if (folder.isEmpty())
        folder = sync.folder();
    if (folder.isEmpty())
        return invocation.fail(
            exitStore, QCoreApplication::translate("CommandLine", "no sync folder is set: give one with --folder DIR"));
    folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());

    const SyncPass::Outcome outcome = SyncPass::run(store, folder);
    for (const QString &skipped : outcome.skipped)
        invocation.tell(QCoreApplication::translate("CommandLine", "skipped %1").arg(skipped));
    if (outcome.status != SyncPass::Outcome::Status::Synced)
        return invocation.fail(exitStore, outcome.message);
    // The folder given is the diary's from now on when it had none: the window syncs through it too.
    QString error;
    if (keep && !sync.setFolder(folder, &error))
        invocation.tell(error);
    std::printf("%s\n", qPrintable(outcome.message));
    return 0;
}

} // namespace

// The command's row in the table of commands (CommandLine.cpp). Every row has this shape, the fields of Command.h in
// their order, as the rows of a table do.
Command syncCommand()
{
    return {
        .name = QStringLiteral("sync"),
        .arguments = QCoreApplication::translate("CommandLine", "[--folder DIR]"),
        .summary = QCoreApplication::translate(
            "CommandLine", "publish this diary to the sync folder and take in the other computers' changes"),
        .help = QCoreApplication::translate("CommandLine",
            "Usage: nutrient-diary sync [--folder DIR]\n"
            "Runs one pass through the sync folder: writes this computer's file in DIR/nutrient-diary/,\n"
            "takes in the files of the other computers (and a sync program's conflict copies of them),\n"
            "and prints what came in. A sync program such as Syncthing carries the folder between the\n"
            "computers. Without --folder, the diary's sync folder is used; DIR becomes the diary's sync\n"
            "folder when it has none. While the program runs, it syncs by itself.\n"),
        .options = { Option { folderOption, QCoreApplication::translate("CommandLine", "DIR") } },
        .check = check,
        .run = run,
    };
}

} // namespace CommandLine
