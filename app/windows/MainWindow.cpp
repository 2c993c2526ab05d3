// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/MainWindow.h"

#include "app/desktop/DiaryFolder.h"
#include "app/desktop/ScreenFit.h"
#include "app/models/ColumnIds.h"
#include "app/models/LogTableModel.h"
#include "app/models/NutrientTableModel.h"
#include "app/models/ProposedSelectionModel.h"
#include "app/windows/DayNotesBar.h"
#include "app/windows/GoToDateDialog.h"
#include "app/windows/KeyboardShortcutsWindow.h"
#include "model/base/Format.h"
#include "model/food/NutrientTable.h"
#include "model/store/DayStore.h"
#include "model/store/UnsavedChanges.h"
#include "views/LogTableView.h"
#include "views/StaticTextDelegate.h"
#include "views/TextFieldCellRDA.h"

#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>

// Runs the main window around the form that setupUi() makes: it ties buttons to actions, gives the
// two tables their models and cells, and turns the state of the day and of the store into texts.
// The status bar is shared between passing messages and the notice of unsaved changes: when a
// message goes, statusMessageChanged() puts the notice back or hides the bar. watchUnsaved()
// supplies the store behind that notice and behind the question asked on closing, so neither works
// before it is called. Likewise editEntry() does nothing until setUpTables() has set the log's
// model.
MainWindow::MainWindow()
    : m_ui(std::make_unique<Ui::MainWindow>())
{
    m_ui->setupUi(this);
    // Qt puts its modified mark where [*] stands; setWindowModified() in showUnsaved() relies on
    // it.
    setWindowTitle(tr("Nutrient Diary") + QStringLiteral("[*]"));
    const std::pair<QAbstractButton *, QAction *> shared[] = {
        { m_ui->todayButton, m_ui->actionToday },
        { m_ui->previousDayButton, m_ui->actionPreviousDay },
        { m_ui->nextDayButton, m_ui->actionNextDay },
        { m_ui->addFoodButton, m_ui->actionAddFood },
        { m_ui->removeButton, m_ui->actionRemove },
    };
    // The connections hold the button and action pointers, not the array, so the array may go when
    // the constructor ends.
    for (const auto &[button, action] : shared)
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);

    // Quitting closes the window, so it passes through closeEvent() and its guard like any other
    // way of closing.
    connect(m_ui->actionQuit, &QAction::triggered, this, &QMainWindow::close);
    connect(m_ui->actionAbout, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_ui->actionGoToDate, &QAction::triggered, this, &MainWindow::goToDate);
    connect(m_ui->actionKeyboardShortcuts, &QAction::triggered, this, &MainWindow::showKeyboardShortcuts);
    connect(m_ui->actionWhereIsMyDiary, &QAction::triggered, this, [this] {
        // The path is empty until setDiaryPath() is called, and the action does nothing until
        // then.
        if (!m_diaryPath.isEmpty())
            DiaryFolder::reveal(m_diaryPath, this);
    });

    // Delete removes entries only while the log itself has the focus, never while an amount is being typed.
    m_ui->actionRemove->setShortcut(QKeySequence::Delete);
    m_ui->actionRemove->setShortcutContext(Qt::WidgetShortcut);
    // The widget context fires only for a focused widget that carries the action, so the log has
    // to carry it as well as the menu.
    m_ui->logtable->addAction(m_ui->actionRemove);
    m_ui->actionCut->setShortcut(QKeySequence::Cut);
    m_ui->actionCopy->setShortcut(QKeySequence::Copy);
    m_ui->actionPaste->setShortcut(QKeySequence::Paste);

    // A typed date is reported once it is finished, not after each digit, so half-typed dates are
    // not taken for days to show.
    m_ui->datepicker->setKeyboardTracking(false);
    // A date-only picker keeps its value in UTC unless told otherwise, which shows another day than the log's for
    // part of every day outside UTC. Its range is converted with it, so the layout's days are given again.
    const QDate first = m_ui->datepicker->minimumDate();
    const QDate last = m_ui->datepicker->maximumDate();
    m_ui->datepicker->setTimeSpec(Qt::LocalTime);
    m_ui->datepicker->setDateRange(first, last);
    // Wide enough for the longest day it shows.
    m_ui->datepicker->setMinimumWidth(
        m_ui->datepicker->fontMetrics().horizontalAdvance(
            m_ui->datepicker->locale().toString(QDate(2999, 9, 29), m_ui->datepicker->displayFormat()))
        + 48);
    m_ui->splitter->setStretchFactor(0, 3);
    m_ui->splitter->setStretchFactor(1, 2);

    m_midnight.setSingleShot(true);
    // This timer type is accurate only to about a second, which the extra second added in
    // showDay() allows for.
    m_midnight.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_midnight, &QTimer::timeout, this, &MainWindow::dayTurned);
    m_duplicateNote.setSingleShot(true);
    // A zero interval fires when control is back in the event loop, so the names that one command
    // passes to noteDuplicate() are gathered into one message.
    m_duplicateNote.setInterval(0);
    connect(&m_duplicateNote, &QTimer::timeout, this, [this] {
        // The list holds at least one name here, as noteDuplicate() appends before it starts the
        // timer. Three names give the first one "and 2 other foods"; %n is the size less the one
        // named.
        const QString message = m_duplicates.size() == 1
            ? tr("%1 is already in this day: change its amount instead").arg(m_duplicates.first())
            : tr("%1 and %n other foods are already in this day: change their amounts instead", nullptr,
                int(m_duplicates.size() - 1))
                  .arg(m_duplicates.first());
        // Emptied once the message is built, so that the next command starts its own count.
        m_duplicates.clear();
        showOnStatusBar(message, 6000);
    });
}

