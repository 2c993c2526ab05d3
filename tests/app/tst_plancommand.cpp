// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/NutrientTable.h"
#include "model/store/Preferences.h"

#include "BreakfastAndLunch.h"

#include <QCborArray>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Runs the built program's plan command as a child process against a temporary store and checks
// the CSV it prints. One day's record is written once in initTestCase, and each test then starts
// the program through run, which points the child at that store by its environment. The output is
// cut at its first empty line into food rows and nutrient rows, and the figures are worked out
// again from Food objects instead of being compared with stored text. The store must be written
// before the first run, as the tests share it.
struct Run
{
    // Stays -1 when the program gives no normal exit, so a comparison with 0 fails instead of
    // passing on empty output.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Splits a line of the plan's CSV: quoted fields hold commas.
QStringList fields(const QString &line)
{
    QStringList out;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            // Inside quotes a doubled quote stands for one literal quote, so the second is
            // skipped: "a ""b"", c" comes out as the single field a "b", c.
            if (quoted && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == u',' && !quoted) {
            out.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma behind it and is added here; an empty line therefore gives one
    // empty field, not none.
    out.append(field);
    return out;
}

} // namespace

// `nutrient-diary plan` over a made-up day: the same plan at every run, within every limit, from the foods asked for,
// and figures that add up as the day log adds them.
class TestPlanCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameTwiceAndWithinLimits();
    void sources_data();
    void sources();

private:
    Run run(const QStringList &arguments) const;
    QTemporaryDir m_dir;
};

