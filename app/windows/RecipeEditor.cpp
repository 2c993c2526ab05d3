// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/RecipeEditor.h"

#include "app/models/FoodListController.h"
#include "app/windows/FoodEditor.h"
#include "app/windows/LineField.h"
#include "model/base/Format.h"
#include "model/food/Food.h"
#include "model/search/SearchTerms.h"
#include "views/FoodListDelegate.h"
#include "views/ListKeyForwarder.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Lets the user build a recipe from searched foods and shows its weight and nutrients for the
// whole dish and for one serving. Row r of the ingredients table and entry r of m_ingredients are
// the same food, so rows are added and removed in both together. The Food objects hold the real
// amounts and units; the cells only show them, and an edit goes from cell to food and back to the
// cells. After a change the fields are read again and the totals recomputed from scratch. The same
// reading serves saving, where a refused field is reported rather than passed over in silence.
enum Column { NameColumn, AmountColumn, UnitColumn, GramsColumn, ColumnCount };

// Clears only the editable flag, so the cell can still be selected and clicking a name selects its
// row. In the ingredients table this flag alone keeps names and grams from being typed over, as
// the table keeps its usual edit triggers. The table given the item by setItem() owns it.
QTableWidgetItem *readOnlyItem(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setTextAlignment(alignment);
    return item;
}

} // namespace

