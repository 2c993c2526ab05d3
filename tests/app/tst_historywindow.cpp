// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"
#include "FullDisk.h"

#include "app/desktop/WindowAccessibility.h"
#include "app/history/HistoryFeed.h"
#include "app/history/HistorySource.h"
#include "app/history/HistoryTableModel.h"
#include "app/history/HistoryWindow.h"
#include "app/history/ReportDialog.h"
#include "app/history/TopSourcesModel.h"
#include "app/windows/ExportDialog.h"
#include "app/windows/MainWindow.h"
#include "views/ChartRuns.h"
#include "views/DayAxis.h"
#include "views/HistoryChart.h"

#include "ui_HistoryWindow.h"
#include "ui_MainWindow.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const QDate today = QDate::currentDate();

QByteArray archive(const QString &name, float amount, const QString &unit)
{
    Food food(name, DiaryFixture::bundle());
    food.setCuramount(amount);
    food.setCurunit(unit);
    return food.encodeWithCoder();
}

QString key(QDate day)
{
    return day.toString(u"yyyy_MM_dd"_qs);
}

// The user's own foods, of which one keeps its reader waiting until let go: an export held in the middle.
class HeldFoods : public FoodSource
{
public:
    QByteArray foodXml(const QString &name) const override
    {
        if (name == u"Held soup"_qs) {
            asked.release();
            go.tryAcquire(1, 10000);
        }
        return {};
    }
    mutable QSemaphore asked;
    mutable QSemaphore go;
};

} // namespace

class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menusOpenTheWindow();
    void openingReadsItsPeriodOnce();
    void periodTotalsAndGaps();
    void scales();
    void tableSortsLowestFirst();
    void averagesMarkWhatTheDataDoesNotGive();
    void showsADayInTheMainWindow();
    void keyboardReachesEveryControl();
    void longRangeOnAThread();
    void decimationKeepsEachColumnsExtremes_data();
    void decimationKeepsEachColumnsExtremes();
    void longRangeShownWhenItArrives();
    void savesThePicture();
    void repaintsAfterAPeriodChange();
    void followsThePalette();
    void exportsTheDaysInMemory();
    void timeAxisLabels_data();
    void timeAxisLabels();
    void exportNamesItsFile();
    void cancelledExportLeavesNothing();
    void daysInMemoryJoinTheStreamedOnes_data();
    void daysInMemoryJoinTheStreamedOnes();
    void topSourcesOfTheCurrentNutrient();
    void reportOfThePeriod();

private:
    HistoryWindow *open();

    std::unique_ptr<DiaryFixture> m_fixture;
};

void TestHistoryWindow::init()
{
    WindowAccessibility::install();
    m_fixture = std::make_unique<DiaryFixture>();
    {
        Preferences store(m_fixture->storePath());
        QVERIFY(store.open());
        QVERIFY(store.setObjectsForKeys({
            { key(today.addDays(-5)),
                QCborArray { archive(u"Apple"_qs, 200, u"g"_qs), archive(u"Bread"_qs, 2, u"1 slice"_qs) } },
            { key(today.addDays(-4)), QCborArray() },
            { key(today.addDays(-2)), QCborArray { archive(u"Milk"_qs, 1, u"1 cup"_qs) } },
            { key(today.addDays(-900)), QCborArray { archive(u"Egg"_qs, 60, u"g"_qs) } },
        }));
    }
    AppDelegate &c = m_fixture->start();
    // Today, shown and not yet stored: it counts as the program has it.
    c.setDate(QDateTime(today, QTime(12, 0)));
    m_fixture->add({ u"Egg"_qs });
    HistoryWindow::install(HistoryFeed::of(c, DiaryFixture::bundle()));
}

void TestHistoryWindow::cleanup()
{
    m_fixture.reset();
}

HistoryWindow *TestHistoryWindow::open()
{
    QAction *action = m_fixture->controller->window()->findChild<QAction *>(u"actionHistory"_qs);
    action->trigger();
    return m_fixture->controller->window()->findChild<HistoryWindow *>();
}

// Opening the window reads its period once, not again as it first becomes active; coming back to it from the main
// window reads the period again.
void TestHistoryWindow::openingReadsItsPeriodOnce()
{
    HistoryFeed feed = HistoryFeed::of(*m_fixture->controller, DiaryFixture::bundle());
    auto reads = std::make_shared<int>(0);
    feed.days = [reads, days = feed.days] {
        ++*reads;
        return days();
    };
    HistoryWindow::showFor(feed);
    auto *window = m_fixture->controller->window()->findChild<HistoryWindow *>();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
    QCOMPARE(*reads, 1);

    QWidget *main = m_fixture->controller->window();
    main->show();
    QApplication::setActiveWindow(main);
    QTRY_VERIFY(!window->isActiveWindow());
    QApplication::setActiveWindow(window);
    QTRY_COMPARE(*reads, 2);
}

