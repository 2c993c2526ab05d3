// SPDX-License-Identifier: GPL-3.0-or-later
// `nutrient-diary targets`: the 61 daily values from the body (BodyTargets), as CSV (name, unit, value, aim); with
// --apply they are stored as one change, refused while the program has the diary open.
#include "app/cli/Command.h"
#include "app/cli/DiaryLock.h"
#include "model/day/BodyTargets.h"
#include "model/day/BodyWeight.h"
#include "model/day/DailyValues.h"
#include "model/exchange/CsvExport.h"
#include "model/report/ReportFigures.h"
#include "model/store/Preferences.h"
#include "model/store/StoreReader.h"

#include <cstdio>

namespace CommandLine {
namespace {

// The weight logged last in the diary, in kg.
bool latestWeight(StoreReader &reader, std::optional<float> &weight)
{
    // Each weight found replaces the one before, so the result is the last in reading order: 70 on
    // Monday, none on Tuesday and 69.5 on Wednesday give 69.5. The return value says whether the
    // diary could be read, not whether it has a weight; with none logged, weight is left as it
    // was.
    return reader.eachDayValues({}, {}, 512, [&weight](QList<DayValue> &days) {
        for (const DayValue &day : days) {
            if (day.weight)
                weight = day.weight;
        }
        return true;
    });
}

// The body the options give, without its weight; the error when they give none.
BodyTargets::Profile profileOf(const Invocation &invocation, QString *error)
{
    // An empty error at the end means that the options hold. With an error set, the profile is
    // only partly filled and must not be used.
    BodyTargets::Profile profile;
    *error = QString();
    // Only the first missing option is named, in this order.
    for (const char *needed : { "sex", "age", "height" }) {
        if (!invocation.isSet(QString::fromLatin1(needed))) {
            *error = QCoreApplication::translate("CommandLine", "--%1 is needed (see --help)")
                         .arg(QString::fromLatin1(needed));
            return profile;
        }
    }
    // Both options set the one stage field, so together the later would silently replace the
    // earlier.
    if (invocation.isSet(u"pregnancy"_qs) && invocation.isSet(u"lactation"_qs)) {
        *error = QCoreApplication::translate("CommandLine", "--pregnancy and --lactation exclude each other");
        return profile;
    }
    const std::optional<BodyTargets::Sex> sex = BodyTargets::sexFromKey(invocation.value(u"sex"_qs));
    if (!sex) {
        *error = QCoreApplication::translate("CommandLine", "--sex: \"%1\" is neither female nor male")
                     .arg(invocation.value(u"sex"_qs));
        return profile;
    }
    profile.sex = *sex;
    bool ok = false;
    profile.age = invocation.value(u"age"_qs).toInt(&ok);
    // A broad test of the input only. Whether values can be worked out for this body is decided by
    // BodyTargets::refusal, which run asks once the weight is known.
    if (!ok || profile.age < 0 || profile.age > 150) {
        *error = QCoreApplication::translate("CommandLine", "--age: \"%1\" is not an age in years")
                     .arg(invocation.value(u"age"_qs));
        return profile;
    }
    const double cm = invocation.value(u"height"_qs).toDouble(&ok);
    if (!ok || !(cm >= 100.0 && cm <= 250.0)) {
        *error = QCoreApplication::translate("CommandLine", "--height: \"%1\" is not a height from 100 to 250 cm")
                     .arg(invocation.value(u"height"_qs));
        return profile;
    }
    profile.heightCm = float(cm);
    // When the option is absent, the profile keeps its own default activity.
    if (invocation.isSet(u"activity"_qs)) {
        const std::optional<BodyTargets::Activity> level
            = BodyTargets::activityFromKey(invocation.value(u"activity"_qs));
        if (!level) {
            *error = QCoreApplication::translate(
                "CommandLine", "--activity: \"%1\" is none of sedentary, low, active, very")
                         .arg(invocation.value(u"activity"_qs));
            return profile;
        }
        profile.activity = *level;
    }
    using Stage = BodyTargets::Stage;
    if (invocation.isSet(u"pregnancy"_qs)) {
        const QString trimester = invocation.value(u"pregnancy"_qs);
        // Stage::None marks text that matched no trimester. That is unambiguous here because the
        // option is known to be set: "2" gives Pregnancy2, while "4" falls through to None and is
        // reported below.
        profile.stage = trimester == u"1"_qs ? Stage::Pregnancy1
            : trimester == u"2"_qs           ? Stage::Pregnancy2
            : trimester == u"3"_qs           ? Stage::Pregnancy3
                                             : Stage::None;
        if (profile.stage == Stage::None)
            *error = QCoreApplication::translate("CommandLine", "--pregnancy: \"%1\" is no trimester, 1 to 3")
                         .arg(trimester);
    }
    if (invocation.isSet(u"lactation"_qs)) {
        const QString half = invocation.value(u"lactation"_qs);
        if (half != u"early"_qs && half != u"late"_qs)
            *error
                = QCoreApplication::translate("CommandLine", "--lactation: \"%1\" is neither early nor late").arg(half);
        // Any text other than "early" ends up as LactationLate, a wrong one included, so the stage
        // counts only when error is empty.
        profile.stage = half == u"early"_qs ? Stage::LactationEarly : Stage::LactationLate;
    }
    if (invocation.isSet(u"weight"_qs)) {
        QString why;
        const std::optional<float> kg
            = BodyWeight::parse(invocation.value(u"weight"_qs), BodyWeight::Unit::Kilograms, &why);
        // The checks of pregnancy and lactation do not return early, so an error may be set
        // already; it is kept, and the first fault is the one reported.
        if (!kg && error->isEmpty())
            *error = QCoreApplication::translate("CommandLine", "--weight: %1")
                         .arg(why.isEmpty() ? invocation.value(u"weight"_qs) : why);
        // A weight of 0 stands for "not given or not readable"; run takes the weight from here
        // only when it is above 0.
        profile.weightKg = kg.value_or(0.0f);
    }
    return profile;
}

// Finds the body's weight, works out the values and builds the CSV from a read-only look at the
// diary. The lock is taken and the store opened for writing only with --apply, so plain printing
// also works beside a running program.
int run(const Invocation &invocation)
{
    QString error;
    // error is not looked at here: the same profileOf serves as the command's check, through
    // checkedBy in the table below.
    BodyTargets::Profile profile = profileOf(invocation, &error);
    StoreReader reader(invocation.store);
    DailyValues::Values current {};
    DailyValues inForce(current);
    std::optional<float> kilograms;
    if (profile.weightKg > 0.0f)
        kilograms = profile.weightKg;
    // The values in force are needed in any case, but the days are searched for a weight only when
    // --weight gave none. The order matters, as nothing can be read before open.
    if (!reader.open() || !inForce.read(reader) || (!kilograms && !latestWeight(reader, kilograms)))
        return invocation.fail(exitStore, reader.errorString());
    // Else the weight the values in force were scaled for.
    if (!kilograms)
        kilograms = ReportFigures::inForce(current, inForce.preset(), DailyValuePresets::standard()).bodyWeight;
    if (!kilograms)
        return invocation.fail(exitUsage,
            QCoreApplication::translate(
                "CommandLine", "a body weight is needed: give --weight, or log one in the diary"));
    profile.weightKg = *kilograms;
    // Asked only now because the profile is complete only once its weight is filled in. A null
    // string means that the body is accepted.
    if (const QString refusal = BodyTargets::refusal(profile); !refusal.isNull())
        return invocation.fail(exitUsage, refusal);

    // The values and aims in force go in as well, since a nutrient that no rule sets keeps what it
    // has.
    const BodyTargets::Result result = BodyTargets::targets(profile, current, inForce.aims());
    QByteArray csv = "Nutrient,Unit,Value,Aim\n";
    for (int n = 0; n < NutrientTable::count; ++n)
        csv += CsvExport::field(NutrientTable::name(n)) + ',' + CsvExport::field(NutrientTable::unit(n)) + ','
            + QByteArray::number(double(result.values[size_t(n)]), 'g', 6) + ','
            + DailyValueAims::key(result.aims[size_t(n)]).toUtf8() + '\n';

    if (invocation.isSet(u"apply"_qs)) {
        // The lock lives to the end of this block. store is declared after it and so is closed
        // before the lock is released.
        std::unique_ptr<QLockFile> lock;
        if (!DiaryLock::take(invocation.store, lock))
            return invocation.fail(exitStore,
                QCoreApplication::translate("CommandLine",
                    "the diary is open in Nutrient Diary: use Preferences > From My Body... there, or quit "
                    "it first"));
        Preferences store(invocation.store);
        if (!store.open())
            return invocation.fail(exitStore, store.errorString());
        // DailyValues works on the array it is given, so it gets a copy that can be changed, as
        // result is const.
        DailyValues::Values values = result.values;
        DailyValues applied(values);
        applied.setAims(result.aims);
        applied.setPreset(DailyValuePresets::standard().id(result.preset));
        // Values, aims and preset go to the store in a single call, so they are set on applied
        // before stored collects them.
        if (!store.setObjectsForKeys(applied.stored(true)))
            return invocation.fail(exitStore, store.errorString());
    }
    // Printed after storing, so a change that could not be stored leaves standard output empty.
    std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : exitUsage;
}

} // namespace

// The command's row in the table of commands (CommandLine.cpp). Every row has this shape, the fields of Command.h in
// their order, as the rows of a table do.
Command targetsCommand()
{
    // apply is a plain switch and has no value name. profileOf is the check too, so a command line
    // is judged by the same code that later reads the body from it.
    return {
        .name = QStringLiteral("targets"),
        .arguments = QCoreApplication::translate("CommandLine",
            "--sex female|male --age YEARS --height CM [--weight KG] "
            "[--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] "
            "[--apply]"),
        .summary
        = QCoreApplication::translate("CommandLine", "the 61 daily values for your body, as CSV; --apply stores them"),
        .help = QCoreApplication::translate("CommandLine",
            "Usage: nutrient-diary targets --sex female|male --age YEARS --height CM [--weight KG]\n"
            "           [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]\n"
            "Prints the 61 daily values for the body as CSV (nutrient, unit, value, aim): energy from the estimated\n"
            "energy requirement of the Dietary Reference Intakes (IOM 2002/2005), protein at least the larger of its "
            "RDA\n"
            "and 15 % of energy, fat at most 35 %, carbs about 50 %, fiber 14 g per 1,000 kcal, the rest from the\n"
            "life-stage preset; a value no rule sets is the one in force. The weight is --weight, else the latest one\n"
            "logged, else the one the daily values were set for. The activity is sedentary unless given; the\n"
            "lactation is early in its first six months. For adults, 19 and over. --apply stores the values, their\n"
            "aims and the life-stage preset as one change (quit the program first, or use Preferences > From My\n"
            "Body... there).\n"),
        .options = { { u"sex"_qs, u"female|male"_qs }, { u"age"_qs, u"YEARS"_qs }, { u"height"_qs, u"CM"_qs },
            { u"weight"_qs, u"KG"_qs }, { u"activity"_qs, u"LEVEL"_qs }, { u"pregnancy"_qs, u"1|2|3"_qs },
            { u"lactation"_qs, u"early|late"_qs }, { u"apply"_qs } },
        .check = checkedBy<profileOf>,
        .run = run,
    };
}

} // namespace CommandLine
