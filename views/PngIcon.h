// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QStringList>

// An icon of PNG files decoded by Qt's own PNG reader, told the format: a reader left to find the format itself asks
// every image-format plugin about the file, which loads all of them and Qt Svg with them.
class PngIcon
{
public:
    // One pixmap per file, at the size the file has; a file that does not read as PNG is left out.
    static QIcon fromFiles(const QStringList &paths);
    // The program's own icon, built in at 16 to 128 pixels.
    static QIcon program();
};
