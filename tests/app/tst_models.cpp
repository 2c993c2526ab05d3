// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "app/models/FoodListController.h"

#include <QAbstractItemModelTester>
#include <QTest>

// The tables' models and the catalogue's list model keep Qt's model contract through a day's changes.
class TestModels : public QObject
{
    Q_OBJECT

private slots:
    void modelsUnderTester();
};

void TestModels::modelsUnderTester()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const auto mode = QAbstractItemModelTester::FailureReportingMode::QtTest;
    // The testers are attached before the first change, so they hear each signal that follows; a
    // breach of the model rules is then reported as a failure of this test.
    QAbstractItemModelTester logTester(c.logModel(), mode);
    QAbstractItemModelTester summaryTester(c.nutrientModel(), mode);
    QAbstractItemModelTester listTester(c.foodlistcontroller, mode);

    f.add({ "Apple", "Bread", "Honey" });
    QVERIFY(c.logModel()->setData(c.logModel()->index(1, 1), QStringLiteral("25")));
    f.select({ 0, 2 });
    c.removeSelected();
    c.nextDay();
    f.add({ "Apple" });
    c.previousDay();
    c.foodlistcontroller->setFilterString(QStringLiteral("br"));
    c.foodlistcontroller->setFilterString(QString());
    // Back on the first day: three foods added, rows 0 and 2 removed, so only Bread is left. The
    // later Apple belongs to the next day.
    QCOMPARE(c.foods.size(), size_t(1));
}

QTEST_MAIN(TestModels)
#include "tst_models.moc"
