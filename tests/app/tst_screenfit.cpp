// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/ScreenFit.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

// Checks that a window's frame is moved, and shrunk where needed, to lie inside the available
// screen area. Table rows exercise the pure rectangle calculation; a separate case applies it to a
// real widget.
class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void fitted_data();
    void fitted();
    void windowOpensInsideTheScreen();
};

void TestScreenFit::fitted_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("fitted");
    // A screen of 1400 by 900 with a panel of 30 at its top.
    QTest::addRow("inside already") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
    QTest::addRow("15 px below the screen") << QRect(200, 215, 800, 715) << QRect(200, 185, 800, 715);
    QTest::addRow("under the panel") << QRect(0, 0, 800, 600) << QRect(0, 30, 800, 600);
    // 1000 is more than the 870 available, so the height is cut and the top goes to 30; x and
    // width stay.
    QTest::addRow("too tall") << QRect(100, 50, 800, 1000) << QRect(100, 30, 800, 870);
    QTest::addRow("too wide, off to the right") << QRect(900, 100, 1500, 400) << QRect(0, 100, 1400, 400);
    QTest::addRow("off to the left") << QRect(-300, 100, 800, 400) << QRect(0, 100, 800, 400);
}

void TestScreenFit::fitted()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, fitted);
    // The panel takes 30 of the 900, which leaves 870 starting at y = 30.
    QCOMPARE(ScreenFit::fitted(frame, QRect(0, 30, 1400, 870)), fitted);
}

void TestScreenFit::windowOpensInsideTheScreen()
{
    QWidget main;
    main.setGeometry(QRect(QPoint(0, 0), main.screen()->availableGeometry().size() / 2));
    main.show();
    const QRect available = main.screen()->availableGeometry();
    // Declared after its parent, so it is destroyed first and main never deletes a stack object.
    QWidget window(&main, Qt::Window);
    window.resize(available.width() + 200, available.height() + 15);
    ScreenFit::fit(&window);
    window.show();
    // Frame margins are reliable only once the window is shown, so the check waits.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(available.contains(window.frameGeometry()),
        qPrintable(u"%1,%2 %3x%4"_qs.arg(window.frameGeometry().x())
                       .arg(window.frameGeometry().y())
                       .arg(window.frameGeometry().width())
                       .arg(window.frameGeometry().height())));
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
