// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/PlanWindow.h"

#include "app/models/CellText.h"
#include "model/base/Format.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Collects the choices for a day's plan, shows the plan made from them and hands the ticked foods
// on. The window computes no plan: its button emits planRequested, request() gives the choices,
// and setPlanning() followed by setPlan() or setFailure() takes the buttons, status and tables
// through the stages. m_items and the rows of m_plan match one to one, which is how a tick is
// traced back to its food, so the two must be changed together. Foods unticked when Plan is
// pressed gather by name in m_leftOut and go out with the next request. Cells come from cell(),
// whose flags leave out editing.
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment);
    return item;
}

constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

// With Qt::Window the widget is a window of its own even when it has a parent, which still owns it
// and deletes it.
PlanWindow::PlanWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("planWindow"));
    setWindowTitle(tr("Plan the Rest of the Day"));

    // Each entry carries its DayPlan::Source as data, and request() reads that instead of the
    // index, so entries can be reordered freely.
    m_source = new QComboBox(this);
    m_source->setObjectName(QStringLiteral("planSource"));
    m_source->addItem(
        tr("Everyday foods: the last 30 days, your own foods and the staples"), int(DayPlan::Source::Everyday));
    m_source->addItem(tr("Recent foods: the last 30 days"), int(DayPlan::Source::Recent));
    m_source->addItem(tr("The whole catalogue"), int(DayPlan::Source::All));
    m_maxFoods = new QSpinBox(this);
    m_maxFoods->setObjectName(QStringLiteral("planMaxFoods"));
    m_maxFoods->setRange(1, 20);
    m_maxFoods->setValue(DayPlan::defaultMaxFoods);
    m_words = new QLineEdit(this);
    m_words->setObjectName(QStringLiteral("planExclude"));
    m_words->setPlaceholderText(tr("words of foods to leave out (\"fish\")"));
    m_words->setClearButtonEnabled(true);
    m_leftOutLabel = new QLabel(this);
    m_leftOutLabel->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(tr("&Foods:"), m_source);
    form->addRow(tr("At &most:"), m_maxFoods);
    form->addRow(tr("&Leave out:"), m_words);
    form->addRow(QString(), m_leftOutLabel);

    m_planButton = new QPushButton(tr("&Plan"), this);
    m_planButton->setObjectName(QStringLiteral("planButton"));
    m_planButton->setDefault(true);
    m_addButton = new QPushButton(tr("&Add to Day"), this);
    m_addButton->setObjectName(QStringLiteral("planAddButton"));
    m_addButton->setEnabled(false);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("planStatus"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_planButton);
    buttons->addWidget(m_addButton);

    m_plan = new QTableWidget(0, 5, this);
    m_plan->setObjectName(QStringLiteral("planTable"));
    m_plan->setHorizontalHeaderLabels({ tr("Food"), tr("Amount"), tr("Unit"), tr("Grams"), tr("kcal") });
    m_plan->verticalHeader()->hide();
    m_plan->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_plan->setSelectionBehavior(QAbstractItemView::SelectRows);
    // No cell opens for typing, yet the check boxes in the first column still answer, as they
    // depend on the items' flags.
    m_plan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("planNotes"));
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_nutrients = new QTableWidget(0, 7, this);
    m_nutrients->setObjectName(QStringLiteral("planNutrients"));
    m_nutrients->setHorizontalHeaderLabels(
        { tr("Nutrient"), tr("Today"), tr("%"), tr("With the plan"), tr("%"), tr("Daily value"), tr("Aim") });
    m_nutrients->verticalHeader()->hide();
    m_nutrients->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_nutrients->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *top = new QWidget(this);
    auto *topLayout = new QVBoxLayout(top);
    // The inner layout adds no margin of its own, so the plan lines up with the nutrient table
    // below it.
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(m_plan);
    topLayout->addWidget(m_notes);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(top);
    split->addWidget(m_nutrients);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    auto *guide = new QLabel(tr("A guide, not medical advice."), this);
    guide->setEnabled(false);
    layout->addWidget(guide);
    resize(760, 720);

    // The unticked foods are recorded before the signal goes out, so that a receiver calling
    // request() finds them in it.
    connect(m_planButton, &QPushButton::clicked, this, [this] {
        untickedToLeftOut();
        emit planRequested();
    });
    // Return takes the same path as a press of Plan. click() does nothing on a disabled button, so
    // Return while a plan is being made does not ask twice.
    connect(m_words, &QLineEdit::returnPressed, m_planButton, &QPushButton::click);
    // The label's one link empties the whole set; single foods cannot be put back.
    connect(m_leftOutLabel, &QLabel::linkActivated, this, [this] {
        m_leftOut.clear();
        updateLeftOut();
    });
    connect(m_addButton, &QPushButton::clicked, this, [this] {
        const QList<DayPlan::Item> items = tickedItems();
        if (!items.isEmpty())
            emit addRequested(items);
    });
    // Ticking or unticking a food arrives here as a changed item, so the Add button follows the
    // ticks and goes grey when the last one is removed.
    connect(m_plan, &QTableWidget::itemChanged, this,
        [this] { m_addButton->setEnabled(!m_items.isEmpty() && !tickedItems().isEmpty()); });
    updateLeftOut();
}

