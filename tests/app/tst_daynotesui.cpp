// SPDX-License-Identifier: GPL-3.0-or-later
// The weight and note of the shown day in the main window: typed, written at once, undone, kept to their day, and
// shown in the history.
#include "DiaryFixture.h"
#include "FullDisk.h"

#include "app/history/DayNotesHistory.h"
#include "app/history/HistoryFeed.h"
#include "app/history/HistoryWindow.h"
#include "app/windows/DayNotesBar.h"
#include "app/windows/MainWindow.h"
#include "app/windows/PresetChooser.h"
#include "model/store/DayNotes.h"
#include "model/store/PreferenceKeys.h"
#include "views/HistoryChart.h"
#include "views/WeightChart.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QUndoStack>

#include "ui_HistoryWindow.h"

namespace {

const QDate day(2024, 3, 1);

// Tab from the date's first part, through its parts, to the next control.
void tabFromTheDate(AppDelegate &c)
{
    c.datepicker->setFocus(Qt::TabFocusReason);
    for (int k = 0; k < 5 && QApplication::focusWidget() == c.datepicker; ++k)
        QTest::keyClick(c.datepicker, Qt::Key_Tab);
}

QString key(QDate d)
{
    return DayStore::dayKey(d);
}

// What another process reads of table days now.
std::optional<Preferences::DayRow> rowOnDisk(const DiaryFixture &f, QDate d)
{
    Preferences other(f.storePath());
    other.open();
    for (const Preferences::DayRow &row : other.dayRows()) {
        if (row.day == key(d))
            return row;
    }
    return std::nullopt;
}

} // namespace

class TestDayNotesUi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typedWithTheKeyboard();
    void undoOfBoth();
    void belongsToItsDay();
    void refusedWeightKeepsTheDay_data();
    void refusedWeightKeepsTheDay();
    void presetsOfferTheLatestWeight();
    void historyShowsWeightsAndNotes();
    void typedWhileTheDiskIsFull();
    void pasteOfNothing();
    void sizesAPersonCanPaste();
    void closedNoteShowsWholeLinesOnly();
    void twoLineMessageLeavesTheStatusBarOneLine();

private:
    void showDay(QDate d);
    std::unique_ptr<DiaryFixture> m_fixture;
    DayNotesBar *m_bar = nullptr;
};

void TestDayNotesUi::init()
{
    m_fixture = std::make_unique<DiaryFixture>();
    {
        // Kilograms whatever the locale of the machine.
        Preferences store(m_fixture->storePath());
        QVERIFY(store.open());
        QVERIFY(store.setObjectForKey(u"kg"_qs, PreferenceKey::WeightUnit));
    }
    AppDelegate &c = m_fixture->start();
    m_bar = c.window()->findChild<DayNotesBar *>();
    QVERIFY(m_bar);
    showDay(day);
}

void TestDayNotesUi::cleanup()
{
    m_fixture.reset();
}

void TestDayNotesUi::showDay(QDate d)
{
    m_fixture->controller->setDate(QDateTime(d, QTime(12, 0)));
}

