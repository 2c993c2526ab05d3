// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/GoToDateDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Types into the Go to Date dialog as a user would and checks the day it reads back, whether its
// button is enabled, and what dateChosen carries. Two of the tests run once for each row of their
// data tables, and each run builds a Dialog of its own. Today is fixed at 18 December 2026, so
// that phrases such as "38 days ago" do not depend on the clock. Text that names a day leads
// through Return to one signal and a closed dialog; other text leaves the dialog open and silent.
class TestGoToDate : public QObject
{
    Q_OBJECT

private slots:
    void returnShowsTheTypedDay_data();
    void returnShowsTheTypedDay();
    void refusesWhatIsNoDay_data();
    void refusesWhatIsNoDay();
    void escapeShowsNothing();

private:
    // A shown dialog with a spy on its signal and its parts at hand. It has to be shown, as the
    // tests tell by isVisible() whether it closed.
    struct Dialog
    {
        explicit Dialog(const QString &locale)
            : window(new QWidget)
            , dialog(today, QDate(1900, 1, 1), QDate(2999, 12, 31), window.get(), QLocale(locale))
            , chosen(&dialog, &GoToDateDialog::dateChosen)
        {
            window->show();
            dialog.show();
            // Found by object name; findChild() gives null for a name that is not there, so
            // returnShowsTheTypedDay() checks all three before using them.
            field = dialog.findChild<QLineEdit *>(u"dateField"_qs);
            shows = dialog.findChild<QLabel *>(u"shownDay"_qs);
            showButton = dialog.findChild<QPushButton *>(u"showButton"_qs);
        }

        static inline const QDate today { 2026, 12, 18 };
        // The order of these members matters. The window is made first as the dialog's parent and
        // destroyed last, after the dialog has left it; otherwise it would delete a child that is
        // a member here. The spy needs the dialog made before it.
        std::unique_ptr<QWidget> window;
        GoToDateDialog dialog;
        QSignalSpy chosen;
        QLineEdit *field = nullptr;
        QLabel *shows = nullptr;
        QPushButton *showButton = nullptr;
    };
};

void TestGoToDate::returnShowsTheTypedDay_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("shows");
    // The same text as in the next row, read by the locale's order: 10 November is 20 + 18 = 38
    // days back, 11 October 20 + 30 + 18 = 68. No year is typed, and both land in 2026.
    QTest::addRow("day first") << u"en_GB"_qs << u"10/11"_qs << QDate(2026, 11, 10)
                               << u"Tuesday, 10 November 2026 (38 days ago)"_qs;
    QTest::addRow("month first") << u"en_US"_qs << u"10/11"_qs << QDate(2026, 10, 11)
                                 << u"Sunday, October 11, 2026 (68 days ago)"_qs;
    QTest::addRow("month name") << u"en_US"_qs << u"Nov 10"_qs << QDate(2026, 11, 10)
                                << u"Tuesday, November 10, 2026 (38 days ago)"_qs;
    QTest::addRow("yesterday") << u"en_GB"_qs << u"yesterday"_qs << QDate(2026, 12, 17)
                               << u"Thursday, 17 December 2026 (yesterday)"_qs;
    QTest::addRow("days back") << u"en_GB"_qs << u"-3"_qs << QDate(2026, 12, 15)
                               << u"Tuesday, 15 December 2026 (3 days ago)"_qs;
    QTest::addRow("ahead") << u"en_GB"_qs << u"+2"_qs << QDate(2026, 12, 20)
                           << u"Sunday, 20 December 2026 (in 2 days)"_qs;
    // Only the date follows the dialog's locale; the count of days stays in English.
    QTest::addRow("German") << u"de_DE"_qs << u"10.11.2026"_qs << QDate(2026, 11, 10)
                            << u"Dienstag, 10. November 2026 (38 days ago)"_qs;
}

void TestGoToDate::returnShowsTheTypedDay()
{
    // Fetched by name, so these variables have to match the columns added in the data function, in
    // type as well.
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, day);
    QFETCH(QString, shows);
    Dialog d(locale);
    QVERIFY(d.field && d.shows && d.showButton);
    QVERIFY(!d.showButton->isEnabled());
    const QImage before = d.dialog.grab().toImage();
    QTest::keyClicks(d.field, typed);
    QCOMPARE(d.shows->text(), shows);
    QVERIFY(d.showButton->isEnabled());
    // The day beside the line is painted as it changes.
    QVERIFY(d.dialog.grab().toImage() != before);
    QTest::keyClick(d.field, Qt::Key_Return);
    QCOMPARE(d.chosen.size(), 1);
    QCOMPARE(d.chosen.at(0).at(0).toDate(), day);
    QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
    QVERIFY(!d.dialog.isVisible());
}

void TestGoToDate::refusesWhatIsNoDay_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shows");
    QTest::addRow("a word") << u"soon"_qs << u"Not a day yet"_qs;
    // A day's shape whose month is shorter is no typo to finish: it is said so.
    QTest::addRow("no such day") << u"31/11"_qs << u"There is no such day"_qs;
    QTest::addRow("30 February") << u"2026-02-30"_qs << u"There is no such day"_qs;
    QTest::addRow("29 February of a common year") << u"29 Feb 2027"_qs << u"There is no such day"_qs;
    // No order of day and month makes a date of this, so it counts as unfinished, unlike 31/11,
    // whose month exists.
    QTest::addRow("no such month") << u"13/13"_qs << u"Not a day yet"_qs;
    QTest::addRow("a day half typed") << u"2026-02-"_qs << u"Not a day yet"_qs;
    // One day before the first that the dialog was given, 1 January 1900. The answer spells the
    // date in the locale's order, not as typed.
    QTest::addRow("before the diary's days") << u"1899-12-31"_qs << u"31/12/1899 is outside the diary's days"_qs;
}

void TestGoToDate::refusesWhatIsNoDay()
{
    QFETCH(QString, typed);
    QFETCH(QString, shows);
    Dialog d(u"en_GB"_qs);
    QTest::keyClicks(d.field, typed);
    // Compares the beginning only, so the label may say more after it.
    QVERIFY2(d.shows->text().startsWith(shows), qPrintable(d.shows->text()));
    QVERIFY(!d.showButton->isEnabled());
    // Return must be refused as well as the button: no signal, and the dialog stays open.
    QTest::keyClick(d.field, Qt::Key_Return);
    QCOMPARE(d.chosen.size(), 0);
    QVERIFY(d.dialog.isVisible());
    // Mended, it shows.
    d.field->setText(u"10 Nov"_qs);
    // The same dialog takes the new text, so a refusal leaves nothing behind that blocks a later
    // day.
    QTest::keyClick(d.field, Qt::Key_Return);
    QCOMPARE(d.chosen.size(), 1);
    QCOMPARE(d.chosen.at(0).at(0).toDate(), QDate(2026, 11, 10));
}

void TestGoToDate::escapeShowsNothing()
{
    Dialog d(u"en_GB"_qs);
    // A valid day on purpose: Return would have sent it, so the silence is Escape's doing.
    QTest::keyClicks(d.field, u"10 Nov"_qs);
    QTest::keyClick(d.field, Qt::Key_Escape);
    QCOMPARE(d.chosen.size(), 0);
    QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestGoToDate)
#include "tst_gotodate.moc"
