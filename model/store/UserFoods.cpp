// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/UserFoods.h"

#include "model/base/CborItem.h"
#include "model/base/FloatValue.h"
#include "model/food/Catalogue.h"
#include "model/food/Food.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// What a food read from its data reports for `grams` of it: the per-100 g text as a float, ÷ 100 in single
// precision, times the grams.
float readBack(float per100, float grams)
{
    // The two steps must stay apart and in single precision: per100 * grams / 100 can round to
    // another float, and per100For() would then settle on a value that does not read back as the
    // amount typed.
    const float perGram = per100 / 100.0f;
    return perGram * grams;
}

// Accepts 0 and refuses negative numbers, infinities and NaN.
bool finiteNumber(float value)
{
    return std::isfinite(value) && value >= 0.0f;
}

// Spaces, format characters (zero-width ones, direction overrides), lone combining marks and the fillers that fonts
// draw as nothing.
bool hasVisibleCharacter(const QString &name)
{
    // Goes by whole code points: taken as QChars, a name of a single emoji would be two
    // surrogates, which the switch passes over, and so would seem invisible.
    for (const char32_t c : name.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
            // Goes on with the loop, not the switch: one visible character is enough, so an
            // invisible one only moves the search along.
            continue;
        default:
            break;
        }
        // Characters whose category alone does not give them away: the Hangul fillers such as
        // 0x3164 count as letters and the blank Braille pattern 0x2800 as a symbol, though they
        // draw nothing.
        if (QChar::isSpace(c) || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800
            || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0000 && c <= 0xE0FFF))
            continue;
        return true;
    }
    return false;
}

} // namespace

// An amount of 1 and the name “ cup ” give “1 cup”. foodInput() takes labels of this form apart at
// the first blank and selects the serving by one, so the form must stay the same on both sides.
QString UserFoods::Measure::label() const
{
    return QStringLiteral("%1 %2").arg(numberText(amount), name.trimmed());
}

// catalogueNames must be in the order of Catalogue::compareFileNames(), because nameRefusal()
// finds names in it by binary search.
UserFoods::UserFoods(Preferences *store, const Bundle &catalogue, const QStringList &catalogueNames)
    : m_store(store)
    , m_bundle(catalogue)
    , m_catalogueNames(catalogueNames)
{
    // From here on the bundle asks this object for own foods, which lets the Food objects made
    // with m_bundle in the methods below find them beside the catalogue's.
    m_bundle.setFoodSource(this);
}

UserFoods::UserFoods(Preferences *store, const Bundle &catalogue)
    : UserFoods(store, catalogue, Catalogue::names())
{
}

bool UserFoods::load()
{
    bool ok = true;
    QList<Preferences::FoodRow> rows = m_store->foodRows(&ok);
    // Taken only after the store was read, so that foodXml() on another thread waits for the map
    // to be filled and not for the disk.
    const QMutexLocker locker(&m_lock);
    m_rows.clear();
    for (Preferences::FoodRow &row : rows)
        m_rows.insert(row.name, Row { std::move(row.xml), std::move(row.recipe), row.hidden });
    // A failed read still replaces the map with the rows that came back, so the caller must look
    // at the result before taking a missing food for one that does not exist.
    m_lastError = ok ? QString() : m_store->errorString();
    return ok;
}

// Hidden foods give their data too, which keeps the values of the days that still log them.
// Changes to m_rows are made under m_lock and this method reads under it; the other readers here
// take no lock, so they belong on the thread that makes the changes.
QByteArray UserFoods::foodXml(const QString &name) const
{
    const QMutexLocker locker(&m_lock);
    const auto it = m_rows.constFind(name);
    return it == m_rows.cend() ? QByteArray() : it->xml;
}

QStringList UserFoods::names() const
{
    QStringList list;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        // A hidden food is kept only for the days and recipes that use it and is not offered by
        // name.
        if (!it->hidden)
            list.append(it.key());
    }
    return list;
}

bool UserFoods::isHidden(const QString &name) const
{
    const auto it = m_rows.constFind(name);
    return it != m_rows.cend() && it->hidden;
}

