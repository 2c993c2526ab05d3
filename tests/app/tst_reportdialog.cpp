// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/ReportDialog.h"
#include "model/food/Food.h"
#include "model/food/NutrientTable.h"
#include "model/store/Preferences.h"
#include "model/store/StoreReader.h"

#include <QApplication>
#include <QCborArray>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <memory>

namespace {

// Exercises ReportDialog end to end against a small diary on disk: the choice of period, the
// summary label, and PDFs that are saved, printed, saved on a thread or cancelled. initTestCase
// writes the diary once into a temporary folder, and input() gives each dialog a reader callback
// on that file. PDFs are checked from outside: run() calls the poppler tools, whose text output is
// searched and whose page images are compared. Tests that need a slow or failing diary replace the
// reader callback and leave the rest of the input alone.
QByteArray entry(const char *name, float grams)
{
    Food food(QString::fromUtf8(name), Bundle::mainBundle());
    food.setCuramount(grams);
    return food.encodeWithCoder();
}

// Blocks for up to 30 seconds and returns standard output only. A program that cannot start gives
// an empty string, so a caller's search for expected text fails instead of passing by accident.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Only these five roles are set, each for all colour groups; the others stay as in a
// default-constructed palette.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x55));
    return p;
}

} // namespace

// Qt Test runs the private slots in the order declared, after initTestCase. input() is an ordinary
// private method, so it is not taken for a test.
class TestReportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void periodsAndSummary();
    void savesAndPrintsTheSamePages();
    void savesOnAThreadAndCancels();
    void sameInADarkTheme();
    void unreadableDiary();

private:
    ReportDialog::Input input() const;

    QTemporaryDir m_dir;
    QString m_store;
};

void TestReportDialog::initTestCase()
{
    // A skip here, before the first test, skips the whole class.
    if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty()
        || QStandardPaths::findExecutable(u"pdftoppm"_qs).isEmpty())
        QSKIP("pdftotext and pdftoppm are missing: install poppler-utils to test the report's PDF");
    QVERIFY(m_dir.isValid());
    m_store = m_dir.filePath(u"diary.sqlite3"_qs);
    Preferences store(m_store);
    QVERIFY(store.open());
    // 1, 4 and 6 March log something; 2 March is an empty record.
    QVERIFY(store.setObjectsForKeys({
        { u"2024_03_01"_qs, QCborArray { entry("Apples, raw, with skin", 200), entry("Cheese, cheddar", 50) } },
        { u"2024_03_02"_qs, QCborArray() },
        { u"2024_03_04"_qs, QCborArray { entry("Bananas, raw", 100) } },
        { u"2024_03_06"_qs, QCborArray { entry("Cheese, cheddar", 100) } },
    }));
}

// The callback captures a copy of the path and opens its own StoreReader on each call, so it
// shares no open reader with the GUI thread when the dialog calls it from another one.
ReportDialog::Input TestReportDialog::input() const
{
    ReportDialog::Input in;
    const QString path = m_store;
    in.read = [path](QDate from, QDate to, QList<DayValue> &values, QString *error) {
        StoreReader reader(path);
        const bool ok = reader.open() && reader.dayValues(from, to, values);
        if (!ok && error)
            *error = reader.errorString();
        return ok;
    };
    in.bundle = Bundle::mainBundle();
    for (int n = 0; n < NutrientTable::count; ++n)
        in.dailyValues[size_t(n)] = float(NutrientTable::defaultDailyValue(n));
    // One charted nutrient is enough to make the report include its chart of chosen nutrients,
    // which savesAndPrintsTheSamePages looks for.
    in.charted = { NutrientTable::indexOf(u"Calcium"_qs) };
    return in;
}

