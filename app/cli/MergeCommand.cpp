// SPDX-License-Identifier: GPL-3.0-or-later
// `nutrient-diary merge FILE`: merges another diary file into the diary (DiaryMerge), without a window or a display.
// The other file is only read. While the program has the diary open it is refused: the program's own copy of the
// shown day would be written over the merged one.
#include "app/cli/Command.h"
#include "app/cli/DiaryLock.h"

#include "model/exchange/DiaryMerge.h"
#include "model/store/DiaryFile.h"
#include "model/store/Preferences.h"
#include "model/store/StoreFile.h"

#include <QHash>
#include <QLockFile>

#include <cstdio>
#include <memory>

namespace CommandLine {
namespace {

// What was added on standard output. A diary open in the program is a diary that cannot be written (status 1); a
// FILE that is no diary this program can merge is a usage error.
int run(const Invocation &invocation)
{
    const QString &storePath = invocation.store;
    const QString &otherPath = invocation.positional.constFirst();
    if (StoreFile::isPartOfStore(otherPath, storePath))
        return invocation.fail(
            exitUsage, QCoreApplication::translate("CommandLine", "%1 is this diary itself").arg(otherPath));
    DiaryFile other;
    other.read(otherPath);
    if (const QString refusal = other.refusal(); !refusal.isNull())
        return invocation.fail(
            exitUsage, QCoreApplication::translate("CommandLine", "cannot merge %1: %2").arg(otherPath, refusal));

    // The program holds this lock while it runs; holding it here keeps the program from starting mid-merge.
    std::unique_ptr<QLockFile> lock;
    if (!DiaryLock::take(storePath, lock))
        return invocation.fail(exitStore,
            QCoreApplication::translate("CommandLine",
                "the diary is open in Nutrient Diary: merge there with File > Merge Diary..., or quit "
                "it first"));

    Preferences store(storePath);
    if (!store.open())
        return invocation.fail(exitStore, store.errorString());
    bool ok = true;
    DiaryMerge::Diary diary { {}, store.foodRows(&ok), Bundle::mainBundle() };
    if (!ok)
        return invocation.fail(exitStore, store.errorString());
    QString readError;
    diary.record = [&store, &readError](const QString &key) {
        bool read = true;
        const QByteArray bytes = store.rawValueForKey(key, &read);
        if (!read)
            readError = store.errorString();
        return bytes;
    };
    QHash<QString, Preferences::DayRow> rows;
    for (const Preferences::DayRow &row : store.dayRows(&ok))
        rows.insert(row.day, row);
    if (!ok)
        return invocation.fail(exitStore, store.errorString());
    diary.dayRow = [&rows](const QString &key) { return rows.value(key); };
    const DiaryMerge::Preview preview = DiaryMerge::plan(other, diary);
    if (!readError.isEmpty())
        return invocation.fail(exitStore, readError);
    QString error;
    if (!preview.change.apply(store, &error))
        return invocation.fail(exitStore, error);
    std::printf("%s\n", qPrintable(DiaryMerge::summary(preview)));
    return 0;
}

} // namespace

// The command's row in the table of commands (CommandLine.cpp). Every row has this shape, the fields of Command.h in
// their order, as the rows of a table do.
Command mergeCommand()
{
    return {
        .name = QStringLiteral("merge"),
        .arguments = QCoreApplication::translate("CommandLine", "FILE"),
        .summary = QCoreApplication::translate("CommandLine", "take the days and foods of another diary into this one"),
        .help = QCoreApplication::translate("CommandLine",
            "Usage: nutrient-diary merge FILE\n"
            "Merges the diary FILE (a copy from another computer, say) into your diary: its days that\n"
            "yours lacks are added, and on a day both have, its entries of foods the day lacks. FILE is\n"
            "only read. Quit the program first, or use File > Merge Diary... in it.\n"),
        .needs = QCoreApplication::translate("CommandLine", "the diary file to merge"),
        .run = run,
    };
}

} // namespace CommandLine
