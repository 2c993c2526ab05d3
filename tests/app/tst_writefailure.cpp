// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxAnswer.h"
#include "DiaryFixture.h"
#include "FullDisk.h"
#include "StoreHolder.h"

#include "app/windows/MainWindow.h"
#include "model/store/DayStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>

class TestWriteFailure : public QObject
{
    Q_OBJECT

private slots:
    void toldOnceAndWrittenAtNextChange();
    void writtenAtQuit();
    void dayChangeWhileFailingKeepsDay();
    void unsavedIsMarked();
    void quitAsksWhileUnsaved_data();
    void quitAsksWhileUnsaved();
    void lastWriteFailingAtQuitIsTold();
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

// While a change is not saved, the title carries the modified mark and the status bar says what and why.
void TestWriteFailure::unsavedIsMarked()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    auto *window = qobject_cast<MainWindow *>(c.window());
    QVERIFY(window);
    QVERIFY(!window->isWindowModified());
    {
        FullDisk disk;
        f.add({ "Egg" });
        c.paste();
    }
    QVERIFY(window->isWindowModified());
    const QString message = window->statusBar()->currentMessage();
    QVERIFY2(message.contains(QLocale().toString(c.curdate.date(), QLocale::ShortFormat)), qPrintable(message));
    QVERIFY2(message.startsWith(u"Not saved"), qPrintable(message));

    f.add({ "Milk" });
    c.paste();
    QVERIFY(!window->isWindowModified());
    QVERIFY(window->statusBar()->currentMessage().isEmpty());
}

void TestWriteFailure::quitAsksWhileUnsaved_data()
{
    QTest::addColumn<bool>("tryAgain");
    QTest::addRow("Return tries again") << true;
    QTest::addRow("Quit Anyway") << false;
}

// Closing the window (Ctrl+Q does) with a change not saved asks first; the default button tries again.
void TestWriteFailure::quitAsksWhileUnsaved()
{
    QFETCH(bool, tryAgain);
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QString key = AppDelegate::dayKey(c.curdate);
    c.window()->show();
    auto disk = std::make_unique<FullDisk>();
    f.add({ "Cheese" });
    c.paste();

    int asked = 0;
    BoxAnswer answer(
        [&](QMessageBox *box) {
            // Asked again while the disk is still full: the message stays until the write goes through.
            ++asked;
            if (!tryAgain) {
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == u"Quit Anyway")
                        button->click();
                }
                return;
            }
            if (asked == 2)
                disk.reset();
            QTest::keyClick(box, Qt::Key_Return);
        },
        BoxAnswer::EveryBox);
    QVERIFY(c.window()->close());
    disk.reset();
    QCOMPARE(asked, tryAgain ? 2 : 1);
    QVERIFY2(answer.texts.at(0).contains(QLocale().toString(c.curdate.date(), QLocale::ShortFormat)),
        qPrintable(answer.texts.at(0)));
    if (tryAgain) {
        QCOMPARE(DiaryFixture::recordNames(f.onDisk(key)), QStringList { "Cheese" });
        QVERIFY(!c.dayStore()->hasUnsavedChanges());
        return;
    }

    // Quit anyway, and shut-down cannot write either (another program is writing): what is not saved goes to a file
    // beside the diary.
    QVERIFY(f.onDisk(key).isUndefined());
    {
        StoreHolder writer(f.storePath(), StoreHolder::Writing);
        QVERIFY(writer.ok());
        f.store->setBusyTimeout(100);
        c.applicationWillTerminate();
    }
    QVERIFY(!c.unsavedCopyPath().isEmpty());
    QCOMPARE(QFileInfo(c.unsavedCopyPath()).absolutePath(), QFileInfo(f.storePath()).absolutePath());
    QFile copy(c.unsavedCopyPath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(int(copy.permissions() & (QFile::ReadGroup | QFile::ReadOther)), 0);
    const QJsonObject unsaved = QJsonDocument::fromJson(copy.readAll()).object().value(u"unsaved").toObject();
    QCOMPARE(unsaved.value(key).toArray().at(0).toObject().value(u"name").toString(), QStringLiteral("Cheese"));
    QCOMPARE(unsaved.value(u"RDAs").toArray().size(), NutrientTable::count);
}

// Everything was saved as it changed, until a change that a full disk kept out; then the last write at quit fails as
// well. The user is told in a message, and the kept copy holds that change only, not the day that was saved.
void TestWriteFailure::lastWriteFailingAtQuitIsTold()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    auto *window = qobject_cast<MainWindow *>(c.window());
    QVERIFY(window);
    const QString key = AppDelegate::dayKey(c.curdate);
    f.add({ "Apple" });
    c.paste();
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(key)), QStringList { "Apple" });
    {
        FullDisk disk;
        c.rdamenu->setCurrentIndex(3);
        c.rdainput->setText(QStringLiteral("31.5"));
        c.setRDA();
    }
    QVERIFY(c.dayStore()->hasUnsavedChanges());
    {
        StoreHolder writer(f.storePath(), StoreHolder::Writing);
        QVERIFY(writer.ok());
        f.store->setBusyTimeout(100);
        c.applicationWillTerminate();
    }
    QFile copy(c.unsavedCopyPath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QJsonObject unsaved = QJsonDocument::fromJson(copy.readAll()).object().value(u"unsaved").toObject();
    QVERIFY(!unsaved.contains(key));
    QCOMPARE(unsaved.value(u"RDAs").toArray().at(3).toDouble(), 31.5);
    QCOMPARE(c.dayStore()->unsavedDays(), QStringList());

    BoxAnswer answer([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
    window->tellNotSavedAtQuit(c.unsavedCopyPath());
    QCOMPARE(answer.texts.size(), 1);
    const QString told = answer.texts.at(0);
    QVERIFY2(told.contains(u"the daily values"_qs), qPrintable(told));
    QVERIFY2(!told.contains(QLocale().toString(c.curdate.date(), QLocale::ShortFormat)), qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(c.unsavedCopyPath())), qPrintable(told));
}

QTEST_MAIN(TestWriteFailure)
#include "tst_writefailure.moc"
