// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/BodyTargets.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

// Preferences ▸ From My Body…: the body profile (sex, birth year, height, activity, a pregnancy or a lactation with the
// day it began) and the weight, with the energy they give as the user types and why a profile has no targets. It shows
// what it is given and reports what the user accepts; it changes nothing itself.
class BodyDialog : public QDialog
{
    Q_OBJECT
public:
    BodyDialog(const std::optional<BodyTargets::Stored> &profile, std::optional<float> weightKg, QDate today,
        QWidget *parent = nullptr);

    BodyTargets::Stored stored() const;
    float weightKg() const;
    // The profile on today's date; its refusal, or a null string.
    BodyTargets::Profile profile() const;
    QString refusal() const;
    // The text under the fields: the energy, or why there is none.
    QString summary() const;

private:
    void update();

    QDate m_today;
    QComboBox *m_sex;
    QSpinBox *m_birthYear;
    QDoubleSpinBox *m_height;
    QDoubleSpinBox *m_weight;
    QComboBox *m_activity;
    QComboBox *m_stage;
    QDateEdit *m_stageStart;
    QLabel *m_summary;
    QDialogButtonBox *m_buttons;
};