// Tells only that the row has recipe bytes; recipeInput() can still give nullopt when they do not
// decode to a map.
bool UserFoods::isRecipe(const QString &name) const
{
    const auto it = m_rows.constFind(name);
    return it != m_rows.cend() && it->recipe.has_value();
}

// The way back from saveFood(): the stored data is read through Food, the first measure becomes
// the serving, because saveFood() writes the serving first, and the amounts are those of one
// serving, or of 100 g when there is none.
std::optional<UserFoods::FoodInput> UserFoods::foodInput(const QString &name) const
{
    if (!m_rows.contains(name))
        return std::nullopt;
    Food food(name, m_bundle);
    food.readXML();
    FoodInput input;
    input.name = name;
    // Every measure label is "<whole number> <name>", as the editor writes them.
    for (const auto &[label, grams] : food.units()) {
        // Plain grams is no measure of the food's own, and its label has no number to split off.
        if (label == u"g")
            continue;
        const qsizetype blank = label.indexOf(u' ');
        // Split at the first blank only, so “2 thin slices” gives the amount 2 and the name “thin
        // slices”.
        Measure measure { floatValue(label.left(blank)), label.mid(blank + 1), grams };
        if (!input.serving)
            input.serving = measure;
        else
            input.measures.append(measure);
    }
    if (input.serving)
        food.setUnit(input.serving->label(), 1, false);
    // Sets how much the amounts below are for: one of the serving's unit, or 100 g without a
    // serving. It must match the grams that saveFood() converts from, or each opening and saving
    // would change the food.
    food.setCuramount(1.0f);
    if (!input.serving)
        food.setCuramount(100.0f);
    for (int i = 0; i < NutrientTable::count; ++i) {
        // A nutrient the food does not list stays out of the input instead of becoming a 0, so
        // that unknown and none remain different things.
        if (food.nutrients().contains(NutrientTable::name(i)))
            input.amounts.insert(i, food.getAmountOfNutrient(NutrientTable::name(i)));
    }
    return input;
}

std::optional<UserFoods::RecipeInput> UserFoods::recipeInput(const QString &name) const
{
    const auto it = m_rows.constFind(name);
    if (it == m_rows.cend() || !it->recipe)
        return std::nullopt;
    const std::optional<QCborValue> value = CborItem::decode(*it->recipe);
    if (!value || !value->isMap())
        return std::nullopt;
    const QCborMap map = value->toMap();
    RecipeInput input;
    input.name = name;
    for (const QCborValue &ingredient : map.value(QLatin1StringView("ingredients")).toArray()) {
        // Items of another type are passed over; the recipe then opens with the ingredients that
        // remain.
        if (ingredient.isByteArray())
            input.ingredients.append(ingredient.toByteArray());
    }
    // A recipe without a number of servings counts as one serving.
    input.servings = float(map.value(QLatin1StringView("servings")).toDouble(1.0));
    const QCborValue grams = map.value(QLatin1StringView("grams"));
    // saveRecipe() writes null for a dish without a cooked weight. grams then stays unset and
    // recipeTotals() uses the sum of the ingredients.
    if (grams.isDouble() || grams.isInteger())
        input.grams = float(grams.toDouble());
    return input;
}

QString UserFoods::trimmedName(const QString &name) const
{
    return name.trimmed();
}