void TestReportDialog::periodsAndSummary()
{
    ReportDialog dialog(input());
    dialog.show();
    QCOMPARE(dialog.to(), QDate::currentDate());
    // Both ends belong to the range, so 29 days back makes the default 30 days; in the same way
    // Last7 goes back 6.
    QCOMPARE(dialog.from(), QDate::currentDate().addDays(-29));
    auto *summary = dialog.findChild<QLabel *>(u"summaryLabel"_qs);
    QVERIFY(summary);
    // The date fields are locked while a preset period is in force; setRange below unlocks them.
    QVERIFY(!dialog.findChild<QDateEdit *>(u"fromEdit"_qs)->isEnabled());

    dialog.setPeriod(ReportDialog::Last7);
    QCOMPARE(dialog.from(), QDate::currentDate().addDays(-6));
    const QImage before = summary->grab().toImage();

    dialog.setRange(QDate(2024, 3, 1), QDate(2024, 3, 7));
    QVERIFY(dialog.findChild<QDateEdit *>(u"fromEdit"_qs)->isEnabled());
    // Four days have a record, but the empty one of 2 March does not count as logged, which leaves
    // 3 of the 7 days.
    QCOMPARE(summary->text(), u"2024-03-01 to 2024-03-07: 3 of 7 days logged."_qs);
    QVERIFY(summary->grab().toImage() != before);

    // The range never runs backwards: the other end follows.
    dialog.findChild<QDateEdit *>(u"fromEdit"_qs)->setDate(QDate(2024, 3, 10));
    // The start went to 10 March, past the old end of 7 March, so the end moved to the same day.
    // That is a range of one day, not of none.
    QCOMPARE(dialog.to(), QDate(2024, 3, 10));
    QCOMPARE(summary->text(), u"2024-03-10 to 2024-03-10: 0 of 1 days logged."_qs);

    // A long range is counted on a thread: the dialog says so and saves nothing until the count is in; a count that
    // a later range overtook is not shown.
    auto *save = dialog.findChild<QPushButton *>(u"saveButton"_qs);
    // Three years of 365 days and two leap years make 1827. The text is checked straight after the
    // call, before the test runs the event loop again.
    dialog.setRange(QDate(2020, 1, 1), QDate(2024, 12, 31));
    QCOMPARE(summary->text(), u"Counting 1827 days\u2026"_qs);
    QVERIFY(!save->isEnabled());
    dialog.setRange(QDate(2021, 3, 1), QDate(2024, 3, 31));
    // Keeps the event loop turning until the count arrives. The label must then show the second
    // range: 1 March 2021 to 29 February 2024 is 1096 days, and the 31 of March make 1127.
    QTRY_VERIFY(save->isEnabled());
    QCOMPARE(summary->text(), u"2021-03-01 to 2024-03-31: 3 of 1127 days logged."_qs);
}

void TestReportDialog::savesAndPrintsTheSamePages()
{
    ReportDialog dialog(input());
    dialog.setRange(QDate(2024, 3, 1), QDate(2024, 3, 7));
    const QString saved = m_dir.filePath(u"saved.pdf"_qs);
    QString error;
    QVERIFY2(dialog.savePdf(saved, &error), qPrintable(error));
    // The "-" sends the text to standard output. simplified() turns line breaks and runs of spaces
    // into single spaces, so a sentence wrapped on the page still matches.
    const QString text = run(u"pdftotext"_qs, { saved, u"-"_qs }).simplified();
    QVERIFY2(text.contains(u"Period: 1 March 2024 to 7 March 2024 (7 days), 3 of them logged"), qPrintable(text));
    QVERIFY(text.contains(u"Energy per day"));
    // The history window's nutrients are charted too.
    QVERIFY(text.contains(u"Chosen nutrients per day, % of daily value"));

    // Print… paints the same pages onto the printer.
    QPrinter printer(QPrinter::HighResolution);
    ReportDialog::setUpPrinter(printer);
    // Printing into a PDF file needs no real printer and lets the same tools read the result.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = m_dir.filePath(u"printed.pdf"_qs);
    printer.setOutputFileName(printed);
    QVERIFY(dialog.print(&printer, &error));
    QVERIFY(printer.isValid());
    QVERIFY(run(u"pdfinfo"_qs, { printed }).contains(u"Pages:           2"));
    // At the printer's resolution, with the same figures.
    const QString printedText = run(u"pdftotext"_qs, { printed, u"-"_qs }).simplified();
    for (const QString &part : { u"Period: 1 March 2024 to 7 March 2024 (7 days), 3 of them logged"_qs,
             u"Energy, average 265.83 kcal"_qs, u"Top sources"_qs, u"Energy per day"_qs })
        QVERIFY2(printedText.contains(part), qPrintable(part));
}

