// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's texts in the user's language. The catalogues are built into the program (":/i18n"); Qt's own, for
// the standard dialogs and the command line's parser, come from Qt's translations folder. English is the language of
// the sources: its catalogue holds the plural forms only ("1 entry", "2 entries").
namespace Translations {

// The languages the program has a catalogue of, English first.
QStringList available();

// The languages the user asks for, most wanted first, read as gettext reads them: LANGUAGE (a list, "de:fr"), then the
// first of LC_ALL, LC_MESSAGES and LANG that is set. A locale of "C" or "POSIX" (or none) means the sources' English,
// and then LANGUAGE is not read either. Each entry is given as it was ("de_DE.UTF-8").
QStringList requested();

// The first of the requested languages that the program has ("de" for "de_AT.UTF-8"), or "en".
QString chosen(const QStringList &requested);

// Installs the catalogues of the language into the application (which must exist): the English plural forms always,
// then the language's own and Qt's own for it. An earlier install is replaced. Returns the language installed.
QString install(const QString &language);
// The language the environment asks for (requested(), chosen()).
QString install();

} // namespace Translations
