// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of the rest of the day on small problems whose optimum is worked out by hand, each solved again by glpsol
// from a MathProg model of the same problem written here.
#include "model/food/FoodRules.h"
#include "model/plan/DayPlan.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Turns a nutrient's name into its index in NutrientTable, the index that the per-nutrient arrays
// here share. Callers cast the result to size_t and subscript with it directly, so a name in a
// test must be spelled as the table spells it.
int nutrient(const char *name)
{
    return NutrientTable::indexOf(QString::fromLatin1(name));
}

// Builds a candidate from amounts per gram; nutrients not listed keep the Candidate's default. The
// largest portion is worked out by FoodRules from the measure, so the hand-made optima depend on
// that rule: "1 cup" of 100 g allows 300 g of lentils, while the beans and the pepper, which have
// no measure, may reach 500 g.
DayPlan::Candidate food(const char *name, std::initializer_list<std::pair<const char *, float>> perGram,
    const char *measure = "", float measureGrams = 0.0f)
{
    DayPlan::Candidate c;
    c.name = QString::fromLatin1(name);
    for (const auto &[n, value] : perGram)
        c.perGram[size_t(nutrient(n))] = value;
    c.measure = QString::fromLatin1(measure);
    c.measureGrams = measureGrams;
    c.portionGrams = FoodRules::portionGrams(c.measure, measureGrams);
    return c;
}

// A day with no daily values but those given.
DayPlan::Day day(std::initializer_list<std::pair<const char *, float>> targets,
    std::initializer_list<std::pair<const char *, float>> totals = {},
    std::initializer_list<std::pair<const char *, float>> upperLimits = {})
{
    // The aims stay at DayPlan::Day's defaults, and the cases lean on them: protein is a value to
    // reach, whereas a sodium target works as a limit. Totals and upper limits that are not listed
    // keep their defaults as well.
    DayPlan::Day d;
    for (const auto &[n, value] : targets)
        d.targets[size_t(nutrient(n))] = value;
    for (const auto &[n, value] : totals)
        d.totals[size_t(nutrient(n))] = value;
    for (const auto &[n, value] : upperLimits)
        d.upperLimits[size_t(nutrient(n))] = value;
    return d;
}

// The solving step that DayPlan::plan() takes as an argument. It solves in the calling thread and
// fills the solution before it returns, so the tests need no event loop to get their result.
void solveHere(const PlanProblem *problem, PlanSolution *solution)
{
    *solution = PlanSolver::solve(*problem);
}

// One problem with two expectations. The optimum runs parallel to foods, index by index, and
// includes foods left at 0 g; rounded lists just the items the plan shows, so the ham at 0 g has
// no line there. In these cases the rounded lines stand in order of name, not in the order of
// foods.
struct Case
{
    DayPlan::Day day;
    std::vector<DayPlan::Candidate> foods;
    int maxFoods = DayPlan::defaultMaxFoods;
    // The optimum, in grams of each food, and the plan as rounded: "name amount unit grams".
    std::vector<double> optimum;
    QStringList rounded;
};