// Defined here because the unique_ptr needs the complete Ui::MainWindow to delete it, and the
// header only declares that class.
MainWindow::~MainWindow() = default;

void MainWindow::setUpTables(LogTableModel *log, NutrientTableModel *summary, UnitPopupDelegate *unitCell,
    TextFieldCellRDA *dailyValueCell, const SelectionProposer &proposer)
{
    // Kept for editEntry(), which asks it for the amount column.
    m_logModel = log;
    LogTableView *logTable = m_ui->logtable;
    // Setting a model gives the view a fresh selection model, so the model goes in first and the
    // proposing selection model after it; the other way round it would be replaced. The same order
    // holds for the summary below.
    logTable->setModel(log);
    logTable->setSelectionModel(new ProposedSelectionModel(
        log, [proposer, logTable](const QItemSelection &s) { return proposer(logTable, s); }, logTable));
    logTable->setUnitColumn(log->columnOf(ColumnId::Unit), unitCell);
    logTable->setAmountColumn(log->columnOf(ColumnId::Amount));
    QTableView *summaryTable = m_ui->nutrienttable;
    summaryTable->setModel(summary);
    summaryTable->setSelectionModel(new ProposedSelectionModel(
        summary, [proposer, summaryTable](const QItemSelection &s) { return proposer(summaryTable, s); },
        summaryTable));
    // A view does not take ownership of a column's delegate: the caller has to keep this one
    // alive, while the name column's delegate below is a child of the table.
    summaryTable->setItemDelegateForColumn(summary->columnOf(ColumnId::Amount), dailyValueCell);
    summaryTable->setItemDelegateForColumn(summary->columnOf(ColumnId::Name), new StaticTextDelegate(summaryTable));
    // Header sections exist only once a model is set, so the widths come last.
    logTable->sizeColumns(
        log->columnOf(ColumnId::Name), log->columnOf(ColumnId::Amount), log->columnOf(ColumnId::Energy));
    sizeSummaryColumns(summary->columnOf(ColumnId::Name), summary->columnOf(ColumnId::Amount));
}

void MainWindow::setDayNotesBar(DayNotesBar *bar)
{
    // The parent comes first because the tab order can only link widgets of the same window. Each
    // setTabOrder() call below links one pair, which makes the chain date, weight, note,
    // previous-day button.
    bar->setParent(m_ui->centralwidget);
    m_ui->dayBar->insertWidget(m_ui->dayBar->indexOf(m_ui->daynote) + 1, bar, 1);
    QWidget::setTabOrder(m_ui->datepicker, bar->weightInput());
    QWidget::setTabOrder(bar->weightInput(), bar->noteInput());
    QWidget::setTabOrder(bar->noteInput(), m_ui->previousDayButton);
    // The note opens downwards; the rest of the bar stays where it was.
    for (int k = 0; k < m_ui->dayBar->count(); ++k) {
        // Spacers and nested layouts have no widget and are passed over.
        if (QWidget *widget = m_ui->dayBar->itemAt(k)->widget())
            m_ui->dayBar->setAlignment(widget, Qt::AlignTop);
    }
}

