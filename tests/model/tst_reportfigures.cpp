// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/History.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/NutrientTable.h"
#include "model/report/ReportFigures.h"
#include "model/store/Preferences.h"
#include "model/store/StoreReader.h"

#include <QCborArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

const Bundle &fixtures()
{
    static const Bundle bundle(QStringLiteral(ND_FIXTURES "/diary"));
    return bundle;
}

int nutrient(const char *name)
{
    return NutrientTable::indexOf(QString::fromUtf8(name));
}

QByteArray archive(const QString &name, float amount, const QString &unit)
{
    Food food(name, fixtures());
    food.setCuramount(amount);
    food.setCurunit(unit);
    return food.encodeWithCoder();
}

template <typename T> bool sameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(b));
}

// Two presets: the built-in values, and one with protein by body weight, a fixed iron value, an upper limit of iron
// that counts food and one of calcium that does not.
const DailyValuePresets &testPresets()
{
    static const DailyValuePresets presets = [] {
        QJsonArray rows;
        for (int n = 0; n < NutrientTable::count; ++n) {
            QJsonObject row { { u"name"_qs, NutrientTable::name(n) }, { u"unit"_qs, NutrientTable::unit(n) } };
            QJsonValue figure;
            if (n == nutrient("Protein"))
                figure = QJsonObject { { u"perKg"_qs, 0.8 } };
            else if (n == nutrient("Iron"))
                figure = 18;
            row.insert(u"values"_qs, QJsonArray { NutrientTable::defaultDailyValue(n), figure });
            if (n == nutrient("Iron"))
                row.insert(
                    u"upper"_qs, QJsonObject { { u"limits"_qs, QJsonArray { 45, 2 } }, { u"countsFood"_qs, true } });
            if (n == nutrient("Calcium"))
                row.insert(u"upper"_qs,
                    QJsonObject { { u"limits"_qs, QJsonArray { 2500, 500 } }, { u"countsFood"_qs, false } });
            rows.append(row);
        }
        const QJsonObject root {
            { u"presets"_qs,
                QJsonArray { QJsonObject { { u"id"_qs, u"builtin"_qs }, { u"name"_qs, u"Built-in"_qs } },
                    QJsonObject { { u"id"_qs, u"test"_qs }, { u"name"_qs, u"Test adults"_qs } } } },
            { u"nutrients"_qs, rows }
        };
        DailyValuePresets loaded;
        QString error;
        if (!loaded.load(QJsonDocument(root).toJson(), &error))
            qFatal("%s", qPrintable(error));
        return loaded;
    }();
    return presets;
}

} // namespace

class TestReportFigures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void figuresOfThePeriod();
    void topSources();
    void lowest();
    void dailyValuesInForce_data();
    void dailyValuesInForce();
    void streamedEqualsHeld_data();
    void streamedEqualsHeld();

private:
    ReportFigures figures(const NutrientTable::Values &targets, int preset = 1,
        const DailyValueAims::Aims &aims = DailyValueAims::defaults());

    QTemporaryDir m_dir;
    NutrientTable::Values m_targets {};
};