// The table is built on the first call and lives until the program ends, so the references the
// tests take into it stay valid. The position of a row matters: the data rows carry indexes and
// overLimitSaidOnce() picks index 3, so a new case belongs at the end.
const QList<std::pair<const char *, Case>> &cases()
{
    // How the less obvious optima come about: 90 g of liver brings 22.5 g of protein, and the
    // other 27.5 g take 275 g of chicken. With three foods allowed, 60 g of pepper covers the
    // vitamin C and gives 3 g of fiber, which leaves 22 g, or 220 g of bran; with two, the pepper
    // has to grow to 500 g to give all 25 g. In the last case, rounding the soup down to 72 g
    // leaves 44.4 g of protein: the limit is kept at the price of the target.
    static const QList<std::pair<const char *, Case>> table {
        { "two foods, two nutrients",
            { day({ { "Protein", 50 }, { "Fiber", 25 } }),
                { food("Tofu", { { "Protein", 0.2f } }), food("Bran", { { "Fiber", 0.1f } }) }, 6, { 250, 250 },
                { "Bran 250 g 250", "Tofu 250 g 250" } } },
        { "a portion that binds", // three cups at most: 30 g of the 50 g
            { day({ { "Protein", 50 } }), { food("Lentils", { { "Protein", 0.1f } }, "1 cup", 100) }, 6, { 300 },
                { "Lentils 3 1 cup 300" } } },
        { "an upper limit that stops the obvious food", // 45 mg of iron holds liver to 90 g
            { day({ { "Protein", 50 } }, {}, { { "Iron", 45 } }),
                { food("Liver", { { "Protein", 0.25f }, { "Iron", 0.5f } }), food("Chicken", { { "Protein", 0.1f } }) },
                6, { 90, 275 }, { "Chicken 275 g 275", "Liver 90 g 90" } } },
        { "a day over a limit already", // any salted food costs more than the weight of the other
            { day({ { "Protein", 50 }, { "Sodium", 2400 } }, { { "Sodium", 3000 } }),
                { food("Ham", { { "Protein", 0.2f }, { "Sodium", 5 } }), food("Beans", { { "Protein", 0.1f } }) }, 6,
                { 0, 500 }, { "Beans 500 g 500" } } },
        { "the food cap", // two foods: the pepper's fiber closes the bran's gap
            { day({ { "Protein", 50 }, { "Fiber", 25 }, { "Vitamin C", 60 } }),
                { food("Tofu", { { "Protein", 0.2f } }), food("Bran", { { "Fiber", 0.1f } }),
                    food("Pepper", { { "Vitamin C", 1 }, { "Fiber", 0.05f } }) },
                2, { 250, 0, 500 }, { "Pepper 500 g 500", "Tofu 250 g 250" } } },
        { "without the cap",
            { day({ { "Protein", 50 }, { "Fiber", 25 }, { "Vitamin C", 60 } }),
                { food("Tofu", { { "Protein", 0.2f } }), food("Bran", { { "Fiber", 0.1f } }),
                    food("Pepper", { { "Vitamin C", 1 }, { "Fiber", 0.05f } }) },
                3, { 250, 220, 60 }, { "Bran 220 g 220", "Pepper 60 g 60", "Tofu 250 g 250" } } },
        { "a rounding that breaks a bound, repaired", // 100 g is 2.78 half cups: 3 pass the sodium, 2 hold
            { day({ { "Protein", 50 }, { "Sodium", 1000 } }),
                { food("Soup", { { "Protein", 0.2f }, { "Sodium", 10 } }, "1 cup", 72),
                    food("Beans", { { "Protein", 0.1f } }) },
                6, { 100, 300 }, { "Beans 300 g 300", "Soup 1 1 cup 72" } } },
    };
    return table;
}

// The unit can itself begin with a number: three portions of "1 cup" at 100 g read "Lentils 3 1
// cup 300".
QString describe(const DayPlan::Item &item)
{
    return QStringLiteral("%1 %2 %3 %4").arg(item.name).arg(double(item.amount)).arg(item.unit).arg(double(item.grams));
}

