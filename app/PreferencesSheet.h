// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class PresetChooser;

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

signals:
    void setRequested();
    void resetRequested();
    void doneRequested();
    // The user turned a switch; key is the preference it stands for.
    void switchToggled(const QString &key, bool on);

private:
    std::unique_ptr<Ui::PreferencesSheet> m_ui;
    PresetChooser *m_presetChooser = nullptr;
};