// Save PDF… reads the days on a thread behind a progress dialog; its Cancel, while the days are read, writes nothing.
void TestReportDialog::savesOnAThreadAndCancels()
{
    // The semaphore starts with no permits, so a read blocks once holding is set. The flag is
    // atomic because the GUI thread sets it while a worker may read it, and shared ownership keeps
    // both alive for as long as a callback refers to them.
    auto hold = std::make_shared<QSemaphore>();
    auto holding = std::make_shared<std::atomic<bool>>(false);
    ReportDialog::Input in = input();
    // The init-capture copies the original reader before in.read is replaced; calling in.read from
    // inside would make the wrapper call itself.
    in.read = [hold, holding, read = in.read](QDate from, QDate to, QList<DayValue> &values, QString *error) {
        if (*holding)
            hold->acquire();
        return read(from, to, values, error);
    };
    ReportDialog dialog(std::move(in));
    dialog.setRange(QDate(2024, 3, 1), QDate(2024, 3, 7));
    QSignalSpy saved(&dialog, &ReportDialog::saved);
    const QString path = m_dir.filePath(u"threaded.pdf"_qs);
    QString error;
    QVERIFY2(dialog.saveWithProgress(path, &error), qPrintable(error));
    QCOMPARE(saved.count(), 1);
    QVERIFY(run(u"pdftotext"_qs, { path, u"-"_qs })
                .simplified()
                .contains(u"Period: 1 March 2024 to 7 March 2024 (7 days), 3 of them logged"));
    // The pages are painted on the thread, the charts drawn for them on the GUI thread: the chart's page is the one
    // painted here at once, pixel for pixel.
    const QString direct = m_dir.filePath(u"direct.pdf"_qs);
    QVERIFY(dialog.savePdf(direct, &error));
    // pdftoppm appends the page number to the name it is given, so "threaded" yields
    // threaded-2.png for the second page.
    const auto secondPage = [this](const QString &pdf, const QString &name) {
        run(u"pdftoppm"_qs, { u"-r"_qs, u"40"_qs, u"-png"_qs, pdf, m_dir.filePath(name) });
        return QImage(m_dir.filePath(name + u"-2.png"_qs));
    };
    const QImage threadedPage = secondPage(path, u"threaded"_qs);
    // A missing file loads as a null image, and two null images compare equal, so this check has
    // to come before the comparison.
    QVERIFY(!threadedPage.isNull());
    QCOMPARE(threadedPage, secondPage(direct, u"direct"_qs));

    const QString cancelled = m_dir.filePath(u"cancelled.pdf"_qs);
    *holding = true;
    // Queued before saveWithProgress, which does not return until the save ends; the timer fires
    // from the event loop that runs meanwhile. Cancel is clicked before the guard releases the
    // read, so the cancellation comes before the days are in.
    QTimer::singleShot(0, &dialog, [&dialog, hold] {
        // The read goes on whatever this finds, so that a failure here cannot leave the thread waiting.
        const auto release = qScopeGuard([hold] { hold->release(); });
        auto *progress = dialog.findChild<QProgressDialog *>(u"reportProgress"_qs);
        QVERIFY(progress);
        auto *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        cancel->click();
    });
    error.clear();
    QVERIFY(!dialog.saveWithProgress(cancelled, &error));
    // Cancelling returns false like a failure, but leaves the error empty: that is how a caller
    // tells the two apart.
    QVERIFY(error.isEmpty());
    QVERIFY(!QFile::exists(cancelled));
    // One signal came from the threaded save and one from the direct savePdf; the cancelled save
    // added none.
    QCOMPARE(saved.count(), 2);
}

void TestReportDialog::sameInADarkTheme()
{
    // Builds a new dialog on each call, so that everything in it is created under the palette then
    // in force.
    const auto page = [&](const QString &name) {
        ReportDialog dialog(input());
        dialog.setRange(QDate(2024, 3, 1), QDate(2024, 3, 7));
        const QString pdf = m_dir.filePath(name + u".pdf"_qs);
        dialog.savePdf(pdf, nullptr);
        run(u"pdftoppm"_qs, { u"-r"_qs, u"40"_qs, u"-png"_qs, pdf, m_dir.filePath(name) });
        return QImage(m_dir.filePath(name + u"-2.png"_qs));
    };
    const QPalette light = QApplication::palette();
    const QImage lightPage = page(u"light"_qs);
    QApplication::setPalette(darkPalette());
    const QImage darkPage = page(u"dark"_qs);
    // Restored before the checks, because a failing check returns at once and would leave the dark
    // palette to later tests.
    QApplication::setPalette(light);
    QVERIFY(!lightPage.isNull());
    // The chart's page, pixel for pixel, whatever the desktop's palette: paper is white, and so is the plot.
    QCOMPARE(darkPage, lightPage);
}

void TestReportDialog::unreadableDiary()
{
    ReportDialog::Input in = input();
    in.read = [](QDate, QDate, QList<DayValue> &, QString *error) {
        *error = u"it is locked"_qs;
        return false;
    };
    ReportDialog dialog(in);
    // The dialog has been neither shown nor given a range: the constructor itself reads the
    // default period and reports the failure.
    QVERIFY(dialog.findChild<QLabel *>(u"summaryLabel"_qs)->text().contains(u"it is locked"));
    QVERIFY(!dialog.findChild<QPushButton *>(u"saveButton"_qs)->isEnabled());
    QString error;
    QVERIFY(!dialog.savePdf(m_dir.filePath(u"none.pdf"_qs), &error));
    QVERIFY(error.contains(u"it is locked"));
    QVERIFY(!QFile::exists(m_dir.filePath(u"none.pdf"_qs)));
}

QTEST_MAIN(TestReportDialog)
#include "tst_reportdialog.moc"
