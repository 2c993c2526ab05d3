// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/ChangePreview.h"
#include "app/windows/RestoreDialog.h"

#include "BoxAnswer.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Checks the dialog that offers backup copies for restoring, and the preview shown before a change
// is made. copies() supplies five made-up copies, so the tests need no backup files; table rows
// are then addressed by their position in that list. The restore tests follow a selection through
// the button state and the confirmation box to the restoreRequested signal, which a spy records.
// The preview is tested on its own, with and without something to do.
QList<Backups::Copy> copies()
{
    Backups::Copy newest { QStringLiteral("/b/diary-2026-03-04.sqlite3"), QDate(2026, 3, 4), 120, QDate(2026, 3, 3), 4,
        2, QString(), QDateTime(QDate(2026, 3, 4), QTime(21, 40)), Backups::Copy::Latest };
    // The non-empty reason marks this copy as one that cannot be restored; the dialog repeats it
    // under the list. The others carry an empty string.
    Backups::Copy newer { QStringLiteral("/b/diary-2026-02-28.sqlite3"), QDate(2026, 2, 28), 100, QDate(2026, 2, 27), 3,
        3, QStringLiteral("it was written by a newer version of the program (version 3; this one reads up to 2)"),
        QDateTime(), Backups::Copy::Latest };
    Backups::Copy older { QStringLiteral("/b/diary-2025-12-31.sqlite3"), QDate(2025, 12, 31), 80, QDate(2025, 12, 30),
        2, 2, QString(), QDateTime(), Backups::Copy::Latest };
    // Two more of the newest day: the diary before its first change, and before a restore that afternoon.
    Backups::Copy first { QStringLiteral("/b/diary-2026-03-04-first.sqlite3"), QDate(2026, 3, 4), 119,
        QDate(2026, 3, 3), 4, 2, QString(), QDateTime(QDate(2026, 3, 4), QTime(7, 5)), Backups::Copy::First };
    Backups::Copy beforeRestore { QStringLiteral("/b/diary-2026-03-04-before-restore-143000.sqlite3"),
        QDate(2026, 3, 4), 121, QDate(2026, 3, 4), 4, 2, QString(), QDateTime(QDate(2026, 3, 4), QTime(14, 30)),
        Backups::Copy::BeforeRestore };
    // Newest day first, and within 4 March the latest time first: 21:40, 14:30, 7:05. The tests
    // rely on this order: row 3 is the refused copy and row 4 the oldest, with 80 logged days.
    return { newest, beforeRestore, first, newer, older };
}

// Finds the button by its visible text, ellipsis included, which sets it apart from the plain
// "Restore" in the confirmation box. Returns null when no button has that text.
QPushButton *restoreButton(RestoreDialog &dialog)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Restore…"))
            return button;
    }
    return nullptr;
}

} // namespace

class TestRestoreDialog : public QObject
{
    Q_OBJECT

private slots:
    void listsAndRefuses();
    void confirmsThenRequests();
    void previewGoesAheadOnlyWithSomething();
};

void TestRestoreDialog::listsAndRefuses()
{
    RestoreDialog dialog(copies(), QDate(2026, 3, 5));
    dialog.show();
    auto *table = dialog.findChild<QTableWidget *>();
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("120"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("4"));
    QCOMPARE(table->item(4, 1)->text(), QStringLiteral("80"));
    // A copy of the newest day is selected from the start, without a click.
    QCOMPARE(dialog.selected()->date, QDate(2026, 3, 4));
    // The day's copies apart: each with its time of day, and what it was made before.
    const QLocale locale;
    // The expected texts are built with the default locale's short formats, so the test does not
    // depend on the machine's language settings.
    const QString day = locale.toString(QDate(2026, 3, 4), QLocale::ShortFormat);
    QCOMPARE(table->item(0, 0)->text(), day + u", "_qs + locale.toString(QTime(21, 40), QLocale::ShortFormat));
    QCOMPARE(table->item(1, 0)->text(),
        day + u", "_qs + locale.toString(QTime(14, 30), QLocale::ShortFormat) + u", before a restore"_qs);
    QCOMPARE(table->item(2, 0)->text(),
        day + u", "_qs + locale.toString(QTime(7, 5), QLocale::ShortFormat) + u", before the day's first change"_qs);
    QVERIFY(restoreButton(dialog)->isEnabled());
    const QImage before = dialog.grab().toImage();

    // A copy of a newer version: greyed, refused, and the reason under the list.
    table->selectRow(3);
    QVERIFY(!restoreButton(dialog)->isEnabled());
    bool said = false;
    // The label has no name to look up, so all labels are searched for the reason.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        said = said || label->text().contains(QStringLiteral("cannot be restored: it was written by a newer version"));
    QVERIFY(said);
    QVERIFY(dialog.grab().toImage() != before);
    QSignalSpy requested(&dialog, &RestoreDialog::restoreRequested);
    // Calls accept() directly, past the disabled button: the refusal must hold there too, with no
    // signal sent and the dialog still open.
    dialog.accept();
    QVERIFY(requested.isEmpty());
    QVERIFY(dialog.isVisible());
}

void TestRestoreDialog::confirmsThenRequests()
{
    RestoreDialog dialog(copies(), QDate(2026, 3, 5));
    dialog.show();
    dialog.findChild<QTableWidget *>()->selectRow(4);
    // The wording is read from the method itself, so no box has to be open. The 80 days come from
    // the copy in row 4.
    const QString text = dialog.confirmation(*dialog.selected());
    QVERIFY2(text.contains(QStringLiteral("first saved as a copy of its own in the backups folder")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("takes its place, with 80 logged days")), qPrintable(text));
    QSignalSpy requested(&dialog, &RestoreDialog::restoreRequested);

    // Cancelled: nothing is asked for.
    {
        // The answer is set up before accept(), which asks its question in a message box. The
        // braces end this answer's life before the next one is made, so the two never overlap.
        BoxAnswer cancel([](QMessageBox *box) { box->reject(); });
        dialog.accept();
    }
    QVERIFY(requested.isEmpty());
    BoxAnswer confirm([](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("Restore"))
                button->click();
        }
    });
    dialog.accept();
    QCOMPARE(requested.size(), 1);
    // The signal's first argument is the path of the selected copy.
    QCOMPARE(requested[0][0].toString(), QStringLiteral("/b/diary-2025-12-31.sqlite3"));
    // One recorded text means that the question was asked once.
    QCOMPARE(confirm.texts.size(), 1);
}

void TestRestoreDialog::previewGoesAheadOnlyWithSomething()
{
    // The same preview is built twice, differing only in the last argument, so that flag alone
    // decides whether the button is enabled.
    for (bool anything : { true, false }) {
        ChangePreview preview(QStringLiteral("Merge Diary"), QStringLiteral("2 entries"),
            { QStringLiteral("2026-01-02 Bread: the day already logs it") }, QStringLiteral("Merge"), anything);
        QPushButton *go = nullptr;
        for (QPushButton *button : preview.findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Merge"))
                go = button;
        }
        QVERIFY(go);
        QCOMPARE(go->isEnabled(), anything);
        // The skipped entry is listed in both cases, so the user can read why nothing is left to
        // merge.
        QCOMPARE(preview.findChild<QListWidget *>()->count(), 1);
    }
}

// Creates the QApplication that widgets need before the tests run.
QTEST_MAIN(TestRestoreDialog)
#include "tst_restoredialog.moc"
