// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PreferencesSheet.h"

#include "app/PresetChooser.h"
#include "app/Sheet.h"
#include "model/PreferenceKeys.h"

#include "ui_PreferencesSheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

PreferencesSheet::PreferencesSheet(QWidget *window)
    : m_ui(std::make_unique<Ui::PreferencesSheet>())
{
    m_ui->setupUi(this);
    makeSheet(this, window);
    m_presetChooser = new PresetChooser(DailyValuePresets::standard(), m_ui->presetBox);
    m_ui->presetLayout->addWidget(m_presetChooser);
    // The chooser is made after the layout's own tab order: it goes between the daily value and the switches.
    QWidget *chain[] = { m_ui->resetRDAButton, m_presetChooser->presetMenu(), m_presetChooser->weightInput(),
        m_presetChooser->changeList(), m_presetChooser->applyButton(), m_ui->rememberDateBox };
    for (size_t k = 1; k < std::size(chain); ++k)
        setTabOrder(chain[k - 1], chain[k]);
    connect(m_ui->rdainput, &QLineEdit::returnPressed, this, &PreferencesSheet::setRequested);
    connect(m_ui->setRDAButton, &QPushButton::clicked, this, &PreferencesSheet::setRequested);
    connect(m_ui->resetRDAButton, &QPushButton::clicked, this, &PreferencesSheet::resetRequested);
    // Escape and the title bar's close button reject the sheet, which ends it as Done does; Done itself ends it with
    // done(0), which emits rejected, so the two must not be connected.
    connect(m_ui->doneButton, &QPushButton::clicked, this, &PreferencesSheet::doneRequested);
    const std::pair<QCheckBox *, QString> switches[] = {
        { m_ui->rememberDateBox, PreferenceKey::RememberDate },
        { m_ui->usePBox, PreferenceKey::UseP },
        { m_ui->recalculateAmountBox, PreferenceKey::RecalculateAmount },
    };
    for (const auto &[box, key] : switches)
        connect(box, &QCheckBox::toggled, this, [this, key = key](bool on) { emit switchToggled(key, on); });
}

PreferencesSheet::~PreferencesSheet() = default;

void PreferencesSheet::setSwitch(const QString &key, bool on)
{
    QCheckBox *box = key == PreferenceKey::RememberDate ? m_ui->rememberDateBox
        : key == PreferenceKey::UseP                    ? m_ui->usePBox
        : key == PreferenceKey::RecalculateAmount       ? m_ui->recalculateAmountBox
                                                        : nullptr;
    if (!box)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(on);
}