void TestHistoryWindow::menusOpenTheWindow()
{
    Ui::MainWindow *ui = qobject_cast<MainWindow *>(m_fixture->controller->window())->ui();
    QAction *history = m_fixture->controller->window()->findChild<QAction *>(u"actionHistory"_qs);
    QVERIFY(history);
    QVERIFY(ui->menuDay->actions().contains(history));
    QCOMPARE(history->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QAction *exporting = m_fixture->controller->window()->findChild<QAction *>(u"actionExport"_qs);
    QVERIFY(exporting && ui->menuFile->actions().contains(exporting));

    HistoryWindow *window = open();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    history->trigger();
    QCOMPARE(m_fixture->controller->window()->findChildren<HistoryWindow *>().size(), 1);
}

void TestHistoryWindow::periodTotalsAndGaps()
{
    HistoryWindow *window = open();
    window->setPeriod(HistoryWindow::Last7);
    const History *history = window->history();
    QVERIFY(history);
    QCOMPARE(history->from(), today.addDays(-6));
    QCOMPARE(history->daysInRange(), 7);
    // Three days log something: two stored, and today, which is only in memory; the empty record counts as none.
    QCOMPARE(history->days().size(), 4);
    QCOMPARE(history->loggedDays(), 3);
    // By hand: 200 g of apple and two slices of bread, a cup of milk, an egg of 100 g.
    QCOMPARE(window->tableModel()->average(0), (104.0f + 148.96f + 148.84f + 143.0f) / 3);
    QVERIFY(window->ui()->summaryLabel->text().contains(u"3 of 7 days logged"_qs));
    QVERIFY(window->ui()->summaryLabel->text().contains(u"left out"_qs));

    // Energy is charted; each logged day stands apart from the next, so each is a run of its own.
    QCOMPARE(window->chartedNutrients(), QList<int> { 0 });
    const HistoryChart::Line &line = window->ui()->chart->lines().at(0);
    QCOMPARE(line.points.size(), 3);
    QCOMPARE(line.points[0].first, today.addDays(-5));
    QCOMPARE(line.points[0].second, (104.0f + 148.96f) / 2000.0f * 100.0f);
    QCOMPARE(window->ui()->chart->runCount(0), 3);

    // A gap of one day: the runs join again when the day between logs something.
    window->ui()->chart->setFocus();
    m_fixture->controller->setDate(QDateTime(today.addDays(-1), QTime(12, 0)));
    m_fixture->add({ u"Cheese"_qs });
    window->refresh();
    QCOMPARE(window->history()->loggedDays(), 4);
    QCOMPARE(window->ui()->chart->runCount(0), 2);
}

void TestHistoryWindow::scales()
{
    HistoryWindow *window = open();
    window->setPeriod(HistoryWindow::Last7);
    const int alcohol = int(NutrientTable::names().indexOf(u"Alcohol"_qs));
    const int calcium = int(NutrientTable::names().indexOf(u"Calcium"_qs));
    window->chartNutrients({ calcium, alcohol });
    HistoryChart *chart = window->ui()->chart;
    // Alcohol has no daily value: not in percent, and the title says why.
    QCOMPARE(chart->lines().size(), 1);
    QCOMPARE(chart->lines()[0].dailyValue, 100.0f);
    QVERIFY(chart->chart()->title().contains(u"Alcohol"_qs));

    window->ui()->scaleCombo->setCurrentIndex(1);
    QCOMPARE(chart->lines().size(), 2);
    QCOMPARE(chart->lines()[1].name, u"Calcium"_qs);
    QCOMPARE(chart->lines()[1].unit, u"mg"_qs);
    QCOMPARE(chart->lines()[1].dailyValue, 1000.0f);
    QCOMPARE(chart->lines()[1].points.at(1).second, 275.72f);
    QCOMPARE(chart->lines()[0].name, u"Alcohol"_qs);
    QVERIFY(std::isnan(chart->lines()[0].dailyValue));
    QVERIFY(chart->chart()->title().isEmpty());
    QVERIFY(chart->describeDay(today.addDays(-2)).contains(u"Calcium: 276 mg"_qs));
    QVERIFY(chart->describeDay(today.addDays(-3)).contains(u"Calcium: nothing logged"_qs));

    window->chartNutrients({});
    QVERIFY(chart->lines().isEmpty());
    QVERIFY(chart->chart()->title().contains(u"Select"_qs));
}

void TestHistoryWindow::tableSortsLowestFirst()
{
    HistoryWindow *window = open();
    QAbstractItemModelTester tester(window->tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    window->setPeriod(HistoryWindow::Last7);
    QSortFilterProxyModel *sorted = window->sortModel();
    QCOMPARE(sorted->rowCount(), NutrientTable::count);
    QList<double> fractions;
    for (int row = 0; row < sorted->rowCount(); ++row)
        fractions.append(
            sorted->index(row, HistoryTableModel::PercentColumn).data(HistoryTableModel::SortRole).toDouble());
    QVERIFY(std::is_sorted(fractions.cbegin(), fractions.cend()));
    // Those without a daily value come last, shown as a dash.
    QVERIFY(std::isinf(fractions.constLast()));
    QCOMPARE(sorted->index(sorted->rowCount() - 1, HistoryTableModel::PercentColumn).data().toString(), u"\u2013"_qs);

    const int iron = int(NutrientTable::names().indexOf(u"Iron"_qs));
    const QModelIndex ironRow = window->tableModel()->index(iron, 0);
    // Iron: 0.24 + 2.016 mg, 0.0732 mg, 1.75 mg over three days, 1.36 mg against 18 mg: low, and so in bold.
    QVERIFY(ironRow.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(ironRow.siblingAtColumn(HistoryTableModel::DaysColumn).data().toString(), u"0 of 3"_qs);
    QCOMPARE(ironRow.siblingAtColumn(HistoryTableModel::PercentColumn).data().toString(), u"8 %"_qs);

    window->ui()->nutrientTable->sortByColumn(HistoryTableModel::NutrientColumn, Qt::AscendingOrder);
    QCOMPARE(sorted->index(0, 0).data().toString(), u"Energy"_qs);
}

// Of the week's 200 g of apple, 56 g of bread, 244 g of milk and 100 g of egg only the apple's data gives vitamin C:
// its average counts three foods and 400 of 600 g as 0, and says so. Every file gives energy and iron.
void TestHistoryWindow::averagesMarkWhatTheDataDoesNotGive()
{
    HistoryWindow *window = open();
    window->setPeriod(HistoryWindow::Last7);
    HistoryTableModel *model = window->tableModel();
    const int vitaminC = NutrientTable::indexOf(u"Vitamin C"_qs);
    const QModelIndex average = model->index(vitaminC, HistoryTableModel::AverageColumn);
    QCOMPARE(average.data().toString(), u"%1 mg*"_qs.arg(double(model->average(vitaminC)), 0, 'f', 2));
    QVERIFY(model->index(vitaminC, HistoryTableModel::PercentColumn).data().toString().endsWith(u'*'));
    QVERIFY(average.data(Qt::ToolTipRole)
                .toString()
                .startsWith(u"Vitamin C: no value for 3 of 4 foods, 67 % of the period's weight\n"_qs));
    QVERIFY(!model->index(vitaminC, HistoryTableModel::DaysColumn).data().toString().contains(u'*'));
    // The chart's legend marks the average, and a day's values say what that day leaves out.
    window->chartNutrients({ vitaminC, NutrientTable::indexOf(u"Energy"_qs) });
    HistoryChart *chart = window->ui()->chart;
    QCOMPARE(chart->lines().size(), 2);
    for (const HistoryChart::Line &line : chart->lines())
        QCOMPARE(line.unknown,
            line.name == u"Vitamin C"_qs ? u"Vitamin C: no value for 3 of 4 foods, 67 % of the period's weight"_qs
                                         : QString());
    QStringList legend;
    for (QAbstractSeries *series : chart->chart()->series())
        legend.append(series->name());
    QVERIFY(legend.filter(u"Vitamin C (average"_qs).value(0).endsWith(u"*)"_qs));
    QVERIFY(!legend.filter(u"Energy (average"_qs).value(0).contains(u'*'));
    // Five days ago: 200 g of apple, which gives vitamin C, and 56 g of bread, which does not.
    const QString fiveDaysAgo = chart->describeDay(today.addDays(-5));
    QVERIFY(fiveDaysAgo.contains(u"% *\n"_qs) || fiveDaysAgo.contains(u"%*\n"_qs));
    QVERIFY(fiveDaysAgo.endsWith(u"* Vitamin C: no value for 1 of 2 foods, 22 % of the day's weight"_qs));
    QVERIFY(!chart->describeDay(today.addDays(-3)).contains(u"no value"_qs));

    for (const int known : { NutrientTable::indexOf(u"Energy"_qs), NutrientTable::indexOf(u"Iron"_qs) }) {
        QVERIFY(!model->index(known, HistoryTableModel::AverageColumn).data().toString().contains(u'*'));
        QVERIFY(!model->index(known, HistoryTableModel::AverageColumn)
                     .data(Qt::ToolTipRole)
                     .toString()
                     .contains(u"no value"_qs));
    }
}

void TestHistoryWindow::showsADayInTheMainWindow()
{
    HistoryWindow *window = open();
    window->setPeriod(HistoryWindow::Last7);
    window->resize(1000, 600);
    window->ui()->scaleCombo->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    HistoryChart *chart = window->ui()->chart;
    const QDate day = today.addDays(-2);
    const QPoint at = chart->positionOf(day, 148.84f);
    QCOMPARE(chart->dayAt(at), day);
    // Hovering the point tells its day and value.
    QTest::mouseMove(chart->viewport(), at + QPoint(2, 1));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(u"Energy: 149 kcal"_qs), qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::text().contains(QLocale().toString(day, QLocale::LongFormat)));
    QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(m_fixture->controller->curdate.date(), day);
    QCOMPARE(m_fixture->names(), QStringList { u"Milk"_qs });
    // Today's egg went to the store on the way, as with any change of day.
    QCOMPARE(DiaryFixture::recordNames(m_fixture->onDisk(key(today))), QStringList { u"Egg"_qs });

    // A day without a record opens as well: it is where the user would log it.
    QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {}, chart->positionOf(today.addDays(-3), 0));
    QCOMPARE(m_fixture->controller->curdate.date(), today.addDays(-3));
}

void TestHistoryWindow::keyboardReachesEveryControl()
{
    HistoryWindow *window = open();
    window->setPeriod(HistoryWindow::Chosen);
    QVERIFY(QTest::qWaitForWindowActive(window));
    Ui::HistoryWindow *ui = window->ui();
    ui->periodCombo->setFocus();
    QList<QWidget *> reached { QApplication::focusWidget() };
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (!reached.contains(QApplication::focusWidget()))
            reached.append(QApplication::focusWidget());
    }
    for (QWidget *control : std::initializer_list<QWidget *> { ui->periodCombo, ui->fromEdit, ui->toEdit,
             ui->scaleCombo, ui->saveChartButton, ui->chart, ui->nutrientTable }) {
        const bool found = std::any_of(reached.cbegin(), reached.cend(),
            [&](QWidget *w) { return w == control || (w && control->isAncestorOf(w)); });
        QVERIFY2(found, qPrintable(control->objectName()));
    }
    // The chart's text alternative, the table of the same figures, is the next stop after it, and the chart says so.
    ui->chart->setFocus();
    QTest::keyClick(ui->chart, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui->nutrientTable);
    QVERIFY(ui->chart->accessibleDescription().contains(ui->nutrientTable->accessibleName()));
    // A window of its own says so to a screen reader, not a part of another (the program installs this as it
    // starts; init() does it here).
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    // The labels' mnemonics lead to their fields.
    QCOMPARE(ui->periodLabel->buddy(), ui->periodCombo);
    QCOMPARE(ui->scaleLabel->buddy(), ui->scaleCombo);

    // In the chart the arrows pick a day and Return shows it.
    window->setPeriod(HistoryWindow::Last7);
    ui->chart->setFocus();
    QTest::keyClick(ui->chart, Qt::Key_Home);
    QCOMPARE(ui->chart->cursorDay(), today.addDays(-6));
    QTest::keyClick(ui->chart, Qt::Key_Right);
    QTest::keyClick(ui->chart, Qt::Key_Left);
    QTest::keyClick(ui->chart, Qt::Key_Left);
    QCOMPARE(ui->chart->cursorDay(), today.addDays(-6));
    QTest::keyClick(ui->chart, Qt::Key_Right);
    QTest::keyClick(ui->chart, Qt::Key_Return);
    QCOMPARE(m_fixture->controller->curdate.date(), today.addDays(-5));
    QTest::keyClick(ui->chart, Qt::Key_End);
    QCOMPARE(ui->chart->cursorDay(), today);
    // The page keys step a week.
    window->setPeriod(HistoryWindow::Last30);
    QTest::keyClick(ui->chart, Qt::Key_Home);
    QTest::keyClick(ui->chart, Qt::Key_PageDown);
    QCOMPARE(ui->chart->cursorDay(), today.addDays(-22));
    QTest::keyClick(ui->chart, Qt::Key_PageUp);
    QCOMPARE(ui->chart->cursorDay(), today.addDays(-29));
}

