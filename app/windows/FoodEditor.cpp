// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/FoodEditor.h"

#include "app/windows/LineField.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the form for a user's own food and turns what is typed there into a UserFoods::FoodInput.
// The constructor lays out the serving basis, the nutrient fields and the measures table, wires
// them, and calls fill() only after that, when a stored food is edited. readInput() makes the way
// back: it reads the same widgets in order and stops at the first value it can't use, handing the
// message and the field to refuse(). Both directions share m_amounts, indexed by nutrient number
// and not by place on the form, and the column order of the measures table.
QLineEdit *numberField(const QString &objectName, const QString &accessibleName, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setAccessibleName(accessibleName);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(90);
    return field;
}

} // namespace

// Looked up by name once, on the first call, then returned by reference to the same array, so
// callers may keep the reference. Each name here has to match one in NutrientTable::names()
// exactly: indexOf() gives -1 for an unknown name, and the constructor uses these numbers as
// indexes into m_amounts.
const std::array<int, 7> &FoodEditor::labelNutrients()
{
    // Energy, Protein, Carbs, Fat, Fiber, Sugars and Sodium in the nutrient table: what labels everywhere state.
    static const std::array<int, 7> order = [] {
        std::array<int, 7> indexes {};
        const QStringList names = NutrientTable::names();
        const char *label[] = { "Energy", "Protein", "Carbs", "Fat", "Fiber", "Sugars", "Sodium" };
        for (size_t k = 0; k < indexes.size(); ++k)
            indexes[k] = int(names.indexOf(QLatin1StringView(label[k])));
        return indexes;
    }();
    return order;
}