// The problem as the plan states it, in MathProg: targets reached or their shortfall counted, limits and upper
// limits kept, an "about" value's band, a bound the day broke costed per unit, at most K foods.
QString mathProg(const Case &c)
{
    // A lim of 1e30 means no limit, and a reach of 0 means no target. Protein at 50 gets reach 50,
    // so the lentils' 20 g shortfall costs 20 / 50 = 0.4. An "about" value of 100 is to lie
    // between 90 and 105. Sodium at 3000 of 2400 gets no bound row, which no plan could meet; each
    // further mg costs 1 / 2400 instead. The link row forces y to 1 for a food in use, which is
    // what the cap counts. The OBJ and X lines are parsed by glpsolAgrees(), so their fields and
    // single spaces must match it.
    QString model = QStringLiteral(R"(set F; set N;
param a{F, N} default 0; param P{F}; param d{N}; param T{N}; param U{N}; param aim{N} symbolic;
param K; param c;
param lim{n in N} := min(U[n], if T[n] > 0 and aim[n] = 'most' then T[n]
    else if T[n] > 0 and aim[n] = 'about' then 1.05 * T[n] else 1e30);
param reach{n in N} := if T[n] > 0 and aim[n] = 'least' then T[n]
    else if T[n] > 0 and aim[n] = 'about' then 0.9 * T[n] else 0;
param over{n in N} := if lim[n] < 1e30 and d[n] > lim[n] then 1 / lim[n] else 0;
var x{f in F} >= 0, <= P[f]; var y{F} binary; var s{N} >= 0;
minimize obj: sum{n in N: reach[n] > 0} s[n] / reach[n] + sum{n in N, f in F} over[n] * a[f, n] * x[f]
    + c * sum{f in F} x[f];
s.t. short{n in N: reach[n] > 0}: d[n] + sum{f in F} a[f, n] * x[f] + s[n] >= reach[n];
s.t. bound{n in N: lim[n] < 1e30 and d[n] <= lim[n]}: d[n] + sum{f in F} a[f, n] * x[f] <= lim[n];
s.t. link{f in F}: x[f] <= P[f] * y[f];
s.t. cap: sum{f in F} y[f] <= K;
solve;
printf "OBJ %.12g\n", obj;
printf{f in F} "X %s %.12g\n", f, x[f];
data;
)");
    model += QStringLiteral("param K := %1;\nparam c := %2;\nset F :=").arg(c.maxFoods).arg(DayPlan::costPerGram);
    for (size_t f = 0; f < c.foods.size(); ++f)
        model += QStringLiteral(" f%1").arg(f);
    model += QStringLiteral(";\nset N :=");
    // The whole nutrient table goes into the model. A nutrient without target or upper limit adds
    // no row and no cost, because its reach is 0 and its lim is 1e30.
    for (int n = 0; n < NutrientTable::count; ++n)
        model += QStringLiteral(" n%1").arg(n);
    model += QStringLiteral(";\nparam : d T U aim :=\n");
    for (int n = 0; n < NutrientTable::count; ++n) {
        const DailyValueAims::Aim aim = c.day.aims[size_t(n)];
        const float u = c.day.upperLimits[size_t(n)];
        // The columns must follow the order of the "param : d T U aim" header. An infinite upper
        // limit is written as 1e30, since the model tests for "lim < 1e30" and MathProg has no
        // number for infinity. An aim that is neither AtMost nor About is written as "least".
        model += QStringLiteral("n%1 %2 %3 %4 %5\n")
                     .arg(n)
                     .arg(double(c.day.totals[size_t(n)]))
                     .arg(double(c.day.targets[size_t(n)]))
                     .arg(std::isfinite(u) ? double(u) : 1e30)
                     .arg(aim == DailyValueAims::Aim::AtMost     ? "most"
                             : aim == DailyValueAims::Aim::About ? "about"
                                                                 : "least");
    }
    model += QStringLiteral(";\nparam P :=");
    for (size_t f = 0; f < c.foods.size(); ++f)
        model += QStringLiteral(" f%1 %2").arg(f).arg(double(c.foods[f].portionGrams));
    model += QStringLiteral(";\nparam a :=");
    // Zero amounts are left out because the model declares a with default 0. Twelve digits carry
    // the float's real value over, 0.20000000298 for 0.2f, so that both solvers work on the same
    // numbers.
    for (size_t f = 0; f < c.foods.size(); ++f) {
        for (int n = 0; n < NutrientTable::count; ++n) {
            // The amounts as the plan holds them: single precision.
            if (const float value = c.foods[f].perGram[size_t(n)]; value != 0.0f)
                model += QStringLiteral("\n[f%1, n%2] %3").arg(f).arg(n).arg(double(value), 0, 'g', 12);
        }
    }
    model += QStringLiteral(";\nend;\n");
    return model;
}

} // namespace

// The table of cases drives two tests: knownOptimum() checks the exact solution, then the rounded
// plan, against the values worked out by hand, and glpsolAgrees() checks objective and grams
// against the external solver. The other tests cover the plan's messages, the choice of candidate
// foods and recovery from a solver error.
class TestDayPlan : public QObject
{
    Q_OBJECT
private slots:
    void knownOptimum_data();
    void knownOptimum();
    // Qt Test finds a test's rows by the _data suffix, so this hands the same cases to the second
    // test.
    void glpsolAgrees_data() { knownOptimum_data(); }
    void glpsolAgrees();
    void whatFoodsCannotReach();
    void overLimitSaidOnce();
    void candidates_data();
    void candidates();
    void solverErrorIsCaught();
};

void TestDayPlan::knownOptimum_data()
{
    QTest::addColumn<int>("index");
    // A row holds just the index, which spares Case from being registered as a meta type. The name
    // goes in through "%s" because addRow() takes a printf format.
    for (qsizetype i = 0; i < cases().size(); ++i)
        QTest::addRow("%s", cases().at(i).first) << int(i);
}

