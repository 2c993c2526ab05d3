// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Help ▸ Where Is My Diary: opens the folder that holds the diary in the desktop's file manager. Where none opens it
// (a bare window manager), a message names the file, its text selectable to copy.
namespace DiaryFolder {

// True when the desktop took the folder; false when the message was shown instead.
bool reveal(const QString &storePath, QWidget *parent);

QString message(const QString &storePath);

} // namespace DiaryFolder
