// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/NutrientTable.h"
#include "model/store/DayNotes.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the targets and foods-rich-in commands as child processes and checks exit status, standard
// output and standard error. init() gives each test a new data folder; a test that needs a diary
// writes it there first, and run() then leads the program to it through XDG_DATA_HOME. rowsOf()
// cuts the CSV answer into cells, and targetsApplied() opens the store once more to see what the
// command wrote. A Run holds one answer, and its status stays -1 when the program did not end
// normally.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// One logged food in its encoded form, ready to be put into a day's array in the store.
QByteArray entry(const char *name, float grams)
{
    Food food(QString::fromUtf8(name), Bundle::mainBundle());
    food.setCuramount(grams);
    return food.encodeWithCoder();
}

// The CSV's rows, each split at its commas outside quotes.
QList<QStringList> rowsOf(const QString &csv)
{
    QList<QStringList> rows;
    // Lines are cut before quotes are looked at, so a cell must not contain a line break. Skipping
    // empty parts drops the piece after the last newline.
    for (const QString &line : csv.split(u'\n', Qt::SkipEmptyParts)) {
        // Starts with one empty cell, so that n commas give n + 1 cells: "a,,b" becomes three, the
        // middle one empty.
        QStringList cells { QString() };
        bool quoted = false;
        for (QChar c : line) {
            // A quote only switches the state and is not kept: "Peppers, sweet, red, raw",127.7
            // gives two cells, the first with its commas.
            if (c == u'"')
                quoted = !quoted;
            else if (c == u',' && !quoted)
                cells.append(QString());
            else
                cells.last() += c;
        }
        rows.append(cells);
    }
    return rows;
}

} // namespace

class TestBodyCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so no row sees a diary left
    // by another.
    void init();
    void targets();
    void targetsRefused_data();
    void targetsRefused();
    void targetsApplied();
    void foodsRichIn();
    void foodsRichInErrors_data();
    void foodsRichInErrors();

private:
    // The same file that the program opens when XDG_DATA_HOME is m_dir; the two paths have to stay
    // in step.
    QString storePath() const { return m_dir->filePath(u"nutrient-diary/diary.sqlite3"_qs); }
    Run run(const QStringList &arguments) const;

    // Replaced in init(); dropping the old object deletes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBodyCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The tests open the store themselves before the program has run, so its folder must exist
    // already.
    QVERIFY(QDir().mkpath(m_dir->filePath(u"nutrient-diary"_qs)));
}

Run TestBodyCommands::run(const QStringList &arguments) const
{
    // Starts from the tester's environment and overrides only the data and config folders, which
    // keeps the real diary out of reach.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_DATA_HOME"_qs, m_dir->path());
    env.insert(u"XDG_CONFIG_HOME"_qs, m_dir->filePath(u"config"_qs));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ND_PROGRAM), arguments);
    Run result;
    // On a timeout or a crash the status remains -1, which matches neither the 0 nor the 2 that
    // the tests expect.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// A woman of 30, 1.65 m, 60 kg, active, second trimester. EER by hand: 354 - 207.3 + 1.27 x (561.6 + 1197.9) + 340
// = 2721.265; protein max(66, 102.04); fat 105.8; carbs 340.1; fiber 38.09; the rest pregnancy 19-30, and what that
// preset leaves open, the built-in value.
void TestBodyCommands::targets()
{
    const Run result = run({ u"targets"_qs, u"--sex"_qs, u"female"_qs, u"--age"_qs, u"30"_qs, u"--height"_qs, u"165"_qs,
        u"--weight"_qs, u"60"_qs, u"--activity"_qs, u"active"_qs, u"--pregnancy"_qs, u"2"_qs });
    QCOMPARE(result.status, 0);
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    const QList<QStringList> rows = rowsOf(result.out);
    // One row for each nutrient, below the header.
    QCOMPARE(rows.size(), NutrientTable::count + 1);
    QCOMPARE(rows.front(), (QStringList { u"Nutrient"_qs, u"Unit"_qs, u"Value"_qs, u"Aim"_qs }));
    // The + 1 steps over the header. value() gives an empty list past the end, so a short answer
    // fails the comparison instead of crashing the test.
    const auto row
        = [&](const char *name) { return rows.value(NutrientTable::indexOf(QString::fromLatin1(name)) + 1); };
    // Values are printed as whole numbers here: 2721.265 as 2721, and fat's 105.8 as 106.
    QCOMPARE(row("Energy"), (QStringList { u"Energy"_qs, u"kcal"_qs, u"2721"_qs, u"about"_qs }));
    QCOMPARE(row("Protein"), (QStringList { u"Protein"_qs, u"g"_qs, u"102"_qs, u"at least"_qs }));
    QCOMPARE(row("Fat"), (QStringList { u"Fat"_qs, u"g"_qs, u"106"_qs, u"at most"_qs }));
    QCOMPARE(row("Carbs"), (QStringList { u"Carbs"_qs, u"g"_qs, u"340"_qs, u"about"_qs }));
    QCOMPARE(row("Fiber"), (QStringList { u"Fiber"_qs, u"g"_qs, u"38"_qs, u"at least"_qs }));
    QCOMPARE(row("Iron"), (QStringList { u"Iron"_qs, u"mg"_qs, u"27"_qs, u"at least"_qs }));
    QCOMPARE(row("Sodium"), (QStringList { u"Sodium"_qs, u"mg"_qs, u"2300"_qs, u"at most"_qs }));
    // The unit is spelled with the micro sign U+00B5; the Greek letter mu looks alike but would
    // not compare equal.
    QCOMPARE(row("Selenium"), (QStringList { u"Selenium"_qs, u"\u00b5g"_qs, u"60"_qs, u"at least"_qs }));
    QCOMPARE(row("Sugars"), (QStringList { u"Sugars"_qs, u"g"_qs, u"50"_qs, u"at most"_qs }));
    QCOMPARE(row("Caffeine"), (QStringList { u"Caffeine"_qs, u"mg"_qs, u"0"_qs, u"at most"_qs }));
}