// Tab from the date (past its own parts) comes to the weight, Tab again to the note; Return in either saves it and
// goes back to the log.
void TestDayNotesUi::typedWithTheKeyboard()
{
    AppDelegate &c = *m_fixture->controller;
    c.window()->show();
    QVERIFY(QTest::qWaitForWindowActive(c.window()));
    tabFromTheDate(c);
    QCOMPARE(QApplication::focusWidget(), m_bar->weightInput());
    QTest::keyClicks(m_bar->weightInput(), u"71,4"_qs);
    QTest::keyClick(m_bar->weightInput(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), c.logtable);
    QCOMPARE(rowOnDisk(*m_fixture, day)->weight, 71.4f);
    QCOMPARE(m_bar->weightText(), u"71.4"_qs);

    const int closed = m_bar->noteInput()->height();
    tabFromTheDate(c);
    QTest::keyClick(m_bar->weightInput(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_bar->noteInput());
    QTest::keyClicks(m_bar->noteInput(), u"migraine"_qs);
    // Shift+Return starts a second line of the note, which is open while it is edited.
    QTest::keyClick(m_bar->noteInput(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(m_bar->noteInput(), u"in the afternoon"_qs);
    QTRY_VERIFY(m_bar->noteInput()->height() > 2 * closed);
    QTest::keyClick(m_bar->noteInput(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), c.logtable);
    QTRY_COMPARE(m_bar->noteInput()->height(), closed);
    const std::optional<Preferences::DayRow> row = rowOnDisk(*m_fixture, day);
    QCOMPARE(row->note, u"migraine\nin the afternoon"_qs);
    QCOMPARE(row->weight, 71.4f);

    // Escape puts back the note as stored.
    m_bar->noteInput()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(m_bar->noteInput(), u" and more"_qs);
    QTest::keyClick(m_bar->noteInput(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), c.logtable);
    QCOMPARE(m_bar->noteText(), u"migraine\nin the afternoon"_qs);
    QCOMPARE(rowOnDisk(*m_fixture, day)->note, u"migraine\nin the afternoon"_qs);

    // A weight in pounds, named as it is typed, is kept in kilograms.
    tabFromTheDate(c);
    m_bar->weightInput()->selectAll();
    QTest::keyClicks(m_bar->weightInput(), u"157 lb"_qs);
    QTest::keyClick(m_bar->weightInput(), Qt::Key_Return);
    QCOMPARE(rowOnDisk(*m_fixture, day)->weight, float(157 * BodyWeight::kilogramsPerPound));
    QCOMPARE(m_bar->weightText(), u"71.2"_qs);
}

// Each is one step of the undo stack; undoing one of another day shows that day first.
void TestDayNotesUi::undoOfBoth()
{
    AppDelegate &c = *m_fixture->controller;
    QUndoStack *stack = c.findChild<QUndoStack *>();
    QVERIFY(stack);
    const int base = stack->count();
    m_bar->weightInput()->setText(u"80.5"_qs);
    emit m_bar->weightInput()->editingFinished();
    m_bar->noteInput()->setPlainText(u"ran 10 km"_qs);
    emit m_bar->noteInput()->editingFinished();
    QCOMPARE(stack->count(), base + 2);
    QCOMPARE(stack->undoText(), u"Note"_qs);

    showDay(day.addDays(3));
    QCOMPARE(m_bar->weightText(), QString());
    stack->undo();
    QCOMPARE(c.curdate.date(), day);
    QCOMPARE(m_bar->noteText(), QString());
    QCOMPARE(m_bar->weightText(), u"80.5"_qs);
    QCOMPARE(rowOnDisk(*m_fixture, day)->note, QString());
    QCOMPARE(stack->undoText(), u"Weight"_qs);
    stack->undo();
    QCOMPARE(m_bar->weightText(), QString());
    QVERIFY(!rowOnDisk(*m_fixture, day));
    stack->redo();
    stack->redo();
    QCOMPARE(m_bar->weightText(), u"80.5"_qs);
    QCOMPARE(m_bar->noteText(), u"ran 10 km"_qs);
    const std::optional<Preferences::DayRow> row = rowOnDisk(*m_fixture, day);
    QCOMPARE(row->weight, 80.5f);
    QCOMPARE(row->note, u"ran 10 km"_qs);
}

// Add Entries from Previous Day copies the entries only; what is typed and not yet left is kept for its own day.
void TestDayNotesUi::belongsToItsDay()
{
    AppDelegate &c = *m_fixture->controller;
    m_fixture->add({ u"Apple"_qs, u"Egg"_qs });
    m_bar->weightInput()->setText(u"70"_qs);
    emit m_bar->weightInput()->editingFinished();
    m_bar->noteInput()->setPlainText(u"ate out"_qs);
    showDay(day.addDays(1));
    QCOMPARE(rowOnDisk(*m_fixture, day)->note, u"ate out"_qs);
    QCOMPARE(m_bar->noteText(), QString());

    c.addEntriesFromPreviousDay();
    QCOMPARE(m_fixture->names(), (QStringList { u"Apple"_qs, u"Egg"_qs }));
    QCOMPARE(m_bar->weightText(), QString());
    QCOMPARE(m_bar->noteText(), QString());
    QVERIFY(!rowOnDisk(*m_fixture, day.addDays(1)));

    // Read again at the next start.
    m_fixture->restart();
    m_bar = m_fixture->controller->window()->findChild<DayNotesBar *>();
    showDay(day);
    QCOMPARE(m_bar->weightText(), u"70"_qs);
    QCOMPARE(m_bar->noteText(), u"ate out"_qs);
}

void TestDayNotesUi::refusedWeightKeepsTheDay_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addRow("words") << u"seventy"_qs << u"\"seventy\" is not a weight: type a number such as 71.4"_qs;
    // What no one weighs, though it reads as a number.
    QTest::addRow("a tenth of a gram") << u"0,0001"_qs
                                       << u"0,0001 is outside what a person weighs: type a weight from 2 to 650 kg"_qs;
    QTest::addRow("half a kilogram") << u".5"_qs
                                     << u".5 is outside what a person weighs: type a weight from 2 to 650 kg"_qs;
    QTest::addRow("over 650 kg") << u"1000.1"_qs
                                 << u"1000.1 is outside what a person weighs: type a weight from 2 to 650 kg"_qs;
    QTest::addRow("in pounds") << u"1500 lb"_qs
                               << u"1500 lb is outside what a person weighs: type a weight from 5 to 1433 lb"_qs;
}

// Typed as the user types it, then Return: the status bar says why, and nothing is kept or recorded for undo.
void TestDayNotesUi::refusedWeightKeepsTheDay()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    AppDelegate &c = *m_fixture->controller;
    QUndoStack *stack = c.findChild<QUndoStack *>();
    const int base = stack->count();
    c.window()->show();
    QVERIFY(QTest::qWaitForWindowActive(c.window()));
    tabFromTheDate(c);
    QCOMPARE(QApplication::focusWidget(), m_bar->weightInput());
    QTest::keyClicks(m_bar->weightInput(), typed);
    QTest::keyClick(m_bar->weightInput(), Qt::Key_Return);
    QCOMPARE(m_bar->weightText(), QString());
    QCOMPARE(c.window()->statusBar()->currentMessage(), message);
    QVERIFY(!rowOnDisk(*m_fixture, day));
    QCOMPARE(stack->count(), base);
}

void TestDayNotesUi::presetsOfferTheLatestWeight()
{
    AppDelegate &c = *m_fixture->controller;
    PresetChooser *chooser = c.preferences->findChild<PresetChooser *>();
    QVERIFY(chooser);
    m_bar->weightInput()->setText(u"64,3"_qs);
    emit m_bar->weightInput()->editingFinished();
    QCOMPARE(chooser->bodyWeight(), 64.3f);
    showDay(day.addDays(-10));
    m_bar->weightInput()->setText(u"66"_qs);
    emit m_bar->weightInput()->editingFinished();
    // An older day's weight is not the latest.
    QCOMPARE(chooser->bodyWeight(), 64.3f);
}

// The weights over a period with gaps: the chart's trend is the hand-computed one, each note a mark whose text
// hovering shows, and the notes listed under the table.
void TestDayNotesUi::historyShowsWeightsAndNotes()
{
    const QDate today = QDate::currentDate();
    {
        Preferences store(m_fixture->storePath());
        QVERIFY(store.open());
        QVERIFY(store.setDayRow({ key(today.addDays(-6)), 80.0f, QString() }));
        QVERIFY(store.setDayRow({ key(today.addDays(-5)), 79.0f, u"ran 10 km"_qs }));
        QVERIFY(store.setDayRow({ key(today.addDays(-3)), std::nullopt, u"no scales"_qs }));
        QVERIFY(store.setDayRow({ key(today.addDays(-2)), 78.0f, QString() }));
    }
    AppDelegate &c = m_fixture->restart();
    HistoryWindow::install(HistoryFeed::of(c, DiaryFixture::bundle()));
    c.window()->findChild<QAction *>(u"actionHistory"_qs)->trigger();
    auto *window = c.window()->findChild<HistoryWindow *>();
    QVERIFY(window);
    window->setPeriod(HistoryWindow::Last7);
    WeightChart *chart = window->dayNotes()->chart();
    const QList<WeightTrend::Point> &points = chart->trend().points();
    QCOMPARE(points.size(), 3);
    QCOMPARE(points[1].trend, 79.0 + (80.0 - 79.0) * 0.9);
    QVERIFY(std::fabs(points[2].trend - (78.0 + (79.9 - 78.0) * 0.729)) < 1e-9);
    QCOMPARE(chart->caption(), u"Trend \u22120.6 kg over the period"_qs);
    QCOMPARE(chart->notes().size(), 2);
    QVERIFY(chart->describeDay(today.addDays(-3)).endsWith(u"no scales"_qs));
    QCOMPARE(chart->dayAt(chart->notePosition(today.addDays(-3))), today.addDays(-3));
    QListWidget *list = window->dayNotes()->noteList();
    QCOMPARE(list->count(), 2);
    QVERIFY(list->item(0)->text().endsWith(u"ran 10 km"_qs));

    // Drawn: the mark of a note in the highlight colour, at its day.
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // On the nutrient chart's scale: each day at one place in both charts.
    HistoryChart *nutrients = window->ui()->chart;
    for (const QDate &d : { today.addDays(-6), today.addDays(-3), today }) {
        const auto xInWindow = [&](QWidget *w, QPoint at) { return w->mapTo(window, at).x(); };
        QTRY_VERIFY2(
            std::abs(xInWindow(nutrients, nutrients->positionOf(d, 0)) - xInWindow(chart, chart->notePosition(d))) <= 1,
            qPrintable(u"%1: %2 and %3"_qs.arg(d.toString())
                           .arg(xInWindow(nutrients, nutrients->positionOf(d, 0)))
                           .arg(xInWindow(chart, chart->notePosition(d)))));
    }
    const QImage image = chart->grab().toImage();
    const QPoint mark = chart->notePosition(today.addDays(-5));
    QCOMPARE(image.pixelColor(mark), chart->palette().color(QPalette::Highlight));
    QVERIFY(image.pixelColor(mark + QPoint(0, -30)) != chart->palette().color(QPalette::Highlight));

    // A note asks for its day.
    QSignalSpy asked(window->dayNotes(), &DayNotesHistory::dayRequested);
    emit list->itemActivated(list->item(1));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toDate(), today.addDays(-3));

    // A weight before the period: the trend starts from it, not again at the period's first weight, so a day shows
    // one trend in Last 7 and in Last 30. By hand: 80 + (90 - 80) × 0.9⁴.
    {
        Preferences store(m_fixture->storePath());
        QVERIFY(store.open());
        QVERIFY(store.setDayRow({ key(today.addDays(-10)), 90.0f, QString() }));
    }
    window->setPeriod(HistoryWindow::Last30);
    const QList<WeightTrend::Point> month = chart->trend().points();
    window->setPeriod(HistoryWindow::Last7);
    const QList<WeightTrend::Point> week = chart->trend().points();
    QCOMPARE(week.size(), 3);
    QVERIFY(std::fabs(week[0].trend - (80.0 + 10.0 * std::pow(0.9, 4))) < 1e-9);
    QCOMPARE(month.size(), 4);
    for (qsizetype k = 0; k < week.size(); ++k)
        QCOMPARE(month[k + 1].trend, week[k].trend);
}