// Solves twice on purpose: first the bare problem, whose grams are compared before rounding, then
// the full plan, whose items have been rounded to amounts a person can measure.
void TestDayPlan::knownOptimum()
{
    QFETCH(int, index);
    const Case &c = cases().at(index).second;
    DayPlan::Options options;
    options.maxFoods = c.maxFoods;
    const PlanProblem problem = DayPlan::problem(c.day, c.foods, options);
    const PlanSolution solution = PlanSolver::solve(problem);
    QCOMPARE(solution.status, PlanSolution::Status::Optimal);
    // A failed QCOMPARE leaves the function, so the loop below can index both vectors by the same
    // f. Its tolerance of 1e-3 g absorbs single precision: 50 / 0.2f is about 249.9999963, not
    // 250.
    QCOMPARE(solution.grams.size(), c.optimum.size());
    for (size_t f = 0; f < c.optimum.size(); ++f)
        QVERIFY2(std::abs(solution.grams[f] - c.optimum[f]) < 1e-3,
            qPrintable(
                QStringLiteral("%1: %2 g, not %3 g").arg(c.foods[f].name).arg(solution.grams[f]).arg(c.optimum[f])));

    const DayPlan::Result result = DayPlan::plan(c.day, c.foods, options, solveHere);
    QStringList rounded;
    for (const DayPlan::Item &item : result.items)
        rounded.append(describe(item));
    QCOMPARE(rounded, c.rounded);
    // The rounded plan keeps every bound the day had not broken already.
    for (int n = 0; n < NutrientTable::count; ++n) {
        // Bounds broken before the plan are skipped, as with sodium at 3000 of 2400. The small
        // factor allows for float rounding where a plan lands right on its bound, like 90 g of
        // liver with 45 mg of iron.
        const float bound = DayPlan::bound(c.day, n);
        if (c.day.totals[size_t(n)] <= bound)
            QVERIFY2(result.withPlan[size_t(n)] <= bound * 1.00001f, qPrintable(NutrientTable::name(n)));
    }
}

// Writes the model to a temporary file, runs glpsol on it and reads the printed result back.
// Without glpsol the test is skipped, not failed.
void TestDayPlan::glpsolAgrees()
{
    const QString glpsol = QStandardPaths::findExecutable(QStringLiteral("glpsol"));
    if (glpsol.isEmpty())
        QSKIP("glpsol (glpk-utils) is not installed");
    QFETCH(int, index);
    const Case &c = cases().at(index).second;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("plan.mod")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(mathProg(c).toUtf8());
    file.close();
    QProcess process;
    process.start(glpsol, { QStringLiteral("--math"), file.fileName() });
    QVERIFY(process.waitForFinished(30000));
    // NaN marks what has not been read. Each comparison with NaN is false, so if glpsol prints no
    // solution, the checks below fail instead of passing on a leftover zero.
    double objective = std::nan("");
    std::vector<double> grams(c.foods.size(), std::nan(""));
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        // Output that does not have the shape of the model's two printf lines is ignored. In "X f1
        // 275" the leading f is cut off to get index 1.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2 && fields[0] == "OBJ")
            objective = fields[1].toDouble();
        else if (fields.size() == 3 && fields[0] == "X")
            grams[size_t(fields[1].mid(1).toInt())] = fields[2].toDouble();
    }
    DayPlan::Options options;
    options.maxFoods = c.maxFoods;
    const PlanSolution ours = PlanSolver::solve(DayPlan::problem(c.day, c.foods, options));
    QVERIFY2(std::abs(objective - ours.objective) < 1e-6,
        qPrintable(QStringLiteral("glpsol %1, ours %2").arg(objective).arg(ours.objective)));
    // The grams are held against the hand-made optimum, not against our solver's, so an error in
    // the table shows up here too.
    for (size_t f = 0; f < grams.size(); ++f)
        QVERIFY2(std::abs(grams[f] - c.optimum[f]) < 1e-3, qPrintable(c.foods[f].name));
}

// The total is 5 + 30 = 35 g, and 35 / 50 gives the 70 % in the message. The status is still
// optimal, because a missed target is a cost in the objective and not a constraint.
void TestDayPlan::whatFoodsCannotReach()
{
    // Three cups of lentils give 30 g of the 50 g; the rest of the day gave 5.
    const DayPlan::Day d = day({ { "Protein", 50 } }, { { "Protein", 5 } });
    const std::vector<DayPlan::Candidate> foods { food("Lentils", { { "Protein", 0.1f } }, "1 cup", 100) };
    const DayPlan::Result result = DayPlan::plan(d, foods, {}, solveHere);
    QCOMPARE(result.unreachable, QStringList { "Protein: 70 % at most from your everyday foods; see Foods Rich In" });
    QCOMPARE(result.withPlan[size_t(nutrient("Protein"))], 35.0f);
    QCOMPARE(result.statusText(), QStringLiteral("optimal"));
}

