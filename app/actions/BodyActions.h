// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/windows/BodyDialog.h"
#include "model/day/BodyTargets.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <optional>

class AppDelegate;
class QPushButton;
class QWidget;

// Preferences ▸ From My Body…: the dialog of the body profile, the daily values it sets (one step of undo, through the
// controller's applyRDAs), and the profile kept under "BodyProfile" with the weight it was last set for. When a newly
// logged weight moves the energy by more than offerKcal, it offers to set the values again.
class BodyActions : public QObject
{
    Q_OBJECT
public:
    static constexpr double offerKcal = 50.0;

    BodyActions(AppDelegate *controller, QWidget *parent);

    // The button that opens the dialog, made in the preferences sheet's presets box.
    QPushButton *button() const { return m_button; }
    void addButtonTo(QWidget *presetBox);

    // The profile kept, and the weight it was set for.
    std::optional<BodyTargets::Stored> profile() const;
    std::optional<float> profileWeight() const;

    void openDialog();
    // Sets the 61 values from the body as one change and keeps the profile; false where the profile has none.
    bool apply(const BodyTargets::Stored &profile, float weightKg, QDate today = QDate::currentDate());
    // The weight the dialog starts with where the profile has none: the latest logged.
    void setLatestWeight(std::optional<float> kilograms) { m_latest = kilograms; }
    // The offer shown, or null.
    QMessageBox *offer() const { return m_offer; }

public slots:
    // The latest weight logged changed.
    void weightLogged(std::optional<float> kilograms);

private:
    AppDelegate *m_controller;
    QWidget *m_parent;
    QPushButton *m_button = nullptr;
    QPointer<BodyDialog> m_dialog;
    QPointer<QMessageBox> m_offer;
    // A weight whose offer the user declined: not offered again this run.
    std::optional<float> m_declined;
    std::optional<float> m_latest;
};
