// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AddFoodSheet.h"

#include "app/FoodListController.h"
#include "app/Sheet.h"
#include "views/ListKeyForwarder.h"

#include "ui_AddFoodSheet.h"

// Joins the search field, the food list and the buttons to one FoodListController. Typing goes to
// the controller as a filter, and what is selected in the view is read back through it. Return,
// Add and a double-click all end in addRequested; the sheet adds nothing itself, and its owner
// calls begin() to show it and finish() to put it away.
AddFoodSheet::AddFoodSheet(FoodListController *list, QWidget *window)
    : m_ui(std::make_unique<Ui::AddFoodSheet>())
    , m_list(list)
{
    m_ui->setupUi(this);
    makeSheet(this, window);
    m_ui->foodlist->setModel(list);
    // setModel gives the view a new selection model, so the controller can be handed it only
    // afterwards.
    list->setSelectionModel(m_ui->foodlist->selectionModel());

    auto *search = m_ui->searchfield;
    connect(search, &QLineEdit::textChanged, list, &FoodListController::setFilterString);
    connect(search, &QLineEdit::returnPressed, this, &AddFoodSheet::addRequested);
    search->installEventFilter(new ListKeyForwarder(m_ui->foodlist, search));
    connect(m_ui->addButton, &QPushButton::clicked, this, &AddFoodSheet::addRequested);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->foodlist, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        // The clicked row becomes the whole selection before the signal goes out, since the chosen
        // foods are read from the selection.
        m_ui->foodlist->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        emit addRequested();
    });
    connect(m_ui->foodlist->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const qsizetype n = m_list->selectedObjects().size();
        m_ui->matchcount->setText(n == 1 ? tr("1 selected") : tr("%1 selected").arg(n));
    });
}

AddFoodSheet::~AddFoodSheet() = default;

void AddFoodSheet::begin()
{
    open();
    m_ui->searchfield->setFocus(Qt::OtherFocusReason);
    m_ui->searchfield->selectAll();
}

void AddFoodSheet::finish()
{
    hide();
    done(0);
}
