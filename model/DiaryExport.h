// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CsvExport.h"
#include "model/History.h"
#include "model/StoreReader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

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

    // The whole export of the days given (in date order).
    static QByteArray bytes(Kind kind, const QList<DayValue> &values, History &history, const Options &options = {});
    // Writes them to an open device; false, with *error, when not all of them went.
    static bool write(Kind kind, const QList<DayValue> &values, History &history, QIODevice &device, QString *error,
        const Options &options = {});
    // Writes them to a file whole or not at all.
    static bool save(Kind kind, const QList<DayValue> &values, History &history, const QString &path, QString *error,
        const Options &options = {});
};
