// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/FoodsRichInWindow.h"

#include "app/models/FoodsRichInTableModel.h"
#include "model/base/Format.h"
#include "views/ListKeyForwarder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Lets the user pick a nutrient and lists the foods ranked by it, with the day's shortfall above
// the list. The choices live in the widgets alone; with m_ranking and m_day they are all that
// rerank() works from. A changed choice, new ranking or new day leads there, and it refills the
// model, the column visibility, the highlight and the text together. addHighlighted() then sends
// out the food and weight that highlighted() works out, and leaves changing the day to the
// receiver. Amounts in the text get no decimals from 100 up, one from 10 up and two below that.
QString amountText(float value)
{
    return formatFixed(value, value >= 100.0f ? 0 : value >= 10.0f ? 1 : 2);
}

} // namespace

// Child widgets and the model belong to the window, while the ranking is shared with the caller.
// Qt::Window makes this a separate window even when it has a parent. It starts with an empty Day,
// whose daily values are all 0, until setDay() is called.
FoodsRichInWindow::FoodsRichInWindow(std::shared_ptr<const NutrientRanking> ranking, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ranking(std::move(ranking))
    , m_model(new FoodsRichInTableModel(this))
    , m_nutrient(new QComboBox(this))
    , m_basis(new QComboBox(this))
    , m_words(new QLineEdit(this))
    , m_leaveOut(new QCheckBox(tr("Leave out baby foods and brands"), this))
    , m_gap(new QLabel(this))
    , m_table(new QTableView(this))
    , m_add(new QPushButton(tr("Add to Day"), this))
{
    setWindowTitle(tr("Foods Rich In"));
    setObjectName(QStringLiteral("foodsRichInWindow"));

    // Added in table order, so that the box's index is the nutrient's number; nutrient() and
    // showNutrient() depend on it. Sorting the box would break both.
    for (int i = 0; i < NutrientTable::count; ++i)
        m_nutrient->addItem(NutrientTable::shownName(i));
    // The basis travels as item data, not as position, so these entries can be reordered without
    // touching basis() or setBasis().
    m_basis->addItem(tr("per 100 g"), int(NutrientRanking::Basis::Per100Grams));
    m_basis->addItem(tr("per 100 kcal"), int(NutrientRanking::Basis::Per100Kcal));
    m_basis->addItem(tr("per first household measure"), int(NutrientRanking::Basis::PerMeasure));
    m_words->setPlaceholderText(tr("Filter by words: raw, fish"));
    // A screen reader says the name; the placeholder is gone once something is typed.
    m_words->setAccessibleName(tr("Filter by words"));
    m_nutrient->setAccessibleName(tr("Nutrient"));
    m_basis->setAccessibleName(tr("Amounts compared"));
    m_table->setAccessibleName(tr("Foods ranked by the nutrient"));
    m_words->setClearButtonEnabled(true);
    m_leaveOut->setChecked(true);
    m_gap->setWordWrap(true);

    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Widths from the font, not from the rows: measuring thousands of rows at
    // each ranking would cost more than it.
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(FoodsRichInTableModel::Name, QHeaderView::Stretch);
    const QFontMetrics metrics = m_table->fontMetrics();
    const int padding = 2 * metrics.averageCharWidth() + 8;
    // Takes the wider of the header's text and a sample amount, each measured in its own font, so
    // that neither gets cut off.
    header->resizeSection(FoodsRichInTableModel::Value,
        std::max(header->fontMetrics().horizontalAdvance(tr("In the measure")),
            metrics.horizontalAdvance(QStringLiteral("00000.0 mg")))
            + padding);
    header->resizeSection(
        FoodsRichInTableModel::Measure, metrics.horizontalAdvance(QStringLiteral("1 cup, chopped or diced")));
    header->resizeSection(
        FoodsRichInTableModel::Grams, metrics.horizontalAdvance(QStringLiteral("Fills the gap")) + 24);
    header->resizeSection(FoodsRichInTableModel::Kcal, metrics.horizontalAdvance(QStringLiteral("Costs kcal")) + 24);
    m_words->installEventFilter(new ListKeyForwarder(m_table, m_words));

    auto *choices = new QHBoxLayout;
    choices->addWidget(new QLabel(tr("Nutrient:"), this));
    choices->addWidget(m_nutrient);
    choices->addWidget(m_basis);
    choices->addWidget(m_words, 1);
    choices->addWidget(m_leaveOut);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_add);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_gap);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(900, 560);

    // Connected after the defaults are set, so that building the window ranks once, by the call at
    // the end, and not for each default. rerank() takes no arguments; it reads all the choices
    // afresh whichever one changed.
    connect(m_nutrient, &QComboBox::currentIndexChanged, this, &FoodsRichInWindow::rerank);
    connect(m_basis, &QComboBox::currentIndexChanged, this, &FoodsRichInWindow::rerank);
    connect(m_words, &QLineEdit::textChanged, this, &FoodsRichInWindow::rerank);
    connect(m_leaveOut, &QCheckBox::toggled, this, &FoodsRichInWindow::rerank);
    connect(m_add, &QPushButton::clicked, this, &FoodsRichInWindow::addHighlighted);
    connect(m_table, &QTableView::activated, this, &FoodsRichInWindow::addHighlighted);
    // Return in the word filter or in the list (which reports it as activation) adds the highlighted food.
    connect(m_words, &QLineEdit::returnPressed, this, &FoodsRichInWindow::addHighlighted);
    // Limited to this window and its children, so that the keys work wherever the focus is inside
    // it without closing it from another window.
    auto *close = new QShortcut(QKeySequence::Close, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    rerank();
}

