// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValueAims.h"
#include "model/day/DailyValuePresets.h"
#include "model/food/NutrientTable.h"

#include <QCborArray>
#include <QCborValue>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <utility>

class DayStore;
class StoreReader;

// The daily values ("RDAs": 61 targets in nutrient order) held in the controller's own array, and the preset whose
// upper limits the days are held against ("DailyValuePreset"): how they are read, what is written back, and what
// is kept when the stored values cannot be read.
class DailyValues
{
    Q_DECLARE_TR_FUNCTIONS(DailyValues)
public:
    using Values = NutrientTable::Values;

    explicit DailyValues(Values &targets);

    // The built-in values, in nutrient order.
    static QList<int> defaultList();
    static Values defaults();

    // Reads the stored values and preset through the day store's file. Values that are absent give the defaults;
    // damaged ones give the defaults and are kept aside first (through the day store) before anything is written
    // over them; values that cannot be read now give the defaults and are never written over this run. Returns
    // what the user should be told, or a null string.
    QString load(DayStore &days);
    // Reads them as a reader beside the program finds them: values that are absent or damaged give the defaults,
    // and nothing is kept aside. False, with the reader's errorString(), when the store cannot be read.
    bool read(StoreReader &reader);
    // The stored values could not be read: the defaults shown must not replace them.
    bool isUnread() const { return m_unread; }

    // The values and their aims back to the defaults.
    void reset();

    // Whether each value is a target, a limit or a balance: the built-in aims, then the user's ("DailyValueAims").
    const DailyValueAims::Aims &aims() const { return m_aims; }
    DailyValueAims::Aim aim(int nutrient) const;
    // Aims that differ from the built-in ones are written with every later write of the values.
    void setAims(const DailyValueAims::Aims &aims);
    // Where the amount stands against the nutrient's value, by its aim.
    DailyValueAims::Standing standing(int nutrient, float amount) const;
    // The values as stored: an array of 61 numbers.
    QCborArray list() const;
    // What a write of the values carries: "RDAs" and "DailyValueAims", and the preset too when asked; nothing of
    // them while they are unread.
    QList<std::pair<QString, QCborValue>> stored(bool withPreset = false) const;

    // The preset in force, an index of DailyValuePresets::standard() (0, the built-in one, unless another applies).
    int preset() const { return m_preset; }
    void setPreset(int preset) { m_preset = std::max(0, preset); }
    // By its stored id; an id no preset has gives the built-in one.
    void setPreset(const QString &id);
    QString presetId() const;

    std::optional<DailyValuePresets::UpperLimit> upperLimit(int nutrient) const;
    // Whether an amount of the nutrient is above the preset's upper limit (one that counts food).
    bool isAboveUpperLimit(int nutrient, float amount) const;
    // The amount's fraction of the nutrient's target; 0 where the target is not above 0.
    float fraction(int nutrient, float amount) const;

private:
    void takePresetAims();

    Values &m_targets;
    DailyValueAims::Aims m_aims = DailyValueAims::defaults();
    // Whether the store holds the aims: until then, the built-in ones need no write (a start that changes nothing
    // writes nothing); from then on every write carries them, so that a return to the built-in ones is stored too.
    mutable bool m_aimsStored = false;
    int m_preset = 0;
    bool m_unread = false;
};
