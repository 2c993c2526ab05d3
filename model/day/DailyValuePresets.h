// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValueAims.h"
#include "model/food/NutrientTable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// Sets of daily values to start from: the built-in values first, then the Dietary Reference Intakes by life stage,
// with their tolerable upper intake levels. Read from resources/daily-values.json, which the build compiles in.
class DailyValuePresets
{
public:
    using Values = NutrientTable::Values;

    struct Change
    {
        int nutrient = 0;
        float oldValue = 0.0f;
        float newValue = 0.0f;
    };

    struct UpperLimit
    {
        float value = 0.0f;
        // False where the limit holds for supplements or one form of the nutrient only, so that a day's food total
        // says nothing about it: the limit is named, a day is never marked against it.
        bool countsFood = false;
        QString note;

        // Whether a day's amount is above the limit, for a limit that counts food; at the limit is not above it.
        bool isExceededBy(float amount) const { return countsFood && amount > value; }
        // "upper limit 45 mg", with what the limit is for where it is not all intake.
        QString describe(const QString &unit) const;
    };

    // What a weight field starts with: the reference adult of the protein figures (56 g at 0.8 g per kg).
    static constexpr float defaultBodyWeight = 70.0f;

    // The presets built into the program. Holds none only if the built-in data could not be read.
    static const DailyValuePresets &standard();

    // Replaces what is held by the presets of a JSON document; false, holding nothing, when it is not a whole and
    // sound set (61 nutrients in table order, one value per preset, finite figures that are not negative).
    bool load(const QByteArray &json, QString *error = nullptr);

    int count() const { return int(m_presets.size()); }
    QString id(int preset) const;
    QString name(int preset) const;
    // The position of the preset with this id, or -1.
    int indexOf(const QString &id) const;
    // Whether some figure of the preset scales with body weight.
    bool usesBodyWeight(int preset) const;

    // The preset's figure for one nutrient, in the nutrient's unit, for a body weight in kg; none where the preset
    // gives none (or the figure needs a weight and this one is not usable).
    std::optional<float> figure(int preset, int nutrient, float bodyWeight) const;
    // All 61 values after applying the preset: its figures, and the current value wherever it gives none.
    Values values(int preset, float bodyWeight, const Values &current) const;
    // The values that differ, in table order.
    static QList<Change> changes(const Values &current, const Values &proposed);

    std::optional<UpperLimit> upperLimit(int preset, int nutrient) const;
    // "RDA", "AI" or empty; the key of the figures' source in the data file.
    QString kind(int nutrient) const;
    QString source(int nutrient) const;
    // What the preset's value of the nutrient is: a target, a limit or a balance ("aim" in the data file).
    DailyValueAims::Aim aim(int preset, int nutrient) const;
    // The preset's aims of all 61 nutrients.
    DailyValueAims::Aims aims(int preset) const;
    // The aims after applying the preset: its own wherever it gives a figure, the current ones elsewhere.
    DailyValueAims::Aims appliedAims(int preset, const DailyValueAims::Aims &current) const;
    // What the aim's tool tip adds ("aimNote"): for sodium, its adequate intake beside the limit.
    QString aimNote(int nutrient) const;

private:
    struct Figure
    {
        enum Type { None, Fixed, PerKg } type = None;
        double value = 0.0;
    };
    struct Preset
    {
        QString id;
        QString name;
    };
    struct Row
    {
        QString kind;
        QString source;
        QString aimNote;
        std::vector<DailyValueAims::Aim> aims;
        std::vector<Figure> figures;
        std::vector<double> limits;
        bool countsFood = false;
        QString limitNote;
    };

    const Row *row(int preset, int nutrient) const;

    std::vector<Preset> m_presets;
    std::vector<Row> m_rows;
};