FoodsRichInWindow::~FoodsRichInWindow() = default;

void FoodsRichInWindow::setRanking(std::shared_ptr<const NutrientRanking> ranking)
{
    m_ranking = std::move(ranking);
    rerank();
}

// The day is copied, so later changes to the caller's entries show only after another call. The
// ranking depends on the day as well as the text does: its aims, totals and recent foods go into
// the options.
void FoodsRichInWindow::setDay(const Day &day)
{
    m_day = day;
    rerank();
}

// A number outside the table keeps the nutrient shown before, and the window still comes up. The
// list is ranked again only if the index really changes, as the box signals nothing otherwise.
void FoodsRichInWindow::showNutrient(int nutrient)
{
    if (nutrient >= 0 && nutrient < NutrientTable::count)
        m_nutrient->setCurrentIndex(nutrient);
    show();
    raise();
    activateWindow();
    m_words->setFocus();
}

// The box's index, which is -1 if nothing is selected; callers check for that before using it as
// an array index.
int FoodsRichInWindow::nutrient() const
{
    return m_nutrient->currentIndex();
}

// The basis chosen in the box. For a limit the list is shown per 100 kcal whatever this returns.
NutrientRanking::Basis FoodsRichInWindow::basis() const
{
    return NutrientRanking::Basis(m_basis->currentData().toInt());
}

// Works while the box is disabled for a limit too: the choice is kept and takes effect with the
// next nutrient that isn't one.
void FoodsRichInWindow::setBasis(NutrientRanking::Basis basis)
{
    m_basis->setCurrentIndex(m_basis->findData(int(basis)));
}

void FoodsRichInWindow::setWords(const QString &words)
{
    m_words->setText(words);
}

void FoodsRichInWindow::setLeavingOutBabyFoodsAndBrands(bool leaveOut)
{
    m_leaveOut->setChecked(leaveOut);
}

// Also 0 for a nutrient whose aim doesn't call for suggesting foods, however little of it the day
// has. rerank() and updateGapText() both take their gap from here, so that the columns and the
// text agree.
float FoodsRichInWindow::missing() const
{
    const int n = nutrient();
    if (n < 0 || !DailyValueAims::suggestsFoods(m_day.aims[size_t(n)]))
        return 0.0f;
    return NutrientRanking::missingAmount(m_day.dailyValues[size_t(n)], m_day.totals[size_t(n)]);
}

QString FoodsRichInWindow::gapText() const
{
    return m_gap->text();
}

