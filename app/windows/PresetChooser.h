// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValuePresets.h"

#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Chooses a preset of daily values and a body weight, and lists the values that applying it would change (now, then)
// before anything changes. It only reports the choice; the controller applies it. The presets are read, and the menu
// and the list filled, when the chooser is first shown or asked: a start that never opens it reads nothing.
class PresetChooser : public QWidget
{
    Q_OBJECT
public:
    // The presets are asked for when first needed.
    explicit PresetChooser(std::function<const DailyValuePresets &()> presets, QWidget *parent = nullptr);
    explicit PresetChooser(const DailyValuePresets &presets, QWidget *parent = nullptr);

    // The daily values in force, against which the changes are listed.
    void setCurrentValues(const DailyValuePresets::Values &current);

    int preset() const;
    void setPreset(int preset);
    // The typed weight in kg, or none where it is not one (with *error where something typed is refused).
    std::optional<float> bodyWeight(QString *error = nullptr) const;
    // The latest weight logged in the diary, in kg: the weight field takes it.
    void offerBodyWeight(std::optional<float> kilograms);
    // What the values would be, and what of them would change; empty where the preset cannot apply yet.
    DailyValuePresets::Values proposedValues() const;
    QList<DailyValuePresets::Change> pendingChanges() const;
    bool canApply() const;

    QComboBox *presetMenu() const { return filled(), m_menu; }
    QLineEdit *weightInput() const { return filled(), m_weight; }
    QTableWidget *changeList() const { return filled(), m_changes; }
    QLabel *statusLabel() const { return filled(), m_status; }
    QPushButton *applyButton() const { return filled(), m_apply; }
    // Reads the presets and fills the menu and the list of changes now, before a window that holds the chooser is
    // first sized for showing.
    void fill() const { filled(); }
    // The focusable widgets in tab order, left unfilled; the list of changes, made when filled, goes after the
    // weight.
    QList<QWidget *> focusChain() const;

signals:
    void applyRequested(int preset, const DailyValuePresets::Values &values);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    bool weightMissing() const;
    // The presets read and the widgets filled, once.
    const DailyValuePresets &filled() const;

    std::function<const DailyValuePresets &()> m_source;
    mutable const DailyValuePresets *m_presets = nullptr;
    // The preset asked for before the menu was filled.
    int m_pendingPreset = 0;
    DailyValuePresets::Values m_current {};
    QComboBox *m_menu;
    QLineEdit *m_weight;
    mutable QTableWidget *m_changes = nullptr;
    QLabel *m_status;
    QPushButton *m_apply;
};
