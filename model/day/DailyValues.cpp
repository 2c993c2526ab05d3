// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DailyValues.h"

#include "model/base/CborItem.h"
#include "model/day/DailyValueLimits.h"
#include "model/store/DayStore.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"
#include "model/store/StoreReader.h"

#include <algorithm>

// Keeps one target per nutrient in an array the caller owns, with an aim per nutrient and the
// index of the preset in force. load() and read() fill them from the store, using the defaults
// where the targets give no usable list, and stored() builds the key and value pairs for a write.
// Both readers settle the aims and the preset first and call takePresetAims() last, because it
// depends on both. The target array is held by reference, so it must outlive this object, and a
// change made here shows in the caller's array at once.
DailyValues::DailyValues(Values &targets)
    : m_targets(targets)
{
}

QList<int> DailyValues::defaultList()
{
    QList<int> values;
    for (int i = 0; i < NutrientTable::count; ++i)
        values.append(NutrientTable::defaultDailyValue(i));
    return values;
}

DailyValues::Values DailyValues::defaults()
{
    Values values {};
    for (int i = 0; i < NutrientTable::count; ++i)
        values[size_t(i)] = float(NutrientTable::defaultDailyValue(i));
    return values;
}

bool DailyValues::read(StoreReader &reader)
{
    QByteArray targets;
    QByteArray preset;
    QByteArray aims;
    // All three raw values are fetched before any member changes, so a failed read leaves the
    // object as it was.
    if (!reader.value(PreferenceKey::RDAs, targets) || !reader.value(PreferenceKey::DailyValuePreset, preset)
        || !reader.value(PreferenceKey::Aims, aims))
        return false;
    m_aims = DailyValueAims::fromStored(CborItem::decode(aims).value_or(QCborValue()));
    // Only the presence of bytes counts here: aims that are stored but do not decode still keep
    // takePresetAims() from putting the preset's in their place.
    m_aimsStored = !aims.isEmpty();
    const std::optional<QCborValue> stored = CborItem::decode(targets);
    const std::optional<QList<float>> values
        = stored ? Preferences::floatArrayOf(*stored, NutrientTable::count) : std::nullopt;
    if (values)
        std::copy(values->cbegin(), values->cend(), m_targets.begin());
    else
        m_targets = defaults();
    // Starts from 0 because setPreset() runs only for a stored string; otherwise the preset of an
    // earlier read would stay in force.
    m_preset = 0;
    if (const std::optional<QCborValue> id = CborItem::decode(preset); id && id->isString())
        setPreset(id->toString());
    takePresetAims();
    return true;
}

QString DailyValues::load(DayStore &days)
{
    const Preferences &store = *days.preferences();
    bool readOk = true;
    // The raw bytes are read as well as the list, since a missing list alone cannot tell absent
    // values (no bytes) from damaged ones. Both reads report through readOk, and the second is
    // skipped when the first fails.
    const QByteArray bytes = store.rawValueForKey(PreferenceKey::RDAs, &readOk);
    const std::optional<QList<float>> values
        = readOk ? store.floatArrayForKey(PreferenceKey::RDAs, NutrientTable::count, &readOk) : std::nullopt;
    if (values)
        std::copy(values->cbegin(), values->cend(), m_targets.begin());
    else
        m_targets = defaults();
    // From here on stored() leaves out the targets and the aims, which is what keeps the defaults
    // from being written over the unread values.
    m_unread = !readOk;

    m_aimsStored = !store.rawValueForKey(PreferenceKey::Aims).isEmpty();
    m_aims = DailyValueAims::fromStored(store.objectForKey(PreferenceKey::Aims));
    const QCborValue preset = store.objectForKey(PreferenceKey::DailyValuePreset);
    m_preset = 0;
    if (preset.isString())
        setPreset(preset.toString());
    takePresetAims();

    // Tested before the damage check: a failed read also leaves no values, and with bytes already
    // in hand it would otherwise be taken for damage.
    if (!readOk) {
        return tr("The daily values of your diary could not be read, so the defaults are shown.\n\n%1\n\n"
                  "They are not saved over what is stored.")
            .arg(store.errorString());
    }
    if (!values && !bytes.isEmpty()) {
        // Damaged, not absent: the bytes are kept before the defaults shown are ever written in their place.
        const QString aside = days.keepAside(PreferenceKey::RDAs, bytes);
        return tr("The daily values stored in your diary could not be read, so the defaults are shown. "
                  "What was stored is kept as \u201c%1\u201d.")
            .arg(aside);
    }
    return {};
}