void MainWindow::editEntry(int row, bool focus)
{
    // A negative row stands for no entry and leaves the current cell as it is.
    if (!m_logModel || row < 0)
        return;
    QTableView *log = m_ui->logtable;
    const QModelIndex amount = m_logModel->index(row, m_logModel->columnOf(ColumnId::Amount));
    // NoUpdate moves the current cell without changing which rows are selected.
    log->selectionModel()->setCurrentIndex(amount, QItemSelectionModel::NoUpdate);
    log->scrollTo(amount);
    if (focus)
        log->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showStatus(const QString &message)
{
    showOnStatusBar(message, 10000);
}

// The signal is connected here on first use, and the unique flag keeps later calls from adding a
// second connection, which would run statusMessageChanged() twice for one change.
void MainWindow::showOnStatusBar(const QString &message, int timeout)
{
    // Over what is not saved, if anything, which comes back when this goes; a bar that an earlier message left hidden
    // shows again.
    connect(statusBar(), &QStatusBar::messageChanged, this, &MainWindow::statusMessageChanged, Qt::UniqueConnection);
    statusBar()->show();
    // One line, whatever the message brings (an error may run over lines): the bar keeps its height, and the tables
    // theirs.
    statusBar()->showMessage(QString(message).replace(u'\n', u' ').simplified(), timeout);
}

void MainWindow::watchUnsaved(DayStore *days)
{
    // goToDate() also takes its today from this store.
    m_days = days;
    connect(days, &DayStore::unsavedChanged, this, [this](bool unsaved) {
        showUnsaved(
            unsaved ? tr("Not saved: %1. %2").arg(UnsavedChanges::summary(*m_days), m_days->errorString()) : QString());
    });
    // There is one guard at a time: this replaces an earlier one, and a later setCloseGuard() call
    // replaces this.
    setCloseGuard([this] { return confirmClose(); });
}

bool MainWindow::confirmClose()
{
    // Each round tries to write before it asks, so changes that can be saved never bring up the
    // question. The loop ends when nothing is unsaved or when the box closes with anything but Try
    // Again.
    while (m_days && m_days->hasUnsavedChanges()) {
        // Both are checked: a write that reports success but leaves something unsaved still leads
        // to the question.
        if (m_days->write() && !m_days->hasUnsavedChanges())
            return true;
        QMessageBox box(QMessageBox::Warning, tr("Nutrient Diary"), tr("Some of your diary is not saved."),
            QMessageBox::NoButton, this);
        box.setInformativeText(tr("Not saved: %1.\n\n%2\n\nMake room on the disk or mend the problem, then try "
                                  "again. If you quit anyway, what is not saved is written to a file beside the "
                                  "diary when that can be done.")
                                   .arg(UnsavedChanges::summary(*m_days), m_days->errorString()));
        QPushButton *tryAgain = box.addButton(tr("Try Again"), QMessageBox::AcceptRole);
        box.addButton(tr("Quit Anyway"), QMessageBox::DestructiveRole);
        // Return tries again, so leaving with unsaved changes takes a deliberate choice of the
        // other button.
        box.setDefaultButton(tryAgain);
        box.exec();
        // No button at all: a signal ended the loop, and no one is there to answer.
        if (box.clickedButton() != tryAgain)
            return true;
    }
    return true;
}

void MainWindow::tellNotSavedAtQuit(const QString &copyPath)
{
    if (!m_days || !m_days->hasUnsavedChanges())
        return;
    // The main window may already be closed at this point; the box then stands on its own instead
    // of belonging to a hidden window.
    QMessageBox box(QMessageBox::Warning, tr("Nutrient Diary"), tr("Some of your diary could not be saved."),
        QMessageBox::Ok, isVisible() ? this : nullptr);
    const QString kept = copyPath.isEmpty()
        ? tr("No copy of it could be written either: it was printed on the program's standard error.")
        : tr("What was not saved is kept in\n%1").arg(QDir::toNativeSeparators(copyPath));
    // The three texts go into one arg() call, so a percent sign followed by a digit inside an
    // error text is not taken for a marker.
    box.setInformativeText(
        tr("Not saved: %1.\n\n%2\n\n%3").arg(UnsavedChanges::summary(*m_days), m_days->errorString(), kept));
    box.exec();
}

void MainWindow::sizeSummaryColumns(int nameColumn, int amountColumn)
{
    QTableView *table = m_ui->nutrienttable;
    QHeaderView *header = table->horizontalHeader();
    // The bars live in the amount column: it takes the room that the names leave.
    header->resizeSection(nameColumn, table->fontMetrics().horizontalAdvance(u"   B5 (Pantothenic Acid)"_qs) + 24);
    // A stretched section follows the table's width, so neither resizeSection() nor dragging
    // changes it.
    header->setSectionResizeMode(amountColumn, QHeaderView::Stretch);
    // A font 16 pixels high gives rows of 20.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
}

void MainWindow::showUnsaved(const QString &message)
{
    // Stored before the bar is touched, because clearing the bar runs statusMessageChanged(),
    // which reads it: an old text left here would come straight back.
    m_unsaved = message;
    setWindowModified(!message.isEmpty());
    if (message.isEmpty()) {
        // statusBar() makes a bar when the window has none, so the bar is looked up instead of
        // being made only to be hidden.
        if (QStatusBar *bar = findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)) {
            bar->clearMessage();
            bar->hide();
        }
        return;
    }
    statusBar()->show();
    showOnStatusBar(message);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Without a guard the window closes. An ignored event keeps it open.
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::setUndoActions(const QList<QAction *> &actions)
{
    // Both calls insert before Cut, so the separator, added second, lands between the given
    // actions and Cut.
    m_ui->menuEdit->insertActions(m_ui->actionCut, actions);
    m_ui->menuEdit->insertSeparator(m_ui->actionCut);
}

void MainWindow::statusMessageChanged(const QString &message)
{
    // Only an empty text, from a timeout or a clear, needs an answer. Putting the notice back
    // sends this signal again with a text, which returns here, so the two do not call each other
    // endlessly.
    if (!message.isEmpty())
        return;
    if (m_unsaved.isEmpty())
        statusBar()->hide();
    else
        showOnStatusBar(m_unsaved);
}

void MainWindow::showDay(QDate shown, const QDateTime &now)
{
    // Today and the wait until midnight come from the same instant, so they cannot fall on
    // different sides of it. When the day shown is today, the note stays empty.
    const QDate today = now.date();
    QString note;
    if (shown == today.addDays(-1))
        note = tr("Yesterday");
    else if (shown == today.addDays(1))
        note = tr("Tomorrow");
    else if (shown != today)
        note = tr("%1, not today").arg(locale().dayName(shown.dayOfWeek()));
    m_ui->daynote->setText(note);
    // A second past midnight, when today may have become another day.
    const qint64 left = now.msecsTo(today.addDays(1).startOfDay()) + 1000;
    // At 23:59:30 the wait is 31000 ms. The upper bound keeps the value within an int and cuts the
    // wait on a 25-hour day to 24 hours; dayTurned() then comes early, and a new wait starts only
    // when showDay() is called again. Starting a running timer restarts it, so one wait is pending
    // at most.
    m_midnight.start(int(std::clamp<qint64>(left, 1000, 24 * 3600 * 1000)));
}

QString MainWindow::dayNote() const
{
    return m_ui->daynote->text();
}

void MainWindow::showSummaryCaption(qsizetype selected, qsizetype entries)
{
    m_ui->summaryCaption->setText(selected == 0 ? tr("Day") : tr("Selected: %1 of %2").arg(selected).arg(entries));
}

void MainWindow::noteDuplicate(const QString &name)
{
    m_duplicates.append(name);
    m_duplicateNote.start();
}

void MainWindow::setDiaryPath(const QString &path)
{
    m_diaryPath = path;
    // The first text is read back and passed in unchanged; only the second, with the path, is new.
    m_ui->logtable->setEmptyText(m_ui->logtable->emptyText(), tr("Your diary: %1").arg(QDir::toNativeSeparators(path)));
}

void MainWindow::goToDate()
{
    // The store's clock is used when there is one, and the system's date before watchUnsaved() has
    // been called.
    const QDate today = m_days ? m_days->now().date() : QDate::currentDate();
    // The range is the picker's own, so a chosen day is one that the picker accepts.
    auto *dialog = new GoToDateDialog(today, m_ui->datepicker->minimumDate(), m_ui->datepicker->maximumDate(), this);
    // open() returns at once, so the dialog lives on the heap and deletes itself when it closes;
    // each call makes a new one.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &GoToDateDialog::dateChosen, this, [this](QDate day) {
        // The picker's change is what shows a day, from the keyboard or from here alike.
        m_ui->datepicker->setDate(day);
        focusLog();
    });
    dialog->open();
    // Without a window manager nothing else makes the new window active.
    dialog->activateWindow();
}

