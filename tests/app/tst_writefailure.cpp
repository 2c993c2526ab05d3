// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"
#include "FullDisk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

class TestWriteFailure : public QObject
{
    Q_OBJECT

private slots:
    void toldOnceAndWrittenAtNextChange();
    void writtenAtQuit();
    void dayChangeWhileFailingKeepsDay();
};

void TestWriteFailure::toldOnceAndWrittenAtNextChange()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QString key = AppDelegate::dayKey(c.curdate);
    f.add({ "Apple" });
    c.paste();
    QSignalSpy failed(&c, &AppDelegate::storeWriteFailed);

    auto disk = std::make_unique<FullDisk>();
    f.add({ "Bread" });
    c.paste();
    f.add({ "Cheese" });
    c.paste();
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("42"), QStringLiteral("Amount"), 0);
    disk.reset();
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread", "Cheese" }));
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(key)), QStringList({ "Apple" }));

    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("7"), QStringLiteral("Amount"), 1);
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(key)), QStringList({ "Apple", "Bread", "Cheese" }));
    auto first = Food::initWithCoder(f.onDisk(key).toArray().at(0).toByteArray(), DiaryFixture::bundle());
    QCOMPARE(first->curamount(), 42.0f);
    QCOMPARE(failed.count(), 1);

    // A new failure after a success is a new streak, and the user hears of it again.
    disk = std::make_unique<FullDisk>();
    f.select({ 0 });
    c.removeSelected();
    disk.reset();
    QCOMPARE(failed.count(), 2);
}

void TestWriteFailure::writtenAtQuit()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QString key = AppDelegate::dayKey(c.curdate);
    QSignalSpy failed(&c, &AppDelegate::storeWriteFailed);
    {
        FullDisk disk;
        f.add({ "Egg", "Milk" });
        c.paste();
        c.rdamenu->setCurrentIndex(3);
        c.rdainput->setText(QStringLiteral("31.5"));
        c.setRDA();
    }
    QCOMPARE(failed.count(), 1);
    QVERIFY(f.onDisk(key).toArray().isEmpty());

    c.applicationWillTerminate();
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(key)), QStringList({ "Egg", "Milk" }));
    QCOMPARE(f.onDisk(QStringLiteral("RDAs")).toArray().at(3).toDouble(), 31.5);
    QCOMPARE(f.start().curdatefoods.size(), 2);
}

// The day that could not be written is left for another: its entries must still reach the file later.
void TestWriteFailure::dayChangeWhileFailingKeepsDay()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QString key = AppDelegate::dayKey(c.curdate);
    {
        FullDisk disk;
        f.add({ "Cheese" });
        c.paste();
        c.nextDay();
        // Shown again while nothing can be written: the day comes back from memory.
        c.previousDay();
        QCOMPARE(f.names(), QStringList({ "Cheese" }));
        c.nextDay();
        QVERIFY(f.onDisk(key).isUndefined());
    }
    c.applicationWillTerminate();
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(key)), QStringList({ "Cheese" }));
}

QTEST_MAIN(TestWriteFailure)
#include "tst_writefailure.moc"
