// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/PngIcon.h"

#include <QApplication>
#include <QFile>
#include <QTest>

// The window's icon and the search field's clear button are built-in PNGs read without any image-format plugin: a
// reader that guesses the format loads all of them, and Qt Svg with them, into every start.
class TestProgramIcon : public QObject
{
    Q_OBJECT

private slots:
    void everySizeWithoutAPlugin();
};

namespace {

// The image-format plugins and Qt Svg that the process has mapped.
QStringList pluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return { QStringLiteral("/proc/self/maps unreadable") };
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/") || line.contains("libQt6Svg"))
            found.append(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1)));
    }
    found.removeDuplicates();
    return found;
}

} // namespace

void TestProgramIcon::everySizeWithoutAPlugin()
{
    QCOMPARE(pluginsLoaded(), QStringList());
    const QIcon icon = PngIcon::program();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(),
        QList<QSize>({ QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128) }));
    for (const int size : { 16, 32, 128 }) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The plate is drawn, opaque, and the corners are clear.
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
    QApplication::setWindowIcon(icon);
    QCOMPARE(QApplication::windowIcon().availableSizes().size(), 6);

    const QIcon clear
        = PngIcon::fromFiles({ QStringLiteral(":/icons/edit-clear.png"), QStringLiteral(":/icons/edit-clear@2x.png") });
    QCOMPARE(clear.availableSizes(), QList<QSize>({ QSize(16, 16), QSize(32, 32) }));
    QVERIFY(!clear.pixmap(16).toImage().isNull());
    // A file that is no PNG is left out, not guessed at.
    QVERIFY(PngIcon::fromFiles({ QStringLiteral(":/icons/none.png") }).isNull());
    QCOMPARE(pluginsLoaded(), QStringList());
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
