// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DailyValuePresets.h"

#include "model/day/BodyWeight.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Parses the sets of daily values into a list of presets and one row per nutrient, then answers
// what a preset says of a nutrient. A preset's position is also its column in the row's aims,
// figures and limits; load() checks those lengths before it stores anything, and the lookups index
// by them on that ground. Lookups by preset and nutrient go through row(), which refuses positions
// out of range. figure() decides whether a preset gives a value at all, and values() and
// appliedAims() keep the user's current entry where it gives none.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// The ceiling is there because fixed figures and limits are later narrowed to float. Zero passes,
// while a null, a text or a negative number does not.
bool isFigure(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double v = value.toDouble();
    return std::isfinite(v) && v >= 0.0 && v <= double(std::numeric_limits<float>::max());
}

// The presets' names and the limits' notes of resources/daily-values.json, for the translators: the program shows them
// in the user's language, and keeps the file's own as the presets' keys.
[[maybe_unused]] constexpr const char *presetTexts[] = {
    QT_TRANSLATE_NOOP("DailyValuePresets", "Built-in"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Women 19–30"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Women 31–50"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Women 51–70"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Women over 70"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Men 19–30"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Men 31–50"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Men 51–70"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Men over 70"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Pregnancy 19–30"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Pregnancy 31–50"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Lactation 19–30"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "Lactation 31–50"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "from supplements and fortified foods only"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "from supplements only, not food"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "intake above it to be reduced (chronic disease risk reduction)"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "no DRI"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "preformed vitamin A (retinol) only"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "supplemental alpha-tocopherol only"),
    QT_TRANSLATE_NOOP("DailyValuePresets", "synthetic folic acid only"),
    QT_TRANSLATE_NOOP(
        "DailyValuePresets", "the DRI gives MET + CYS together (19 mg per kg of body weight) with no split"),
    QT_TRANSLATE_NOOP(
        "DailyValuePresets", "the DRI gives PHE + TYR together (33 mg per kg of body weight) with no split"),
};

} // namespace

// A limit of 45 in mg with the note "no DRI" reads "upper limit 45 mg, no DRI" when untranslated.
// The note from the data is itself the translation key, so a new or reworded note also has to go
// into presetTexts for translators to see it.
QString DailyValuePresets::UpperLimit::describe(const QString &unit) const
{
    QString text = QCoreApplication::translate("DailyValuePresets", "upper limit %1 %2")
                       .arg(QString::number(double(value), 'g', 6), unit);
    if (!note.isEmpty())
        text += QStringLiteral(", ") + QCoreApplication::translate("DailyValuePresets", note.toUtf8().constData());
    return text;
}

const DailyValuePresets &DailyValuePresets::standard()
{
    // Runs once, at the first call. If the data cannot be opened or read, the set stays empty for
    // the rest of the run, since the load is not tried again.
    static const DailyValuePresets presets = [] {
        DailyValuePresets loaded;
        QFile file(QStringLiteral(":/dailyvalues/daily-values.json"));
        if (file.open(QIODevice::ReadOnly))
            loaded.load(file.readAll());
        return loaded;
    }();
    return presets;
}

