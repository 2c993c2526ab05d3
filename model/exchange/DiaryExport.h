// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/exchange/CsvExport.h"
#include "model/day/History.h"
#include "model/store/StoreReader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

class QIODevice;

// The one entry point of the export, for the command line and the Export dialog alike: the kinds there are, how
// each is chosen and named, and the bytes of the kind chosen. A new kind is a row of formats() and its case in
// bytes().
class DiaryExport
{
    Q_DECLARE_TR_FUNCTIONS(DiaryExport)
public:
    using Kind = CsvExport::Kind;
    using Options = CsvExport::Options;

    struct Format
    {
        Kind kind;
        // The command line's option ("--entries"), the first being the default.
        const char *option;
        // The Export dialog's choice.
        const char *label;
        const char *suggestedFileName;
    };
    static const QList<Format> &formats();
    static const Format &format(Kind kind);
    // The user's text of a kind, translated.
    static QString label(Kind kind);

    // Hears how many of the days are done, and stops the work by returning false.
    using Progress = std::function<bool(qsizetype done, qsizetype total)>;

    // The whole export of the days given (in date order).
    static QByteArray bytes(Kind kind, const QList<DayValue> &values, History &history, const Options &options = {});
    // Writes them to an open device as they are made, never the whole export at once; false, with *error, when not all
    // of them went or the work was stopped.
    static bool write(Kind kind, const QList<DayValue> &values, History &history, QIODevice &device, QString *error,
        const Options &options = {}, const Progress &progress = {});
    // Writes them to a file whole or not at all, streamed as write() makes them; a failure, or a stop, leaves the
    // older file as it was and nothing of the new one.
    static bool save(Kind kind, const QList<DayValue> &values, History &history, const QString &path, QString *error,
        const Options &options = {}, const Progress &progress = {});
    // The same of days that come a batch at a time as they are read (about `total` of them), so that neither the
    // days nor the export are ever held whole.
    static bool write(Kind kind, const DayFeed &days, qsizetype total, History &history, QIODevice &device,
        QString *error, const Options &options = {}, const Progress &progress = {});
    static bool save(Kind kind, const DayFeed &days, qsizetype total, History &history, const QString &path,
        QString *error, const Options &options = {}, const Progress &progress = {});
};