void TestReportFigures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // 1 March: 200 g of apple and two slices of bread; 2 March: an empty record (only shown); 3 March: no record;
    // 4 March: a cup of milk and 100 g of cheese; 5 March: a slice of bread, a medium apple, 50 g of egg. 29 February
    // and 6 March lie outside the period.
    Preferences store(m_dir.filePath(u"diary.sqlite3"_qs));
    QVERIFY(store.open());
    QVERIFY(store.setObjectsForKeys({
        { u"2024_02_29"_qs, QCborArray { archive(u"Cheese"_qs, 500, u"g"_qs) } },
        { u"2024_03_01"_qs, QCborArray { archive(u"Apple"_qs, 200, u"g"_qs), archive(u"Bread"_qs, 2, u"1 slice"_qs) } },
        { u"2024_03_02"_qs, QCborArray() },
        { u"2024_03_04"_qs, QCborArray { archive(u"Milk"_qs, 1, u"1 cup"_qs), archive(u"Cheese"_qs, 100, u"g"_qs) } },
        { u"2024_03_05"_qs,
            QCborArray { archive(u"Bread"_qs, 1, u"1 slice"_qs), archive(u"Apple"_qs, 1, u"1 medium"_qs),
                archive(u"Egg"_qs, 50, u"g"_qs) } },
        { u"2024_03_06"_qs, QCborArray { archive(u"Egg"_qs, 500, u"g"_qs) } },
    }));

    m_targets.fill(0.0f);
    m_targets[size_t(nutrient("Energy"))] = 250;
    m_targets[size_t(nutrient("Fiber"))] = 25;
    m_targets[size_t(nutrient("Protein"))] = 50;
    m_targets[size_t(nutrient("Calcium"))] = 1000;
    m_targets[size_t(nutrient("Iron"))] = 18;
    m_targets[size_t(nutrient("Sodium"))] = 2400;
    m_targets[size_t(nutrient("Vitamin C"))] = 60;
    m_targets[size_t(nutrient("Vitamin D"))] = 400;
}

ReportFigures TestReportFigures::figures(
    const NutrientTable::Values &targets, int preset, const DailyValueAims::Aims &aims)
{
    StoreReader reader(m_dir.filePath(u"diary.sqlite3"_qs));
    QList<DayValue> values;
    const QDate from(2024, 3, 1);
    const QDate to(2024, 3, 5);
    if (!reader.open() || !reader.dayValues(from, to, values))
        qWarning() << reader.errorString();
    History history(fixtures());
    history.load(from, to, values);
    return ReportFigures(history, targets, preset, testPresets(), aims);
}

void TestReportFigures::figuresOfThePeriod()
{
    const ReportFigures report = figures(m_targets);
    QCOMPARE(report.from(), QDate(2024, 3, 1));
    QCOMPARE(report.to(), QDate(2024, 3, 5));
    QCOMPARE(report.daysInRange(), 5);
    // The empty record and the day without one are no logged days.
    QCOMPARE(report.loggedDays(), 3);

    // By hand, per day: energy 104 + 148.96, 148.84 + 403, 74.48 + 94.64 + 71.5 kcal.
    const ReportFigures::Nutrient &energy = report.nutrient(nutrient("Energy"));
    QVERIFY(close(energy.average, (252.96 + 551.84 + 240.62) / 3));
    QCOMPARE(energy.dailyValue, 250.0f);
    QVERIFY(close(energy.fraction, (252.96 + 551.84 + 240.62) / 3 / 250));
    QCOMPARE(energy.daysAtOrAbove, 2);
    QVERIFY(!energy.upperLimit);
    QCOMPARE(energy.knownShare, 1.0f);
    QVERIFY(!energy.mostlyUnknown());

    // Iron: 0.24 + 2.016, 0.0732 + 0.68, 1.008 + 0.2184 + 0.875 mg; its limit of 2 mg counts food.
    const ReportFigures::Nutrient &iron = report.nutrient(nutrient("Iron"));
    QVERIFY(close(iron.average, (2.256 + 0.7532 + 2.1014) / 3));
    QCOMPARE(iron.daysAtOrAbove, 0);
    QVERIFY(iron.upperLimit);
    QCOMPARE(iron.upperLimit->value, 2.0f);
    QCOMPARE(iron.daysAboveLimit, 2);

    // Calcium's limit is named but counts no food: no day is above it, though 4 March's 996.72 mg is.
    const ReportFigures::Nutrient &calcium = report.nutrient(nutrient("Calcium"));
    QVERIFY(close(calcium.average, 996.72 / 3));
    QVERIFY(calcium.upperLimit);
    QCOMPARE(calcium.daysAboveLimit, 0);

    // Without a daily value there is no fraction and no count.
    const ReportFigures::Nutrient &carbs = report.nutrient(nutrient("Carbs"));
    QVERIFY(!carbs.hasDailyValue());
    QCOMPARE(carbs.fraction, 0.0f);
    QCOMPARE(carbs.daysAtOrAbove, 0);

    const QList<std::pair<QDate, float>> perDay = report.dailyTotals(nutrient("Energy"));
    QCOMPARE(perDay.size(), 3);
    QCOMPARE(perDay[0].first, QDate(2024, 3, 1));
    QCOMPARE(perDay[1].first, QDate(2024, 3, 4));
    QCOMPARE(perDay[2].first, QDate(2024, 3, 5));
    QVERIFY(close(perDay[1].second, 551.84));
}

