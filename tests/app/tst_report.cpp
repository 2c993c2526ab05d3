// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryTableModel.h"
#include "model/day/DailyValuePresets.h"
#include "model/day/History.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/NutrientTable.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"
#include "model/store/StoreReader.h"

#include <QCborArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the program's report command as a child process on a diary in a temporary folder, and
// checks its exit status, its messages and the PDF. init makes a fresh folder for each test row,
// the test fills the diary if it needs one, run starts the command with its environment pointing
// there, and the poppler helpers turn the PDF back into text. Expected figures come from sums done
// by hand and from the history classes used in this process. Run brings back the child's result;
// its status stays -1 when the child crashed or did not finish in time.
struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// A log entry in the form the store keeps: the food is looked up in the main bundle, given its
// amount and encoded.
QByteArray entry(const char *name, float grams)
{
    Food food(QString::fromUtf8(name), Bundle::mainBundle());
    food.setCuramount(grams);
    return food.encodeWithCoder();
}

int nutrient(const char *name)
{
    return NutrientTable::indexOf(QString::fromUtf8(name));
}

// The text of a PDF as poppler reads it, its columns kept apart; empty when poppler-utils is missing.
QString pdfText(const QString &path, int page = 0)
{
    QProcess process;
    // With -layout the columns stay apart as runs of spaces, which tableRow relies on.
    QStringList arguments { u"-layout"_qs };
    // Page 0 means the whole document; otherwise first and last page are the same, as in -f 2 -l
    // 2.
    if (page > 0)
        arguments << u"-f"_qs << QString::number(page) << u"-l"_qs << QString::number(page);
    process.start(u"pdftotext"_qs, arguments << path << u"-"_qs);
    // Also false when the program could not be started, so the caller gets an empty text and its
    // checks fail.
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs a tool with the file as its only argument. If the tool fails, the text is empty and the
// caller's checks fail.
QString poppler(const QString &tool, const QString &path)
{
    QProcess process;
    process.start(tool, { path });
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The line of the table that begins with the nutrient's name, its cells apart: an amino acid's in full, with its code.
QStringList tableRow(const QString &text, int n)
{
    const QString code = NutrientTable::name(n);
    const QString full = NutrientTable::fullName(n);
    const QString name = full == code ? code : full + u" ("_qs + code + u')';
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(name + u"  "_qs))
            return line.mid(name.size()).split(QRegularExpression(u"\\s{2,}"_qs), Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void errors_data();
    void errors();
    void theFiguresOfTheHistoryWindow();
    void dailyValuesInForce_data();
    void dailyValuesInForce();
    void defaultsAndPaper_data();
    void defaultsAndPaper();
    void needsNoDisplay();
    void underAndAboveTheLimit();

private:
    // Has to be the place where the program looks for its diary under XDG_DATA_HOME, which run
    // sets to this folder.
    QString storePath() const { return m_dir->filePath(u"nutrient-diary/diary.sqlite3"_qs); }
    // In the C locale unless told otherwise, so that dates read the same everywhere.
    Run run(const QStringList &arguments, const QString &lang = u"C.UTF-8"_qs,
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) const;
    void writeFixture() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // The daily values that writeFixture stores and that the history table is given for
    // comparison, so both sides measure against the same targets.
    std::array<float, NutrientTable::count> m_targets {};
};

void TestReport::initTestCase()
{
    // A skip in initTestCase skips every test of the class.
    if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty()
        || QStandardPaths::findExecutable(u"pdfinfo"_qs).isEmpty())
        QSKIP("pdftotext and pdfinfo are missing: install poppler-utils to test the report's PDF");
    for (int n = 0; n < NutrientTable::count; ++n)
        m_targets[size_t(n)] = float(NutrientTable::defaultDailyValue(n));
    // Low enough that some days of the fixture reach it and others do not.
    m_targets[size_t(nutrient("Energy"))] = 300;
}

void TestReport::init()
{
    // Replacing the pointer deletes the previous row's folder with everything in it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(m_dir->filePath(u"nutrient-diary"_qs)));
    QVERIFY(QDir().mkpath(m_dir->filePath(u"runtime"_qs)));
    // Qt warns on standard error about a runtime directory that others can access, and several
    // tests demand that standard error is empty.
    QFile::setPermissions(m_dir->filePath(u"runtime"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

Run TestReport::run(const QStringList &arguments, const QString &lang, QProcessEnvironment env) const
{
    for (const QString &name : env.keys()) {
        if (name.startsWith(u"LC_"))
            env.remove(name);
    }
    env.insert(u"LANG"_qs, lang);
    env.insert(u"XDG_DATA_HOME"_qs, m_dir->path());
    env.insert(u"XDG_CONFIG_HOME"_qs, m_dir->filePath(u"config"_qs));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_dir->path());
    process.start(QStringLiteral(ND_PROGRAM), QStringList { u"report"_qs } + arguments);
    Run result;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// 1 March: 200 g of apple and 50 g of cheddar; 2 March: an empty record (only shown); 4 March: 100 g each of banana
// and apple; 6 March: 100 g of cheddar. The days around the week lie outside it. Energy's daily value is 300 kcal.
void TestReport::writeFixture() const
{
    Preferences store(storePath());
    QVERIFY(store.open());
    const char *apple = "Apples, raw, with skin";
    const char *cheddar = "Cheese, cheddar";
    const char *banana = "Bananas, raw";
    QCborArray targets;
    // One number per nutrient, in table order.
    for (float value : m_targets)
        targets.append(double(value));
    // Keys are dates with underscores. The days on either side of the week hold 1000 g of banana,
    // so a range that is off by one day would change the sums plainly.
    QVERIFY(store.setObjectsForKeys({
        { u"2024_02_29"_qs, QCborArray { entry(banana, 1000) } },
        { u"2024_03_01"_qs, QCborArray { entry(apple, 200), entry(cheddar, 50) } },
        { u"2024_03_02"_qs, QCborArray() },
        { u"2024_03_04"_qs, QCborArray { entry(banana, 100), entry(apple, 100) } },
        { u"2024_03_06"_qs, QCborArray { entry(cheddar, 100) } },
        { u"2024_03_08"_qs, QCborArray { entry(banana, 1000) } },
        { PreferenceKey::RDAs, targets },
    }));
}

void TestReport::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    // Status 2 stands for a command line that cannot be carried out, status 1 for a diary that
    // cannot be read.
    QTest::addRow("no such month") << QStringList { u"--from"_qs, u"2024-13-01"_qs } << 2 << u"2024-13-01"_qs;
    QTest::addRow("unpadded") << QStringList { u"--to=2024-1-01"_qs } << 2 << u"YYYY-MM-DD"_qs;
    QTest::addRow("from after to") << QStringList { u"--from"_qs, u"2024-03-02"_qs, u"--to"_qs, u"2024-03-01"_qs } << 2
                                   << u"after"_qs;
    QTest::addRow("twice") << QStringList { u"--to"_qs, u"2024-03-02"_qs, u"--to"_qs, u"2024-03-03"_qs } << 2
                           << u"more than once"_qs;
    QTest::addRow("unknown option") << QStringList { u"--totals"_qs } << 2 << u"totals"_qs;
    QTest::addRow("stray argument") << QStringList { u"2024"_qs } << 2 << u"2024"_qs;
    QTest::addRow("no folder") << QStringList { u"--output"_qs, u"/nonexistent-folder/r.pdf"_qs } << 2
                               << u"/nonexistent-folder/r.pdf"_qs;
    QTest::addRow("a folder") << QStringList { u"--output"_qs, u"."_qs } << 2 << u"cannot write"_qs;
    // The store's path is not known while this table is filled, before init has made the folder.
    // errors() puts it in place of "@store".
    QTest::addRow("the diary itself") << QStringList { u"--output"_qs, u"@store"_qs } << 2 << u"diary itself"_qs;
    // "@garbage" never reaches the program: errors() takes it out and writes an unreadable diary
    // instead.
    QTest::addRow("not a diary") << QStringList { u"@garbage"_qs } << 1 << u"cannot read the diary"_qs;
}

void TestReport::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    if (arguments.removeAll(u"@garbage"_qs) > 0) {
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Bytes that are not an SQLite database.
        file.write(QByteArray(4096, 'x'));
    } else {
        writeFixture();
    }
    arguments.replaceInStrings(u"@store"_qs, storePath());
    // The content before the run; compared again at the end, it shows that the command left the
    // diary as it was, the unreadable one included.
    const QByteArray before = [&] {
        QFile file(storePath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();

    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    QVERIFY(result.out.isEmpty());
    // The error is exactly one line, with nothing on standard output.
    QVERIFY2(result.err.endsWith('\n') && result.err.count('\n') == 1, result.err.constData());
    QVERIFY2(result.err.startsWith("nutrient-diary report: "), result.err.constData());
    QVERIFY2(QString::fromUtf8(result.err).contains(says), result.err.constData());
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // A failed run leaves no report under the default name either.
    QVERIFY(!QFile::exists(m_dir->filePath(u"report.pdf"_qs)));
}

void TestReport::theFiguresOfTheHistoryWindow()
{
    writeFixture();
    const QString output = m_dir->filePath(u"week.pdf"_qs);
    const Run result = run({ u"--from"_qs, u"2024-03-01"_qs, u"--to"_qs, u"2024-03-07"_qs, u"--output"_qs, output });
    QCOMPARE(result.status, 0);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QVERIFY(result.out.isEmpty());
    QVERIFY(poppler(u"pdfinfo"_qs, output).contains(QRegularExpression(u"Pages:\\s+2\\n"_qs)));
    const QString fonts = poppler(u"pdffonts"_qs, output);
    QVERIFY2(fonts.count(u'\n') > 2, qPrintable(fonts));
    // Every font is embedded: the column "emb" says yes on each line of the list.
    for (const QString &line : fonts.split(u'\n').mid(2, -1)) {
        if (!line.isEmpty())
            QVERIFY2(line.contains(u" yes "), qPrintable(line));
    }

    const QString first = pdfText(output, 1);
    QVERIFY(first.contains(u"Period: 1 March 2024 to 7 March 2024 (7 days), 3 of them logged"));
    QVERIFY(first.contains(u"Daily values: the diary\u2019s own") || first.contains(u"Daily values: the diary's own"));

    // By hand: energy 104 + 201.5, 89 + 52, 403 kcal; two days reach 300 kcal. Calcium 12 + 360.5, 5 + 6, 721 mg.
    const QStringList energy = tableRow(first, nutrient("Energy"));
    // Energy is a balance: its value reads "about" (≈).
    QCOMPARE(energy.mid(0, 4).join(u'|').remove(u' '), u"283.17kcal|\u2248300kcal|94%|2of3"_qs);
    const QStringList calcium = tableRow(first, nutrient("Calcium"));
    QCOMPARE(calcium.mid(0, 4).join(u'|').remove(u' '), u"368.17mg|1000mg|37%|0of3"_qs);

    // Every row holds what the history window's table shows for the same week.
    StoreReader reader(storePath());
    QList<DayValue> values;
    QVERIFY(reader.open() && reader.dayValues(QDate(2024, 3, 1), QDate(2024, 3, 7), values));
    History history;
    QVERIFY(history.load(QDate(2024, 3, 1), QDate(2024, 3, 7), values));
    HistoryTableModel model;
    model.setHistory(history, m_targets);
    for (int n = 0; n < NutrientTable::count; ++n) {
        const QStringList row = tableRow(first, n);
        QVERIFY2(!row.isEmpty(), qPrintable(NutrientTable::name(n)));
        // Compared without spaces: poppler guesses them from the gaps between glyphs, and misses a narrow one.
        const auto shown = [&](int column) { return model.index(n, column).data().toString().remove(u' '); };
        QVERIFY2(row.size() == 7, qPrintable(row.join(u'|')));
        QCOMPARE(row.value(0).remove(u' '), shown(HistoryTableModel::AverageColumn));
        if (m_targets[size_t(n)] > 0) {
            QCOMPARE(row.value(2).remove(u' '), shown(HistoryTableModel::PercentColumn));
            QCOMPARE(row.value(3).remove(u' '), shown(HistoryTableModel::DaysColumn));
        }
    }

    // Cheddar gave 201.5 + 403 of the week's 849.5 kcal, apple 156, banana 89.
    const QString second = pdfText(output, 2).simplified();
    QVERIFY2(second.contains(u"Energy, average 283.17 kcal"), qPrintable(second));
    QVERIFY(second.contains(u"Cheese, cheddar 71 %"));
    QVERIFY(second.contains(u"Apples, raw, with skin 18 %"));
    QVERIFY(second.contains(u"Bananas, raw 10 %"));
    QVERIFY(second.contains(u"Lowest against the daily value"));
    // The lowest target that the data knows throughout has three everyday foods rich in it.
    QVERIFY2(second.contains(u"Everyday foods rich in it: "), qPrintable(second));
    QVERIFY(second.contains(u"Energy 283.17 kcal of about 300 kcal: 94 % on target"));
    QVERIFY(second.contains(u"Energy per day"));
    QVERIFY2(!second.contains(u"could not be drawn"), qPrintable(second));

    // The amino acids stand under a heading of their own, after the fats, named in full: "ALA" alone, at the end of
    // the fats, reads as alpha-linolenic acid.
    const QStringList lines = first.split(u'\n');
    const auto lineOf = [&](const QString &start) {
        for (qsizetype k = 0; k < lines.size(); ++k) {
            if (lines[k].trimmed().startsWith(start))
                return k;
        }
        return qsizetype(-1);
    };
    const qsizetype heading = lineOf(u"Amino acids"_qs);
    QVERIFY2(heading > lineOf(u"Phytosterol"_qs) && lineOf(u"Phytosterol"_qs) > 0, qPrintable(first));
    QCOMPARE(lineOf(u"Alanine (ALA)"_qs), heading + 1);
    QVERIFY(lineOf(u"Valine (VAL)"_qs) > heading);
    QCOMPARE(lineOf(u"ALA "_qs), qsizetype(-1));
}

// A day under the sodium limit and a day above it. Sodium is a limit ("at most 2,400 mg" by default): under it is
// good, so it is never among the lowest, never bold for being under, and no food is proposed for it.
void TestReport::underAndAboveTheLimit()
{
    writeFixture();
    Preferences store(storePath());
    QVERIFY(store.open());
    // By hand: 20 g of table salt at 38,758 mg per 100 g is 7,751.6 mg of sodium, 323 % of 2,400 mg.
    QVERIFY(store.setObjectsForKeys({ { u"2024_03_10"_qs, QCborArray { entry("Salt, table", 20) } } }));
    const auto page = [&](const QString &day, int number) {
        const QString output = m_dir->filePath(day + u".pdf"_qs);
        const Run result = run({ u"--from"_qs, day, u"--to"_qs, day, u"--output"_qs, output });
        return result.status == 0 ? pdfText(output, number) : QString::fromUtf8(result.err);
    };

    // 1 March: 200 g of apple and 50 g of cheddar, 2 + 310.5 = 312.5 mg of sodium (13 %).
    const QString under = page(u"2024-03-01"_qs, 2).simplified();
    const qsizetype lowest = under.indexOf(u"Lowest against the daily value"_qs);
    const qsizetype above = under.indexOf(u"Above the limit"_qs);
    QVERIFY2(lowest >= 0 && above > lowest, qPrintable(under));
    QVERIFY2(under.indexOf(u"Every limit is kept on average"_qs) > above, qPrintable(under));
    QVERIFY2(!under.mid(lowest, above - lowest).contains(u"Sodium"_qs), qPrintable(under));
    QVERIFY(!under.contains(u"Salt, table"_qs));
    const QStringList sodiumUnder = tableRow(page(u"2024-03-01"_qs, 1), nutrient("Sodium"));
    QCOMPARE(sodiumUnder.mid(0, 3).join(u'|').remove(u' '), u"312.50mg|\u22642400mg|13%"_qs);

    const QString over = page(u"2024-03-10"_qs, 2).simplified();
    const qsizetype passed = over.indexOf(u"Above the limit"_qs);
    QVERIFY2(passed > over.indexOf(u"Lowest against the daily value"_qs), qPrintable(over));
    QVERIFY2(over.contains(u"Sodium 7751.60 mg, limit 2400 mg: 323 %"_qs), qPrintable(over));
    QVERIFY2(over.indexOf(u"Most from: Salt, table (100 %)"_qs) > passed, qPrintable(over));
    // Nothing is proposed for a limit: the only everyday foods named are those of the targets that are short.
    const QString limitPart = over.mid(passed, over.indexOf(u"Top sources"_qs) - passed);
    QVERIFY2(!limitPart.contains(u"Everyday foods rich in it"_qs), qPrintable(limitPart));
}

void TestReport::dailyValuesInForce_data()
{
    QTest::addColumn<QString>("preset");
    // Above 0 it is the body weight in kg. A negative number asks for 70 kg and then one value
    // changed by hand.
    QTest::addColumn<float>("weight");
    QTest::addColumn<QString>("head");
    QTest::addRow("none stored") << QString() << 0.0f << u"Daily values: the preset \u201cBuilt-in\u201d"_qs;
    QTest::addRow("a life stage for 60 kg")
        << u"women-19-30"_qs << 60.0f
        << u"Daily values: the preset \u201cWomen 19\u201330\u201d, for a body weight of 60 kg"_qs;
    QTest::addRow("one changed since") << u"men-31-50"_qs << -1.0f << u"Daily values: the diary's own"_qs;
    // What the program would keep aside and replace by the built-in values; the report reads them so too.
    QTest::addRow("damaged") << u"damaged"_qs << 0.0f << u"Daily values: the preset \u201cBuilt-in\u201d"_qs;
}

void TestReport::dailyValuesInForce()
{
    QFETCH(QString, preset);
    QFETCH(float, weight);
    QFETCH(QString, head);
    if (preset == u"damaged") {
        Preferences store(storePath());
        QVERIFY(store.open());
        // A text where an array of numbers belongs.
        QVERIFY(store.setObjectForKey(QCborValue(u"sixty-one numbers"_qs), PreferenceKey::RDAs));
    } else if (!preset.isEmpty()) {
        const DailyValuePresets &presets = DailyValuePresets::standard();
        const int index = presets.indexOf(preset);
        // -1 would be an unknown id and 0 the built-in preset, neither of which this branch is
        // meant to store.
        QVERIFY(index > 0);
        DailyValuePresets::Values values;
        for (int n = 0; n < NutrientTable::count; ++n)
            values[size_t(n)] = float(NutrientTable::defaultDailyValue(n));
        // The defaults go in as the base and the preset's result comes back in the same array.
        values = presets.values(index, weight > 0 ? weight : 70.0f, values);
        // A value typed by hand after the preset was applied.
        if (weight < 0)
            values[size_t(nutrient("Vitamin C"))] += 10;
        QCborArray stored;
        for (float v : values)
            stored.append(double(v));
        Preferences store(storePath());
        QVERIFY(store.open());
        // Only the values and the preset's id are stored, so the 60 kg in the heading has to be
        // worked out from the values. In the row with the changed vitamin C the id is still there,
        // but the values no longer match it.
        QVERIFY(
            store.setObjectsForKeys({ { PreferenceKey::RDAs, stored }, { PreferenceKey::DailyValuePreset, preset } }));
    }
    // Output "-" sends the PDF to standard output; it is saved to a file for pdftotext to read.
    const Run result = run({ u"--output"_qs, u"-"_qs });
    QCOMPARE(result.status, 0);
    QFile file(m_dir->filePath(u"head.pdf"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(result.out);
    file.close();
    const QString text = pdfText(file.fileName(), 1);
    QVERIFY2(text.contains(head), qPrintable(text.left(400)));
}

void TestReport::defaultsAndPaper_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("size");
    // The report is written in the locale's language.
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("nothing");
    const QString period = u"(30 days), 0 of them logged"_qs;
    const QString nothing = u"No day of this period logs anything."_qs;
    QTest::addRow("no locale") << u"C"_qs << u"595 x 842 pts (A4)"_qs << period << nothing;
    QTest::addRow("Germany") << u"de_DE.UTF-8"_qs << u"595 x 842 pts (A4)"_qs << u"(30 Tage), davon 0 eingetragen"_qs
                             << u"An keinem Tag dieses Zeitraums ist etwas eingetragen."_qs;
    QTest::addRow("United States") << u"en_US.UTF-8"_qs << u"612 x 792 pts (letter)"_qs << period << nothing;
}

void TestReport::defaultsAndPaper()
{
    QFETCH(QString, lang);
    QFETCH(QString, size);
    QFETCH(QString, period);
    QFETCH(QString, nothing);
    // No diary: a report of nothing logged, of the last 30 days, in report.pdf; no diary is made.
    const Run result = run({}, lang);
    QCOMPARE(result.status, 0);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    const QString output = m_dir->filePath(u"report.pdf"_qs);
    QVERIFY(QFile::exists(output));
    QVERIFY(!QFile::exists(storePath()));
    const QString info = poppler(u"pdfinfo"_qs, output);
    QVERIFY2(info.simplified().contains(u"Page size: "_qs + size), qPrintable(info));
    const QString text = pdfText(output).simplified();
    QVERIFY2(text.contains(period), qPrintable(text));
    QVERIFY2(text.contains(nothing), qPrintable(text));
}

void TestReport::needsNoDisplay()
{
    writeFixture();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Nor the runtime folder: without it Qt would say so on standard error.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR" })
        env.remove(QLatin1StringView(name));
    // A platform that does not exist would stop any GUI program before the command's own choice.
    env.insert(u"QT_QPA_PLATFORM"_qs, u"none-such"_qs);
    const Run result = run({ u"--to"_qs, u"2024-03-07"_qs, u"--output"_qs, u"-"_qs }, u"C.UTF-8"_qs, env);
    QCOMPARE(result.status, 0);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    QVERIFY(result.out.startsWith("%PDF-"));
    QFile file(m_dir->filePath(u"out.pdf"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(result.out);
    file.close();
    // --to alone: the 30 days up to it.
    QVERIFY(
        pdfText(file.fileName(), 1).contains(u"Period: 7 February 2024 to 7 March 2024 (30 days), 4 of them logged"));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
