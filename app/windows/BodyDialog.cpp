// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/BodyDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

// Turns a body profile and a weight, edited in a form, into a daily energy figure. Each field's
// change signal runs update(), which reads the fields afresh through profile(), refusal() and
// stored(), so no second copy of the profile has to be kept in step. update() then writes the
// summary and decides whether the OK button can be pressed. The constructor fills the fields
// before it connects their signals, and its own call to update() at the end brings the summary and
// the button into line with the starting values.
BodyDialog::BodyDialog(
    const std::optional<BodyTargets::Stored> &profile, std::optional<float> weightKg, QDate today, QWidget *parent)
    : QDialog(parent)
    , m_today(today)
    , m_sex(new QComboBox(this))
    , m_birthYear(new QSpinBox(this))
    , m_height(new QDoubleSpinBox(this))
    , m_weight(new QDoubleSpinBox(this))
    , m_activity(new QComboBox(this))
    , m_stage(new QComboBox(this))
    , m_stageStart(new QDateEdit(this))
    , m_summary(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("bodyDialog"));
    setWindowTitle(tr("Daily Values from My Body"));
    m_sex->addItem(tr("Female"), int(BodyTargets::Sex::Female));
    m_sex->addItem(tr("Male"), int(BodyTargets::Sex::Male));
    // The ranges are set before the values further down, because a spin box clamps what it is
    // given: with Qt's default upper limit of 99, a birth year of 1990 would become 99.
    m_birthYear->setRange(today.year() - 120, today.year());
    m_height->setRange(100.0, 250.0);
    m_height->setDecimals(0);
    m_height->setSuffix(tr(" cm"));
    m_weight->setRange(20.0, 400.0);
    m_weight->setDecimals(1);
    m_weight->setSuffix(tr(" kg"));
    m_activity->addItem(tr("Sedentary (daily life only)"), int(BodyTargets::Activity::Sedentary));
    m_activity->addItem(tr("Low active (about 30 minutes of walking a day)"), int(BodyTargets::Activity::Low));
    m_activity->addItem(tr("Active (about an hour a day)"), int(BodyTargets::Activity::Active));
    m_activity->addItem(tr("Very active (hours of exercise a day)"), int(BodyTargets::Activity::VeryActive));
    // The item data is the text that stored() returns as the stage. The empty string stands for no
    // stage, and both stored() and update() test for it.
    m_stage->addItem(tr("Neither"), QString());
    m_stage->addItem(tr("Pregnant, since"), QStringLiteral("pregnancy"));
    m_stage->addItem(tr("Breastfeeding, since the birth on"), QStringLiteral("lactation"));
    m_stageStart->setCalendarPopup(true);
    m_summary->setObjectName(QStringLiteral("bodySummary"));
    m_summary->setWordWrap(true);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Set Daily Values"));

    // Without a profile the form starts from an example: a woman who turns 35 this year, 165 cm
    // tall and of low activity, with no stage.
    const BodyTargets::Stored given = profile.value_or(BodyTargets::Stored {
        BodyTargets::Sex::Female, today.year() - 35, 165.0f, BodyTargets::Activity::Low, QString(), QDate() });
    m_sex->setCurrentIndex(m_sex->findData(int(given.sex)));
    m_birthYear->setValue(given.birthYear);
    m_height->setValue(double(given.heightCm));
    m_weight->setValue(weightKg ? double(*weightKg) : double(DailyValuePresets::defaultBodyWeight));
    m_activity->setCurrentIndex(m_activity->findData(int(given.activity)));
    // findData() gives -1 for a stage that is not in the list; the first item, "Neither", is then
    // chosen instead of leaving the box blank.
    m_stage->setCurrentIndex(std::max(0, m_stage->findData(given.stage)));
    // A date edit ignores an invalid date and would keep its own default day, so today stands in
    // when no start is stored.
    m_stageStart->setDate(given.stageStart.isValid() ? given.stageStart : today);

    auto *form = new QFormLayout;
    form->addRow(tr("&Sex:"), m_sex);
    form->addRow(tr("&Birth year:"), m_birthYear);
    form->addRow(tr("&Height:"), m_height);
    form->addRow(tr("&Weight:"), m_weight);
    form->addRow(tr("&Activity:"), m_activity);
    auto *stage = new QHBoxLayout;
    stage->addWidget(m_stage, 1);
    stage->addWidget(m_stageStart);
    // A row of a layout gets no buddy from the form: its label is given one, so that its letter works.
    auto *stageLabel = new QLabel(tr("&Pregnancy:"), this);
    stageLabel->setBuddy(m_stage);
    form->addRow(stageLabel, stage);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_summary);
    layout->addWidget(m_buttons);

    // BodyDialog::update() hides the update() of QWidget, so these connections recompute the
    // summary; they do not merely repaint the dialog.
    for (QComboBox *box : { m_sex, m_activity, m_stage })
        connect(box, &QComboBox::currentIndexChanged, this, &BodyDialog::update);
    connect(m_birthYear, &QSpinBox::valueChanged, this, &BodyDialog::update);
    for (QDoubleSpinBox *box : { m_height, m_weight })
        connect(box, &QDoubleSpinBox::valueChanged, this, &BodyDialog::update);
    connect(m_stageStart, &QDateEdit::dateChanged, this, &BodyDialog::update);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    update();
}

BodyTargets::Stored BodyDialog::stored() const
{
    BodyTargets::Stored s;
    s.sex = BodyTargets::Sex(m_sex->currentData().toInt());
    s.birthYear = m_birthYear->value();
    s.heightCm = float(m_height->value());
    s.activity = BodyTargets::Activity(m_activity->currentData().toInt());
    s.stage = m_stage->currentData().toString();
    // The date field keeps a day even while it is disabled. Without a stage that day is left out,
    // and stageStart stays invalid.
    if (!s.stage.isEmpty())
        s.stageStart = m_stageStart->date();
    return s;
}

float BodyDialog::weightKg() const
{
    return float(m_weight->value());
}

BodyTargets::Profile BodyDialog::profile() const
{
    // The day is the one passed to the constructor, so a dialog left open past midnight still
    // reckons from the same date.
    return stored().on(m_today, weightKg());
}

QString BodyDialog::refusal() const
{
    return BodyTargets::refusal(profile());
}

QString BodyDialog::summary() const
{
    return m_summary->text();
}

void BodyDialog::update()
{
    m_stageStart->setEnabled(!m_stage->currentData().toString().isEmpty());
    const QString why = refusal();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(why.isNull());
    // A refused profile returns here, so energy() is asked only about a profile that was accepted.
    if (!why.isNull()) {
        m_summary->setText(tr("No daily values from this: %1.").arg(why));
        return;
    }
    // Rounded to whole kilocalories: 2034.6 is shown as 2035.
    const double kcal = std::round(BodyTargets::energy(profile()));
    m_summary->setText(tr("Energy %1 kcal a day (the estimated energy requirement); protein, fat, carbs and fiber "
                          "from it, the rest from the life stage's daily values.")
                           .arg(kcal, 0, 'f', 0));
}