void TestReportFigures::topSources()
{
    const ReportFigures report = figures(m_targets);
    // Energy over the period: cheese 403, bread 148.96 + 74.48, apple 104 + 94.64, milk 148.84, egg 71.5 kcal.
    const double energy = 403 + 223.44 + 198.64 + 148.84 + 71.5;
    const QList<ReportFigures::Source> top = report.topSources(nutrient("Energy"), 3);
    QCOMPARE(top.size(), 3);
    QCOMPARE(top[0].food, u"Cheese"_qs);
    QCOMPARE(top[1].food, u"Bread"_qs);
    QCOMPARE(top[2].food, u"Apple"_qs);
    QVERIFY(close(top[0].amount, 403));
    QVERIFY(close(top[1].amount, 223.44));
    QVERIFY(close(top[0].share, 403 / energy));
    QVERIFY(close(top[2].share, 198.64 / energy));

    // Only the foods that gave some of it, their shares adding up to all of it.
    const QList<ReportFigures::Source> calcium = report.topSources(nutrient("Calcium"), 5);
    QCOMPARE(calcium.size(), 2);
    QCOMPARE(calcium[0].food, u"Cheese"_qs);
    QVERIFY(close(calcium[0].share, 721 / 996.72));
    QVERIFY(close(calcium[0].share + calcium[1].share, 1.0));
    QVERIFY(report.topSources(nutrient("Vitamin D"), 5).isEmpty());
    QVERIFY(report.topSources(nutrient("Energy"), 0).isEmpty());
}

void TestReportFigures::lowest()
{
    NutrientTable::Values targets = m_targets;
    targets[size_t(nutrient("Energy"))] = 2000;
    const ReportFigures report = figures(targets);

    // Of the period's 860 g, the data of none gives fibre or vitamin D; bread's 84 g give sodium, apple's 382 g vitamin
    // C, milk's and cheese's 344 g calcium. Every food gives energy, protein and iron.
    QCOMPARE(report.nutrient(nutrient("Fiber")).knownShare, 0.0f);
    QVERIFY(close(report.nutrient(nutrient("Sodium")).knownShare, 84.0 / 860));
    QVERIFY(close(report.nutrient(nutrient("Vitamin C")).knownShare, 382.0 / 860));
    QVERIFY(close(report.nutrient(nutrient("Calcium")).knownShare, 344.0 / 860));
    QVERIFY(report.nutrient(nutrient("Calcium")).hasUnknown);
    QCOMPARE(report.nutrient(nutrient("Iron")).knownShare, 1.0f);
    QVERIFY(!report.nutrient(nutrient("Iron")).hasUnknown);

    // Lowest first: fibre and vitamin D (0 %), iron (9 %) and vitamin C (10 %) would be, but mostly unknown is no
    // deficit; iron and protein (32 %) are; calcium (33 %) is also mostly unknown. Energy (17 %) is a balance and
    // sodium (6 %) a limit, under which is good: neither is a shortfall.
    QStringList names;
    for (int n : report.lowest())
        names.append(NutrientTable::name(n));
    QCOMPARE(names, (QStringList { u"Iron"_qs, u"Protein"_qs }));
    QCOMPARE(report.lowest(1), (QList<int> { nutrient("Iron") }));
    QVERIFY(report.aboveLimit().isEmpty());
    // Carbs have no daily value in this fixture, so energy is the one balance.
    QCOMPARE(report.balances(), QList<int> { nutrient("Energy") });
    QCOMPARE(report.nutrient(nutrient("Energy")).standing, DailyValueAims::Standing::Under);
    QVERIFY(!report.standsOut(nutrient("Sodium")));
    QVERIFY(report.standsOut(nutrient("Iron")));

    // With every aim a target, the old reading: energy (17 %) comes between iron and protein.
    DailyValueAims::Aims targetsOnly;
    targetsOnly.fill(DailyValueAims::Aim::AtLeast);
    QCOMPARE(figures(targets, 0, targetsOnly).lowest(),
        (QList<int> { nutrient("Iron"), nutrient("Energy"), nutrient("Protein") }));

    // A nutrient at or above its daily value is not among the lowest.
    targets.fill(0.0f);
    targets[size_t(nutrient("Energy"))] = 100;
    targets[size_t(nutrient("Iron"))] = 18;
    QCOMPARE(figures(targets).lowest(), QList<int> { nutrient("Iron") });
    QVERIFY(ReportFigures().lowest().isEmpty());
}

