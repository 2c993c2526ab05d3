// SPDX-License-Identifier: GPL-3.0-or-later
// `nutrient-diary merge` killed at every moment of its work, with SIGKILL and SIGTERM: each result is the diary as it
// was or the whole merge, and a merge after the kill gives the whole merge, never a food added twice. The normal suite
// kills a few times over a small diary; the long run (ctest -C Long -L long, or ND_MERGE_KILLS) at least a hundred
// times over 2,000 days and 1,500 own foods.
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/FoodArchive.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"
#include "model/store/UserFoods.h"

#include <QCborArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "StoreHolder.h"

#include <csignal>

namespace {

int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

QByteArray entry(const QString &name, float amount)
{
    Food food(name, Bundle::mainBundle());
    food.setCuramount(amount);
    food.setCurunit(QStringLiteral("g"));
    return FoodArchive::encode(food);
}

QString ownFood(int k)
{
    return QStringLiteral("Own food number %1 with a name of some length").arg(k);
}

// A diary of `days` days from 2020 on, each with catalogue foods and own foods, and `foods` own foods whose energy
// is `energy` + their number; days from `firstDay` on.
void writeDiary(const QString &path, int days, int foods, int firstDay, float energy)
{
    Preferences store(path);
    QVERIFY(store.open());
    Preferences::Batch batch;
    for (int k = 0; k < foods; ++k)
        batch.addedFoods.append(
            { ownFood(k), UserFoods::foodElement(ownFood(k), {}, { { 0, energy + float(k) } }), std::nullopt, false });
    for (int d = firstDay; d < firstDay + days; ++d) {
        QCborArray record;
        for (const char *name : { "Bananas, raw", "Apples, raw, with skin", "Cheese, feta" })
            record.append(entry(QString::fromLatin1(name), float(d % 200 + 1)));
        for (int k = 0; k < 3 && foods > 0; ++k)
            record.append(entry(ownFood((d * 7 + k) % foods), 50.0f));
        const QString key = DayStore::dayKey(QDate(2020, 1, 1).addDays(d));
        batch.values.append({ key, record });
        if (d % 3 == 0)
            batch.dayRows.append({ key, 70.0f + float(d % 10), QStringLiteral("note %1").arg(d) });
    }
    QVERIFY(store.writeBatch(batch));
}

void copyDiary(const QString &from, const QString &to)
{
    for (const char *suffix : { "", "-wal", "-shm" }) {
        QFile::remove(to + QLatin1String(suffix));
        if (QFileInfo::exists(from + QLatin1String(suffix)))
            QVERIFY(QFile::copy(from + QLatin1String(suffix), to + QLatin1String(suffix)));
    }
}

} // namespace

class TestMergeKills : public QObject
{
    Q_OBJECT

private slots:
    void killedMerge_data();
    void killedMerge();
};

void TestMergeKills::killedMerge_data()
{
    QTest::addColumn<bool>("nameClash");
    QTest::addRow("foods new to the diary") << false;
    QTest::addRow("every food's name taken here") << true;
}

void TestMergeKills::killedMerge()
{
    QFETCH(bool, nameClash);
    const int kills = setting("ND_MERGE_KILLS", 4);
    const bool large = kills >= 50;
    const int days = large ? 2000 : 300;
    const int foods = large ? 1500 : 200;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("nutrient-diary/diary.sqlite3"));
    const QString start = dir.filePath(QStringLiteral("start.sqlite3"));
    const QString other = dir.filePath(QStringLiteral("other.sqlite3"));
    QVERIFY(QDir().mkpath(QFileInfo(store).absolutePath()));
    writeDiary(start, days / 2, nameClash ? foods : 0, 0, 1.0f);
    writeDiary(other, days, foods, days / 4, 5000.0f);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    QByteArray said;
    const auto merge = [&](int killAfterMs, int signal) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ND_PROGRAM), { QStringLiteral("merge"), other });
        if (!process.waitForStarted(10000))
            return -1;
        if (killAfterMs >= 0 && !process.waitForFinished(killAfterMs))
            ::kill(pid_t(process.processId()), signal);
        process.waitForFinished(60000);
        said = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    };

    copyDiary(start, store);
    const QByteArray before = diarySnapshot(store);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(merge(-1, 0), 0);
    const int duration = int(timer.elapsed());
    const QByteArray merged = diarySnapshot(store);
    QVERIFY(merged != before);
    if (nameClash)
        QVERIFY(merged.contains(ownFood(0).toUtf8() + " (2)"));
    QVERIFY(!merged.contains(" (3)"));

    int asItWas = 0;
    int whole = 0;
    for (int k = 0; k < kills; ++k) {
        copyDiary(start, store);
        // Spread over the whole run, from the start of the process to its last write; every fifth a SIGTERM.
        const int delay = duration * (k + 1) / (kills + 1);
        merge(delay, k % 5 == 4 ? SIGTERM : SIGKILL);
        const QByteArray after = diarySnapshot(store);
        QVERIFY2(
            after == before || after == merged, qPrintable(QStringLiteral("kill %1 after %2 ms").arg(k).arg(delay)));
        ++(after == before ? asItWas : whole);
        // Merged again, the diary is the one whole merge.
        QVERIFY2(merge(-1, 0) == 0, said.constData());
        QVERIFY2(diarySnapshot(store) == merged, qPrintable(QStringLiteral("again after kill %1").arg(k)));
    }
    qInfo("%d kills over a merge of %d ms (%d days, %d own foods%s): %d left the diary as it was, %d merged whole",
        kills, duration, days, foods, nameClash ? ", every name taken" : "", asItWas, whole);
}

QTEST_GUILESS_MAIN(TestMergeKills)
#include "tst_mergekills.moc"