void TestPlanCommand::initTestCase()
{
    // The directory and file name have to be those the program looks for below XDG_DATA_HOME,
    // which run sets to the root of m_dir.
    const QString path = m_dir.filePath(QStringLiteral("nutrient-diary/diary.sqlite3"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    Preferences store(path);
    QVERIFY(store.open());
    QCborArray record;
    for (const auto &[name, grams] : breakfastAndLunch) {
        Food food(name, Bundle::mainBundle());
        food.setCuramount(grams);
        record.append(food.encodeWithCoder());
    }
    // The store's key writes the day with underscores, while the command line takes the same day
    // with hyphens.
    QVERIFY(store.setObjectsForKeys({ { QStringLiteral("2026_03_10"), record } }));
}

Run TestPlanCommand::run(const QStringList &arguments) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    // Without DISPLAY the child has no X server to reach, so the command has to work without a
    // window.
    env.remove(QStringLiteral("DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ND_PROGRAM), QStringList { QStringLiteral("plan") } + arguments);
    Run result;
    // A failed start, a crash or a minute without an end returns the untouched result, with status
    // -1.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

void TestPlanCommand::sameTwiceAndWithinLimits()
{
    const Run first = run({ QStringLiteral("--day"), QStringLiteral("2026-03-10") });
    QCOMPARE(first.status, 0);
    const Run second = run({ QStringLiteral("--day"), QStringLiteral("2026-03-10") });
    QCOMPARE(second.out, first.out);

    const QStringList lines = QString::fromUtf8(first.out).split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("Food,Amount,Unit,Grams,Energy (kcal)"));
    // Rows 1 to gap - 1 are the foods, so the bounds allow one to six of them. With no empty line
    // indexOf gives -1, which fails as well.
    const qsizetype gap = lines.indexOf(QString());
    QVERIFY(gap > 1 && gap <= 7);
    QCOMPARE(lines.at(gap + 1), QStringLiteral("Nutrient,Day,With plan,Daily value,Aim"));

    // The day with the plan, summed here as the day log sums its entries: the day's foods, then the plan's.
    std::array<double, NutrientTable::count> expected {};
    for (const auto &[name, grams] : breakfastAndLunch) {
        Food food(name, Bundle::mainBundle());
        food.setCuramount(grams);
        for (int n = 0; n < NutrientTable::count; ++n)
            expected[size_t(n)] += double(food.getAmountOfNutrient(n));
    }
    for (qsizetype i = 1; i < gap; ++i) {
        const QStringList row = fields(lines.at(i));
        QCOMPARE(row.size(), 5);
        Food food(row.at(0), Bundle::mainBundle());
        // The CSV prints a unit as shownUnit words it, so each label the food knows is put through
        // the same wording to find the one to set.
        for (const auto &[label, weight] : food.unitsAsRead()) {
            if (food.shownUnit(label) == row.at(2))
                food.setUnit(label, qint32(food.getUnitNames().indexOf(label)), false);
        }
        food.setCuramount(row.at(1).toFloat());
        QVERIFY2(std::abs(food.getGrams() - row.at(3).toFloat()) < 0.01f, qPrintable(lines.at(i)));
        QVERIFY2(std::abs(food.getAmountOfNutrient(0) - row.at(4).toFloat()) < 0.05f, qPrintable(lines.at(i)));
        for (int n = 0; n < NutrientTable::count; ++n)
            expected[size_t(n)] += double(food.getAmountOfNutrient(n));
    }
    for (int n = 0; n < NutrientTable::count; ++n) {
        const QStringList row = fields(lines.at(gap + 2 + n));
        QCOMPARE(row.at(0), QStringLiteral("%1 (%2)").arg(NutrientTable::name(n), NutrientTable::unit(n)));
        const double withPlan = row.at(2).toDouble();
        // The tolerance is relative, but never below 1e-4: a sum of 2000 may be off by 0.2, one of
        // 0.01 by 0.0001.
        QVERIFY2(std::abs(withPlan - expected[size_t(n)]) <= 1e-4 * std::max(1.0, std::abs(expected[size_t(n)])),
            qPrintable(lines.at(gap + 2 + n)));
        const double value = row.at(3).toDouble();
        // No limit passed, and energy in its band's top.
        if (row.at(4) == u"at most" && value > 0 && row.at(1).toDouble() <= value)
            QVERIFY2(withPlan <= value * 1.0001, qPrintable(lines.at(gap + 2 + n)));
        // The band reaches 5 % above the value, so an energy value of 2000 lets the day with its
        // plan go up to 2100.
        if (row.at(4) == u"about" && value > 0)
            QVERIFY2(withPlan <= value * 1.05 * 1.0001, qPrintable(lines.at(gap + 2 + n)));
    }
}

void TestPlanCommand::sources_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("never");
    QTest::addColumn<bool>("onlyLogged");
    QTest::addRow("recent foods only") << QStringList { "--from", "recent" } << QString() << true;
    QTest::addRow("cheese left out, case-blind")
        << QStringList { "--from", "recent", "--exclude", "CHEESE", "--exclude", "ham" } << "cheese" << true;
    QTest::addRow("the catalogue, two foods")
        << QStringList { "--from", "all", "--max-foods", "2" } << QString() << false;
}

void TestPlanCommand::sources()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, never);
    QFETCH(bool, onlyLogged);
    const Run result = run(QStringList { QStringLiteral("--day"), QStringLiteral("2026-03-10") } + arguments);
    QCOMPARE(result.status, 0);
    const QStringList lines = QString::fromUtf8(result.out).split(u'\n');
    const qsizetype gap = lines.indexOf(QString());
    QVERIFY(gap > 1);
    // Row 0 is the header, so gap - 1 is the number of foods in the plan.
    if (arguments.contains(u"--max-foods"_qs))
        QVERIFY(gap - 1 <= 2);
    for (qsizetype i = 1; i < gap; ++i) {
        const QString name = fields(lines.at(i)).at(0);
        // Every string contains the empty one, so a row with no forbidden word has to skip this
        // check.
        if (!never.isEmpty())
            QVERIFY2(!name.contains(never, Qt::CaseInsensitive), qPrintable(name));
        if (onlyLogged)
            QVERIFY2(std::any_of(breakfastAndLunch.cbegin(), breakfastAndLunch.cend(),
                         [&](const auto &eaten) { return eaten.first == name; }),
                qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestPlanCommand)
#include "tst_plancommand.moc"
