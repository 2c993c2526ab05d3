// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/StoreGate.h"

#include "app/desktop/SignalQuitter.h"
#include "model/base/Logging.h"
#include "model/store/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Tries to open the store in a loop and turns each failure into a message box, until the store
// opens, the user or a signal ends the program, or the failure is one that trying again cannot
// help. Each round checks for a quit request, calls store.open() and, when that fails, picks the
// texts by store.openError(). A store that is busy or failed to read gets Try Again, which starts
// the next round; the remaining failures get a lone OK and end in Refused.
QString tr(const char *text)
{
    return QCoreApplication::translate("StoreGate", text);
}

} // namespace

StoreGate::Outcome StoreGate::open(Preferences &store, const SignalQuitter *quitter, QWidget *parent)
{
    for (;;) {
        // The quitter may be null. Asking before the open means that a signal which has already
        // come in leaves the store unopened.
        if (quitter && quitter->quitRequested())
            return Outcome::Quit;
        if (store.open())
            return Outcome::Opened;

        const QString path = QDir::toNativeSeparators(store.path());
        qCWarning(lcDiary, "%s", qPrintable(store.errorString()));
        QMessageBox box(QMessageBox::Warning, tr("Nutrient Diary"), QString(), QMessageBox::NoButton, parent);
        // Decides both the buttons of the box and what follows it: true goes round the loop again,
        // false leaves with Refused.
        bool retry = false;
        switch (store.openError()) {
        case Preferences::OpenError::None:
            return Outcome::Opened;
        case Preferences::OpenError::Busy:
            retry = true;
            box.setText(tr("Your diary is in use by another program."));
            box.setInformativeText(
                tr("Another program, such as a backup or sync tool, is holding %1. Nothing has been read or changed "
                   "yet. When it is done, try again.")
                    .arg(path));
            break;
        case Preferences::OpenError::ReadFailed:
            retry = true;
            box.setText(tr("Your diary could not be read."));
            box.setInformativeText(tr("%1\n\nNothing has been changed.").arg(store.errorString()));
            break;
        case Preferences::OpenError::PermissionDenied:
            box.setText(tr("Your diary cannot be opened: its permissions do not let you read it."));
            // Both %1 markers are filled by the one arg(), which replaces every occurrence of the
            // lowest-numbered marker.
            box.setInformativeText(tr("%1 has been left as it is. Give yourself access to it, for example with\n"
                                      "chmod u+rw \"%1\"\nand start the program again.")
                                       .arg(path));
            break;
        case Preferences::OpenError::NewerVersion:
            box.setText(tr("Your diary was written by a newer version of Nutrient Diary."));
            box.setInformativeText(
                tr("This version cannot read %1 and has left it as it is. Use the newer version.").arg(path));
            break;
        case Preferences::OpenError::Blocked:
            box.setText(tr("Your diary cannot be opened."));
            box.setInformativeText(store.errorString());
            break;
        }
        QPushButton *quit = nullptr;
        if (retry) {
            QPushButton *tryAgain = box.addButton(tr("&Try Again"), QMessageBox::AcceptRole);
            quit = box.addButton(tr("&Quit"), QMessageBox::RejectRole);
            box.setDefaultButton(tryAgain);
            // Escape or closing the box then counts as a click on Quit, so dismissing the message
            // does not start another attempt.
            box.setEscapeButton(quit);
        } else {
            box.setDefaultButton(box.addButton(QMessageBox::Ok));
        }
        box.exec();
        if (!retry)
            return Outcome::Refused;
        // The box runs its own event loop, so a quit request can arrive while it is open; it wins
        // even over a click on Try Again. Here quit is set, since the case without it returned
        // just above.
        if ((quitter && quitter->quitRequested()) || box.clickedButton() == quit)
            return Outcome::Quit;
    }
}
