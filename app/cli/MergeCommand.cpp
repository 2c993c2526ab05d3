// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/MergeCommand.h"

#include "app/cli/CommandLine.h"

#include "app/cli/ExportCommand.h"
#include "model/store/DiaryFile.h"
#include "model/exchange/DiaryMerge.h"
#include "model/store/Preferences.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>

#include <cstdio>
#include <cstring>
#include <memory>

namespace MergeCommand {
namespace {

using CommandLine::exitStore;
using CommandLine::exitUsage;

// A merge's messages may run over lines; the error is one.
int fail(int status, const QString &message)
{
    return CommandLine::fail("merge", status, QString(message).replace(u'\n', u' '));
}

} // namespace

QString usage()
{
    return QStringLiteral("Usage: nutrient-diary merge FILE\n"
                          "Merges the diary FILE (a copy from another computer, say) into your diary: its days that\n"
                          "yours lacks are added, and on a day both have, its entries of foods the day lacks. FILE is\n"
                          "only read. Quit the program first, or use File > Merge Diary... in it.\n");
}

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    parser.addOption(help);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(app.arguments()))
        return fail(exitUsage, parser.errorText() + QStringLiteral(" (see --help)"));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(usage()), stdout);
        return 0;
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() < 2)
        return fail(exitUsage, QStringLiteral("merge needs the diary file to merge (see --help)"));
    if (arguments.size() > 2)
        return fail(exitUsage, QStringLiteral("unexpected argument \"%1\" (see --help)").arg(arguments.value(2)));

    const QString storePath = Preferences::defaultPath();
    const QString otherPath = arguments.at(1);
    if (ExportCommand::isPartOfStore(otherPath, storePath))
        return fail(exitUsage, QStringLiteral("%1 is this diary itself").arg(otherPath));
    DiaryFile other;
    other.read(otherPath);
    if (const QString refusal = other.refusal(); !refusal.isNull())
        return fail(exitUsage, QStringLiteral("cannot merge %1: %2").arg(otherPath, refusal));

    // The program holds this lock while it runs; holding it here keeps the program from starting mid-merge.
    std::unique_ptr<QLockFile> lock;
    const QString folder = QFileInfo(storePath).absolutePath();
    if (QFileInfo(folder).isDir()) {
        lock = std::make_unique<QLockFile>(folder + QStringLiteral("/diary.lock"));
        lock->setStaleLockTime(1000);
        if (!lock->tryLock(200) && lock->error() == QLockFile::LockFailedError)
            return fail(exitStore,
                QStringLiteral("the diary is open in Nutrient Diary: merge there with File > Merge Diary..., or quit "
                               "it first"));
    }

    Preferences store(storePath);
    if (!store.open())
        return fail(exitStore, store.errorString());
    bool ok = true;
    DiaryMerge::Diary diary { {}, store.foodRows(&ok), Bundle::mainBundle() };
    if (!ok)
        return fail(exitStore, store.errorString());
    QString readError;
    diary.record = [&store, &readError](const QString &key) {
        bool read = true;
        const QByteArray bytes = store.rawValueForKey(key, &read);
        if (!read)
            readError = store.errorString();
        return bytes;
    };
    const DiaryMerge::Preview preview = DiaryMerge::plan(other, diary);
    if (!readError.isEmpty())
        return fail(exitStore, readError);
    QString error;
    if (!preview.change.apply(store, &error))
        return fail(exitStore, error);
    std::printf("%s\n", qPrintable(DiaryMerge::summary(preview)));
    return 0;
}

} // namespace MergeCommand