// Without a ranking or a selected nutrient it returns at once and leaves the list and text as they
// were. The check on n also covers updateGapText(), which uses it as an index unchecked.
void FoodsRichInWindow::rerank()
{
    const int n = nutrient();
    if (!m_ranking || n < 0)
        return;
    const DailyValueAims::Aim aim = m_day.aims[size_t(n)];
    // The day's part of the options comes first, including whether the least comes first; the
    // words and the check box are then added to it.
    NutrientRanking::Options options = NutrientRanking::optionsForDay(
        basis(), aim, m_day.dailyValues[size_t(n)], m_day.totals[size_t(n)], m_day.recent);
    options.words = m_words->text();
    options.leaveOutBabyFoodsAndBrands = m_leaveOut->isChecked();
    const float gap = missing();
    // A limit ranks per 100 kcal whatever the basis chosen.
    const NutrientRanking::Basis shown = options.leastFirst ? NutrientRanking::Basis::Per100Kcal : options.basis;
    // Disabled rather than changed, so that the user's choice is back in force once a nutrient
    // without a limit is shown.
    m_basis->setEnabled(!options.leastFirst);
    // The model gets a plain pointer to the ranking; ownership stays with m_ranking. The last
    // argument tells it whether there is a gap to fill.
    m_model->setRows(m_ranking.get(), m_ranking->rank(n, options), n, shown, gap > 0.0f);
    // The measure is of use only when the amounts are per measure. The grams and their kcal, in
    // the next two columns, answer how to fill a gap and are hidden when there is none.
    m_table->setColumnHidden(FoodsRichInTableModel::Measure, shown != NutrientRanking::Basis::PerMeasure);
    m_table->setColumnHidden(FoodsRichInTableModel::Grams, !(gap > 0.0f));
    m_table->setColumnHidden(FoodsRichInTableModel::Kcal, !(gap > 0.0f));
    // Each ranking puts the highlight back on the first row. selectRow() makes it the current one
    // too, which is what highlighted() reads, so Return in the word filter adds the top food
    // without a step into the list.
    if (m_model->rowCount() > 0)
        m_table->selectRow(0);
    m_add->setEnabled(m_model->rowCount() > 0);
    updateGapText();
}

// Called from rerank() alone, once it has made sure that a nutrient is selected.
void FoodsRichInWindow::updateGapText()
{
    const int n = nutrient();
    const QString name = NutrientTable::shownName(n);
    const QString unit = NutrientTable::unit(n);
    const float dailyValue = m_day.dailyValues[size_t(n)];
    const QString day = m_day.date.isValid() ? QLocale().toString(m_day.date, QLocale::ShortFormat) : tr("the day");
    const float gap = missing();
    // The order of the cases below matters. A limit is told first because it has wording both with
    // and without a daily value; next comes a missing daily value, so that the later cases can
    // quote one. The last case is left for a gap of 0.
    const DailyValueAims::Aim aim = m_day.aims[size_t(n)];
    QString text;
    if (aim == DailyValueAims::Aim::AtMost)
        text = dailyValue > 0.0f
            ? tr("%1 is a limit (at most %2 %3 a day): the foods with the least of it per 100 kcal first.")
                  .arg(name, amountText(dailyValue), unit)
            : tr("%1 is a limit: the foods with the least of it per 100 kcal first.").arg(name);
    else if (!(dailyValue > 0.0f))
        text = tr("%1 has no daily value; foods ranked by it.").arg(name);
    else if (aim == DailyValueAims::Aim::About)
        text = tr("%1 is a balance (about %2 %3 a day): foods ranked by it, none proposed to make up the day.")
                   .arg(name, amountText(dailyValue), unit);
    else if (gap > 0.0f)
        text = tr("%1 still missing on %2: %3 %4 of %5 %4. Each food with the "
                  "grams that supply it, fewest kcal first.")
                   .arg(name, day, amountText(gap), unit, amountText(dailyValue));
    else
        text = tr("%1 on %2 has reached its daily value of %3 %4.").arg(name, day, amountText(dailyValue), unit);
    m_gap->setText(text);
}

// Both pointers must be valid, as they are written without a check. On false they keep what they
// held.
bool FoodsRichInWindow::highlighted(QString *name, float *grams) const
{
    const QModelIndex current = m_table->currentIndex();
    const NutrientRanking::Food *food = m_model->foodAt(current.isValid() ? current.row() : -1);
    if (!food)
        return false;
    // Read only after foodAt() has found a food, so the row number is known to be good. A weight
    // worked out for the gap wins: with row.grams at 45 the result is 45, whatever the first
    // measure weighs.
    const NutrientRanking::Row &row = m_model->rows().at(current.row());
    *name = food->name;
    // Without a gap: the food's first measure when the list is by it, else 100 g.
    if (row.grams > 0.0f)
        *grams = row.grams;
    else if (basis() == NutrientRanking::Basis::PerMeasure && food->measureGrams > 0.0f)
        *grams = food->measureGrams;
    else
        *grams = 100.0f;
    return true;
}

// The check is needed although the button is disabled for an empty list: Return in the word filter
// arrives here all the same, and then nothing is sent.
void FoodsRichInWindow::addHighlighted()
{
    QString name;
    float grams = 0.0f;
    if (highlighted(&name, &grams))
        emit addFoodRequested(name, grams);
}