// A null string means that the name may be used, and the callers test it with isNull(). editing is
// the name the food has now, empty for a new one. A food that keeps its name passes the checks
// meant for new names, but an exact match with a catalogue food is refused even then.
QString UserFoods::nameRefusal(const QString &typed, const QString &editing) const
{
    const QString name = trimmedName(typed);
    if (name.isEmpty())
        return UserFoods::tr("Give the food a name.");
    if (name == u"." || name == u"..")
        return UserFoods::tr("“%1” cannot be the name of a food.").arg(name);
    // Earlier versions removed a day's entries by renaming them "del": a food of that name lost its entries with
    // every removal. One that exists keeps its name; no new one takes it.
    if (name == u"del" && editing != name)
        return UserFoods::tr("“del” cannot be the name of a food. Choose another name.");
    // A control character has no place in the food's XML; NUL is one of them.
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return c == QChar(0) ? UserFoods::tr("A food's name cannot hold a NUL character.")
                                 : UserFoods::tr("A food's name cannot hold a control character.");
    }
    // A catalogue file of that name would be read in place of the own food.
    // The catalogue's order compares letters without case, so the name that is this one but for case is where this
    // one would be.
    const QString suffix = QStringLiteral(".xml");
    // The suffix is added to both sides because the list is in the order of file names: where one
    // name is the beginning of another, the names alone could sort differently and the search
    // would miss.
    const auto at = std::lower_bound(m_catalogueNames.cbegin(), m_catalogueNames.cend(), QString(name + suffix),
        [&suffix](const QString &a, const QString &b) { return Catalogue::compareFileNames(a + suffix, b) < 0; });
    // lower_bound gives the first name that is not before this one, which may be a quite different
    // food, so the match is confirmed by case folding.
    const auto inCatalogue
        = at != m_catalogueNames.cend() && at->toCaseFolded() == name.toCaseFolded() ? at : m_catalogueNames.cend();
    // The bundle is asked as well, which also catches a catalogue file that the list of names does
    // not hold.
    if ((inCatalogue != m_catalogueNames.cend() && *inCatalogue == name)
        || !m_bundle.pathForResource(name, QStringLiteral("xml"), QStringLiteral("Database.xml")).isNull())
        return UserFoods::tr("“%1” is the name of a catalogue food. Choose another name.").arg(name);
    // A food kept under its old name may keep it; a new name must not make a row that nothing shows, nor one that
    // a search or a case-blind folder takes for the catalogue's food.
    if (name != editing) {
        if (!hasVisibleCharacter(name))
            return UserFoods::tr("A food's name needs a character that can be seen.");
        if (inCatalogue != m_catalogueNames.cend())
            return UserFoods::tr("“%1” differs from the catalogue food “%2” only in case. Choose another name.")
                .arg(name, *inCatalogue);
    }
    if (name != editing) {
        const auto it = m_rows.constFind(name);
        if (it != m_rows.cend()) {
            // A hidden row still owns its name: a new food under it would replace the data that
            // the days and recipes using the deleted one depend on.
            return it->hidden
                ? UserFoods::tr("“%1” is the name of a food you deleted that some days still log. Choose another "
                                "name.")
                      .arg(name)
                : UserFoods::tr("You already have a food named “%1”. Choose another name.").arg(name);
        }
    }
    return {};
}

// Null when all measures can be stored. Stops at the first fault, in the order of the list.
QString UserFoods::measuresRefusal(const QList<Measure> &measures) const
{
    QSet<QString> labels;
    for (const Measure &measure : measures) {
        if (measure.name.trimmed().isEmpty())
            return UserFoods::tr("Give each measure a name, such as “cup” or “bar”.");
        for (QChar c : measure.name) {
            if (c.category() == QChar::Other_Control)
                return UserFoods::tr("A measure's name cannot hold a control character.");
        }
        // The food reader files a measure under its amount rounded to a whole number.
        if (!(measure.amount >= 1.0f) || measure.amount != std::nearbyint(measure.amount) || measure.amount > 1.0e6f)
            return UserFoods::tr("The amount of the measure “%1” must be a whole number, such as 1 or 2.")
                .arg(measure.name.trimmed());
        // The comparison is negated so that NaN would fail it too. The weight must be above 0
        // because the amounts of a serving are divided by it.
        if (!std::isfinite(measure.grams) || !(measure.grams > 0.0f))
            return UserFoods::tr("The measure “%1” must weigh more than 0 g.").arg(measure.label());
        // Compared as labels, the form in which a unit is chosen: “cup” and “cup ” with the amount
        // 1 clash, while 1 cup and 2 cup may stand side by side.
        if (labels.contains(measure.label()))
            return UserFoods::tr("The measure “%1” is given twice.").arg(measure.label());
        labels.insert(measure.label());
    }
    return {};
}