void TestHistoryWindow::longRangeOnAThread()
{
    HistoryWindow *window = open();
    QSignalSpy shown(window, &HistoryWindow::shown);
    window->setRange(today.addDays(-1000), today);
    QVERIFY(window->isComputing());
    QVERIFY(window->ui()->progressBar->isVisibleTo(window));
    QVERIFY(window->ui()->cancelButton->isVisibleTo(window));
    QTRY_VERIFY(!window->isComputing());
    QCOMPARE(shown.size(), 1);
    QVERIFY(!window->ui()->progressBar->isVisibleTo(window));
    QCOMPARE(window->history()->daysInRange(), 1001);
    QCOMPARE(window->history()->loggedDays(), 4);

    // Cancelled: nothing of the period is shown, and a result that comes later is dropped.
    window->setRange(today.addDays(-2000), today);
    QVERIFY(window->isComputing());
    QTest::mouseClick(window->ui()->cancelButton, Qt::LeftButton);
    QVERIFY(!window->isComputing());
    QVERIFY(!window->history());
    QVERIFY(window->ui()->summaryLabel->text().contains(u"Cancelled"_qs));
    QTest::qWait(200);
    QVERIFY(!window->history());

    // A window closed in the middle waits for its thread.
    window->setRange(today.addDays(-3000), today);
    delete window;
}

