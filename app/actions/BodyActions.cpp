// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/BodyActions.h"

#include "app/AppDelegate.h"
#include "app/windows/BodyDialog.h"
#include "model/day/BodyWeight.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"

#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include <cmath>

namespace {

// Turns a stored body profile and a weight into daily values, and keeps both in one preference map
// with the weight under its own key. An accepted dialog and a Yes to the offer both end in apply,
// which sets the values and then writes the map. That map is the baseline: weightLogged compares
// the energy at a new weight with the energy at the weight kept there.
const QString weightKey = QStringLiteral("weight");

} // namespace

BodyActions::BodyActions(AppDelegate *controller, QWidget *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_parent(parent)
{
}

void BodyActions::addButtonTo(QWidget *presetBox)
{
    m_button = new QPushButton(tr("From My &Body\u2026"), presetBox);
    m_button->setObjectName(QStringLiteral("fromMyBodyButton"));
    m_button->setToolTip(tr("Energy and the macronutrients from your sex, age, height, weight and activity"));
    m_button->setAutoDefault(false);
    if (QLayout *layout = presetBox->layout())
        layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &BodyActions::openDialog);
}

std::optional<BodyTargets::Stored> BodyActions::profile() const
{
    return BodyTargets::Stored::fromMap(m_controller->prefs->objectForKey(PreferenceKey::BodyProfile).toMap());
}

std::optional<float> BodyActions::profileWeight() const
{
    // A missing key reads as undefined, not as a double, so no profile and a profile without a
    // weight both give nullopt.
    const QCborValue weight = m_controller->prefs->objectForKey(PreferenceKey::BodyProfile).toMap().value(weightKey);
    if (!weight.isDouble() || !BodyWeight::isBodyWeight(float(weight.toDouble())))
        return std::nullopt;
    return float(weight.toDouble());
}

void BodyActions::openDialog()
{
    // The pointer clears itself when the closed dialog is deleted, so a second request is ignored
    // only while one is open.
    if (m_dialog)
        return;
    // Window modality blocks the parent's window, so the dialog belongs to the window holding the
    // button once there is one.
    QWidget *parent = m_button ? m_button->window() : m_parent;
    const std::optional<float> weight = m_latest ? m_latest : profileWeight();
    m_dialog = new BodyDialog(profile(), weight, QDate::currentDate(), parent);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->setWindowModality(Qt::WindowModal);
    connect(
        m_dialog, &QDialog::accepted, this, [this, dialog = m_dialog] { apply(dialog->stored(), dialog->weightKg()); });
    m_dialog->open();
}

bool BodyActions::apply(const BodyTargets::Stored &stored, float weightKg, QDate today)
{
    const BodyTargets::Profile body = stored.on(today, weightKg);
    // Checked before anything changes: a refused body leaves values, stored profile and declined
    // weight as they were.
    if (!BodyTargets::refusal(body).isNull())
        return false;
    const BodyTargets::Result result = BodyTargets::targets(body, m_controller->rdas, m_controller->dailyValueAims());
    m_controller->applyRDAs(result.values, DailyValuePresets::standard().id(result.preset), result.aims);
    QCborMap map = stored.toMap();
    map.insert(weightKey, double(weightKg));
    m_controller->dayStore()->write({ { PreferenceKey::BodyProfile, map } });
    // The baseline has moved, so an earlier No no longer applies.
    m_declined.reset();
    return true;
}

void BodyActions::weightLogged(std::optional<float> kilograms)
{
    // Kept before the early returns, so the dialog starts from it even when no offer follows.
    m_latest = kilograms;
    const std::optional<BodyTargets::Stored> stored = profile();
    const std::optional<float> before = profileWeight();
    if (!kilograms || !stored || !before || m_offer || (m_declined && *m_declined == *kilograms))
        return;
    const QDate today = QDate::currentDate();
    const BodyTargets::Profile now = stored->on(today, *kilograms);
    if (!BodyTargets::refusal(now).isNull())
        return;
    // Rounded first, so that the test uses the figures the message shows: 2000.6 and 2050.9 become
    // 2001 and 2051, a difference of 50, which makes no offer.
    const double was = std::round(BodyTargets::energy(stored->on(today, *before)));
    const double will = std::round(BodyTargets::energy(now));
    if (!(std::abs(will - was) > offerKcal))
        return;
    m_offer = new QMessageBox(QMessageBox::Question, tr("Update Daily Values"),
        tr("At %1 kg your energy requirement is %2 kcal a day, not %3 kcal as at %4 kg. Set the daily values from "
           "your body again?")
            .arg(double(*kilograms), 0, 'f', 1)
            .arg(will, 0, 'f', 0)
            .arg(was, 0, 'f', 0)
            .arg(double(*before), 0, 'f', 1),
        QMessageBox::Yes | QMessageBox::No, m_parent);
    m_offer->setObjectName(QStringLiteral("bodyUpdateOffer"));
    m_offer->setInformativeText(tr("It is one step that Undo takes back."));
    m_offer->setAttribute(Qt::WA_DeleteOnClose);
    const float weight = *kilograms;
    // The box is open after this method has returned, so weight and profile are captured by value.
    // Any result but Yes counts as declined.
    connect(m_offer, &QMessageBox::finished, this, [this, weight, profile = *stored](int result) {
        if (result == QMessageBox::Yes)
            apply(profile, weight);
        else
            m_declined = weight;
    });
    m_offer->open();
}