// Comparing the whole list also proves that the message comes once. Sodium stays at exactly 3000
// because the plan takes the beans, which have none, and leaves the ham.
void TestDayPlan::overLimitSaidOnce()
{
    const Case &c = cases().at(3).second;
    const DayPlan::Result result = DayPlan::plan(c.day, c.foods, {}, solveHere);
    QCOMPARE(result.overAlready,
        QStringList { "Sodium is over its limit already: 3000 of at most 2400 mg; the plan adds as little of it as it "
                      "can" });
    QCOMPARE(result.withPlan[size_t(nutrient("Sodium"))], 3000.0f);
}

// The expected lists keep the order of the foods in candidates(). An excluded word need not be the
// full name: "FISH" removes "Fish, salmon, raw", although that food is also in the recent set.
void TestDayPlan::candidates_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<QStringList>("expected");
    const auto everyday = int(DayPlan::Source::Everyday);
    const auto recent = int(DayPlan::Source::Recent);
    const auto all = int(DayPlan::Source::All);
    QTest::addRow("everyday") << everyday << QStringList {}
                              << QStringList { "Fish, salmon, raw", "Milk, whole", "My granola", "Babyfood, pears" };
    QTest::addRow("recent") << recent << QStringList {} << QStringList { "Fish, salmon, raw", "Babyfood, pears" };
    QTest::addRow("all") << all << QStringList {}
                         << QStringList { "Fish, salmon, raw", "Milk, whole", "Kale, raw", "My granola",
                                "Babyfood, pears" };
    QTest::addRow("excluded, case-blind")
        << all << QStringList { "FISH", "milk" } << QStringList { "Kale, raw", "My granola", "Babyfood, pears" };
}

void TestDayPlan::candidates()
{
    QFETCH(int, source);
    QFETCH(QStringList, excluded);
    QFETCH(QStringList, expected);
    // Each food stands for one rule. Kale is neither staple, own nor recent, so it appears for
    // "all" alone. Baking powder is left out of every list despite being a staple. Of the two baby
    // foods just the pears pass, because they were eaten recently; the apples stay out even for
    // "all".
    std::vector<NutrientRanking::Food> foods(7);
    foods[0].name = QStringLiteral("Fish, salmon, raw");
    foods[1].name = QStringLiteral("Milk, whole");
    foods[1].staple = true;
    foods[2].name = QStringLiteral("Kale, raw");
    foods[3].name = QStringLiteral("Leavening agents, baking powder, double-acting");
    foods[3].staple = true;
    foods[4].name = QStringLiteral("My granola");
    foods[4].own = true;
    foods[5].name = QStringLiteral("Babyfood, pears");
    foods[5].babyOrBrand = true;
    foods[6].name = QStringLiteral("Babyfood, apples");
    foods[6].babyOrBrand = true;
    const QSet<QString> recent { QStringLiteral("Fish, salmon, raw"), QStringLiteral("Babyfood, pears") };
    QStringList names;
    for (const DayPlan::Candidate &c : DayPlan::candidates(foods, DayPlan::Source(source), recent, excluded))
        names.append(c.name);
    QCOMPARE(names, expected);
}

void TestDayPlan::solverErrorIsCaught()
{
    // A bound that is no number fails an assertion inside GLPK, which would end the program but for its error hook.
    PlanProblem problem;
    problem.nutrients.resize(1);
    // NaN makes the comparison lb < ub false, which is what trips the assertion. The expected text
    // below quotes GLPK's own expression and so depends on the library's wording.
    problem.nutrients[0].day = std::nan("");
    problem.nutrients[0].limit = 5.0;
    problem.foods.resize(1);
    problem.foods[0].maxGrams = 10.0;
    problem.foods[0].perGram = { 0.1 };
    const PlanSolution failed = PlanSolver::solve(problem);
    QCOMPARE(failed.status, PlanSolution::Status::Failed);
    QCOMPARE(
        QString::fromStdString(failed.error), QStringLiteral("the solver failed: Assertion failed: p->lb < p->ub"));
    // GLPK is as good as new after it.
    problem.nutrients[0] = {};
    // The nutrient was reset, but the food stays as it was: at 0.1 per gram, 5 g reach 0.5, well
    // within its 10 g. The cost per gram is small enough not to make a shortfall the cheaper
    // choice.
    problem.nutrients[0].reach = 0.5;
    problem.nutrients[0].weight = 1.0;
    problem.maxFoods = 1;
    problem.costPerGram = 1e-5;
    const PlanSolution solved = PlanSolver::solve(problem);
    QCOMPARE(solved.status, PlanSolution::Status::Optimal);
    QCOMPARE(solved.grams.at(0), 5.0);
}

QTEST_GUILESS_MAIN(TestDayPlan)
#include "tst_dayplan.moc"
