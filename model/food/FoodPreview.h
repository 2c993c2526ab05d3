// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/Bundle.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <optional>

// What the add-food sheet shows of a food before it is added: energy, protein, carbs, fat, fiber and sugars in
// 100 g and in the food's first household measure, and its household measures with their grams. Made from one read
// of the food's data file.
class FoodPreview
{
public:
    enum Nutrient { Energy, Protein, Carbs, Fat, Fiber, Sugars };
    static constexpr int nutrientCount = 6;

    struct Measure
    {
        QString label; // as stored, "0 cup"
        QString shown; // as a person reads it, "½ cup"
        float grams = 0;
    };

    // Reads the food's data file; a food without one previews as no measures and no values.
    FoodPreview(const QString &name, const Bundle &bundle);

    QString name() const { return m_name; }
    // The data file was found and read whole.
    bool isRead() const { return m_read; }

    // The nutrient's display name as the nutrient table has it ("Energy") and its unit ("kcal").
    static QString nutrientName(Nutrient nutrient);
    static QString nutrientUnit(Nutrient nutrient);

    // The amount in 100 g; nothing when the file gives none.
    std::optional<float> per100g(Nutrient nutrient) const;
    // The amount in the first household measure; nothing when the food has no measure or the file gives no amount.
    std::optional<float> perFirstMeasure(Nutrient nutrient) const;

    // The household measures in the file's order; grams are not among them.
    const QList<Measure> &measures() const { return m_measures; }

private:
    QString m_name;
    bool m_read = false;
    std::array<std::optional<float>, nutrientCount> m_perGram {};
    QList<Measure> m_measures;
};

// The previews of the foods the highlight has rested on, so that moving back and forth reads each file once.
class FoodPreviewCache
{
public:
    explicit FoodPreviewCache(Bundle bundle, qsizetype capacity = 256);

    // The preview of a food, read at its first call; emptied whole when full, which a session rarely reaches.
    const FoodPreview &preview(const QString &name);
    // How many data files have been read.
    int reads() const { return m_reads; }
    // Drops the preview of a food whose data changed (one of the user's own), so that the next call reads it again.
    void forget(const QString &name) { m_previews.remove(name); }

private:
    Bundle m_bundle;
    qsizetype m_capacity;
    QHash<QString, std::shared_ptr<const FoodPreview>> m_previews;
    int m_reads = 0;
};
