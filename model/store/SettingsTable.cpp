// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/SettingsTable.h"

#include <QStringList>

// Keeps the settings as rows of one constant table, built at the first call, and answers the
// lookups by walking it. The table never changes afterwards, so the pointers find() gives into it
// stay good until the program exits.
const QList<SettingsTable::Setting> &SettingsTable::settings()
{
    // The macro only marks a text for translation; tr() translates it at each call, and finds it
    // only under this same context. A row without texts keeps null pointers, and so is no switch.
    static const QList<Setting> table {
        { PreferenceKey::FirstLaunch, QCborValue(QStringLiteral("YES")) },
        { PreferenceKey::ShowXNutrients, QCborValue(61) },
        { PreferenceKey::Aims, QCborValue(QCborMap()) },
        { PreferenceKey::BodyProfile, QCborValue(QCborMap()) },
        { PreferenceKey::RememberDate, QCborValue(QStringLiteral("YES")),
            QT_TRANSLATE_NOOP("SettingsTable", "Show the &last day shown at start"),
            QT_TRANSLATE_NOOP("SettingsTable", "Last Day at Start") },
        { PreferenceKey::UseP, QCborValue(QStringLiteral("YES")),
            QT_TRANSLATE_NOOP("SettingsTable", "Show nutrients as &percentages of the daily value"),
            QT_TRANSLATE_NOOP("SettingsTable", "Percentages") },
        { PreferenceKey::RecalculateAmount, QCborValue(QStringLiteral("NO")),
            QT_TRANSLATE_NOOP("SettingsTable", "&Keep the weight when the unit changes"),
            QT_TRANSLATE_NOOP("SettingsTable", "Keep Weight When Unit Changes") },
    };
    return table;
}

const SettingsTable::Setting *SettingsTable::find(const QString &key)
{
    for (const Setting &setting : settings()) {
        if (setting.key == key)
            return &setting;
    }
    return nullptr;
}

QCborMap SettingsTable::defaults()
{
    QCborMap defaults;
    // Inserting replaces: were a key in two rows, the last default would win here, but find()
    // gives the first row.
    for (const Setting &setting : settings())
        defaults.insert(setting.key, setting.defaultValue);
    return defaults;
}

QStringList SettingsTable::switches()
{
    QStringList keys;
    for (const Setting &setting : settings()) {
        if (setting.isSwitch())
            keys.append(setting.key);
    }
    return keys;
}

QString SettingsTable::label(const QString &key)
{
    const Setting *setting = find(key);
    // A row without a label, such as ShowXNutrients, also gives its key.
    return setting && setting->label ? tr(setting->label) : key;
}

QString SettingsTable::undoName(const QString &key)
{
    const Setting *setting = find(key);
    // Tested apart from the label, since isSwitch() looks at the label alone.
    return setting && setting->undoName ? tr(setting->undoName) : key;
}
