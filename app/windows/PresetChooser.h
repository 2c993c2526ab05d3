// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DailyValuePresets.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Chooses a preset of daily values and a body weight, and lists the values that applying it would change (now, then)
// before anything changes. It only reports the choice; the controller applies it.
class PresetChooser : public QWidget
{
    Q_OBJECT
public:
    explicit PresetChooser(const DailyValuePresets &presets, QWidget *parent = nullptr);

    // The daily values in force, against which the changes are listed.
    void setCurrentValues(const DailyValuePresets::Values &current);

    int preset() const;
    void setPreset(int preset);
    // The typed weight in kg, or none where it is not one.
    std::optional<float> bodyWeight() const;
    // The latest weight logged in the diary, in kg: the weight field takes it.
    void offerBodyWeight(std::optional<float> kilograms);
    // What the values would be, and what of them would change; empty where the preset cannot apply yet.
    DailyValuePresets::Values proposedValues() const;
    QList<DailyValuePresets::Change> pendingChanges() const;
    bool canApply() const;

    QComboBox *presetMenu() const { return m_menu; }
    QLineEdit *weightInput() const { return m_weight; }
    QTableWidget *changeList() const { return m_changes; }
    QLabel *statusLabel() const { return m_status; }
    QPushButton *applyButton() const { return m_apply; }

signals:
    void applyRequested(int preset, const DailyValuePresets::Values &values);

private:
    void refresh();
    bool weightMissing() const;

    const DailyValuePresets &m_presets;
    DailyValuePresets::Values m_current {};
    QComboBox *m_menu;
    QLineEdit *m_weight;
    QTableWidget *m_changes;
    QLabel *m_status;
    QPushButton *m_apply;
};
