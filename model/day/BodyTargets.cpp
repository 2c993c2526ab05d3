// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/BodyTargets.h"

#include "model/day/BodyWeight.h"

#include <cmath>

namespace {

// Named figures, one a line, as the search names its sort key's bits: constants, not logic.
// kcal per gram, to turn shares of energy into grams.
constexpr double kcalPerGramProtein = 4.0;
constexpr double kcalPerGramCarbs = 4.0;
constexpr double kcalPerGramFat = 9.0;

// The shares of energy: protein at least 15 %, fat at most 35 % (the top of its acceptable range), carbs about 50 %;
// fiber 14 g per 1,000 kcal; the protein RDA per kg of body weight.
constexpr double proteinShare = 0.15;
constexpr double fatShare = 0.35;
constexpr double carbsShare = 0.50;
constexpr double fiberPerKcal = 14.0 / 1000.0;
constexpr double proteinPerKg = 0.8;
constexpr double proteinPerKgPregnantOrLactating = 1.1;

bool isPregnancy(BodyTargets::Stage stage)
{
    return stage == BodyTargets::Stage::Pregnancy1 || stage == BodyTargets::Stage::Pregnancy2
        || stage == BodyTargets::Stage::Pregnancy3;
}

bool isLactation(BodyTargets::Stage stage)
{
    return stage == BodyTargets::Stage::LactationEarly || stage == BodyTargets::Stage::LactationLate;
}

// The name has to match the table's own spelling, as targets() uses the index directly.
int index(const char *name)
{
    return NutrientTable::indexOf(QString::fromLatin1(name));
}

} // namespace

// energy() multiplies only the weight and height terms by this, not the constant or the age term,
// so 1.0 leaves the sedentary equation as it stands.
double BodyTargets::activityCoefficient(Sex sex, Activity activity)
{
    const bool male = sex == Sex::Male;
    switch (activity) {
    case Activity::Sedentary:
        return 1.0;
    case Activity::Low:
        return male ? 1.11 : 1.12;
    case Activity::Active:
        return male ? 1.25 : 1.27;
    case Activity::VeryActive:
        return male ? 1.48 : 1.45;
    }
    return 1.0;
}

// The first trimester adds nothing, the same as no stage at all.
double BodyTargets::stageAddition(Stage stage)
{
    switch (stage) {
    case Stage::Pregnancy2:
        return 340.0;
    case Stage::Pregnancy3:
        return 452.0;
    case Stage::LactationEarly:
        return 330.0;
    case Stage::LactationLate:
        return 400.0;
    case Stage::None:
    case Stage::Pregnancy1:
        break;
    }
    return 0.0;
}

double BodyTargets::energy(const Profile &p)
{
    const double pa = activityCoefficient(p.sex, p.activity);
    const double age = p.age;
    const double kg = p.weightKg;
    const double m = double(p.heightCm) / 100.0;
    const double eer = p.sex == Sex::Male ? 662.0 - 9.53 * age + pa * (15.91 * kg + 539.6 * m)
                                          : 354.0 - 6.91 * age + pa * (9.36 * kg + 726.0 * m);
    return eer + stageAddition(p.stage);
}

// The first rule broken gives the reason. The age comes first, so the stage's test needs only the
// upper bound of 50.
QString BodyTargets::refusal(const Profile &p)
{
    if (p.age < 19)
        return tr("the equations and presets are for adults, 19 and over");
    if (p.stage != Stage::None && (p.sex != Sex::Female || p.age > 50))
        return tr("the equations and presets for pregnancy and lactation are for women 19 to 50");
    // Written as a negated range so that a NaN height is refused too, since each comparison with
    // NaN is false.
    if (!(p.heightCm >= 100.0f && p.heightCm <= 250.0f))
        return tr("a height from 100 to 250 cm is needed");
    if (!BodyWeight::isBodyWeight(p.weightKg))
        return tr("a body weight is needed");
    return {};
}

// Assumes a profile that refusal() lets through: an age under 19 would fall into the "19-30" band,
// and a pregnancy after 50 would give an id with an older band. The upper ages belong to their
// band, so 30 is still "19-30" and 31 starts the next.
QString BodyTargets::presetId(const Profile &p)
{
    const QString band = p.age <= 30 ? u"19-30"_qs
        : p.age <= 50                ? u"31-50"_qs
        : p.age <= 70                ? u"51-70"_qs
                                     : u"over-70"_qs;
    if (isPregnancy(p.stage))
        return u"pregnancy-"_qs + band;
    if (isLactation(p.stage))
        return u"lactation-"_qs + band;
    return (p.sex == Sex::Male ? u"men-"_qs : u"women-"_qs) + band;
}

