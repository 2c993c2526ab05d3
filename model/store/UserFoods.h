// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/Bundle.h"
#include "model/food/FoodSource.h"
#include "model/food/NutrientTable.h"
#include "model/store/Preferences.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The user's own foods and recipes, the rows of table foods. Each is stored per 100 g in the format of a catalogue
// file, so that a logged entry reads it like any catalogue food; a recipe also keeps its ingredients. Names never
// equal a catalogue name, so the catalogue file and the own food of a name never compete.
class UserFoods : public FoodSource
{
    Q_DECLARE_TR_FUNCTIONS(UserFoods)

public:
    // A household measure: `amount` of `name` weighs `grams` ("1 bar" = 40 g).
    struct Measure
    {
        float amount = 1.0f;
        QString name;
        float grams = 0.0f;
        QString label() const;
    };

    // A food as a label gives it.
    struct FoodInput
    {
        QString name;
        // The serving that the amounts are given for; none when they are per 100 g. It becomes the first measure.
        std::optional<Measure> serving;
        // Nutrient index to its amount in the serving (or in 100 g); a nutrient not listed is not written.
        QMap<int, float> amounts;
        QList<Measure> measures;
    };

    struct RecipeInput
    {
        QString name;
        // Each ingredient as a day-log entry stores it: the archive of a food with its amount and unit.
        QList<QByteArray> ingredients;
        float servings = 1.0f;
        // The weight of the whole cooked dish; none: the sum of the ingredients' grams.
        std::optional<float> grams;
    };

    // What a recipe adds up to, each amount as the day log computes it.
    struct RecipeTotals
    {
        std::array<float, NutrientTable::count> total {};
        std::array<float, NutrientTable::count> perServing {};
        float ingredientGrams = 0.0f;
        float weight = 0.0f;
        float servingGrams = 0.0f;
        // Bit i set when some ingredient's data has a value for nutrient i; the recipe has none for the others.
        NutrientTable::Mask known = 0;
    };

    enum class Removal { Failed, Removed, Hidden };

    // The catalogue's names (in catalogue order, Catalogue::nameLess) are refused as names of own foods; the bundle
    // finds the catalogue's files.
    UserFoods(Preferences *store, const Bundle &catalogue, const QStringList &catalogueNames);
    UserFoods(Preferences *store, const Bundle &catalogue);
    // The bundle points back to this object.
    UserFoods(const UserFoods &) = delete;
    UserFoods &operator=(const UserFoods &) = delete;

    // Reads the rows of the store; false (with errorString()) when the store could not be read now.
    bool load();
    // The catalogue's bundle with these foods behind it: what every food of the program reads through.
    const Bundle &bundle() const { return m_bundle; }

    QByteArray foodXml(const QString &name) const override;

    // The foods that the search offers (not hidden), in name order.
    QStringList names() const;
    bool contains(const QString &name) const { return m_rows.contains(name); }
    bool isHidden(const QString &name) const;
    bool isRecipe(const QString &name) const;
    // A food's values as the editor shows them: per its first measure when it has one, else per 100 g; read back
    // through the food reader, so a food typed per serving gives the very numbers typed.
    std::optional<FoodInput> foodInput(const QString &name) const;
    std::optional<RecipeInput> recipeInput(const QString &name) const;

    // Why a name cannot be used, or a null string when it can; `editing` is the food being edited, whose own name is
    // fine.
    QString nameRefusal(const QString &name, const QString &editing = {}) const;
    QString foodRefusal(const FoodInput &food, const QString &editing = {}) const;
    QString recipeRefusal(const RecipeInput &recipe, const QString &editing = {}) const;

    RecipeTotals recipeTotals(const RecipeInput &recipe) const;

    // A new food when `editing` is empty, else the new content of that food. Renaming a food that days log is
    // refused: those days would lose it. False, with errorString(), when refused or not written.
    bool saveFood(const FoodInput &food, const QString &editing = {});
    bool saveRecipe(const RecipeInput &recipe, const QString &editing = {});
    // Removes a food that nothing logs; one that days log, or that a recipe holds, is hidden and keeps its data.
    Removal removeFood(const QString &name);

    // A food's row as stored, or none: what a change replaces, kept to undo it.
    std::optional<Preferences::FoodRow> row(const QString &name) const;
    // Undoes a change: `current` (the food's name since the change, or empty when the change removed it) goes, and
    // `before` comes back as it was, in one transaction; with no `before`, the food is removed whatever logs it.
    bool restoreRow(const QString &current, const std::optional<Preferences::FoodRow> &before);

    // The number of stored days that log the food; *ok false when the days could not be read now.
    int daysLogging(const QString &name, bool *ok = nullptr) const;
    // The recipes that hold the food as an ingredient.
    QStringList recipesHolding(const QString &name) const;
    QString errorString() const { return m_lastError; }

    // A number typed into an editor: a plain decimal number, not negative ("12", "0.5", ".5", "1e3"). Null with a
    // message that names `what` otherwise.
    static std::optional<float> parseAmount(QStringView text, const QString &what, QString *error);
    // The per-100 g amount to store so that the food reader's rule (the amount ÷ 100 in single precision, times the
    // grams) gives back exactly `amount` for `grams` of the food, or the closest such value.
    static float per100For(float amount, float grams);
    // The shortest decimal text that reads back as the same single-precision value.
    static QString numberText(float value);
    // A food's data as stored: one food element in the format of a catalogue file, its measures, then each nutrient
    // (index, amount per 100 g).
    static QByteArray foodElement(
        const QString &name, const QList<Measure> &measures, const QList<std::pair<int, float>> &per100);

private:
    struct Row
    {
        QByteArray xml;
        std::optional<QByteArray> recipe;
        bool hidden = false;
    };

    QString trimmedName(const QString &name) const;
    QString measuresRefusal(const QList<Measure> &measures) const;
    bool store(const QString &name, Row row, const QString &editing);

    Preferences *m_store;
    Bundle m_bundle;
    // In catalogue order, which ignores case: a name is looked up in it as in a sorted list, without a set of every
    // name folded beside it.
    QStringList m_catalogueNames;
    QMap<QString, Row> m_rows;
    // Foods are read on the history's threads while the main thread may change a row: foodXml() and every change
    // of m_rows hold it. The other reads run on the main thread, as the changes do.
    mutable QMutex m_lock;
    QString m_lastError;
};
