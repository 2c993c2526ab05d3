// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/NutrientTable.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <array>
#include <memory>

class DailyValueTableModel;
class PresetChooser;
class QCheckBox;

namespace Ui {
class PreferencesSheet;
}

// The preferences sheet: the daily-value editor (a nutrient chooser, the value and its unit), the presets, the table of
// all 61 values and three switches.
// It only reports what the user asks for; the controller changes and stores the values.
class PreferencesSheet : public QDialog
{
    Q_OBJECT
public:
    explicit PreferencesSheet(QWidget *window);
    ~PreferencesSheet() override;

    Ui::PreferencesSheet *ui() const { return m_ui.get(); }
    PresetChooser *presetChooser() const { return m_presetChooser; }

    // Shows a switch's state without reporting it as a change.
    void setSwitch(const QString &key, bool on);
    // The daily values as they now are: the chooser marks the nutrients that have none, and the reset button counts
    // the values it would change.
    void showDailyValues(const std::array<float, NutrientTable::count> &values);
    // The table of all 61 values. A row chosen in it is the nutrient of the value field, and the other way round.
    void setDailyValueTable(DailyValueTableModel *model);
    // The daily values changed: the table, the chooser's marks and the presets' comparison follow.
    void dailyValuesChanged(const std::array<float, NutrientTable::count> &values);
    // How many of the values shown differ from the defaults.
    int valuesChangedByReset() const;

    void setVisible(bool visible) override;

signals:
    void setRequested();
    // The user asked for the defaults and confirmed it.
    void resetRequested();
    void doneRequested();
    // A row of the table of all values chose the value field's nutrient.
    void nutrientChosen();
    // The user turned a switch; key is the preference it stands for.
    void switchToggled(const QString &key, bool on);

private:
    void confirmReset();
    void chooseNutrientInTable(int nutrient);

    std::unique_ptr<Ui::PreferencesSheet> m_ui;
    PresetChooser *m_presetChooser = nullptr;
    DailyValueTableModel *m_table = nullptr;
    // Each switch's check box by the key of the preference it stands for.
    QHash<QString, QCheckBox *> m_switches;
    std::array<float, NutrientTable::count> m_values {};
};
