// SPDX-License-Identifier: GPL-3.0-or-later
// Every test binary reads its texts as the program does in English: the sources' texts, with the English catalogue's
// plural forms ("1 entry", "2 entries"). A test of another language installs that language itself.
#include "model/base/Translations.h"

#include <QCoreApplication>

namespace {

void installEnglish()
{
    Translations::install(QStringLiteral("en"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglish)