PlanWindow::~PlanWindow() = default;

// Reads the widgets at the moment of the call, apart from the left-out foods, which are as of the
// last press of Plan or of the link.
PlanWindow::Request PlanWindow::request() const
{
    Request r;
    r.options.source = DayPlan::Source(m_source->currentData().toInt());
    r.options.maxFoods = m_maxFoods->value();
    // Any run of spaces, commas and semicolons separates words: "fish, red meat;nuts" gives fish,
    // red, meat and nuts. Empty parts are skipped, so a blank field excludes nothing instead of
    // yielding an empty word.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    r.excluded = m_words->text().split(separators, Qt::SkipEmptyParts);
    r.leftOut = m_leftOut;
    return r;
}

// Must be followed by setPlan() or setFailure(), as only these two enable the Plan button again.
// The plan shown before stays in the table meanwhile.
void PlanWindow::setPlanning(QDate day)
{
    setWindowTitle(tr("Plan the Rest of %1").arg(QLocale().toString(day, QLocale::LongFormat)));
    m_status->setText(tr("Planning\u2026"));
    m_planButton->setEnabled(false);
    m_addButton->setEnabled(false);
}

void PlanWindow::setPlan(const DayPlan::Result &result, const DayPlan::Day &day, const QStringList &shownUnits)
{
    m_items = result.items;
    m_planButton->setEnabled(true);
    // setItem() emits itemChanged, whose handler calls tickedItems(), and that reads the first
    // cell of each row. Without the blocker it would meet rows that have no items yet. The Add
    // button is therefore set by hand further down.
    const QSignalBlocker blocker(m_plan);
    m_plan->setRowCount(int(m_items.size()));
    // Adds the unrounded figures, so the total can differ slightly from the sum of the whole
    // numbers in the column.
    float kcal = 0.0f;
    for (int row = 0; row < int(m_items.size()); ++row) {
        const DayPlan::Item &item = m_items.at(row);
        auto *name = cell(item.name);
        // Only the name cell gets a check box, and it starts ticked: the whole plan is added
        // unless the user removes something.
        name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
        name->setCheckState(Qt::Checked);
        m_plan->setItem(row, 0, name);
        m_plan->setItem(row, 1, cell(formatMeasureAmount(double(item.amount)), right));
        // Falls back to the item's own unit when the list of shown units is shorter than the plan.
        m_plan->setItem(row, 2, cell(shownUnits.value(row, item.unit)));
        m_plan->setItem(row, 3, cell(formatFixed(double(item.grams), 0), right));
        m_plan->setItem(row, 4, cell(formatFixed(double(item.kcal), 0), right));
        kcal += item.kcal;
    }
    m_plan->resizeColumnsToContents();
    m_plan->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    QString status = m_items.isEmpty()
        ? tr("Nothing to add: the day is as close to its values as these foods bring it")
        : tr("%n foods, %1 kcal", nullptr, int(m_items.size())).arg(formatFixed(double(kcal), 0));
    status += u" \u2014 "_qs + result.statusText();
    m_status->setText(status);
    // One note per line, first the nutrients already over and then those out of reach; with
    // neither, the label is hidden and takes no room.
    m_notes->setText((result.overAlready + result.unreachable).join(u'\n'));
    m_notes->setVisible(!m_notes->text().isEmpty());
    m_addButton->setEnabled(!m_items.isEmpty());

    // Every nutrient with a daily value or a bound, as the summary shows it: the amount, and the share of the value.
    m_nutrients->setRowCount(0);
    for (int n = 0; n < NutrientTable::count; ++n) {
        const float target = day.targets[size_t(n)];
        // Written as a negated comparison so that a NaN target counts as no daily value, just like
        // zero. A bound counts only when it is finite.
        if (!(target > 0.0f) && !std::isfinite(DayPlan::bound(day, n)))
            continue;
        // Skipped nutrients leave no gap, so a row number here is not a nutrient's index.
        const int row = m_nutrients->rowCount();
        m_nutrients->insertRow(row);
        const QString unit = NutrientTable::unit(n);
        const float today = day.totals[size_t(n)];
        const float with = result.withPlan[size_t(n)];
        m_nutrients->setItem(row, 0, cell(NutrientTable::shownName(n)));
        m_nutrients->setItem(row, 1, cell(CellText::nutrientAmount(today, unit), right));
        // The share is amount over daily value, 30 of 60 giving 0.5. A nutrient listed only for
        // its bound has no value to divide by, and its cell stays empty.
        m_nutrients->setItem(row, 2, cell(target > 0.0f ? CellText::percentage(today / target) : QString(), right));
        m_nutrients->setItem(row, 3, cell(CellText::nutrientAmount(with, unit), right));
        m_nutrients->setItem(row, 4, cell(target > 0.0f ? CellText::percentage(with / target) : QString(), right));
        m_nutrients->setItem(row, 5, cell(target > 0.0f ? CellText::nutrientAmount(target, unit) : QString(), right));
        // Joins up to two parts: the aim's label when there is a daily value, and the upper limit
        // when it is finite. The semicolon appears only between two parts, so a limit alone starts
        // the text.
        QString aim = target > 0.0f ? DailyValueAims::label(day.aims[size_t(n)]) : QString();
        if (std::isfinite(day.upperLimits[size_t(n)]))
            aim += (aim.isEmpty() ? QString() : QStringLiteral("; "))
                + tr("upper limit %1").arg(CellText::nutrientAmount(day.upperLimits[size_t(n)], unit));
        m_nutrients->setItem(row, 6, cell(aim));
    }
    m_nutrients->resizeColumnsToContents();
    m_nutrients->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

// Drops the foods along with their rows and lets the user plan again. The nutrient table and the
// notes are not touched.
void PlanWindow::setFailure(const QString &why)
{
    m_items.clear();
    m_plan->setRowCount(0);
    m_planButton->setEnabled(true);
    m_addButton->setEnabled(false);
    m_status->setText(why);
}

void PlanWindow::dayChanged(const QString &note)
{
    // A plan without foods still fills the nutrient table, so both are checked. With nothing
    // shown, the status text stays as it is and the note is dropped.
    if (m_items.isEmpty() && m_nutrients->rowCount() == 0)
        return;
    // Figures of another day, or of the day before the plan was added, would mislead.
    m_items.clear();
    // The ticks go with the rows, so a food unticked since the last press of Plan is forgotten,
    // while those already in m_leftOut stay left out for the next day too.
    m_plan->setRowCount(0);
    m_nutrients->setRowCount(0);
    m_notes->clear();
    m_notes->hide();
    m_addButton->setEnabled(false);
    m_status->setText(note);
}

// Gives the foods in plan order. Every row must have its name cell, since the item is used without
// a null check.
QList<DayPlan::Item> PlanWindow::tickedItems() const
{
    QList<DayPlan::Item> ticked;
    // Bounded by both the list and the table, because they are changed one after the other and may
    // differ in length for a moment.
    for (int row = 0; row < int(m_items.size()) && row < m_plan->rowCount(); ++row) {
        if (m_plan->item(row, 0)->checkState() == Qt::Checked)
            ticked.append(m_items.at(row));
    }
    return ticked;
}

QString PlanWindow::statusText() const
{
    return m_status->text();
}

QString PlanWindow::notesText() const
{
    return m_notes->text();
}

// Only adds to the set: a food that is ticked in a later plan is not taken out again. Foods are
// known by name, so two rows of the same name count as one.
void PlanWindow::untickedToLeftOut()
{
    for (int row = 0; row < int(m_items.size()) && row < m_plan->rowCount(); ++row) {
        if (m_plan->item(row, 0)->checkState() != Qt::Checked)
            m_leftOut.insert(m_items.at(row).name);
    }
    updateLeftOut();
}

void PlanWindow::updateLeftOut()
{
    QStringList names(m_leftOut.cbegin(), m_leftOut.cend());
    // A QSet has no fixed order; sorting keeps the label's text stable from one update to the
    // next.
    names.sort();
    // The link makes the label read its text as HTML, so the names are escaped and an ampersand or
    // angle bracket in one shows as itself.
    m_leftOutLabel->setText(names.isEmpty() ? tr("Untick a food and plan again to leave it out.")
                                            : tr("Left out: %1 (<a href=\"back\">put them back</a>)")
                                                  .arg(names.join(QStringLiteral("; ")).toHtmlEscaped()));
}