void TestHistoryWindow::decimationKeepsEachColumnsExtremes_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("gapEvery");
    QTest::addRow("thirty years in 700 columns") << 10950 << 700 << 0;
    QTest::addRow("thirty years in 1000 columns, a gap every 40 days") << 10950 << 1000 << 40;
    QTest::addRow("a year in 300 columns, a gap every 3 days") << 365 << 300 << 3;
    QTest::addRow("fewer days than columns: every day kept") << 200 << 700 << 0;
}

// The runs made for a chart's pixel columns keep, in each column of each run, its least and greatest value (and its
// first and last day, so that the columns join as they would), at most four points a column, in day order; a gap
// stays a gap and a value that is not finite stays out.
void TestHistoryWindow::decimationKeepsEachColumnsExtremes()
{
    QFETCH(int, days);
    QFETCH(int, columns);
    QFETCH(int, gapEvery);
    const QDate first(1997, 1, 1);
    QList<std::pair<QDate, float>> points;
    for (int d = 0; d < days; ++d) {
        if (gapEvery > 0 && d % gapEvery == gapEvery - 1)
            continue;
        // A wave, a spike now and then, and an overflowed total once.
        float value = 1000.0f + 800.0f * std::sin(float(d) * 0.37f) + (d % 97 == 0 ? 5000.0f : 0.0f);
        if (d == days / 2)
            value = std::numeric_limits<float>::infinity();
        points.append({ first.addDays(d), value });
    }
    const double start = double(ChartRuns::msecsOf(first)) - 12 * 3600 * 1000.0;
    const double end = double(ChartRuns::msecsOf(first.addDays(days - 1))) + 12 * 3600 * 1000.0;
    const QList<ChartRuns::Run> whole = ChartRuns::of(points, start, end, 0);
    const QList<ChartRuns::Run> kept = ChartRuns::of(points, start, end, columns);
    QCOMPARE(kept.size(), whole.size());
    const auto columnOf = [&](const QPointF &point) {
        return std::clamp(int(std::floor((point.x() - start) / ((end - start) / columns))), 0, columns - 1);
    };
    qsizetype keptPoints = 0;
    for (qsizetype r = 0; r < whole.size(); ++r) {
        QMap<int, std::pair<double, double>> extremes;
        for (const QPointF &point : whole[r]) {
            QVERIFY(std::isfinite(point.y()));
            auto it = extremes.find(columnOf(point));
            if (it == extremes.end())
                extremes.insert(columnOf(point), { point.y(), point.y() });
            else
                *it = { std::min(it->first, point.y()), std::max(it->second, point.y()) };
        }
        QMap<int, QList<double>> values;
        for (qsizetype k = 0; k < kept[r].size(); ++k) {
            if (k > 0)
                QVERIFY(kept[r][k].x() > kept[r][k - 1].x());
            values[columnOf(kept[r][k])].append(kept[r][k].y());
        }
        QCOMPARE(values.keys(), extremes.keys());
        for (auto it = extremes.cbegin(); it != extremes.cend(); ++it) {
            const QList<double> &column = values[it.key()];
            QVERIFY(column.size() <= 4);
            QCOMPARE(*std::min_element(column.cbegin(), column.cend()), it->first);
            QCOMPARE(*std::max_element(column.cbegin(), column.cend()), it->second);
        }
        QCOMPARE(kept[r].constFirst(), whole[r].constFirst());
        QCOMPARE(kept[r].constLast(), whole[r].constLast());
        keptPoints += kept[r].size();
    }
    if (days <= columns)
        QCOMPARE(kept, whole);
    else
        QVERIFY(keptPoints <= 4 * qsizetype(columns) + 2 * kept.size());
}