QString UserFoods::foodRefusal(const FoodInput &food, const QString &editing) const
{
    QString why = nameRefusal(food.name, editing);
    if (!why.isNull())
        return why;
    QList<Measure> measures = food.measures;
    // The serving goes through the same checks as the other measures, and a measure that repeats
    // its label is found.
    if (food.serving)
        measures.prepend(*food.serving);
    why = measuresRefusal(measures);
    if (!why.isNull())
        return why;
    // The amounts were typed for this many grams.
    const float grams = food.serving ? food.serving->grams : 100.0f;
    for (auto it = food.amounts.cbegin(); it != food.amounts.cend(); ++it) {
        if (it.key() < 0 || it.key() >= NutrientTable::count)
            return UserFoods::tr("There is no nutrient number %1.").arg(it.key());
        if (!finiteNumber(it.value()))
            return UserFoods::tr("The amount of %1 must be a number of 0 or more.")
                .arg(NutrientTable::shownName(it.key()));
        // An amount can be a valid float and still not fit per 100 g: 1e38 in a serving of 1 g
        // would be 1e40, beyond the largest float of about 3.4e38.
        if (!std::isfinite(per100For(it.value(), grams)))
            return UserFoods::tr("The amount of %1 is too large.").arg(NutrientTable::shownName(it.key()));
    }
    return {};
}

QString UserFoods::recipeRefusal(const RecipeInput &recipe, const QString &editing) const
{
    QString why = nameRefusal(recipe.name, editing);
    if (!why.isNull())
        return why;
    if (recipe.ingredients.isEmpty())
        return UserFoods::tr("Add at least one ingredient to the recipe.");
    for (const QByteArray &archive : recipe.ingredients) {
        // An archive that cannot be decoded must be refused here, because recipeTotals() leaves it
        // out of the sums without a word.
        const auto food = Food::initWithCoder(archive, m_bundle);
        if (!food)
            return UserFoods::tr("An ingredient of the recipe cannot be read.");
        if (!finiteNumber(food->curamount()))
            return UserFoods::tr("The amount of %1 must be a number of 0 or more.").arg(food->name());
        // Needed only for a recipe that exists already: for a new one, nameRefusal() has found
        // that no own food has the name yet.
        if (!editing.isEmpty() && food->name() == editing)
            return UserFoods::tr("A recipe cannot hold itself.");
    }
    if (!std::isfinite(recipe.servings) || !(recipe.servings > 0.0f))
        return UserFoods::tr("The number of servings must be more than 0.");
    if (recipe.grams && (!std::isfinite(*recipe.grams) || !(*recipe.grams > 0.0f)))
        return UserFoods::tr("The cooked weight must be more than 0 g.");
    // Comes after the check of the servings, since recipeTotals() fills in the figures per serving
    // only when they are above 0.
    const RecipeTotals totals = recipeTotals(recipe);
    // A cooked weight replaces the sum, so a recipe whose ingredients weigh 0 g passes if one is
    // given.
    if (!std::isfinite(totals.weight) || !(totals.weight > 0.0f))
        return UserFoods::tr("The ingredients weigh 0 g: give their amounts, or the cooked weight.");
    for (int i = 0; i < NutrientTable::count; ++i) {
        // The conversion is the one saveRecipe() does, so no infinite value can reach the food's
        // XML.
        if (!std::isfinite(totals.total[i]) || !std::isfinite(per100For(totals.perServing[i], totals.servingGrams)))
            return UserFoods::tr("The amount of %1 is too large.").arg(NutrientTable::shownName(i));
    }
    return {};
}

UserFoods::RecipeTotals UserFoods::recipeTotals(const RecipeInput &recipe) const
{
    RecipeTotals totals;
    for (const QByteArray &archive : recipe.ingredients) {
        const auto food = Food::initWithCoder(archive, m_bundle);
        if (!food)
            continue;
        // The same sums, in the same order, as the day's totals of these entries.
        for (int i = 0; i < NutrientTable::count; ++i)
            totals.total[i] += food->getAmountOfNutrient(NutrientTable::name(i));
        totals.ingredientGrams += food->getGrams();
        // A nutrient counts as known as soon as one ingredient has a value for it; saveRecipe()
        // leaves out those that none has.
        totals.known |= food->knownNutrients();
    }
    // Cooking changes the weight but not the nutrients. With 300 g of ingredients, a cooked weight
    // of 240 g and 4 servings, a serving is 60 g; a total of 40 of some nutrient gives 10 per
    // serving, which is stored as about 16.7 per 100 g.
    totals.weight = recipe.grams ? *recipe.grams : totals.ingredientGrams;
    if (recipe.servings > 0.0f) {
        totals.servingGrams = totals.weight / recipe.servings;
        for (int i = 0; i < NutrientTable::count; ++i)
            totals.perServing[i] = totals.total[i] / recipe.servings;
    }
    return totals;
}