bool DailyValuePresets::load(const QByteArray &json, QString *error)
{
    m_presets.clear();
    m_rows.clear();
    // Filled here and moved into the members only at the end, so that an early return leaves the
    // object empty rather than half filled.
    std::vector<Preset> presets;
    std::vector<Row> rows;

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Text that does not parse gives a null document, so this one test refuses both bad JSON and a
    // root that is not an object.
    if (!document.isObject())
        return fail(error, parseError.errorString());
    const QJsonObject root = document.object();

    const QJsonArray presetList = root.value(u"presets").toArray();
    for (const QJsonValue &entry : presetList) {
        const QJsonObject object = entry.toObject();
        Preset preset { object.value(u"id").toString(), object.value(u"name").toString() };
        if (preset.id.isEmpty() || preset.name.isEmpty())
            return fail(error, QStringLiteral("a preset without id or name"));
        presets.push_back(preset);
    }
    if (presets.empty())
        return fail(error, QStringLiteral("no presets"));
    // Each list per preset below must have this length, because the lookups index it by preset
    // without checking its size again.
    const qsizetype columns = qsizetype(presets.size());

    const QJsonArray nutrients = root.value(u"nutrients").toArray();
    // A nutrient is known by its position alone once loaded, so the count has to match here and
    // the name and unit of each row in the loop.
    if (nutrients.size() != NutrientTable::count)
        return fail(error, QStringLiteral("%1 nutrients, not %2").arg(nutrients.size()).arg(NutrientTable::count));
    for (int i = 0; i < NutrientTable::count; ++i) {
        const QJsonObject object = nutrients.at(i).toObject();
        // The figures are in the table's units, so a row of another nutrient or unit would be read wrongly.
        if (object.value(u"name").toString() != NutrientTable::name(i)
            || object.value(u"unit").toString() != NutrientTable::unit(i))
            return fail(error, QStringLiteral("nutrient %1 is not %2").arg(i).arg(NutrientTable::name(i)));
        Row row;
        row.kind = object.value(u"kind").toString();
        row.source = object.value(u"source").toString();
        row.aimNote = object.value(u"aimNote").toString();
        // One aim for every preset, or one per preset; a row without one is a target to reach.
        const QJsonValue aim = object.value(u"aim");
        const QJsonArray aimList = aim.isArray() ? aim.toArray() : QJsonArray();
        if (aim.isArray() && aimList.size() != columns)
            return fail(error, QStringLiteral("%1: %2 aims").arg(NutrientTable::name(i)).arg(aimList.size()));
        for (qsizetype k = 0; k < columns; ++k) {
            // A single aim such as "at most" is taken again for every column; a list gives each
            // preset its own.
            const QJsonValue one = aim.isArray() ? aimList.at(k) : aim;
            // Only a missing "aim" counts as a target. A null or a number is present but reads as
            // an empty text, which is no aim, and so fails the load.
            const std::optional<DailyValueAims::Aim> read
                = one.isUndefined() ? DailyValueAims::Aim::AtLeast : DailyValueAims::fromKey(one.toString());
            if (!read)
                return fail(error, QStringLiteral("%1: an aim that is none").arg(NutrientTable::name(i)));
            row.aims.push_back(*read);
        }
        const QJsonArray values = object.value(u"values").toArray();
        if (values.size() != columns)
            return fail(error, QStringLiteral("%1: %2 values").arg(NutrientTable::name(i)).arg(values.size()));
        for (const QJsonValue &value : values) {
            // Starts as None, and a null leaves it so: the preset gives no figure. A number is
            // fixed, an object like {"perKg": 0.8} scales with weight, and anything else, a
            // negative number included, fails the load.
            Figure figure;
            if (isFigure(value)) {
                figure = { Figure::Fixed, value.toDouble() };
            } else if (value.isObject() && isFigure(value.toObject().value(u"perKg"))) {
                figure = { Figure::PerKg, value.toObject().value(u"perKg").toDouble() };
            } else if (!value.isNull()) {
                return fail(error, QStringLiteral("%1: a value that is not a figure").arg(NutrientTable::name(i)));
            }
            row.figures.push_back(figure);
        }
        // Without an "upper" object the row's limits stay empty instead of being filled with NaN,
        // so upperLimit() must test for that before it indexes them.
        const QJsonObject upper = object.value(u"upper").toObject();
        if (!upper.isEmpty()) {
            const QJsonArray limits = upper.value(u"limits").toArray();
            if (limits.size() != columns)
                return fail(error, QStringLiteral("%1: %2 limits").arg(NutrientTable::name(i)).arg(limits.size()));
            for (const QJsonValue &limit : limits) {
                if (!limit.isNull() && !isFigure(limit))
                    return fail(error, QStringLiteral("%1: a limit that is not a figure").arg(NutrientTable::name(i)));
                // NaN stands for "none for this preset".
                row.limits.push_back(limit.isNull() ? std::nan("") : limit.toDouble());
            }
            // Reads as false when missing, so such a limit is described but isExceededBy() never
            // reports it.
            row.countsFood = upper.value(u"countsFood").toBool();
            row.limitNote = upper.value(u"note").toString();
        }
        rows.push_back(std::move(row));
    }

    // Nothing can be refused from here on, so the presets and their rows replace the old ones
    // together.
    m_presets = std::move(presets);
    m_rows = std::move(rows);
    return true;
}

QString DailyValuePresets::id(int preset) const
{
    return preset >= 0 && preset < count() ? m_presets[size_t(preset)].id : QString();
}

// The stored name is the file's own text and serves as the key; it is translated at each call, so
// the result follows the translation in use at that moment.
QString DailyValuePresets::name(int preset) const
{
    return preset >= 0 && preset < count()
        ? QCoreApplication::translate("DailyValuePresets", m_presets[size_t(preset)].name.toUtf8().constData())
        : QString();
}

// Compares ids exactly, and the first match wins if an id occurs twice.
int DailyValuePresets::indexOf(const QString &id) const
{
    for (int k = 0; k < count(); ++k) {
        if (m_presets[size_t(k)].id == id)
            return k;
    }
    return -1;
}

bool DailyValuePresets::usesBodyWeight(int preset) const
{
    if (preset < 0 || preset >= count())
        return false;
    for (const Row &row : m_rows) {
        // One figure per kg is enough. The index needs no check here, as load() gave every row a
        // figure for each preset.
        if (row.figures[size_t(preset)].type == Figure::PerKg)
            return true;
    }
    return false;
}