// Works in a fixed order: widgets, then connections, then the stored recipe when one is edited,
// then the totals. Loading therefore runs with the signals live; m_filling keeps the table's own
// cell changes from being taken for typing.
RecipeEditor::RecipeEditor(const UserFoods &foods, const QString &editing, const QStringList &content,
    const QSet<QString> &own, bool adaptAmount, QWidget *parent)
    : OwnFoodEditorOf(foods, editing, QStringLiteral("recipeeditor"), tr("New Recipe"), tr("Edit Recipe"),
        tr("e.g. Banana porridge"), parent)
    , m_adapt(adaptAmount)
{
    auto *splitter = new QSplitter(this);
    auto *searchPane = new QWidget(splitter);
    auto *searchLayout = new QVBoxLayout(searchPane);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    m_search
        = lineField(QStringLiteral("searchfield"), tr("Search the foods"), tr("Search foods, e.g. banana"), searchPane);
    m_search->setClearButtonEnabled(true);
    leaveOutOfChanges(m_search);
    m_foodlist = new QListView(searchPane);
    m_foodlist->setObjectName(QStringLiteral("foodlist"));
    m_foodlist->setAccessibleName(tr("Foods"));
    m_foodlist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_foodlist->setUniformItemSizes(true);
    // Names are elided to the list's width, so that the "yours" tag at the end of a row stays in sight.
    m_foodlist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list = new FoodListController(this);
    m_list->setContent(content);
    m_list->setOwnFoods(own);
    // As in Add Food, an empty search starts on everyday foods, not on the alphabet's first page.
    m_list->setStarterObjects(SearchTerms::stapleNames(foods.bundle()));
    m_foodlist->setModel(m_list);
    m_foodlist->setItemDelegate(new FoodListDelegate(m_foodlist));
    // Read after setModel(), because a view makes a new selection model whenever its model is set;
    // one fetched earlier would no longer be the list's.
    m_list->setSelectionModel(m_foodlist->selectionModel());
    auto *addButton = new QPushButton(tr("&Add Ingredient"), searchPane);
    addButton->setObjectName(QStringLiteral("addIngredientButton"));
    // Push buttons in a QDialog are auto default unless told otherwise, and Return would press one
    // of them. With this off, Return on the focused button is passed up to keyPressEvent(), which
    // clicks it.
    addButton->setAutoDefault(false);
    searchLayout->addWidget(m_search);
    searchLayout->addWidget(m_foodlist, 1);
    searchLayout->addWidget(addButton);

    auto *recipePane = new QWidget(splitter);
    auto *recipeLayout = new QVBoxLayout(recipePane);
    recipeLayout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(0, ColumnCount, recipePane);
    m_table->setObjectName(QStringLiteral("ingredientsTable"));
    m_table->setAccessibleName(tr("Ingredients"));
    m_table->setHorizontalHeaderLabels({ tr("Ingredient"), tr("Amount"), tr("Unit"), tr("Grams") });
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the servings instead of walking its cells.
    m_table->setTabKeyNavigation(false);
    auto *removeButton = new QPushButton(tr("&Remove Ingredient"), recipePane);
    removeButton->setObjectName(QStringLiteral("removeIngredientButton"));
    removeButton->setAutoDefault(false);
    recipeLayout->addWidget(m_table, 1);
    recipeLayout->addWidget(removeButton, 0, Qt::AlignLeft);

    auto *dish = new QFormLayout;
    m_servings = new QLineEdit(QStringLiteral("1"), recipePane);
    m_servings->setObjectName(QStringLiteral("servingsField"));
    m_servings->setAccessibleName(tr("Servings"));
    m_servings->setMaximumWidth(90);
    m_cooked = lineField(QStringLiteral("cookedWeightField"), tr("Cooked weight in grams"), tr("optional"), recipePane);
    m_cooked->setMaximumWidth(90);
    m_cooked->setToolTip(tr("The weight of the whole dish once cooked: cooking adds or takes away water. Left empty, "
                            "the dish weighs what its ingredients weigh."));
    dish->addRow(tr("Ser&vings:"), m_servings);
    dish->addRow(tr("Coo&ked weight (g):"), m_cooked);
    recipeLayout->addLayout(dish);

    m_totals = new QTableWidget(0, 2, recipePane);
    m_totals->setObjectName(QStringLiteral("totalsTable"));
    m_totals->setAccessibleName(tr("Totals"));
    m_totals->setHorizontalHeaderLabels({ tr("Whole dish"), tr("One serving") });
    m_totals->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_totals->setSelectionMode(QAbstractItemView::NoSelection);
    m_totals->setFocusPolicy(Qt::NoFocus);
    // These labels fix the row order that updateTotals() fills: row 0 is the weight, and from row
    // 1 on come the label nutrients in the order of labelNutrients().
    QStringList rows { tr("Weight (g)") };
    for (int nutrient : FoodEditor::labelNutrients())
        rows.append(QStringLiteral("%1 (%2)").arg(NutrientTable::shownName(nutrient), NutrientTable::unit(nutrient)));
    m_totals->setRowCount(int(rows.size()));
    m_totals->setVerticalHeaderLabels(rows);
    m_totals->verticalHeader()->setDefaultSectionSize(m_totals->fontMetrics().height() + 6);
    // Exactly tall enough for the header, all rows and the frame, with two pixels to spare, so the
    // totals never scroll. The section size has to be set before this, as the sum reads it back.
    m_totals->setFixedHeight(m_totals->horizontalHeader()->sizeHint().height()
        + int(rows.size()) * m_totals->verticalHeader()->defaultSectionSize() + 2 * m_totals->frameWidth() + 2);
    recipeLayout->addWidget(m_totals);

    splitter->addWidget(searchPane);
    splitter->addWidget(recipePane);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    mainLayout()->addWidget(splitter, 1);
    addMessageAndButtons();

    connect(m_search, &QLineEdit::textChanged, m_list, &FoodListController::setFilterString);
    m_search->installEventFilter(new ListKeyForwarder(m_foodlist, m_search));
    connect(m_search, &QLineEdit::returnPressed, this, &RecipeEditor::addCurrent);
    connect(addButton, &QPushButton::clicked, this, &RecipeEditor::addCurrent);
    connect(m_foodlist, &QListView::doubleClicked, this, &RecipeEditor::addCurrent);
    connect(removeButton, &QPushButton::clicked, this, &RecipeEditor::removeIngredient);
    connect(m_table, &QTableWidget::cellChanged, this, &RecipeEditor::amountEdited);
    // An amount ended with Return hands the keyboard back to the search, for the next ingredient.
    connect(m_table->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
        [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
            // Qt's delegate sends this hint when Return ends the editing. Tab, Escape and a loss
            // of focus come with other hints and leave the focus to the table.
            if (hint != QAbstractItemDelegate::SubmitModelCache)
                return;
            // Put off to the next turn of the event loop: the table takes the focus itself while
            // it closes its editor, which could undo a change made here.
            QTimer::singleShot(0, this, [this] {
                m_search->setFocus(Qt::OtherFocusReason);
                m_search->selectAll();
            });
        });
    connect(m_servings, &QLineEdit::textChanged, this, &RecipeEditor::updateTotals);
    connect(m_cooked, &QLineEdit::textChanged, this, &RecipeEditor::updateTotals);

    if (!editing.isEmpty()) {
        if (const std::optional<UserFoods::RecipeInput> recipe = foods.recipeInput(editing)) {
            m_name->setText(recipe->name);
            for (const QByteArray &archive : recipe->ingredients) {
                if (auto food = Food::initWithCoder(archive, foods.bundle()))
                    addIngredientRow(std::move(food));
            }
            m_servings->setText(shown(recipe->servings));
            if (recipe->grams)
                m_cooked->setText(shown(*recipe->grams));
        }
    }
    // Needed although the fields are connected: addIngredientRow() leaves the totals alone, and
    // setting the servings to the "1" already there emits no textChanged.
    updateTotals();
    resize(840, 540);
}

