// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// Makes a dialog a window-modal sheet over the window. The window type is replaced, not or-ed in: Dialog | Sheet is
// the bit pattern of Qt::Drawer, a window that never becomes active off macOS.
inline void makeSheet(QDialog *sheet, QWidget *window)
{
#ifdef Q_OS_MACOS
    const Qt::WindowType sheetType = Qt::Sheet;
#else
    const Qt::WindowType sheetType = Qt::Dialog;
#endif
    sheet->setParent(window, (sheet->windowFlags() & ~Qt::WindowType_Mask) | sheetType);
    sheet->setWindowModality(Qt::WindowModal);
    // Without a window manager (or with one that does not hand the activation back) the window would stay inactive
    // once the sheet closes, and its shortcuts would not reach it: the keys would go to its focus widget as text.
    QObject::connect(sheet, &QDialog::finished, window, [window] { window->activateWindow(); });
}