bool UserFoods::store(const QString &name, Row row, const QString &editing)
{
    // Days and recipes refer to a food by its name, so one in use cannot be renamed without
    // leaving them behind. This is settled before anything is written, and days that cannot be
    // read block the renaming too.
    if (!editing.isEmpty() && editing != name && m_rows.contains(editing)) {
        bool read = true;
        const int days = daysLogging(editing, &read);
        if (!read) {
            m_lastError = m_store->errorString();
            return false;
        }
        if (days > 0 || !recipesHolding(editing).isEmpty()) {
            m_lastError = UserFoods::tr("“%1” is in use, so it keeps its name; save the changes under a new name "
                                        "as a food of its own instead.")
                              .arg(editing);
            return false;
        }
    }
    // xml and recipe are copied, not moved, because row goes into the map once the store has taken
    // it.
    Preferences::FoodRow stored { name, row.xml, row.recipe, row.hidden };
    // The store comes first and the map second, so that a failed write leaves the map as it was.
    // editing tells the store which row the new one takes the place of.
    if (!m_store->setFoodRow(stored, editing)) {
        m_lastError = m_store->errorString();
        return false;
    }
    const QMutexLocker locker(&m_lock);
    // After a renaming the old name must go, or the food would be listed twice until the next
    // load().
    if (!editing.isEmpty() && editing != name)
        m_rows.remove(editing);
    m_rows.insert(name, std::move(row));
    m_lastError.clear();
    return true;
}

bool UserFoods::saveFood(const FoodInput &food, const QString &editing)
{
    m_lastError = foodRefusal(food, editing);
    // A null message means that nothing was refused.
    if (!m_lastError.isNull())
        return false;
    const QString name = trimmedName(food.name);
    QList<Measure> measures = food.measures;
    // The serving is written first because foodInput() takes the first measure for it.
    if (food.serving)
        measures.prepend(*food.serving);
    const float grams = food.serving ? food.serving->grams : 100.0f;
    QList<std::pair<int, float>> per100;
    // With a serving of 40 g, 8 of a nutrient is stored as 20 per 100 g.
    for (auto it = food.amounts.cbegin(); it != food.amounts.cend(); ++it)
        per100.append({ it.key(), per100For(it.value(), grams) });
    // Saved without recipe bytes and not hidden: a recipe saved through here becomes a plain food.
    return store(name, Row { foodElement(name, measures, per100), std::nullopt, false }, editing);
}

bool UserFoods::saveRecipe(const RecipeInput &recipe, const QString &editing)
{
    m_lastError = recipeRefusal(recipe, editing);
    if (!m_lastError.isNull())
        return false;
    const QString name = trimmedName(recipe.name);
    const RecipeTotals totals = recipeTotals(recipe);
    // Per 100 g of the dish, chosen so that "1 serving" logs exactly the total over the servings.
    QList<std::pair<int, float>> per100;
    // A nutrient that no ingredient has a value for is no known zero of the dish: it is left out, as a catalogue file
    // leaves it out, and reads as 0 all the same.
    for (int i = 0; i < NutrientTable::count; ++i) {
        if (totals.known & NutrientTable::bit(i))
            per100.append({ i, per100For(totals.perServing[i], totals.servingGrams) });
    }
    // The one measure of a recipe weighs what a serving does, so logging it gives back the amounts
    // per serving from which per100 was worked out.
    const QList<Measure> measures { Measure { 1.0f, QStringLiteral("serving"), totals.servingGrams } };

    QCborArray ingredients;
    for (const QByteArray &archive : recipe.ingredients)
        ingredients.append(archive);
    QCborMap map;
    map.insert(QLatin1StringView("ingredients"), ingredients);
    map.insert(QLatin1StringView("servings"), double(recipe.servings));
    // Null, not 0, stands for no cooked weight, as recipeInput() expects.
    map.insert(QLatin1StringView("grams"), recipe.grams ? QCborValue(double(*recipe.grams)) : QCborValue(nullptr));
    // UseFloat stores a double in 32 bits where that loses nothing, which holds here because both
    // numbers came from floats.
    const QByteArray recipeBytes = map.toCborValue().toCbor(QCborValue::UseFloat);
    return store(name, Row { foodElement(name, measures, per100), recipeBytes, false }, editing);
}

