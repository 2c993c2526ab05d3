// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/PreferenceKeys.h"

#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <QList>
#include <QString>

// Every setting of the store in one row: its stored key, the default registered for it, and for a switch the
// Preferences sheet shows, its label there and the name its undo step gives it ("Percentages On"). A new setting
// is a row here, its key in PreferenceKeys.h and, for a switch, its box in the sheet's layout.
class SettingsTable
{
    Q_DECLARE_TR_FUNCTIONS(SettingsTable)
public:
    struct Setting
    {
        QString key;
        // Registered as the default: what reading the key gives while the store holds no value of it.
        QCborValue defaultValue;
        // Untranslated; label() and undoName() give the user's text. Empty for a setting the sheet does not show.
        const char *label = nullptr;
        const char *undoName = nullptr;

        bool isSwitch() const { return label != nullptr; }
    };

    static const QList<Setting> &settings();
    // The row of a key, or null.
    static const Setting *find(const QString &key);
    // Every default, for Preferences::registerDefaults().
    static QCborMap defaults();
    // The keys of the switches, in the sheet's order.
    static QStringList switches();
    // The label of a switch's box, and the name of its setting in the undo menu; the key itself for a key not in
    // the table.
    static QString label(const QString &key);
    static QString undoName(const QString &key);
};
