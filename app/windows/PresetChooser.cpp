// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/PresetChooser.h"

#include "model/base/Format.h"
#include "model/day/BodyWeight.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

namespace {

// Builds the preset menu, the weight field and the list of changes, and offers the chosen preset's
// values for applying. The constructor makes the widgets except the list, which filled() makes
// together with the first reading of the presets, when the chooser is shown or its preset is asked
// for. From then on a new choice, weight or set of current values runs refresh(), which rewrites
// the list, the status text and the button's state from proposedValues().
QTableWidgetItem *cell(const QString &text, bool number)
{
    auto *item = new QTableWidgetItem(text);
    // Without the selectable and editable flags the cell can only be read, whatever the table
    // itself allows.
    item->setFlags(Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// The lambda refers to the caller's object and copies nothing, so the presets must outlive the
// chooser; filled() keeps a pointer to them as well.
PresetChooser::PresetChooser(const DailyValuePresets &presets, QWidget *parent)
    : PresetChooser([&presets]() -> const DailyValuePresets & { return presets; }, parent)
{
}

PresetChooser::PresetChooser(std::function<const DailyValuePresets &()> presets, QWidget *parent)
    : QWidget(parent)
    , m_source(std::move(presets))
    , m_menu(new QComboBox(this))
    , m_weight(new QLineEdit(this))
    , m_status(new QLabel(this))
    , m_apply(new QPushButton(tr("&Apply Preset"), this))
{
    m_menu->setObjectName(QStringLiteral("presetmenu"));
    m_weight->setObjectName(QStringLiteral("weightinput"));
    m_status->setObjectName(QStringLiteral("presetstatus"));
    m_apply->setObjectName(QStringLiteral("applyPresetButton"));
    m_menu->setAccessibleName(tr("Preset"));
    m_weight->setAccessibleName(tr("Body weight in kg"));
    m_status->setAccessibleName(tr("What the preset changes"));
    // Why a weight is refused may take two lines; the sheet keeps its width as the user types.
    m_status->setWordWrap(true);
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_apply->setAccessibleName(tr("Apply the preset"));
    // Replacing every value typed by hand takes a press of this button itself: in a dialog it would otherwise be the
    // default that a Return in the table of daily values, or in the weight field, presses.
    m_apply->setAutoDefault(false);

    m_weight->setText(formatFixed(double(DailyValuePresets::defaultBodyWeight), 0));
    m_weight->setMaximumWidth(80);
    m_weight->setToolTip(tr("The amino acids of the life stages follow body weight"));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *presetLabel = new QLabel(tr("Pr&eset:"), this);
    presetLabel->setBuddy(m_menu);
    auto *weightLabel = new QLabel(tr("Body &weight:"), this);
    weightLabel->setBuddy(m_weight);
    layout->addWidget(presetLabel, 0, 0);
    layout->addWidget(m_menu, 0, 1, 1, 3);
    layout->addWidget(weightLabel, 1, 0);
    layout->addWidget(m_weight, 1, 1);
    layout->addWidget(new QLabel(tr("kg"), this), 1, 2);
    // Row 2 holds the list of changes, made with the menu's items.
    layout->addWidget(m_status, 3, 0, 1, 3);
    layout->addWidget(m_apply, 3, 3);
    layout->setColumnStretch(2, 1);

    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (canApply())
            emit applyRequested(preset(), proposedValues());
    });
}

// m_presets doubles as the mark that the work is done. It is set before the menu is filled,
// because refresh() at the end calls filled() again and would otherwise start over without end.
// The method is const so that the const getters can set it off.
const DailyValuePresets &PresetChooser::filled() const
{
    if (m_presets)
        return *m_presets;
    m_presets = &m_source();
    for (int k = 0; k < m_presets->count(); ++k)
        m_menu->addItem(m_presets->name(k));
    m_menu->setCurrentIndex(m_pendingPreset);
    auto *self = const_cast<PresetChooser *>(this);
    // The list is a table widget of its own model and headers: a start that never opens the preferences makes none.
    m_changes = new QTableWidget(0, 4, self);
    m_changes->setObjectName(QStringLiteral("presetchanges"));
    m_changes->setAccessibleName(tr("Values that the preset changes"));
    m_changes->setHorizontalHeaderLabels({ tr("Nutrient"), tr("Now"), tr("Preset"), tr("Unit") });
    m_changes->verticalHeader()->hide();
    m_changes->setSelectionMode(QAbstractItemView::NoSelection);
    // Up and Down read the list; Tab goes on to Apply Preset.
    m_changes->setTabKeyNavigation(false);
    m_changes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_changes->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        m_changes->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    m_changes->verticalHeader()->setDefaultSectionSize(m_changes->fontMetrics().height() + 4);
    static_cast<QGridLayout *>(layout())->addWidget(m_changes, 2, 0, 1, 4);
    // Between the weight and Apply Preset in the tab order, where the chain of focusChain() leaves room for it.
    setTabOrder(m_weight, m_changes);
    // Connected only now: the first addItem() moves the menu from no choice to index 0, and a
    // refresh() at that point would use the list before it exists. The one call below covers
    // whatever was set so far.
    connect(m_menu, &QComboBox::currentIndexChanged, self, &PresetChooser::refresh);
    connect(m_weight, &QLineEdit::textChanged, self, &PresetChooser::refresh);
    self->refresh();
    return *m_presets;
}

QList<QWidget *> PresetChooser::focusChain() const
{
    return { m_menu, m_weight, m_apply };
}

void PresetChooser::showEvent(QShowEvent *event)
{
    filled();
    QWidget::showEvent(event);
}

// Before the first fill the values are only stored; the refresh() that ends filled() then compares
// against them.
void PresetChooser::setCurrentValues(const DailyValuePresets::Values &current)
{
    m_current = current;
    if (m_presets)
        refresh();
}

int PresetChooser::preset() const
{
    filled();
    return m_menu->currentIndex();
}

// A choice made while the menu has no items waits for filled(). Later the menu's own signal runs
// refresh().
void PresetChooser::setPreset(int preset)
{
    if (!m_presets) {
        m_pendingPreset = preset;
        return;
    }
    m_menu->setCurrentIndex(preset);
}

std::optional<float> PresetChooser::bodyWeight(QString *error) const
{
    // Read as the day's weight field reads it; this field is in kilograms unless the text names its unit.
    return BodyWeight::parse(m_weight->text(), BodyWeight::Unit::Kilograms, error);
}

void PresetChooser::offerBodyWeight(std::optional<float> kilograms)
{
    if (kilograms && BodyWeight::isBodyWeight(*kilograms))
        m_weight->setText(formatFixed(std::round(double(*kilograms) * 10.0) / 10.0, 1));
}

bool PresetChooser::weightMissing() const
{
    return filled().usesBodyWeight(preset()) && !bodyWeight();
}

DailyValuePresets::Values PresetChooser::proposedValues() const
{
    // Proposing the current values makes the comparison in pendingChanges() one of equal sets, so
    // nothing is offered.
    if (preset() < 0 || weightMissing())
        return m_current;
    // The 0 is passed only for a preset that does not use body weight: a weight that is needed but
    // missing has returned above.
    return filled().values(preset(), bodyWeight().value_or(0.0f), m_current);
}

QList<DailyValuePresets::Change> PresetChooser::pendingChanges() const
{
    return DailyValuePresets::changes(m_current, proposedValues());
}

bool PresetChooser::canApply() const
{
    return preset() >= 0 && !weightMissing() && !pendingChanges().isEmpty();
}

void PresetChooser::refresh()
{
    m_weight->setEnabled(filled().usesBodyWeight(preset()));
    const QList<DailyValuePresets::Change> changes = pendingChanges();
    m_changes->setRowCount(int(changes.size()));
    for (int r = 0; r < int(changes.size()); ++r) {
        const DailyValuePresets::Change &change = changes[r];
        m_changes->setItem(r, 0, cell(NutrientTable::shownName(change.nutrient), false));
        m_changes->setItem(r, 1, cell(formatFixed(double(change.oldValue), 2), true));
        m_changes->setItem(r, 2, cell(formatFixed(double(change.newValue), 2), true));
        m_changes->setItem(r, 3, cell(NutrientTable::unit(change.nutrient), false));
    }
    if (preset() < 0)
        m_status->setText(QString());
    else if (weightMissing()) {
        // A weight refused says why; an empty field asks for one.
        QString refusal;
        bodyWeight(&refusal);
        m_status->setText(refusal.isEmpty() ? tr("Type a body weight in kg") : refusal);
    } else if (changes.isEmpty())
        m_status->setText(tr("No value changes"));
    else
        m_status->setText(tr("%n values change", nullptr, int(changes.size())));
    m_apply->setEnabled(canApply());
}
