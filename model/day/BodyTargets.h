// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValueAims.h"
#include "model/day/DailyValuePresets.h"
#include "model/food/NutrientTable.h"

#include <QCborMap>
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <array>
#include <bitset>
#include <optional>

// Daily values from the body: energy as the estimated energy requirement (EER) of the Dietary Reference Intakes for
// Energy and Macronutrients (Institute of Medicine, 2002/2005), protein, fat, carbs and fiber from that energy, and
// the rest from the life-stage preset of the sex and age. The equations hold for adults (19 and over) only.
class BodyTargets
{
    Q_DECLARE_TR_FUNCTIONS(BodyTargets)
public:
    enum class Sex { Female, Male };
    enum class Activity { Sedentary, Low, Active, VeryActive };
    enum class Stage { None, Pregnancy1, Pregnancy2, Pregnancy3, LactationEarly, LactationLate };

    struct Profile
    {
        Sex sex = Sex::Female;
        int age = 0;
        float heightCm = 0.0f;
        float weightKg = 0.0f;
        Activity activity = Activity::Sedentary;
        Stage stage = Stage::None;
    };

    struct Result
    {
        DailyValuePresets::Values values {};
        DailyValueAims::Aims aims {};
        // The nutrients a rule of the body or the preset set; the others keep the value in force.
        std::bitset<NutrientTable::count> set;
        // The life-stage preset the rest comes from.
        int preset = -1;
    };

    // The physical activity coefficient of the EER equations.
    static double activityCoefficient(Sex sex, Activity activity);
    // The pregnancy or lactation addition, kcal per day.
    static double stageAddition(Stage stage);
    // kcal per day, unrounded: the EER equation of the sex with the stage's addition.
    static double energy(const Profile &profile);

    // Why the profile has no targets (an age under 19, a pregnancy or lactation outside 19–50, a height or weight that
    // is none); a null string when it has them.
    static QString refusal(const Profile &profile);
    // The id of the life-stage preset: "women-31-50", "pregnancy-19-30".
    static QString presetId(const Profile &profile);
    // The 61 values and aims: the body's rules, the preset's figures, and `current` wherever neither gives one.
    static Result targets(const Profile &profile, const DailyValuePresets::Values &current,
        const DailyValueAims::Aims &currentAims, const DailyValuePresets &presets = DailyValuePresets::standard());

    // The words of the command line and the stored profile: "female"/"male"; "sedentary", "low", "active", "very";
    // the stage as "pregnancy 1" to "pregnancy 3", "lactation early", "lactation late".
    static std::optional<Sex> sexFromKey(const QString &text);
    static QString key(Sex sex);
    static std::optional<Activity> activityFromKey(const QString &text);
    static QString key(Activity activity);

    // What the window keeps: the sex, birth year, height, activity and, for a pregnancy or lactation, which it is and
    // the day it began, so that the age, the trimester and the lactation's half year follow the calendar.
    struct Stored
    {
        Sex sex = Sex::Female;
        int birthYear = 0;
        float heightCm = 0.0f;
        Activity activity = Activity::Sedentary;
        // "pregnancy", "lactation" or empty.
        QString stage;
        QDate stageStart;

        // The profile on a day, with a weight: the age is the years since the birth year; a pregnancy's trimester is
        // by the weeks since its start (13 and 27), a lactation's half by the 26 weeks since the birth.
        Profile on(QDate day, float weightKg) const;
        QCborMap toMap() const;
        static std::optional<Stored> fromMap(const QCborMap &map);
    };
};