// What is typed while nothing can be written stays in the fields and in the day, is in the copy kept at quit, and
// reaches the file with the next write that can.
void TestDayNotesUi::typedWhileTheDiskIsFull()
{
    AppDelegate &c = *m_fixture->controller;
    DayStore *days = c.dayStore();
    auto disk = std::make_unique<FullDisk>();
    m_bar->weightInput()->setText(u"72.5"_qs);
    emit m_bar->weightInput()->editingFinished();
    m_bar->noteInput()->setPlainText(u"typed on a full disk"_qs);
    emit m_bar->noteInput()->editingFinished();
    QCOMPARE(m_bar->weightText(), u"72.5"_qs);
    QCOMPARE(m_bar->noteText(), u"typed on a full disk"_qs);
    QVERIFY(!rowOnDisk(*m_fixture, day));
    QVERIFY(days->hasUnsavedChanges());
    QVERIFY(days->unsavedDays().contains(key(day)));
    const QByteArray copy = days->unsavedCopy();
    QVERIFY2(copy.contains("typed on a full disk") && copy.contains("72.5"), copy.constData());
    // Another day and back: the day still holds what was typed.
    showDay(day.addDays(1));
    showDay(day);
    QCOMPARE(m_bar->noteText(), u"typed on a full disk"_qs);

    disk.reset();
    QVERIFY(days->write());
    const std::optional<Preferences::DayRow> row = rowOnDisk(*m_fixture, day);
    QVERIFY(row);
    QCOMPARE(row->weight, 72.5f);
    QCOMPARE(row->note, u"typed on a full disk"_qs);
    QVERIFY(!days->hasUnsavedChanges());
}