// A long period's figures come made from its thread: the table's are those of the history computed here, and by
// hand; the chart's lines come decimated to the plot's columns, and the window on the screen shows them once they
// arrive. A change of the nutrients charted makes the lines on a thread too.
void TestHistoryWindow::longRangeShownWhenItArrives()
{
    HistoryWindow *window = open();
    window->resize(1000, 600);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    HistoryChart *chart = window->ui()->chart;
    const QImage before = chart->grab().toImage();
    QSignalSpy shown(window, &HistoryWindow::shown);
    window->setRange(today.addDays(-1000), today);
    QTRY_COMPARE(shown.size(), 1);
    QVERIFY(!window->isComputing());

    // By hand, the energy of the four logged days: 200 g of apple and two slices of bread, a cup of milk, 60 g of
    // egg 900 days ago and today's egg of 100 g.
    HistoryTableModel *model = window->tableModel();
    QCOMPARE(model->loggedDays(), 4);
    QCOMPARE(model->average(0), (104.0f + 148.96f + 148.84f + 85.8f + 143.0f) / 4);
    const History *history = window->history();
    QVERIFY(history);
    const HistoryTableModel::Figures here = HistoryTableModel::figuresOf(
        *history, HistoryFeed::of(*m_fixture->controller, DiaryFixture::bundle()).dailyValues());
    for (int n = 0; n < NutrientTable::count; ++n) {
        QCOMPARE(model->average(n), here.average[size_t(n)]);
        QCOMPARE(model->index(n, HistoryTableModel::DaysColumn).data().toString(),
            here.dailyValue[size_t(n)] > 0.0f ? u"%1 of 4"_qs.arg(here.daysReached[size_t(n)]) : u"\u2013"_qs);
    }
    // Over 1001 days the runs come made for the plot's columns, and draw the days as they are.
    QCOMPARE(chart->lines().size(), 1);
    QVERIFY(!chart->lines().at(0).runs.isEmpty());
    QCOMPARE(chart->lines().at(0).points.size(), 4);
    // Each logged day stands alone: 900 days ago, five and two days ago, today.
    QCOMPARE(chart->runCount(0), 4);
    const auto inLineColor = [chart] {
        const QImage shown = chart->grab().toImage();
        const QColor line = QColor(0x1f77b4);
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                count += shown.pixelColor(x, y) == line;
        }
        return count;
    };
    QTRY_VERIFY(inLineColor() > 0);
    QVERIFY(chart->grab().toImage() != before);

    // Charting calcium too: its lines are made on a thread and shown when they come.
    window->chartNutrients({ 0, NutrientTable::indexOf(u"Calcium"_qs) });
    QTRY_VERIFY(!window->isComputing());
    QCOMPARE(chart->lines().size(), 2);
    QCOMPARE(chart->lines().at(1).name, u"Calcium"_qs);
    QVERIFY(!chart->lines().at(1).runs.isEmpty());
}

void TestHistoryWindow::savesThePicture()
{
    HistoryWindow *window = open();
    window->resize(900, 500);
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(u"chart.png"_qs);
    QVERIFY(window->saveChart(path, &error));
    QImage image(path);
    QCOMPARE(image.size(), window->ui()->chart->size() * window->ui()->chart->devicePixelRatio());
    QVERIFY(!window->saveChart(dir.filePath(u"none/chart.png"_qs), &error));
    QVERIFY(error.contains(u"none/chart.png"_qs));

    // A full disk leaves the picture that was there, and says why.
    const QByteArray before = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    window->resize(1200, 700);
    FullDisk full;
    const bool saved = window->saveChart(path, &error);
    full.lift();
    QVERIFY(!saved);
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { u"chart.png"_qs });
}