FoodEditor::FoodEditor(const UserFoods &foods, const QString &editing, QWidget *parent)
    : OwnFoodEditorOf(foods, editing, QStringLiteral("foodeditor"), tr("New Food"), tr("Edit Food"),
        tr("e.g. Oat bar, own brand"), parent)
{
    QVBoxLayout *layout = mainLayout();
    // The basis of the amounts: a serving as the label states it, or 100 g.
    auto *basis = new QWidget(this);
    auto *basisLayout = new QHBoxLayout(basis);
    basisLayout->setContentsMargins(0, 0, 0, 0);
    // The two radio buttons have the same parent, which makes them exclusive: checking one
    // unchecks the other. A parent of its own for either would break that.
    m_perServing = new QRadioButton(tr("&One serving:"), basis);
    m_perServing->setObjectName(QStringLiteral("perServingButton"));
    m_servingAmount = numberField(QStringLiteral("servingAmount"), tr("Serving amount"), basis);
    m_servingAmount->setText(QStringLiteral("1"));
    m_servingAmount->setMaximumWidth(40);
    m_servingName = lineField(QStringLiteral("servingName"), tr("Serving name"), tr("bar, slice, cup"), basis);
    m_servingGrams = numberField(QStringLiteral("servingGrams"), tr("Serving weight in grams"), basis);
    m_per100 = new QRadioButton(tr("100 &g"), basis);
    m_per100->setObjectName(QStringLiteral("per100Button"));
    basisLayout->addWidget(m_perServing);
    basisLayout->addWidget(m_servingAmount);
    basisLayout->addWidget(m_servingName, 1);
    basisLayout->addWidget(new QLabel(tr("="), basis));
    basisLayout->addWidget(m_servingGrams);
    basisLayout->addWidget(new QLabel(tr("g"), basis));
    basisLayout->addSpacing(16);
    basisLayout->addWidget(m_per100);
    // The serving is the default basis. The fields start out enabled, which agrees with this, so
    // the connections below only have to follow later changes; switching to 100 g disables the
    // three fields but keeps their text.
    m_perServing->setChecked(true);
    for (QWidget *field : { static_cast<QWidget *>(m_servingAmount), static_cast<QWidget *>(m_servingName),
             static_cast<QWidget *>(m_servingGrams) })
        connect(m_perServing, &QRadioButton::toggled, field, &QWidget::setEnabled);
    nameForm()->addRow(tr("Amounts in:"), basis);

    // Adds one nutrient as three grid columns: label, field and unit. A logical column 1 therefore
    // takes grid columns 3, 4 and 5. It is used for both the label's grid and the one under the
    // button, so that fill() and readInput() needn't know where a field stands.
    const auto addNutrient = [this](QGridLayout *grid, int nutrient, int row, int column) {
        auto *label = new QLabel(NutrientTable::shownName(nutrient), this);
        const QString fullName = NutrientTable::shownFullName(nutrient);
        QLineEdit *field = numberField(QStringLiteral("nutrient%1").arg(nutrient), fullName, this);
        // "ALA" reads as alpha-linolenic acid: the amino acids' abbreviations are written out.
        if (NutrientTable::fullName(nutrient) != NutrientTable::name(nutrient)) {
            label->setToolTip(fullName);
            field->setToolTip(fullName);
        }
        label->setBuddy(field);
        // Stored under the nutrient's number. Each number must be added exactly once: a missing
        // one would leave a null pointer that readInput() dereferences, a second one would hide
        // the first field from it.
        m_amounts[size_t(nutrient)] = field;
        grid->addWidget(label, row, column * 3);
        grid->addWidget(field, row, column * 3 + 1);
        grid->addWidget(new QLabel(NutrientTable::unit(nutrient), this), row, column * 3 + 2);
    };

    auto *labelGrid = new QGridLayout;
    const auto &first = labelNutrients();
    // Fills downwards, four to a column: k = 3 goes to row 3 of column 0, k = 5 to row 1 of column
    // 1. The seven make a column of four and one of three.
    for (size_t k = 0; k < first.size(); ++k)
        addNutrient(labelGrid, first[k], int(k % 4), int(k / 4));
    layout->addLayout(labelGrid);

    m_more = new QToolButton(this);
    m_more->setObjectName(QStringLiteral("moreButton"));
    m_more->setText(tr("&More nutrients"));
    m_more->setCheckable(true);
    m_more->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_more->setArrowType(Qt::RightArrow);
    m_more->setAutoRaise(true);
    layout->addWidget(m_more);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("moreArea"));
    scroll->setWidgetResizable(true);
    auto *moreWidget = new QWidget(scroll);
    auto *moreGrid = new QGridLayout(moreWidget);
    // Counts the fields placed, not the nutrients passed, so that the skipped ones leave no holes.
    // This grid fills across, two to a row: the sixth field, placed = 5, goes to row 2, column 1.
    int placed = 0;
    for (int i = 0; i < NutrientTable::count; ++i) {
        if (std::find(first.cbegin(), first.cend(), i) != first.cend())
            continue;
        addNutrient(moreGrid, i, placed / 2, placed % 2);
        ++placed;
    }
    scroll->setWidget(moreWidget);
    scroll->setMinimumHeight(220);
    scroll->hide();
    m_moreArea = scroll;
    layout->addWidget(scroll, 1);
    // Has to be connected before fill() runs, which opens the area by checking the button and
    // relies on this to show it.
    connect(m_more, &QToolButton::toggled, this, [this](bool on) {
        m_more->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
        m_moreArea->setVisible(on);
    });

    layout->addWidget(new QLabel(tr("Household measures:"), this));
    m_measures = new QTableWidget(0, 3, this);
    m_measures->setObjectName(QStringLiteral("measuresTable"));
    m_measures->setAccessibleName(tr("Household measures"));
    m_measures->setHorizontalHeaderLabels({ tr("Amount"), tr("Measure"), tr("Grams") });
    m_measures->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_measures->verticalHeader()->hide();
    m_measures->setMaximumHeight(120);
    // Tab leaves the table for its buttons instead of walking its cells.
    m_measures->setTabKeyNavigation(false);
    layout->addWidget(m_measures);
    auto *measureButtons = new QHBoxLayout;
    auto *addMeasure = new QPushButton(tr("&Add Measure"), this);
    addMeasure->setObjectName(QStringLiteral("addMeasureButton"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Return could then press
    // this one instead of the dialog's own default button.
    addMeasure->setAutoDefault(false);
    auto *removeMeasure = new QPushButton(tr("&Remove Measure"), this);
    removeMeasure->setObjectName(QStringLiteral("removeMeasureButton"));
    removeMeasure->setAutoDefault(false);
    measureButtons->addWidget(addMeasure);
    measureButtons->addWidget(removeMeasure);
    measureButtons->addStretch(1);
    layout->addLayout(measureButtons);
    // The new row starts with an amount of 1 and goes straight into editing the measure's name.
    // The item exists by then because addMeasureRow() sets all three cells; rowCount() - 1 is the
    // row just appended.
    connect(addMeasure, &QPushButton::clicked, this, [this] {
        addMeasureRow(QStringLiteral("1"), QString(), QString());
        m_measures->editItem(m_measures->item(m_measures->rowCount() - 1, 1));
    });
    // currentRow() is -1 while no cell is current, and the click then does nothing.
    connect(removeMeasure, &QPushButton::clicked, this, [this] {
        if (m_measures->currentRow() >= 0)
            m_measures->removeRow(m_measures->currentRow());
    });

    addMessageAndButtons();

    // Comes after the widgets and connections are in place. If the name finds no stored food, the
    // fields stay as they are for a new one.
    if (!editing.isEmpty()) {
        if (const std::optional<UserFoods::FoodInput> food = foods.foodInput(editing))
            fill(*food);
    }
    // The height is taken after fill(), so it allows for the measures and for the further
    // nutrients if they were opened.
    resize(620, sizeHint().height());
}

// Expects the untouched form: it sets only the amounts the food has and appends its measures,
// clearing nothing. A second call would leave old amounts standing and add the measures to those
// already there.
void FoodEditor::fill(const UserFoods::FoodInput &food)
{
    m_name->setText(food.name);
    m_perServing->setChecked(food.serving.has_value());
    // Needed beside the line above: the checked button of an exclusive pair ignores
    // setChecked(false), so for a food without a serving it is this call that switches the basis
    // and, through toggled, disables the serving's fields.
    m_per100->setChecked(!food.serving.has_value());
    if (food.serving) {
        m_servingAmount->setText(shown(food.serving->amount));
        m_servingName->setText(food.serving->name);
        m_servingGrams->setText(shown(food.serving->grams));
    }
    bool more = false;
    for (auto it = food.amounts.cbegin(); it != food.amounts.cend(); ++it) {
        m_amounts[size_t(it.key())]->setText(shown(it.value()));
        const auto &first = labelNutrients();
        // One amount outside the label's seven is enough to open the area, so that no stored value
        // stays out of sight. A food with only Protein and Fat leaves it closed.
        more = more || std::find(first.cbegin(), first.cend(), it.key()) == first.cend();
    }
    m_more->setChecked(more);
    for (const UserFoods::Measure &measure : food.measures)
        addMeasureRow(shown(measure.amount), measure.name, shown(measure.grams));
}

// The columns are amount, name, grams; readInput() reads them by the same numbers.
void FoodEditor::addMeasureRow(const QString &amount, const QString &name, const QString &grams)
{
    const int row = m_measures->rowCount();
    m_measures->insertRow(row);
    m_measures->setItem(row, 0, new QTableWidgetItem(amount));
    m_measures->setItem(row, 1, new QTableWidgetItem(name));
    m_measures->setItem(row, 2, new QTableWidgetItem(grams));
}

// Fills `food` as it goes, so after false it holds whatever was read before the refused field.
// Amounts and measures are added to what it already contains, hence it should come in empty. The
// name is only trimmed here; whether the food as a whole is acceptable is a question for
// refusal().
bool FoodEditor::readInput(UserFoods::FoodInput &food)
{
    QString error;
    food.name = m_name->text().trimmed();
    if (m_perServing->isChecked()) {
        const std::optional<float> amount
            = UserFoods::parseAmount(m_servingAmount->text(), tr("The serving's amount"), &error);
        if (!amount) {
            refuse(error, m_servingAmount);
            return false;
        }
        // Asked before parsing, so that a forgotten weight gets a message that says what to enter.
        // With 100 g as the basis this whole block is skipped and food.serving isn't set.
        if (m_servingGrams->text().trimmed().isEmpty()) {
            refuse(tr("Give the weight of one serving in grams, as the label states it."), m_servingGrams);
            return false;
        }
        const std::optional<float> grams
            = UserFoods::parseAmount(m_servingGrams->text(), tr("The serving's weight"), &error);
        if (!grams) {
            refuse(error, m_servingGrams);
            return false;
        }
        const QString name = m_servingName->text().trimmed();
        food.serving = UserFoods::Measure { *amount, name.isEmpty() ? tr("serving") : name, *grams };
    }
    for (int i = 0; i < NutrientTable::count; ++i) {
        QLineEdit *field = m_amounts[size_t(i)];
        // A blank field means the label doesn't state the nutrient: it gets no entry in
        // food.amounts, rather than a zero.
        if (field->text().trimmed().isEmpty())
            continue;
        const std::optional<float> value = UserFoods::parseAmount(field->text(), NutrientTable::shownName(i), &error);
        if (!value) {
            // isVisibleTo() asks whether the field would show if the dialog did, so it is false
            // just for fields in the closed area. That is opened first, so that the refused field
            // can be seen.
            if (!field->isVisibleTo(this))
                m_more->setChecked(true);
            refuse(error, field);
            return false;
        }
        food.amounts.insert(i, *value);
    }
    for (int row = 0; row < m_measures->rowCount(); ++row) {
        const auto text = [this, row](int column) {
            const QTableWidgetItem *item = m_measures->item(row, column);
            return item ? item->text().trimmed() : QString();
        };
        // Only a wholly blank row is passed over. One fresh from the Add button holds an amount of
        // 1, so its weight is still checked.
        if (text(0).isEmpty() && text(1).isEmpty() && text(2).isEmpty())
            continue;
        const std::optional<float> amount = UserFoods::parseAmount(text(0), tr("A measure's amount"), &error);
        // Parsed only once the amount is good, so that `error` keeps the message about the first
        // bad cell.
        const std::optional<float> grams
            = amount ? UserFoods::parseAmount(text(2), tr("The weight of “%1”").arg(text(1)), &error) : std::nullopt;
        if (!amount || !grams) {
            // Marks the cell at fault: column 0 for the amount, or column 2 when the amount was
            // good and the weight wasn't.
            m_measures->setCurrentCell(row, amount ? 2 : 0);
            refuse(error, m_measures);
            return false;
        }
        food.measures.append(UserFoods::Measure { *amount, text(1), *grams });
    }
    return true;
}

// m_editing goes along so that the check knows which stored food, if any, this one is an edit of.
QString FoodEditor::refusal(const UserFoods::FoodInput &food) const
{
    return m_foods.foodRefusal(food, m_editing);
}
