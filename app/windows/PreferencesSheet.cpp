// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/PreferencesSheet.h"

#include "app/models/DailyValueTableModel.h"
#include "app/windows/PresetChooser.h"
#include "app/windows/Sheet.h"
#include "model/store/SettingsTable.h"
#include "views/AimDelegate.h"

#include "ui_PreferencesSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

PreferencesSheet::PreferencesSheet(QWidget *window)
    : m_ui(std::make_unique<Ui::PreferencesSheet>())
{
    m_ui->setupUi(this);
    makeSheet(this, window);
    m_presetChooser = new PresetChooser(&DailyValuePresets::standard, m_ui->presetBox);
    m_ui->presetLayout->addWidget(m_presetChooser);
    // One box per switch of the settings table, after the presets, named after its key ("usePBox" for "UseP").
    for (const QString &key : SettingsTable::switches()) {
        auto *box = new QCheckBox(SettingsTable::label(key), this);
        box->setObjectName(key.first(1).toLower() + key.mid(1) + u"Box"_qs);
        box->setAccessibleName(QString(SettingsTable::label(key)).remove(u'&'));
        m_ui->editorLayout->addWidget(box);
        m_switches.insert(key, box);
    }
    // The chooser and the switches are made after the layout's own tab order: they go between the daily value and the
    // table of all values.
    QList<QWidget *> chain = { m_ui->resetRDAButton };
    chain.append(m_presetChooser->focusChain());
    for (const QString &key : SettingsTable::switches())
        chain.append(m_switches.value(key));
    chain.append(m_ui->rdatable);
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
    connect(m_ui->rdainput, &QLineEdit::returnPressed, this, &PreferencesSheet::setRequested);
    connect(m_ui->setRDAButton, &QPushButton::clicked, this, &PreferencesSheet::setRequested);
    connect(m_ui->resetRDAButton, &QPushButton::clicked, this, &PreferencesSheet::confirmReset);
    // Escape and the title bar's close button reject the sheet, which ends it as Done does; Done itself ends it with
    // done(0), which emits rejected, so the two must not be connected.
    connect(m_ui->doneButton, &QPushButton::clicked, this, &PreferencesSheet::doneRequested);
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it)
        connect(
            it.value(), &QCheckBox::toggled, this, [this, key = it.key()](bool on) { emit switchToggled(key, on); });
}

PreferencesSheet::~PreferencesSheet() = default;

void PreferencesSheet::setSwitch(const QString &key, bool on)
{
    QCheckBox *box = m_switches.value(key);
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(on);
}

void PreferencesSheet::showDailyValues(const std::array<float, NutrientTable::count> &values)
{
    m_values = values;
    QComboBox *chooser = m_ui->rdamenu;
    QFont unset = chooser->font();
    unset.setItalic(true);
    for (int i = 0; i < chooser->count() && i < NutrientTable::count; ++i) {
        const bool none = !(values[size_t(i)] > 0.0f);
        const QString note = none ? tr("No daily value set") : QString();
        chooser->setItemData(i, none ? QVariant(unset) : QVariant(), Qt::FontRole);
        chooser->setItemData(i, none ? QVariant(note) : QVariant(), Qt::ToolTipRole);
        chooser->setItemData(i, none ? QVariant(note) : QVariant(), Qt::AccessibleDescriptionRole);
    }
}

void PreferencesSheet::setDailyValueTable(DailyValueTableModel *model)
{
    m_table = model;
    QTableView *table = m_ui->rdatable;
    // Hidden before the model comes: a shown row header measures the label of each of the 61 rows to size itself.
    table->verticalHeader()->hide();
    table->setModel(model);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(DailyValueTableModel::NameColumn, QHeaderView::Stretch);
    table->setItemDelegateForColumn(
        DailyValueTableModel::AimColumn, new AimDelegate(DailyValueTableModel::AimRole, table));
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (!current.isValid() || current.row() == m_ui->rdamenu->currentIndex())
            return;
        m_ui->rdamenu->setCurrentIndex(current.row());
        emit nutrientChosen();
    });
    connect(m_ui->rdamenu, &QComboBox::currentIndexChanged, this, &PreferencesSheet::chooseNutrientInTable);
    chooseNutrientInTable(std::max(0, m_ui->rdamenu->currentIndex()));
}

void PreferencesSheet::chooseNutrientInTable(int nutrient)
{
    QItemSelectionModel *selection = m_ui->rdatable->selectionModel();
    if (!m_table || !selection || nutrient < 0 || selection->currentIndex().row() == nutrient)
        return;
    const QModelIndex cell = m_table->index(nutrient, DailyValueTableModel::ValueColumn);
    selection->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_ui->rdatable->scrollTo(cell);
}

void PreferencesSheet::setVisible(bool visible)
{
    // The chooser's list of changes is made at the first showing, before the sheet takes its size.
    if (visible) {
        m_presetChooser->fill();
        // The value and unit columns fit their 61 rows' texts, measured when the sheet is first shown, not at start.
        QHeaderView *header = m_ui->rdatable->horizontalHeader();
        header->setSectionResizeMode(DailyValueTableModel::ValueColumn, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(DailyValueTableModel::UnitColumn, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(DailyValueTableModel::AimColumn, QHeaderView::ResizeToContents);
    }
    QDialog::setVisible(visible);
}

void PreferencesSheet::dailyValuesChanged(const std::array<float, NutrientTable::count> &values)
{
    if (m_table)
        m_table->valuesChanged();
    showDailyValues(values);
    m_presetChooser->setCurrentValues(values);
}

int PreferencesSheet::valuesChangedByReset() const
{
    int changed = 0;
    for (int i = 0; i < NutrientTable::count; ++i) {
        const bool aimChanged = m_table && m_table->aim(i) != DailyValueAims::defaults()[size_t(i)];
        changed += m_values[size_t(i)] != float(NutrientTable::defaultDailyValue(i)) || aimChanged ? 1 : 0;
    }
    return changed;
}

void PreferencesSheet::confirmReset()
{
    const int changed = valuesChangedByReset();
    QMessageBox box(this);
    box.setObjectName(u"resetConfirmation"_qs);
    box.setWindowTitle(tr("Reset Daily Values"));
    if (changed == 0) {
        box.setIcon(QMessageBox::Information);
        box.setText(tr("All %1 daily values are the defaults already.").arg(NutrientTable::count));
        box.exec();
        return;
    }
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Reset all daily values to the defaults?"));
    box.setInformativeText(tr("%n values will change.", nullptr, int(changed)));
    QPushButton *reset = box.addButton(tr("Reset"), QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    if (box.clickedButton() == reset)
        emit resetRequested();
}