// What the screen shows after a change of period is the picture Save Chart writes, and the axis ends on the
// period's last day.
void TestHistoryWindow::repaintsAfterAPeriodChange()
{
    HistoryWindow *window = open();
    window->resize(900, 500);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    HistoryChart *chart = window->ui()->chart;
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath(u"chart.png"_qs);
    // The pixels of the chart on the screen that differ from the picture Save Chart writes.
    const auto differing = [&] {
        const QPoint at = chart->mapTo(window, QPoint(0, 0));
        const QImage shown = window->screen()
                                 ->grabWindow(window->winId(), at.x(), at.y(), chart->width(), chart->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        if (!window->saveChart(path, &error))
            return -1;
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        if (shown.size() != saved.size())
            return -2;
        int count = 0;
        for (int y = 0; y < saved.height(); ++y) {
            for (int x = 0; x < saved.width(); ++x)
                count += shown.pixel(x, y) != saved.pixel(x, y);
        }
        return count;
    };
    for (const auto period : { HistoryWindow::Last7, HistoryWindow::Last30, HistoryWindow::Last7 }) {
        window->setPeriod(period);
        // As the event loop paints the window: a wrong picture stays wrong however long it is given.
        QTRY_COMPARE_WITH_TIMEOUT(differing(), 0, 2000);
    }
    // The time axis: half a day each side of the first and last days' points, and on a wide chart each of the seven
    // days named under its point, in order, none left out.
    window->resize(1800, 500);
    QTest::qWait(50);
    auto *axis = qobject_cast<QCategoryAxis *>(chart->chart()->axes(Qt::Horizontal).at(0));
    QVERIFY(axis);
    const auto noon = [](QDate day) { return double(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch()); };
    QCOMPARE(axis->min(), noon(today.addDays(-6)) - 12 * 3600 * 1000.0);
    QCOMPARE(axis->max(), noon(today) + 12 * 3600 * 1000.0);
    QTRY_COMPARE(axis->categoriesLabels().size(), 7);
    const QStringList labels = axis->categoriesLabels();
    for (int d = 0; d < 7; ++d) {
        QCOMPARE(labels[d], QLocale().toString(today.addDays(d - 6), u"d MMM"_qs));
        QCOMPARE(axis->endValue(labels[d]), noon(today.addDays(d - 6)));
    }
}

void TestHistoryWindow::timeAxisLabels_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("labels");
    // Every day while they fit: no day of a week left out, as evenly spaced ticks did ("30 Dec, 1 Jan, 3 Jan").
    QTest::addRow("last 7") << QDate(2026, 12, 29) << QDate(2027, 1, 4) << 600.0
                            << QStringList { u"29 Dec"_qs, u"30 Dec"_qs, u"31 Dec"_qs, u"1 Jan"_qs, u"2 Jan"_qs,
                                   u"3 Jan"_qs, u"4 Jan"_qs };
    // Else the Mondays: 7, 14, 21 and 28 December 2026, 4 January 2027.
    QTest::addRow("last 30") << QDate(2026, 12, 6) << QDate(2027, 1, 4) << 600.0
                             << QStringList { u"7 Dec"_qs, u"14 Dec"_qs, u"21 Dec"_qs, u"28 Dec"_qs, u"4 Jan"_qs };
    // Every second Monday where every one would crowd.
    QTest::addRow("last 90, narrow") << QDate(2026, 10, 7) << QDate(2027, 1, 4) << 500.0
                                     << QStringList { u"12 Oct"_qs, u"26 Oct"_qs, u"9 Nov"_qs, u"23 Nov"_qs,
                                            u"7 Dec"_qs, u"21 Dec"_qs, u"4 Jan"_qs };
    // Months, by their first day.
    QTest::addRow("last 365") << QDate(2026, 1, 5) << QDate(2027, 1, 4) << 900.0
                              << QStringList { u"Feb 2026"_qs, u"Mar"_qs, u"Apr"_qs, u"May"_qs, u"Jun"_qs, u"Jul"_qs,
                                     u"Aug"_qs, u"Sep"_qs, u"Oct"_qs, u"Nov"_qs, u"Dec"_qs, u"Jan 2027"_qs };
    QTest::addRow("last 365, narrow") << QDate(2026, 1, 5) << QDate(2027, 1, 4) << 500.0
                                      << QStringList { u"Mar 2026"_qs, u"May"_qs, u"Jul"_qs, u"Sep"_qs, u"Nov"_qs,
                                             u"Jan 2027"_qs };
    // Years, by their first day: every second one where each would crowd.
    QTest::addRow("ten years") << QDate(2017, 1, 5) << QDate(2027, 1, 4) << 600.0
                               << QStringList { u"2018"_qs, u"2020"_qs, u"2022"_qs, u"2024"_qs, u"2026"_qs };
    QTest::addRow("one day") << QDate(2027, 1, 4) << QDate(2027, 1, 4) << 600.0 << QStringList { u"4 Jan"_qs };
}

void TestHistoryWindow::timeAxisLabels()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(double, width);
    QFETCH(QStringList, labels);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(english);
    QStringList shown;
    for (const auto &[day, label] : DayAxis::labelledDays(from, to, width)) {
        QVERIFY(day >= from && day <= to);
        shown << label;
    }
    QLocale::setDefault(QLocale::system());
    QCOMPARE(shown, labels);
    // Each day an equal part, its point in its middle.
    QCOMPARE(DayAxis::dayFraction(from, to, from), 0.5 / double(from.daysTo(to) + 1));
    QCOMPARE(DayAxis::dayFraction(from, to, to), 1.0 - 0.5 / double(from.daysTo(to) + 1));
}