// Three layers, each over the one before: the values in force, then the preset's figures, then the
// five rules of the body. The order matters, because a preset may hold figures for the same
// nutrients, and the body's have to win. The profile is not checked here, so ask refusal() first.
BodyTargets::Result BodyTargets::targets(const Profile &p, const DailyValuePresets::Values &current,
    const DailyValueAims::Aims &currentAims, const DailyValuePresets &presets)
{
    Result result;
    result.values = current;
    result.aims = currentAims;
    result.preset = presets.indexOf(presetId(p));
    // Without a matching preset only the body's five are set, and the others stay as they are in
    // force. The same holds for a nutrient the preset has no figure for.
    if (result.preset >= 0) {
        for (int n = 0; n < NutrientTable::count; ++n) {
            if (const std::optional<float> figure = presets.figure(result.preset, n, p.weightKg)) {
                result.values[size_t(n)] = *figure;
                result.aims[size_t(n)] = presets.aim(result.preset, n);
                result.set.set(size_t(n));
            }
        }
    }
    // Rounded before the shares are taken, so the grams follow from the very energy figure that is
    // set. For 2525 kcal, fat is 0.35 * 2525 / 9 = 98 g, carbs 0.50 * 2525 / 4 = 316 g and fiber
    // 35 g.
    const double kcal = std::round(energy(p));
    const auto set = [&](const char *name, double value, DailyValueAims::Aim aim) {
        const int n = index(name);
        result.values[size_t(n)] = float(value);
        result.aims[size_t(n)] = aim;
        result.set.set(size_t(n));
    };
    using DailyValueAims::Aim;
    set("Energy", kcal, Aim::About);
    // The larger of two protein figures counts. At 80 kg and 2525 kcal the share of energy wins,
    // with 95 g against 64 g; at 70 kg and 2000 kcal in a pregnancy the weight wins, with 77 g
    // against 75 g.
    const double perKg = p.stage == Stage::None ? proteinPerKg : proteinPerKgPregnantOrLactating;
    set("Protein", std::round(std::max(perKg * double(p.weightKg), proteinShare * kcal / kcalPerGramProtein)),
        Aim::AtLeast);
    set("Fat", std::round(fatShare * kcal / kcalPerGramFat), Aim::AtMost);
    set("Carbs", std::round(carbsShare * kcal / kcalPerGramCarbs), Aim::About);
    set("Fiber", std::round(fiberPerKcal * kcal), Aim::AtLeast);
    return result;
}

std::optional<BodyTargets::Sex> BodyTargets::sexFromKey(const QString &text)
{
    if (text == key(Sex::Female))
        return Sex::Female;
    if (text == key(Sex::Male))
        return Sex::Male;
    return std::nullopt;
}

QString BodyTargets::key(Sex sex)
{
    return sex == Sex::Male ? u"male"_qs : u"female"_qs;
}

// Compares with key() for each activity, so the words are spelled in one place; a new activity has
// to join this list as well. The match is exact, including case.
std::optional<BodyTargets::Activity> BodyTargets::activityFromKey(const QString &text)
{
    for (Activity a : { Activity::Sedentary, Activity::Low, Activity::Active, Activity::VeryActive }) {
        if (text == key(a))
            return a;
    }
    return std::nullopt;
}

QString BodyTargets::key(Activity activity)
{
    switch (activity) {
    case Activity::Low:
        return u"low"_qs;
    case Activity::Active:
        return u"active"_qs;
    case Activity::VeryActive:
        return u"very"_qs;
    case Activity::Sedentary:
        break;
    }
    return u"sedentary"_qs;
}

// The age is the difference of the calendar years, so someone born in 1990 counts as 34 on every
// day of 2024, before the birthday too.
BodyTargets::Profile BodyTargets::Stored::on(QDate day, float weightKg) const
{
    Profile p;
    p.sex = sex;
    p.age = day.year() - birthYear;
    p.heightCm = heightCm;
    p.weightKg = weightKg;
    p.activity = activity;
    // Whole weeks, the rest of the division dropped: day 90 is week 12 and still the first
    // trimester, day 91 is week 13 and starts the second, day 189 the third. A lactation turns
    // late on day 182. Without a valid start the count is 0, which gives the earliest phase.
    const qint64 weeks = stageStart.isValid() ? stageStart.daysTo(day) / 7 : 0;
    if (stage == u"pregnancy"_qs)
        p.stage = weeks < 13 ? Stage::Pregnancy1 : weeks < 27 ? Stage::Pregnancy2 : Stage::Pregnancy3;
    else if (stage == u"lactation"_qs)
        p.stage = weeks < 26 ? Stage::LactationEarly : Stage::LactationLate;
    return p;
}

QCborMap BodyTargets::Stored::toMap() const
{
    QCborMap map;
    map.insert(u"sex"_qs, key(sex));
    map.insert(u"birthYear"_qs, birthYear);
    // Stored as a double because fromMap() accepts the height in no other type.
    map.insert(u"height"_qs, double(heightCm));
    map.insert(u"activity"_qs, key(activity));
    // Both stage entries are left out together when there is none; fromMap() then reads an empty
    // stage.
    if (!stage.isEmpty()) {
        map.insert(u"stage"_qs, stage);
        map.insert(u"stageStart"_qs, stageStart.toString(Qt::ISODate));
    }
    return map;
}

// Sex, activity, birth year and height must all be there in the right type, or nothing is
// returned. Their ranges are not tested here but by refusal(), on the profile that on() makes.
std::optional<BodyTargets::Stored> BodyTargets::Stored::fromMap(const QCborMap &map)
{
    const std::optional<Sex> sex = sexFromKey(map.value(u"sex"_qs).toString());
    const std::optional<Activity> activity = activityFromKey(map.value(u"activity"_qs).toString());
    if (!sex || !activity || !map.value(u"birthYear"_qs).isInteger() || !map.value(u"height"_qs).isDouble())
        return std::nullopt;
    Stored stored;
    stored.sex = *sex;
    stored.activity = *activity;
    stored.birthYear = int(map.value(u"birthYear"_qs).toInteger());
    stored.heightCm = float(map.value(u"height"_qs).toDouble());
    const QString stage = map.value(u"stage"_qs).toString();
    // An unknown stage word is dropped with its date, and the rest of the profile is still used. A
    // date that does not parse stays invalid, and on() then counts it as week 0.
    if (stage == u"pregnancy"_qs || stage == u"lactation"_qs) {
        stored.stage = stage;
        stored.stageStart = QDate::fromString(map.value(u"stageStart"_qs).toString(), Qt::ISODate);
    }
    return stored;
}