// A paste with nothing on the clipboard, or no data at all, inserts nothing and ends nothing.
void TestDayNotesUi::pasteOfNothing()
{
    struct Edit : DayNoteEdit
    {
        using DayNoteEdit::canInsertFromMimeData;
        using DayNoteEdit::insertFromMimeData;
    } edit;
    edit.setPlainText(u"kept"_qs);
    QVERIFY(!edit.canInsertFromMimeData(nullptr));
    edit.insertFromMimeData(nullptr);
    QMimeData empty;
    edit.insertFromMimeData(&empty);
    QCOMPARE(edit.toPlainText(), u"kept"_qs);

    QApplication::clipboard()->clear();
    m_bar->noteInput()->setPlainText(u"a note"_qs);
    m_bar->noteInput()->setFocus();
    QTest::keyClick(m_bar->noteInput(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_bar->noteText(), u"a note"_qs);
}

// A pasted 10 MB note is kept to 100,000 characters, and said so; control characters other than tab and line breaks
// are left out; the history's list shows a long note's start.
void TestDayNotesUi::sizesAPersonCanPaste()
{
    QSignalSpy said(m_fixture->controller->window()->statusBar(), &QStatusBar::messageChanged);
    m_bar->noteInput()->setPlainText(QString(10 * 1024 * 1024, u'x'));
    emit m_bar->noteInput()->editingFinished();
    QCOMPARE(rowOnDisk(*m_fixture, day)->note.size(), DayNotes::longestNote);
    QVERIFY(!said.isEmpty());
    QVERIFY2(
        said.constFirst().at(0).toString().contains(u"100,000"_qs), qPrintable(said.constFirst().at(0).toString()));

    m_bar->noteInput()->setPlainText(u"red\x1b[31m alert\x07\tand\r\nmore"_qs);
    emit m_bar->noteInput()->editingFinished();
    QCOMPARE(rowOnDisk(*m_fixture, day)->note, u"red[31m alert\tand\nmore"_qs);

    QCOMPARE(DayNotes::shortened(QString(5000, u'y')).size(), 300);
    QVERIFY(DayNotes::shortened(QString(5000, u'y')).endsWith(QChar(0x2026)));
    QCOMPARE(DayNotes::shortened(u"short"_qs), u"short"_qs);
}

// Left, a note of two lines is one line high: the first, whole, and nothing of the second under it.
void TestDayNotesUi::closedNoteShowsWholeLinesOnly()
{
    AppDelegate &c = *m_fixture->controller;
    c.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.window()));
    auto *noteField = c.window()->findChild<DayNoteEdit *>(u"daynotetext"_qs);
    QVERIFY(noteField);
    // Typed, with tall glyphs on the second line, whose tops would show first; then left for the log.
    noteField->setFocus();
    QTest::keyClicks(noteField, u"ran 10 km"_qs);
    QTest::keyClick(noteField, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(noteField, u"ÉÅ|[]ÉÅ|[]ÉÅ|[]"_qs);
    c.logtable->setFocus();
    QTRY_VERIFY(!noteField->hasFocus());
    QCOMPARE(m_bar->noteText(), u"ran 10 km\nÉÅ|[]ÉÅ|[]ÉÅ|[]"_qs);
    const DayNoteEdit &note = *noteField;
    const QImage image = noteField->grab().toImage();
    const int lineBottom
        = note.viewport()->geometry().top() + int(note.document()->documentMargin()) + note.fontMetrics().lineSpacing();
    const QColor base = note.palette().color(QPalette::Base);
    int ink = 0;
    // Down to the frame, under the viewport too.
    for (int y = lineBottom; y < note.height() - note.frameWidth() - 1; ++y) {
        for (int x = note.viewport()->geometry().left() + 2; x < note.viewport()->geometry().right() - 2; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.lightness() - base.lightness()) > 60)
                ++ink;
        }
    }
    QCOMPARE(ink, 0);
    // The first line is drawn.
    int first = 0;
    for (int y = note.viewport()->geometry().top(); y < lineBottom; ++y) {
        for (int x = note.viewport()->geometry().left(); x < note.viewport()->geometry().right(); ++x)
            first += qAbs(image.pixelColor(x, y).lightness() - base.lightness()) > 60;
    }
    QVERIFY(first > 0);
}

