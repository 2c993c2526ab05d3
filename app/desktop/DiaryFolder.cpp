// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/DiaryFolder.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace DiaryFolder {

QString message(const QString &storePath)
{
    return QCoreApplication::translate("DiaryFolder",
        "Your diary is the file %1. It holds everything you entered: the days, your own foods, the daily values and "
        "the preferences. Copy it while the program is closed to keep a backup.")
        .arg(QDir::toNativeSeparators(storePath));
}

bool reveal(const QString &storePath, QWidget *parent)
{
    // Taken from the path's text alone: the file need not exist.
    const QString folder = QFileInfo(storePath).absolutePath();
    // True means only that the desktop accepted the request, not that a folder window appeared.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return true;
    auto *box = new QMessageBox(QMessageBox::Information,
        QCoreApplication::translate("DiaryFolder", "Where Is My Diary"), message(storePath), QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("diaryFolderBox"));
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // open() returns at once, so the box lives on the heap and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The parent as context ends the connection when it is destroyed, so the captured pointer
    // cannot dangle.
    if (parent)
        QObject::connect(box, &QDialog::finished, parent, [parent] { parent->activateWindow(); });
    box->open();
    return false;
}

} // namespace DiaryFolder