void DailyValues::reset()
{
    // The preset and m_aimsStored stay as they are, so if aims were stored before, the next
    // stored() carries the default ones over them.
    m_targets = defaults();
    m_aims = DailyValueAims::defaults();
}

void DailyValues::setAims(const DailyValueAims::Aims &aims)
{
    m_aims = aims;
    m_aimsStored = m_aimsStored || aims != DailyValueAims::defaults();
}

void DailyValues::takePresetAims()
{
    // A diary whose preset was applied before the values had aims: its values are the preset's, and so are their
    // aims (sodium a limit at its risk reduction intake, the carbs' RDA a target), not the built-in ones.
    if (!m_aimsStored && m_preset > 0)
        m_aims = DailyValuePresets::standard().appliedAims(m_preset, DailyValueAims::defaults());
}

DailyValueAims::Aim DailyValues::aim(int nutrient) const
{
    // An index outside the table is clamped, not refused: -1 gives the aim of nutrient 0.
    // standing() answers None for the same index.
    return m_aims[size_t(std::clamp(nutrient, 0, NutrientTable::count - 1))];
}

DailyValueAims::Standing DailyValues::standing(int nutrient, float amount) const
{
    if (nutrient < 0 || nutrient >= NutrientTable::count)
        return DailyValueAims::Standing::None;
    return DailyValueAims::standing(m_aims[size_t(nutrient)], amount, m_targets[size_t(nutrient)]);
}

QCborArray DailyValues::list() const
{
    QCborArray list;
    for (float value : m_targets)
        list.append(double(value));
    return list;
}

QList<std::pair<QString, QCborValue>> DailyValues::stored(bool withPreset) const
{
    QList<std::pair<QString, QCborValue>> values;
    // While the values are unread, a call with withPreset still returns the preset, as its only
    // pair.
    if (!m_unread) {
        values.append({ PreferenceKey::RDAs, list() });
        const QCborMap aims = DailyValueAims::toStored(m_aims);
        // A preset applied says its aims, the built-in ones too.
        if (m_aimsStored || !aims.isEmpty() || withPreset) {
            values.append({ PreferenceKey::Aims, aims });
            // Set as the pair is handed out, which is why the member is mutable; every later list
            // then carries the aims, even once they are back at the defaults.
            m_aimsStored = true;
        }
    }
    if (withPreset)
        values.append({ PreferenceKey::DailyValuePreset, QCborValue(presetId()) });
    return values;
}

void DailyValues::setPreset(const QString &id)
{
    m_preset = std::max(0, DailyValueLimits::indexOf(id));
}

QString DailyValues::presetId() const
{
    return DailyValueLimits::presetId(m_preset).toString();
}

std::optional<DailyValuePresets::UpperLimit> DailyValues::upperLimit(int nutrient) const
{
    return DailyValuePresets::standard().upperLimit(m_preset, nutrient);
}

bool DailyValues::isAboveUpperLimit(int nutrient, float amount) const
{
    if (nutrient < 0 || nutrient >= NutrientTable::count)
        return false;
    // From the built table: the mark of every summary row needs no parse of the presets' data.
    return DailyValueLimits::isExceededBy(m_preset, nutrient, amount);
}

float DailyValues::fraction(int nutrient, float amount) const
{
    // Written as a negated comparison so that a NaN target gives 0 too, as do zero and negative
    // ones. An amount of 30 against a target of 60 gives 0.5; the result is not capped at 1.
    if (nutrient < 0 || nutrient >= NutrientTable::count || !(m_targets[size_t(nutrient)] > 0.0f))
        return 0.0f;
    return amount / m_targets[size_t(nutrient)];
}
