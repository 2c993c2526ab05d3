// SPDX-License-Identifier: GPL-3.0-or-later
// `nutrient-diary sync [--folder DIR]`: one pass through the sync folder (SyncPass), without a window or a display:
// this diary's file published, the other devices' files taken in, what came in printed. While the program has the
// diary open, the command hands the pass to it (SyncHandover): the window runs it as one of its own and answers with
// what it brought.
#include "app/cli/Command.h"
#include "app/cli/DiaryLock.h"
#include "app/desktop/SyncHandover.h"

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
int report(const Invocation &invocation, const SyncPass::Outcome &outcome)
{
    for (const QString &skipped : outcome.skipped)
        invocation.tell(QCoreApplication::translate("CommandLine", "skipped %1").arg(skipped));
    if (outcome.status != SyncPass::Outcome::Status::Synced)
        return invocation.fail(exitStore, outcome.message);
    std::printf("%s\n", qPrintable(outcome.message));
    return 0;
}

int run(const Invocation &invocation)
{
    std::unique_ptr<QLockFile> lock;
    if (!DiaryLock::take(invocation.store, lock)) {
        // The program has the diary open: its window runs the pass, through the folder given or its own.
        const QString given = invocation.value(folderOption);
        const std::optional<SyncPass::Outcome> outcome = SyncHandover::ask(
            invocation.store, given.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(given).absoluteFilePath()));
        if (!outcome)
            return invocation.fail(exitStore,
                QCoreApplication::translate("CommandLine",
                    "the diary is open in Nutrient Diary, which did not answer; sync there with File > Sync "
                    "Folder... > Sync Now, or quit it to sync from here"));
        return report(invocation, *outcome);
    }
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
    // The folder given is the diary's from now on when it had none: the window syncs through it too.
    QString error;
    if (outcome.status == SyncPass::Outcome::Status::Synced && keep && !sync.setFolder(folder, &error))
        invocation.tell(error);
    return report(invocation, outcome);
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
            "folder when it has none. While the program runs, it runs the pass and the command prints\n"
            "what it brought.\n"),
        .options = { Option { folderOption, QCoreApplication::translate("CommandLine", "DIR") } },
        .check = check,
        .run = run,
    };
}

} // namespace CommandLine