void TestHistoryWindow::followsThePalette()
{
    HistoryWindow *window = open();
    window->resize(900, 500);
    for (const bool dark : { true, false }) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Base, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xfa, 0xfa, 0xfa));
        palette.setColor(QPalette::Window, dark ? QColor(0x30, 0x30, 0x30) : QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Text, dark ? QColor(0xee, 0xee, 0xee) : QColor(0x10, 0x10, 0x10));
        window->setPalette(palette);
        const QImage image = window->ui()->chart->image();
        // A corner of the chart is its background; the axis labels are in the text colour.
        QCOMPARE(image.pixelColor(2, 2), palette.color(QPalette::Base));
        QCOMPARE(window->ui()->chart->chart()->axes(Qt::Vertical).at(0)->labelsColor(), palette.color(QPalette::Text));
    }
}

void TestHistoryWindow::exportsTheDaysInMemory()
{
    ExportDialog dialog(HistoryFeed::of(*m_fixture->controller, DiaryFixture::bundle()).days(), DiaryFixture::bundle());
    dialog.findChild<QComboBox *>(u"kindCombo"_qs)->setCurrentIndex(1);
    QTemporaryDir dir;
    QString error;
    QVERIFY2(dialog.exportTo(dir.filePath(u"totals.csv"_qs), &error), qPrintable(error));
    QFile file(dir.filePath(u"totals.csv"_qs));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The header, three of the four stored days (the fourth was only looked at) and today, which is only in memory
    // yet.
    QCOMPARE(lines.size(), 1 + 4 + 1);
    QVERIFY(lines[4].startsWith(today.toString(Qt::ISODate).toLatin1() + ",1,143,"));
    // The day only looked at, and the known shares, when asked for.
    dialog.findChild<QCheckBox *>(u"emptyCheck"_qs)->setChecked(true);
    dialog.findChild<QCheckBox *>(u"knownCheck"_qs)->setChecked(true);
    QVERIFY2(dialog.exportTo(dir.filePath(u"totals.csv"_qs), &error), qPrintable(error));
    QFile every(dir.filePath(u"totals.csv"_qs));
    QVERIFY(every.open(QIODevice::ReadOnly));
    const QList<QByteArray> all = every.readAll().split('\n');
    QCOMPARE(all.size(), 1 + 5 + 1);
    QVERIFY(all[0].contains(",Vitamin C known (%),"));
    QVERIFY(all[3].startsWith(today.addDays(-4).toString(Qt::ISODate).toLatin1() + ",0,"));
    dialog.findChild<QCheckBox *>(u"emptyCheck"_qs)->setChecked(false);
    dialog.findChild<QCheckBox *>(u"knownCheck"_qs)->setChecked(false);
    // Six digits unless the numbers are asked for exactly, as with --exact.
    QVERIFY(!dialog.options().exact);
    dialog.findChild<QCheckBox *>(u"exactCheck"_qs)->setChecked(true);
    QVERIFY(dialog.options().exact);
    dialog.findChild<QCheckBox *>(u"exactCheck"_qs)->setChecked(false);

    dialog.findChild<QCheckBox *>(u"rangeCheck"_qs)->setChecked(true);
    dialog.findChild<QDateEdit *>(u"fromEdit"_qs)->setDate(today.addDays(-2));
    QVERIFY(dialog.exportTo(dir.filePath(u"totals.csv"_qs), &error));
    QFile again(dir.filePath(u"totals.csv"_qs));
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll().count('\n'), 1 + 2);
    // Never over the diary itself.
    QVERIFY(!dialog.exportTo(m_fixture->storePath(), &error));
    QVERIFY(error.contains(u"diary itself"_qs));

    // Nor cut short by a full disk: the older export stays, and the system's reason is given.
    dialog.findChild<QCheckBox *>(u"rangeCheck"_qs)->setChecked(false);
    FullDisk full;
    const bool exported = dialog.exportTo(dir.filePath(u"totals.csv"_qs), &error);
    full.lift();
    QVERIFY(!exported);
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
    QFile kept(dir.filePath(u"totals.csv"_qs));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll().count('\n'), 1 + 2);
}

// File ▸ Export… names the file it wrote in the status bar.
void TestHistoryWindow::exportNamesItsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"entries.csv"_qs);
    bool written = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<ExportDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QString error;
        written = dialog->exportTo(path, &error);
        dialog->reject();
    });
    m_fixture->controller->window()->findChild<QAction *>(u"actionExport"_qs)->trigger();
    QVERIFY(written);
    QCOMPARE(m_fixture->controller->window()->statusBar()->currentMessage(), u"Exported the diary to %1."_qs.arg(path));
}

void TestHistoryWindow::cancelledExportLeavesNothing()
{
    HeldFoods held;
    Bundle bundle = DiaryFixture::bundle();
    bundle.setFoodSource(&held);
    ExportDialog dialog(
        HistorySource(m_fixture->storePath(), nullptr, today, { archive(u"Held soup"_qs, 1, u"g"_qs) }), bundle);
    dialog.setProgressDelay(0);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.csv"_qs);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older export\n");
    old.close();

    // From inside the export's own event loop: the window is live while the thread reads the held food.
    QImage shown;
    QString label;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *progress = dialog.findChild<QProgressDialog *>(u"exportProgress"_qs);
        if (!progress || !progress->isVisible() || !held.asked.tryAcquire())
            return;
        watch.stop();
        shown = progress->grab().toImage();
        label = progress->labelText();
        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        held.go.release();
    });
    watch.start(10);
    QString error = u"not yet"_qs;
    QVERIFY(!dialog.exportTo(path, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!shown.isNull());
    QCOMPARE(label, u"Exporting the diary\u2026"_qs);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an older export\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { u"diary.csv"_qs });
}