// Defined here, where Food is a complete type; the header only declares it, and destroying the
// vector's unique_ptrs needs the whole class.
RecipeEditor::~RecipeEditor() = default;

// Return and Enter are never handed to QDialog, which would press the default button and could end
// the dialog in mid-recipe. Other keys are, so Escape keeps its usual effect.
void RecipeEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    // The search field has added its match already, through returnPressed. Return in the dish's last fields is the
    // end of the form: it saves, or says what is missing.
    QWidget *focus = focusWidget();
    if (auto *button = qobject_cast<QPushButton *>(focus))
        button->click();
    else if (focus == m_servings || focus == m_cooked)
        save();
    // Accepted wherever the focus is, so a Return that matches neither case above ends here
    // without effect.
    event->accept();
}

// Shared by Return in the search, the button and a double click. With no current row, as when the
// search finds nothing, it does nothing.
void RecipeEditor::addCurrent()
{
    const QModelIndex current = m_foodlist->currentIndex();
    if (current.isValid())
        addIngredient(m_list->nameAt(current.row()));
}

void RecipeEditor::addIngredient(const QString &name)
{
    int row = 0;
    // Ends at the food's row, or at the size of the list when it is not there. With three
    // ingredients and no match, row is 3, which is also the index the new row gets, so the code
    // below serves both cases.
    while (row < int(m_ingredients.size()) && m_ingredients[size_t(row)]->name() != name)
        ++row;
    if (row == int(m_ingredients.size())) {
        addIngredientRow(std::make_unique<Food>(name, m_foods.bundle()));
        updateTotals();
    }
    // The amount of the ingredient (new, or there already) is what is typed next, as in the day's log.
    m_table->setCurrentCell(row, AmountColumn);
    m_table->setFocus(Qt::OtherFocusReason);
    // Opening the editor moves the focus into it, which is how the next line finds it. Selecting
    // its text lets the first digit typed replace the old amount.
    m_table->editItem(m_table->item(row, AmountColumn));
    if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        editor->selectAll();
}

// Appends the food to the table and to m_ingredients at the same index. It doesn't refresh the
// totals, so that loading a recipe needn't do so for each row; the caller does it afterwards.
void RecipeEditor::addIngredientRow(std::unique_ptr<Food> food)
{
    m_filling = true;
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setItem(row, NameColumn, readOnlyItem(food->name()));
    auto *amount = new QTableWidgetItem;
    amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_table->setItem(row, AmountColumn, amount);
    m_table->setItem(row, GramsColumn, readOnlyItem(QString(), Qt::AlignRight | Qt::AlignVCenter));

    auto *unit = new QComboBox(m_table);
    unit->setObjectName(QStringLiteral("unitMenu"));
    const QStringList names = food->getUnitNames();
    // Chosen by position: the items show the measures as a person reads them, "½ cup".
    for (const QString &name : names)
        unit->addItem(food->shownUnit(name));
    // If the current unit's name occurs more than once, the last one is shown; if it isn't listed,
    // lastIndexOf() gives -1 and the menu shows the first entry.
    const qsizetype current = names.lastIndexOf(food->curunit());
    unit->setCurrentIndex(int(current >= 0 ? current : 0));
    m_table->setCellWidget(row, UnitColumn, unit);
    // The row is looked up by its combo box at the time of the choice, because a captured number
    // would go stale: after row 0 is removed, the box made for row 2 sits in row 1. activated
    // fires only for the user's choices, not for the setCurrentIndex() above.
    connect(unit, &QComboBox::activated, this, [this, unit](int index) {
        for (int r = 0; r < m_table->rowCount(); ++r) {
            if (m_table->cellWidget(r, UnitColumn) == unit)
                unitChosen(r, index);
        }
    });
    // Must come before setAmountText(), which reads the food from m_ingredients by row.
    m_ingredients.push_back(std::move(food));
    setAmountText(row);
    m_filling = false;
}

// Writes the food's amount and grams into its row; the cells must exist already. The flag stops
// amountEdited() from reading the rounded text back into the food: an amount of 0.3333 shown as
// 0.33 would otherwise become 0.33. The earlier state is restored rather than cleared, since
// addIngredientRow() calls this while it is still filling.
void RecipeEditor::setAmountText(int row)
{
    const bool filling = m_filling;
    m_filling = true;
    Food &food = *m_ingredients[size_t(row)];
    m_table->item(row, AmountColumn)->setText(formatFixed(double(food.curamount()), 2));
    m_table->item(row, GramsColumn)->setText(formatFixed(double(food.getGrams()), 0));
    m_filling = filling;
}