void TestReportFigures::dailyValuesInForce_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<float>("protein");
    QTest::addColumn<float>("iron");
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("weight");
    QTest::addRow("as applied for 65 kg") << 1 << 52.0f << 18.0f << u"Test adults"_qs << 65.0f;
    QTest::addRow("for 63.5 kg") << 1 << 50.8f << 18.0f << u"Test adults"_qs << 63.5f;
    QTest::addRow("a figure changed since") << 1 << 52.0f << 17.0f << QString() << 0.0f;
    QTest::addRow("a weight no figure agrees with") << 1 << 52.03f << 18.0f << QString() << 0.0f;
    QTest::addRow("no preset") << -1 << 50.0f << 18.0f << QString() << 0.0f;
}

void TestReportFigures::dailyValuesInForce()
{
    QFETCH(int, preset);
    QFETCH(float, protein);
    QFETCH(float, iron);
    QFETCH(QString, name);
    QFETCH(float, weight);
    NutrientTable::Values targets;
    for (int n = 0; n < NutrientTable::count; ++n)
        targets[size_t(n)] = float(NutrientTable::defaultDailyValue(n));
    targets[size_t(nutrient("Protein"))] = protein;
    targets[size_t(nutrient("Iron"))] = iron;
    const ReportFigures::DailyValuesInForce inForce = ReportFigures::inForce(targets, preset, testPresets());
    QCOMPARE(inForce.presetName, name);
    QCOMPARE(inForce.bodyWeight.value_or(0.0f), weight);

    // The built-in values are the built-in preset's, which scales nothing.
    for (int n = 0; n < NutrientTable::count; ++n)
        targets[size_t(n)] = float(NutrientTable::defaultDailyValue(n));
    QCOMPARE(ReportFigures::inForce(targets, 0, testPresets()).presetName, u"Built-in"_qs);
    QVERIFY(!ReportFigures::inForce(targets, 0, testPresets()).bodyWeight);
}

void TestReportFigures::streamedEqualsHeld_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("batch");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // Batches of one day and of two cross between the days; 64 is the program's own.
    QTest::addRow("the period, a day a batch") << 1 << 1 << QDate(2024, 3, 1) << QDate(2024, 3, 5);
    QTest::addRow("the period, two days a batch") << 1 << 2 << QDate(2024, 3, 1) << QDate(2024, 3, 5);
    QTest::addRow("every day, the built-in preset") << 0 << 64 << QDate() << QDate();
    QTest::addRow("no preset, no day logged") << -1 << 64 << QDate(2024, 3, 2) << QDate(2024, 3, 3);
}