void MainWindow::focusLog()
{
    m_ui->logtable->setFocus(Qt::OtherFocusReason);
    // A current cell is kept. Without one the first cell is taken, so that the arrow keys have a
    // place to start from; a log with no model or no rows is left alone.
    if (!m_ui->logtable->currentIndex().isValid() && m_ui->logtable->model() && m_ui->logtable->model()->rowCount() > 0)
        m_ui->logtable->setCurrentIndex(m_ui->logtable->model()->index(0, 0));
}

QList<QAction *> MainWindow::applicationActions() const
{
    QList<QAction *> actions { m_ui->actionQuit, m_ui->actionPreferences, m_ui->actionKeyboardShortcuts };
    // This action is found by its object name and left out when it does not exist yet.
    if (auto *history = findChild<QAction *>(u"actionHistory"_qs))
        actions.append(history);
    return actions;
}

void MainWindow::showKeyboardShortcuts()
{
    // Closing only hides this window, so it is made once and keeps the size the user gave it. The
    // guarded pointer turns null if the window is destroyed, and a new one is then made.
    if (!m_shortcutsWindow) {
        auto *window = new KeyboardShortcutsWindow(this);
        // The list is read only when the window is made: an action created later would not work
        // from it. The actions still belong to their owners.
        window->addActions(applicationActions());
        ScreenFit::fit(window);
        m_shortcutsWindow = window;
    }
    // When the window is already open, show() changes nothing, and the next two calls bring it to
    // the front.
    m_shortcutsWindow->show();
    m_shortcutsWindow->raise();
    m_shortcutsWindow->activateWindow();
}