void RecipeEditor::amountEdited(int row, int column)
{
    if (m_filling || column != AmountColumn || row < 0 || row >= int(m_ingredients.size()))
        return;
    Food &food = *m_ingredients[size_t(row)];
    QString error;
    const std::optional<float> amount = UserFoods::parseAmount(
        m_table->item(row, AmountColumn)->text(), tr("The amount of %1").arg(food.name()), &error);
    // A refused text changes nothing in the food, so rewriting the cell from it brings back the
    // last good amount.
    if (!amount) {
        refuse(error);
        setAmountText(row);
        return;
    }
    m_message->hide();
    food.setCuramount(*amount);
    // Rewrites the amount in the standard format and brings the grams into line with it.
    setAmountText(row);
    updateTotals();
}

void RecipeEditor::unitChosen(int row, int index)
{
    Food &food = *m_ingredients[size_t(row)];
    // The same call filled the menu, so the index chosen there is a position in this list. Both
    // name and position go to setUnit().
    const QStringList names = food.getUnitNames();
    if (index < 0 || index >= names.size())
        return;
    food.setUnit(names[index], index, m_adapt);
    setAmountText(row);
    updateTotals();
}

void RecipeEditor::removeIngredient()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= int(m_ingredients.size()))
        return;
    // Both removals belong together. With rows 0 to 2 and row 1 removed, the last food moves to 1
    // in the table and in the vector alike; otherwise later edits would reach the wrong food.
    m_table->removeRow(row);
    m_ingredients.erase(m_ingredients.begin() + row);
    updateTotals();
}

bool RecipeEditor::readInput(UserFoods::RecipeInput &recipe)
{
    return readFields(recipe, true);
}

// Stops at the first field that does not read, but fills in the name and ingredients before any
// check, so updateTotals() can use them even when this returns false. Ingredients are appended, so
// recipe must come in empty.
bool RecipeEditor::readFields(UserFoods::RecipeInput &recipe, bool report)
{
    QString error;
    recipe.name = m_name->text().trimmed();
    for (const auto &food : m_ingredients)
        recipe.ingredients.append(food->encodeWithCoder());
    const std::optional<float> servings
        = UserFoods::parseAmount(m_servings->text(), tr("The number of servings"), &error);
    if (!servings) {
        if (report)
            refuse(error, m_servings);
        return false;
    }
    recipe.servings = *servings;
    // An empty cooked weight is valid and leaves grams unset; only text that does not parse is
    // refused.
    if (!m_cooked->text().trimmed().isEmpty()) {
        const std::optional<float> grams = UserFoods::parseAmount(m_cooked->text(), tr("The cooked weight"), &error);
        if (!grams) {
            if (report)
                refuse(error, m_cooked);
            return false;
        }
        recipe.grams = *grams;
    }
    return true;
}

void RecipeEditor::updateTotals()
{
    UserFoods::RecipeInput recipe;
    // Silent, as this runs on every keystroke and a half-typed number is no reason for a message.
    // With the servings field empty, the dish column still fills from the ingredients, while the
    // serving column stays blank.
    const bool valid = readFields(recipe, false);
    const UserFoods::RecipeTotals totals = m_foods.recipeTotals(recipe);
    const bool servings = valid && recipe.servings > 0.0f;
    m_totals->setItem(0, 0, readOnlyItem(formatFixed(double(totals.weight), 0), Qt::AlignRight | Qt::AlignVCenter));
    m_totals->setItem(0, 1,
        readOnlyItem(
            servings ? formatFixed(double(totals.servingGrams), 0) : QString(), Qt::AlignRight | Qt::AlignVCenter));
    int row = 1;
    for (int nutrient : FoodEditor::labelNutrients()) {
        // The totals are indexed by nutrient number, the table by position in labelNutrients(),
        // hence the separate row counter.
        m_totals->setItem(row, 0,
            readOnlyItem(formatFixed(double(totals.total[size_t(nutrient)]), 2), Qt::AlignRight | Qt::AlignVCenter));
        m_totals->setItem(row, 1,
            readOnlyItem(servings ? formatFixed(double(totals.perServing[size_t(nutrient)]), 2) : QString(),
                Qt::AlignRight | Qt::AlignVCenter));
        ++row;
    }
}

// Judges the recipe as a whole, after readFields() has dealt with text that is no number;
// m_editing tells the check which recipe is being edited.
QString RecipeEditor::refusal(const UserFoods::RecipeInput &recipe) const
{
    return m_foods.recipeRefusal(recipe, m_editing);
}