void TestHistoryWindow::daysInMemoryJoinTheStreamedOnes_data()
{
    QTest::addColumn<int>("back");
    // The shown day before every stored one, over one, between two and after all.
    QTest::addRow("first") << 1000;
    QTest::addRow("stored") << 5;
    QTest::addRow("between") << 3;
    QTest::addRow("last") << 0;
}

void TestHistoryWindow::daysInMemoryJoinTheStreamedOnes()
{
    QFETCH(int, back);
    const HistorySource source(
        m_fixture->storePath(), nullptr, today.addDays(-back), { archive(u"Milk"_qs, 2, u"1 cup"_qs) });
    for (const auto &[from, to] : QList<std::pair<QDate, QDate>> {
             { QDate(), QDate() }, { today.addDays(-5), QDate() }, { QDate(), today.addDays(-3) } }) {
        QList<DayValue> whole;
        QString error;
        QVERIFY2(source.read(from, to, whole, &error), qPrintable(error));
        QList<DayValue> streamed;
        QVERIFY2(source.readEach(
                     from, to,
                     [&](QList<DayValue> &days) {
                         streamed += days;
                         return true;
                     },
                     &error),
            qPrintable(error));
        QCOMPARE(streamed.size(), whole.size());
        for (qsizetype d = 0; d < whole.size(); ++d) {
            QCOMPARE(streamed[d].date, whole[d].date);
            QCOMPARE(streamed[d].value, whole[d].value);
        }
        QVERIFY(source.dayCount(from, to) >= whole.size() - 1);
    }
}

void TestHistoryWindow::topSourcesOfTheCurrentNutrient()
{
    HistoryWindow *window = open();
    window->setPeriod(HistoryWindow::Last7);
    TopSourcesModel *sources = window->sourcesModel();
    QAbstractItemModelTester tester(sources, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(window->ui()->sourcesTable->model(), sources);
    const auto row = [&](int r) {
        QStringList cells;
        for (int column = 0; column < TopSourcesModel::ColumnCount; ++column)
            cells.append(sources->index(r, column).data().toString());
        return cells;
    };
    // Energy, charted and current: of 544.8 kcal, two slices of bread 148.96, a cup of milk 148.84, today's 100 g of
    // egg 143, 200 g of apple 104.
    QCOMPARE(sources->nutrient(), 0);
    QCOMPARE(sources->rowCount(), 4);
    QCOMPARE(row(0), (QStringList { u"Bread"_qs, u"148.96 kcal"_qs, u"27 %"_qs }));
    QCOMPARE(row(1), (QStringList { u"Milk"_qs, u"148.84 kcal"_qs, u"27 %"_qs }));
    QCOMPARE(row(2), (QStringList { u"Egg"_qs, u"143.00 kcal"_qs, u"26 %"_qs }));
    QCOMPARE(row(3), (QStringList { u"Apple"_qs, u"104.00 kcal"_qs, u"19 %"_qs }));
    QVERIFY(sources->headerData(TopSourcesModel::FoodColumn, Qt::Horizontal).toString().contains(u"Energy"_qs));
    window->ui()->sourcesTable->resize(400, 200);
    const QImage energy = window->ui()->sourcesTable->grab().toImage();

    // The table follows the nutrient the table of nutrients stands on: calcium comes from the milk alone.
    const int calcium = NutrientTable::indexOf(u"Calcium"_qs);
    window->ui()->nutrientTable->selectionModel()->setCurrentIndex(
        window->sortModel()->mapFromSource(window->tableModel()->index(calcium, 0)), QItemSelectionModel::NoUpdate);
    QCOMPARE(sources->nutrient(), calcium);
    QCOMPARE(sources->rowCount(), 1);
    QCOMPARE(row(0), (QStringList { u"Milk"_qs, u"275.72 mg"_qs, u"100 %"_qs }));
    QVERIFY(window->ui()->sourcesTable->grab().toImage() != energy);
}

void TestHistoryWindow::reportOfThePeriod()
{
    QAction *report = m_fixture->controller->window()->findChild<QAction *>(u"actionReport"_qs);
    QVERIFY(report);
    QVERIFY(qobject_cast<MainWindow *>(m_fixture->controller->window())->ui()->menuFile->actions().contains(report));
    HistoryWindow *window = open();
    window->chartNutrients({ 0, NutrientTable::indexOf(u"Calcium"_qs) });

    // File ▸ Report… opens the dialog over the main window, with the days as the program has them: today's egg,
    // only in memory, is logged.
    QString summary;
    bool seen = false;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"week.pdf"_qs);
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<ReportDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        dialog->setPeriod(ReportDialog::Last7);
        summary = dialog->findChild<QLabel *>(u"summaryLabel"_qs)->text();
        QVERIFY(dialog->savePdf(pdf, nullptr));
        dialog->reject();
    });
    report->trigger();
    QVERIFY(seen);
    QVERIFY2(summary.endsWith(u": 3 of 7 days logged."_qs), qPrintable(summary));
    // The status bar names the file saved.
    QCOMPARE(m_fixture->controller->window()->statusBar()->currentMessage(), u"Saved the report as %1."_qs.arg(pdf));
}

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
