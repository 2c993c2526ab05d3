// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/FocusKeeper.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// A window that closes gives the keyboard back to the main window, or to the sheet still open under it.
class TestFocusKeeper : public QObject
{
    Q_OBJECT

private slots:
    void closedWindowHandsBack();
    void boxOverSheetHandsBackToTheSheet();
};

namespace {

void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

void TestFocusKeeper::closedWindowHandsBack()
{
    QMainWindow main;
    new FocusKeeper(&main);
    showActive(&main);
    // A window of its own beside the main one, as the history window is.
    QWidget other(&main, Qt::Window);
    showActive(&other);
    other.close();
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    // A box run in a loop of its own, as Help ▸ About is.
    QTimer::singleShot(0, &main, [&main] {
        auto *box = main.findChild<QMessageBox *>();
        QVERIFY(box);
        QTRY_COMPARE(QApplication::activeWindow(), box);
        box->accept();
    });
    QMessageBox::information(&main, u"About"_qs, u"Nutrient Diary"_qs);
    QTRY_COMPARE(QApplication::activeWindow(), &main);
}

void TestFocusKeeper::boxOverSheetHandsBackToTheSheet()
{
    QMainWindow main;
    new FocusKeeper(&main);
    showActive(&main);
    QDialog sheet(&main);
    sheet.setWindowModality(Qt::WindowModal);
    showActive(&sheet);
    QDialog box(&sheet);
    box.setWindowModality(Qt::ApplicationModal);
    showActive(&box);
    box.hide();
    QTRY_COMPARE(QApplication::activeWindow(), &sheet);
}

QTEST_MAIN(TestFocusKeeper)
#include "tst_focuskeeper.moc"