void TestBodyCommands::targetsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    // Valid except for the missing age, so that each row built on it brings in just the one
    // mistake it is about.
    const QStringList body { u"--sex"_qs, u"female"_qs, u"--height"_qs, u"165"_qs, u"--weight"_qs, u"60"_qs };
    QTest::addRow("under 19") << body + QStringList { u"--age"_qs, u"18"_qs } << u"adults"_qs;
    // 51 is the first age past the range that the message names.
    QTest::addRow("pregnant at 51") << body + QStringList { u"--age"_qs, u"51"_qs, u"--pregnancy"_qs, u"1"_qs }
                                    << u"19 to 50"_qs;
    QTest::addRow("both stages") << body
            + QStringList { u"--age"_qs, u"30"_qs, u"--pregnancy"_qs, u"1"_qs, u"--lactation"_qs, u"early"_qs }
                                 << u"exclude"_qs;
    QTest::addRow("no age") << body << u"--age"_qs;
    // The store is new for this row, so there is no logged weight to fall back on either.
    QTest::addRow("no weight anywhere") << QStringList { u"--sex"_qs, u"male"_qs, u"--height"_qs, u"180"_qs,
        u"--age"_qs, u"40"_qs } << u"body weight"_qs;
    QTest::addRow("a weight that is none") << QStringList { u"--sex"_qs, u"male"_qs, u"--height"_qs, u"180"_qs,
        u"--age"_qs, u"40"_qs, u"--weight"_qs, u"heavy"_qs }
                                           << u"--weight"_qs;
    QTest::addRow("an activity that is none")
        << body + QStringList { u"--age"_qs, u"30"_qs, u"--activity"_qs, u"lazy"_qs } << u"lazy"_qs;
}

void TestBodyCommands::targetsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Run result = run(QStringList { u"targets"_qs } + arguments);
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    // Exactly one newline: the refusal is a single line, without the usage after it.
    QVERIFY2(
        result.err.startsWith(u"nutrient-diary targets: "_qs) && result.err.count(u'\n') == 1, qPrintable(result.err));
    QVERIFY2(result.err.contains(says), qPrintable(result.err));
}

// Without --weight the latest weight logged; --apply stores the values, their aims and the life stage in one write.
void TestBodyCommands::targetsApplied()
{
    {
        // The braces close the test's store before the program starts and opens the same file.
        Preferences store(storePath());
        QVERIFY(store.open());
        DayNotes notes(&store);
        QVERIFY(notes.load());
        // The older weight differs so that a wrong pick would show: at 90 kg the energy would be
        // 2524.88 + 159.1, about 2684, not 2525.
        QVERIFY(notes.setWeight(u"2026_05_01"_qs, 90.0f));
        QVERIFY(notes.setWeight(u"2026_06_01"_qs, 80.0f));
    }
    // A man of 40, 1.80 m, 80 kg, sedentary: 662 - 381.2 + 1272.8 + 971.28 = 2524.88.
    const Run result = run(
        { u"targets"_qs, u"--sex"_qs, u"male"_qs, u"--age"_qs, u"40"_qs, u"--height"_qs, u"180"_qs, u"--apply"_qs });
    QCOMPARE(result.status, 0);
    // The newlines at both ends make this a match of the whole row.
    QVERIFY2(result.out.contains(u"\nEnergy,kcal,2525,about\n"_qs), qPrintable(result.out));
    QVERIFY(result.out.contains(u"\nHIS,g,1.12,at least\n"_qs)); // 14 mg x 80 kg

    Preferences store(storePath());
    QVERIFY(store.open());
    const std::optional<QList<float>> values = store.floatArrayForKey(PreferenceKey::RDAs, NutrientTable::count);
    // Must come before the values are read: QVERIFY leaves the test when the optional is empty.
    QVERIFY(values);
    QCOMPARE(values->at(NutrientTable::indexOf(u"Energy"_qs)), 2525.0f);
    QCOMPARE(values->at(NutrientTable::indexOf(u"Magnesium"_qs)), 420.0f);
    // The preset is stored by its name, not by its position in the list.
    QCOMPARE(store.objectForKey(PreferenceKey::DailyValuePreset).toString(), u"men-31-50"_qs);
    // Only what differs from the built-in aims is kept: carbs' RDA made a target by the preset is a balance again
    // by the body's rule, so none differs.
    QCOMPARE(store.objectForKey(PreferenceKey::Aims).toMap(), QCborMap());
}