UserFoods::Removal UserFoods::removeFood(const QString &name)
{
    const auto it = m_rows.find(name);
    if (it == m_rows.end()) {
        m_lastError = UserFoods::tr("There is no food of yours named “%1”.").arg(name);
        return Removal::Failed;
    }
    // When the days cannot be read now, the food is hidden: removing it could take it from days that log it.
    bool read = true;
    // The call must stay in front of !read, as it is what sets read. Recipes are asked as well,
    // since their ingredients name the food.
    if (daysLogging(name, &read) > 0 || !read || !recipesHolding(name).isEmpty()) {
        if (!m_store->setFoodHidden(name, true)) {
            m_lastError = m_store->errorString();
            return Removal::Failed;
        }
        const QMutexLocker locker(&m_lock);
        // it is still valid: nothing has changed the map since the lookup.
        it->hidden = true;
        m_lastError.clear();
        return Removal::Hidden;
    }
    // Reached only when the days could be read and neither a day nor a recipe holds the food.
    if (!m_store->removeFoodRow(name)) {
        m_lastError = m_store->errorString();
        return Removal::Failed;
    }
    const QMutexLocker locker(&m_lock);
    m_rows.erase(it);
    m_lastError.clear();
    return Removal::Removed;
}

// A copy of the whole row, in the form restoreRow() takes to put it back later.
std::optional<Preferences::FoodRow> UserFoods::row(const QString &name) const
{
    const auto it = m_rows.constFind(name);
    if (it == m_rows.cend())
        return std::nullopt;
    return Preferences::FoodRow { name, it->xml, it->recipe, it->hidden };
}

bool UserFoods::restoreRow(const QString &current, const std::optional<Preferences::FoodRow> &before)
{
    // current is the food's name now, empty if it is gone; before is the row to bring back, or
    // none if there was no such food. Undoing a renaming from A to B passes B and the row of A,
    // undoing a removal passes an empty name and the row, and undoing an addition passes the name
    // alone, which removes it. With neither there is nothing to write, and that counts as success.
    const bool written = before ? m_store->setFoodRow(*before, current.isEmpty() ? before->name : current)
                                : current.isEmpty() || m_store->removeFoodRow(current);
    if (!written) {
        m_lastError = m_store->errorString();
        return false;
    }
    const QMutexLocker locker(&m_lock);
    // Removed before the insertion, so that a row that keeps its name is not lost again.
    if (!current.isEmpty())
        m_rows.remove(current);
    if (before)
        m_rows.insert(before->name, Row { before->xml, before->recipe, before->hidden });
    m_lastError.clear();
    return true;
}

// Counts days, not entries. When *ok comes back false the count says nothing, so callers must look
// at it before they take 0 for “not in use”.
int UserFoods::daysLogging(const QString &name, bool *ok) const
{
    const QByteArray utf8 = name.toUtf8();
    int days = 0;
    // Day keys begin with their year's digits: one range of keys, read in one query.
    for (const auto &[key, bytes] : m_store->rawValuesInRange(QStringLiteral("0"), QStringLiteral(":"), ok)) {
        // Most days do not hold the name at all; only those that do are decoded.
        if (!DayStore::isDayKey(key) || !bytes.contains(utf8))
            continue;
        // The byte search also hits parts of longer names, such as Milk in Milk chocolate, so only
        // the decoded names decide.
        if (DayRecord::names(bytes).contains(name))
            ++days;
    }
    return days;
}