// A message of two lines is said on one: the status bar, and so the tables above it, keep their height after it.
void TestDayNotesUi::twoLineMessageLeavesTheStatusBarOneLine()
{
    AppDelegate &c = *m_fixture->controller;
    auto *window = qobject_cast<MainWindow *>(c.window());
    window->resize(800, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    const int logHeight = c.logtable->height();
    const int summaryHeight = c.nutrienttable->height();
    window->showStatus(u"One line"_qs);
    QApplication::processEvents();
    QVERIFY(window->statusBar()->isVisible());
    const int oneLine = window->statusBar()->height();
    window->showStatus(u"Merged diary.sqlite3.\nIts own foods: Protein shake."_qs);
    QApplication::processEvents();
    QCOMPARE(window->statusBar()->height(), oneLine);
    QCOMPARE(window->statusBar()->currentMessage(), u"Merged diary.sqlite3. Its own foods: Protein shake."_qs);
    // Once said, the bar goes, and the tables have their height back.
    window->statusBar()->clearMessage();
    QApplication::processEvents();
    QVERIFY(!window->statusBar()->isVisible());
    QCOMPARE(c.logtable->height(), logHeight);
    QCOMPARE(c.nutrienttable->height(), summaryHeight);
    // A later message shows it again.
    window->showStatus(u"Saved the report as /tmp/r.pdf."_qs);
    QApplication::processEvents();
    QVERIFY(window->statusBar()->isVisible());
}

QTEST_MAIN(TestDayNotesUi)
#include "tst_daynotesui.moc"