// The day logs 100 g of oranges, 53.2 mg of vitamin C of the default 60: 6.8 mg missing. A red pepper gives 1.277 mg
// a gram: 6.8 / 1.277 = 5.325 g, at 0.31 kcal a gram 1.651 kcal.
void TestBodyCommands::foodsRichIn()
{
    {
        Preferences store(storePath());
        QVERIFY(store.open());
        // The store's key for a day has underscores, while --day takes the same date with hyphens.
        QVERIFY(store.setObjectsForKeys({ { u"2026_03_02"_qs,
            QCborArray { entry("Oranges, raw, all commercial "
                               "varieties",
                100) } } }));
    }
    // The nutrient is given in lower case and still found; the header below has its proper
    // spelling.
    const Run gap = run({ u"foods-rich-in"_qs, u"vitamin c"_qs, u"--day"_qs, u"2026-03-02"_qs, u"-n"_qs, u"50"_qs });
    QCOMPARE(gap.status, 0);
    const QList<QStringList> rows = rowsOf(gap.out);
    QCOMPARE(rows.front(), (QStringList { u"Food"_qs, u"Vitamin C (mg per 100 g)"_qs, u"Grams"_qs, u"kcal"_qs }));
    QCOMPARE(rows.size(), 51);
    // Looked up by name, since its place depends on the kcal of the other foods.
    const auto pepper = std::find_if(rows.cbegin(), rows.cend(),
        [](const QStringList &row) { return row.value(0) == u"Peppers, sweet, red, raw"_qs; });
    QVERIFY2(pepper != rows.cend(), qPrintable(gap.out));
    QCOMPARE(*pepper, (QStringList { u"Peppers, sweet, red, raw"_qs, u"127.7"_qs, u"5.32498"_qs, u"1.65074"_qs }));
    // Fewest kcal first, among the everyday foods: the oranges logged, the staples.
    for (qsizetype k = 2; k < rows.size(); ++k)
        QVERIFY2(rows[k - 1].value(3).toDouble() <= rows[k].value(3).toDouble(), qPrintable(gap.out));

    // A limit: the least of it per 100 kcal first, no grams.
    const Run limit = run({ u"foods-rich-in"_qs, u"Sodium"_qs, u"--day"_qs, u"2026-03-02"_qs, u"-n"_qs, u"5"_qs });
    QCOMPARE(limit.status, 0);
    const QList<QStringList> least = rowsOf(limit.out);
    QCOMPARE(least.size(), 6);
    QCOMPARE(least.front().value(1), u"Sodium (mg per 100 kcal)"_qs);
    for (qsizetype k = 1; k < least.size(); ++k) {
        QVERIFY(least[k].value(2).isEmpty() && least[k].value(3).isEmpty());
        // The first food has only the header above it, so it is not compared.
        QVERIFY(k == 1 || least[k - 1].value(1).toDouble() <= least[k].value(1).toDouble());
    }
}

void TestBodyCommands::foodsRichInErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    QTest::addRow("no nutrient") << QStringList {} << u"needs a nutrient"_qs;
    QTest::addRow("no such nutrient") << QStringList { u"Vitamin Q"_qs } << u"no nutrient"_qs;
    // A beginning that fits several nutrients is refused with candidates named, not settled by
    // taking the first.
    QTest::addRow("the start of several") << QStringList { u"Vitamin"_qs } << u"could be Vitamin A"_qs;
    QTest::addRow("a basis that is none") << QStringList { u"Iron"_qs, u"--per"_qs, u"cup"_qs } << u"--per"_qs;
    QTest::addRow("no count") << QStringList { u"Iron"_qs, u"-n"_qs, u"0"_qs } << u"-n"_qs;
    // Well formed, but February has no 30th: the date itself is checked, not just its pattern.
    QTest::addRow("a bad day") << QStringList { u"Iron"_qs, u"--day"_qs, u"2026-02-30"_qs } << u"--day"_qs;
}

void TestBodyCommands::foodsRichInErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Run result = run(QStringList { u"foods-rich-in"_qs } + arguments);
    QCOMPARE(result.status, 2);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.startsWith(u"nutrient-diary foods-rich-in: "_qs), qPrintable(result.err));
    QVERIFY2(result.err.contains(says), qPrintable(result.err));
}

// No GUI application is needed, as the program under test runs in a process of its own.
QTEST_GUILESS_MAIN(TestBodyCommands)
#include "tst_bodycommands.moc"