// Looks through the rows in memory, hidden recipes included, since these need their ingredients as
// well. A recipe that cannot be decoded is passed over.
QStringList UserFoods::recipesHolding(const QString &name) const
{
    QStringList recipes;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        // A recipe does not count as a user of itself, or it could not be removed or renamed.
        if (!it->recipe || it.key() == name)
            continue;
        const std::optional<RecipeInput> recipe = recipeInput(it.key());
        if (!recipe)
            continue;
        for (const QByteArray &archive : recipe->ingredients) {
            const auto food = Food::initWithCoder(archive, m_bundle);
            if (food && food->name() == name) {
                recipes.append(it.key());
                // A recipe that holds the food twice is listed once.
                break;
            }
        }
    }
    return recipes;
}

std::optional<float> UserFoods::parseAmount(QStringView text, const QString &what, QString *error)
{
    // Takes 12, 12., .5 and +1e3, but not a lone point or an empty text. Static, so that the
    // pattern is compiled only once.
    static const QRegularExpression number(QStringLiteral("^\\+?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = typedDecimalPoint(text.trimmed());
    auto refuse = [&](const QString &why) -> std::optional<float> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Tested before the pattern, which knows no minus sign and would call -5 no number at all.
    if (trimmed.startsWith(u'-'))
        return refuse(tr("%1 cannot be negative.").arg(what));
    if (!number.match(trimmed).hasMatch())
        return refuse(tr("%1 must be a number, such as 12 or 0.5 (with “.” as the decimal point); “%2” is not.")
                          .arg(what, text.trimmed().toString()));
    const float value = floatValue(trimmed);
    // A text can match the pattern and still lie beyond the range of a float, such as 1e39.
    if (!std::isfinite(value))
        return refuse(tr("%1 is too large.").arg(what));
    return value;
}

float UserFoods::per100For(float amount, float grams)
{
    // Also catches grams of 0, below 0 or NaN, so that the division below is never by such a
    // number.
    if (amount == 0.0f || !(grams > 0.0f))
        return 0.0f;
    // In double, because the product can exceed a float although the quotient fits: 1e37 in 1000 g
    // passes through 1e39 and ends at 1e36.
    const double exact = double(amount) * 100.0 / double(grams);
    // Infinity is the sign for “too large” that foodRefusal() and recipeRefusal() look for. The
    // negated test also sends NaN this way.
    if (!(exact < double(std::numeric_limits<float>::max())))
        return std::numeric_limits<float>::infinity();
    // The reading rounds twice; of the floats next to the exact quotient, one usually gives the amount back.
    return floatGiving(amount, float(exact), [grams](float per100) { return readBack(per100, grams); });
}

QString UserFoods::numberText(float value)
{
    char digits[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same float,
    // here without an exponent: 0.1 stays 0.1 and 1 has no decimal point. 64 characters hold any
    // finite float in this form.
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(digits, result.ptr - digits);
    return text;
}

QByteArray UserFoods::foodElement(
    const QString &name, const QList<Measure> &measures, const QList<std::pair<int, float>> &per100)
{
    // As a catalogue file: one food element, its measures, then its nutrients per 100 g, no declaration.
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(QStringLiteral("food"));
    writer.writeAttribute(QStringLiteral("name"), name);
    for (const Measure &measure : measures) {
        // The attributes that follow belong to this element until the next one is begun. The order
        // of the measures is kept, as the first one is the serving.
        writer.writeEmptyElement(QStringLiteral("measure"));
        writer.writeAttribute(QStringLiteral("amount"), numberText(measure.amount));
        writer.writeAttribute(QStringLiteral("name"), measure.name.trimmed());
        writer.writeAttribute(QStringLiteral("grams"), numberText(measure.grams));
    }
    for (const auto &[index, amount] : per100) {
        writer.writeEmptyElement(QStringLiteral("nutrient"));
        writer.writeAttribute(QStringLiteral("amount"), numberText(amount));
        writer.writeAttribute(QStringLiteral("name"), NutrientTable::name(index));
    }
    // Closes the last empty element, if there is one, and then the food.
    writer.writeEndElement();
    return xml;
}