// The report gathered as the days stream by, holding none of them, has every figure of the report made from the
// history held whole, to the bit.
void TestReportFigures::streamedEqualsHeld()
{
    QFETCH(int, preset);
    QFETCH(int, batch);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    StoreReader reader(m_dir.filePath(u"diary.sqlite3"_qs));
    QList<DayValue> values;
    QVERIFY(reader.open() && reader.dayValues(from, to, values));
    History history(fixtures());
    QVERIFY(history.load(from, to, values));
    const ReportFigures held(history, m_targets, preset, testPresets());

    const QList<int> kept { nutrient("Energy"), nutrient("Iron") };
    int batches = 0;
    const DayFeed feed = [&](const std::function<bool(QList<DayValue> &)> &take, QString *) {
        return reader.eachDayValues(from, to, batch, [&](QList<DayValue> &days) {
            ++batches;
            return take(days);
        });
    };
    const std::optional<ReportFigures> streamed = ReportFigures::gather(
        feed, 0, from, to, fixtures(), { m_targets, preset, &testPresets(), DailyValueAims::defaults(), kept });
    QVERIFY(streamed);
    QCOMPARE(batches, values.isEmpty() ? 0 : int((values.size() + batch - 1) / batch));

    QCOMPARE(streamed->from(), held.from());
    QCOMPARE(streamed->to(), held.to());
    QCOMPARE(streamed->daysInRange(), held.daysInRange());
    QCOMPARE(streamed->loggedDays(), held.loggedDays());
    QCOMPARE(streamed->dailyValuesInForce().presetName, held.dailyValuesInForce().presetName);
    for (int n = 0; n < NutrientTable::count; ++n) {
        const ReportFigures::Nutrient &a = streamed->nutrient(n);
        const ReportFigures::Nutrient &b = held.nutrient(n);
        QVERIFY2(sameBits(a.average, b.average) && sameBits(a.dailyValue, b.dailyValue)
                && sameBits(a.fraction, b.fraction) && sameBits(a.knownShare, b.knownShare),
            qPrintable(NutrientTable::name(n)));
        QCOMPARE(a.daysAtOrAbove, b.daysAtOrAbove);
        QCOMPARE(a.daysAboveLimit, b.daysAboveLimit);
        QCOMPARE(a.upperLimit.has_value(), b.upperLimit.has_value());
        QCOMPARE(a.hasUnknown, b.hasUnknown);
        QCOMPARE(a.aim, b.aim);
        QCOMPARE(a.standing, b.standing);
        const QList<ReportFigures::Source> sourcesA = streamed->topSources(n, 100);
        const QList<ReportFigures::Source> sourcesB = held.topSources(n, 100);
        QCOMPARE(sourcesA.size(), sourcesB.size());
        for (qsizetype k = 0; k < sourcesA.size(); ++k) {
            QCOMPARE(sourcesA[k].food, sourcesB[k].food);
            QVERIFY(sameBits(sourcesA[k].amount, sourcesB[k].amount) && sameBits(sourcesA[k].share, sourcesB[k].share));
        }
    }
    QCOMPARE(streamed->lowest(), held.lowest());
    QCOMPARE(streamed->aboveLimit(), held.aboveLimit());
    QCOMPARE(streamed->balances(), held.balances());
    // The nutrients kept have their daily totals, bit for bit; the rest none.
    for (int n : kept) {
        const QList<std::pair<QDate, float>> a = streamed->dailyTotals(n);
        const QList<std::pair<QDate, float>> b = held.dailyTotals(n);
        QCOMPARE(a.size(), b.size());
        for (qsizetype k = 0; k < a.size(); ++k)
            QVERIFY(a[k].first == b[k].first && sameBits(a[k].second, b[k].second));
    }
    QVERIFY(streamed->dailyTotals(nutrient("Calcium")).isEmpty());
}

QTEST_GUILESS_MAIN(TestReportFigures)
#include "tst_reportfigures.moc"
