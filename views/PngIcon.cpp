// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/PngIcon.h"

#include <QImageReader>
#include <QPixmap>

// The icons are built into the widgets' objects, which an archive links only where something refers to them.
static void initIconResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(widgeticons);
        Q_INIT_RESOURCE(programicon);
        return true;
    }();
    Q_UNUSED(registered);
}

QIcon PngIcon::fromFiles(const QStringList &paths)
{
    initIconResources();
    QIcon icon;
    for (const QString &path : paths) {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon PngIcon::program()
{
    QStringList paths;
    for (const int size : { 16, 24, 32, 48, 64, 128 })
        paths.append(QStringLiteral(":/icons/nutrient-diary-%1.png").arg(size));
    return fromFiles(paths);
}