void MainWindow::noteWeightChange(const QString &name, float amount, const QString &unit, float grams)
{
    // A catalogue name is long; its first part says which entry it is.
    const qsizetype comma = name.indexOf(u',');
    // "Chicken, broilers, breast" becomes "Chicken, …". A name without a comma, or with one at its
    // very start, is kept whole, as nothing would stand before the ellipsis.
    const QString shortName = comma > 0 ? name.left(comma) + u", …"_qs : name;
    // Six significant digits hide the noise of a float turned into a double: 0.1 shows as 0.1, and
    // 150 without decimals.
    showOnStatusBar(tr("%1: now %2 × %3 = %4. Ctrl+Z undoes it.")
                        .arg(shortName, QString::number(double(amount), 'g', 6), unit, formatWeight(double(grams))),
        10000);
}

void MainWindow::notePreviousDay(qsizetype previous, qsizetype added)
{
    // With 5 entries on the previous day and 3 added, 2 were here already.
    const qsizetype there = previous - added;
    // One tr() call carries one %n, so each count is worded on its own and gets its own plural
    // form.
    const auto entries = [](qsizetype n) { return tr("%n entries", nullptr, int(n)); };
    // The order matters: an empty previous day also has nothing added, and the second text would
    // then speak of 0 entries.
    showStatus(previous == 0 ? tr("The previous day has no entries.")
            : added == 0     ? tr("Nothing added: the previous day's %1 are here already.").arg(entries(there))
            : there == 0     ? tr("%1 added from the previous day.").arg(entries(added))
                         : tr("%1 added from the previous day; %2 already here.").arg(entries(added), entries(there)));
}

void MainWindow::showAbout()
{
    // Each arg() fills the lowest marker left, so the version has to come before the nutrient
    // count.
    QMessageBox::about(this, tr("About Nutrient Diary"),
        tr("<p><b>Nutrient Diary</b> %1</p><p>A food diary of %2 nutrients against your daily "
           "values.</p><p>Food data: USDA National Nutrient Database for Standard Reference, "
           "Release 24 (public domain).</p>")
            .arg(QCoreApplication::applicationVersion())
            .arg(NutrientTable::count));
}