// The preset does not choose the row, but it is checked too so that callers can use it as a column
// at once. The pointer leads into m_rows and holds only until the next load().
const DailyValuePresets::Row *DailyValuePresets::row(int preset, int nutrient) const
{
    if (preset < 0 || preset >= count() || nutrient < 0 || nutrient >= int(m_rows.size()))
        return nullptr;
    return &m_rows[size_t(nutrient)];
}

std::optional<float> DailyValuePresets::figure(int preset, int nutrient, float bodyWeight) const
{
    const Row *r = row(preset, nutrient);
    if (!r)
        return std::nullopt;
    const Figure &figure = r->figures[size_t(preset)];
    switch (figure.type) {
    case Figure::Fixed:
        return float(figure.value);
    // Only these figures depend on the weight; a fixed one is given even when the weight is
    // unusable. At 0.8 per kg, 71.43 kg makes 57.144, which is kept as 57.14.
    case Figure::PerKg:
        if (!BodyWeight::isBodyWeight(bodyWeight))
            return std::nullopt;
        // To the hundredth that the sheet shows, so that what is shown is what is kept.
        return float(std::round(figure.value * double(bodyWeight) * 100.0) / 100.0);
    case Figure::None:
        break;
    }
    return std::nullopt;
}

DailyValuePresets::Values DailyValuePresets::values(int preset, float bodyWeight, const Values &current) const
{
    Values result = current;
    for (int i = 0; i < NutrientTable::count; ++i) {
        // This tests whether there is a figure, not whether it is above zero: a figure of 0
        // replaces the current value.
        if (const std::optional<float> v = figure(preset, i, bodyWeight))
            result[size_t(i)] = *v;
    }
    return result;
}

QList<DailyValuePresets::Change> DailyValuePresets::changes(const Values &current, const Values &proposed)
{
    QList<Change> list;
    for (int i = 0; i < NutrientTable::count; ++i) {
        // Bitwise in effect for the finite values kept here; a NaN never equals, and so always shows as a change.
        if (!(current[size_t(i)] == proposed[size_t(i)]))
            list.append({ i, current[size_t(i)], proposed[size_t(i)] });
    }
    return list;
}

std::optional<DailyValuePresets::UpperLimit> DailyValuePresets::upperLimit(int preset, int nutrient) const
{
    const Row *r = row(preset, nutrient);
    // The order matters: each test makes the next one possible, from a valid row, to a nutrient
    // that has limits, to a limit for this very preset.
    if (!r || r->limits.empty() || std::isnan(r->limits[size_t(preset)]))
        return std::nullopt;
    return UpperLimit { float(r->limits[size_t(preset)]), r->countsFood, r->limitNote };
}

// Kept once per nutrient, as are the source and the aim note, so no preset is asked for. An
// unknown nutrient or an empty set gives an empty text.
QString DailyValuePresets::kind(int nutrient) const
{
    return nutrient >= 0 && nutrient < int(m_rows.size()) ? m_rows[size_t(nutrient)].kind : QString();
}

DailyValueAims::Aim DailyValuePresets::aim(int preset, int nutrient) const
{
    // With no such row, as in an empty set or for an unknown preset, the built-in aim answers. The
    // clamp keeps that index inside the table, so a nutrient of -1 gets the aim of nutrient 0.
    const Row *r = row(preset, nutrient);
    return r ? r->aims[size_t(preset)]
             : DailyValueAims::defaults()[size_t(std::clamp(nutrient, 0, NutrientTable::count - 1))];
}

// Takes the preset's aim even for nutrients it gives no figure for, which is where it differs from
// appliedAims(). For an unknown preset the result equals the built-in aims.
DailyValueAims::Aims DailyValuePresets::aims(int preset) const
{
    DailyValueAims::Aims aims = DailyValueAims::defaults();
    for (int n = 0; n < NutrientTable::count; ++n)
        aims[size_t(n)] = aim(preset, n);
    return aims;
}

DailyValueAims::Aims DailyValuePresets::appliedAims(int preset, const DailyValueAims::Aims &current) const
{
    DailyValueAims::Aims aims = current;
    for (int n = 0; n < NutrientTable::count; ++n) {
        // The weight only serves to ask whether there is a figure, and its amount is dropped. Any
        // usable weight would do: 70 kg lies within the accepted 2 to 650, so figures per kg count
        // as given.
        if (figure(preset, n, defaultBodyWeight))
            aims[size_t(n)] = aim(preset, n);
    }
    return aims;
}

QString DailyValuePresets::aimNote(int nutrient) const
{
    return nutrient >= 0 && nutrient < int(m_rows.size()) ? m_rows[size_t(nutrient)].aimNote : QString();
}

QString DailyValuePresets::source(int nutrient) const
{
    return nutrient >= 0 && nutrient < int(m_rows.size()) ? m_rows[size_t(nutrient)].source : QString();
}
