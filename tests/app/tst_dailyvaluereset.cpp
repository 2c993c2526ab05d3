// SPDX-License-Identifier: GPL-3.0-or-later
// Daily values as the summary and the preferences sheet show them: a reset that the summary follows at once, and the
// nutrients that have no daily value.
#include "DiaryFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

const int energy = 0;
const int caffeine = 7;
const int iron = 12;

// Gives the sheet's value for a nutrient as the user does: choose it, type, Set.
void setValue(AppDelegate &c, int nutrient, const QString &typed)
{
    c.rdamenu->setCurrentIndex(nutrient);
    c.RDAtick();
    c.rdainput->setText(typed);
    c.preferences->findChild<QPushButton *>(QStringLiteral("setRDAButton"))->click();
}

QString summaryText(AppDelegate &c, int nutrient, int role = Qt::DisplayRole)
{
    return c.nutrientModel()
        ->index(nutrient, c.nutrientModel()->columnOf(QStringLiteral("Amount")))
        .data(role)
        .toString();
}

} // namespace

class TestDailyValueReset : public QObject
{
    Q_OBJECT

private slots:
    void resetAsksAndSummaryFollows_data();
    void resetAsksAndSummaryFollows();
    void noDailyValue();
};

void TestDailyValueReset::resetAsksAndSummaryFollows_data()
{
    QTest::addColumn<QStringList>("typed"); // energy's and iron's values, empty for none
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("resets");

    QTest::addRow("two values, reset") << QStringList { "1000", "9" } << "Reset"
                                       << "2 values will change." << true;
    QTest::addRow("one value, reset") << QStringList { "1000", "18" } << "Reset"
                                      << "1 value will change." << true;
    QTest::addRow("two values, cancel") << QStringList { "1000", "9" } << "Cancel"
                                        << "2 values will change." << false;
    QTest::addRow("nothing to reset") << QStringList { "2000", "18" } << "OK"
                                      << "All 61 daily values are the defaults already." << false;
}

void TestDailyValueReset::resetAsksAndSummaryFollows()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(bool, resets);

    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Cheese", "Bread" });
    c.window()->show();
    c.showPrefs();
    QVERIFY(QTest::qWaitForWindowExposed(c.preferences));
    setValue(c, energy, typed[0]);
    setValue(c, iron, typed[1]);
    const QString energyBefore = summaryText(c, energy);
    const QList<float> before(c.rdas.cbegin(), c.rdas.cend());

    QString asked;
    QTimer::singleShot(0, this, [&] {
        auto *box = c.preferences->findChild<QMessageBox *>(QStringLiteral("resetConfirmation"));
        QVERIFY(box);
        asked = box->informativeText().isEmpty() ? box->text() : box->informativeText();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(u'&') == answer)
                button->click();
        }
    });
    QSignalSpy summary(c.nutrientModel(), &QAbstractItemModel::dataChanged);
    c.preferences->findChild<QPushButton *>(QStringLiteral("resetRDAButton"))->click();
    QCOMPARE(asked, question);
    QVERIFY(c.preferences->isVisible());

    if (resets) {
        for (int k = 0; k < NutrientTable::count; ++k)
            QCOMPARE(c.rdas[size_t(k)], float(NutrientTable::defaultDailyValue(k)));
        // Shown at once, with the sheet still open, and the chosen nutrient's field too.
        QVERIFY(!summary.isEmpty());
        QCOMPARE(summaryText(c, energy), QStringLiteral("33 %"));
        QCOMPARE(c.rdainput->text(), QStringLiteral("18.00"));
    } else {
        QCOMPARE(QList<float>(c.rdas.cbegin(), c.rdas.cend()), before);
        QCOMPARE(summaryText(c, energy), energyBefore);
    }
}

// 31 nutrients have no built-in target: their cell keeps "0 %", and says why with the amount eaten.
void TestDailyValueReset::noDailyValue()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.nutrientstotal[caffeine] = 12.5f;
    c.nutrientModel()->reloadData();
    QCOMPARE(summaryText(c, caffeine), QStringLiteral("0 %"));
    QCOMPARE(summaryText(c, caffeine, Qt::ToolTipRole), QStringLiteral("Caffeine: 12.50 mg, no daily value set"));
    QCOMPARE(
        summaryText(c, caffeine, Qt::AccessibleTextRole), QStringLiteral("Caffeine: 12.50 mg, no daily value set"));

    // The chooser marks each nutrient without a value, and only those.
    int marked = 0;
    for (int k = 0; k < NutrientTable::count; ++k) {
        const bool none = NutrientTable::defaultDailyValue(k) == 0;
        QCOMPARE(c.rdamenu->itemData(k, Qt::FontRole).value<QFont>().italic(), none);
        QCOMPARE(c.rdamenu->itemData(k, Qt::ToolTipRole).toString(),
            none ? QStringLiteral("No daily value set") : QString());
        marked += none ? 1 : 0;
    }
    QCOMPARE(marked, 31);

    // A value given takes the mark away; 0 puts it back.
    setValue(c, caffeine, QStringLiteral("400"));
    QVERIFY(!c.rdamenu->itemData(caffeine, Qt::FontRole).value<QFont>().italic());
    QCOMPARE(summaryText(c, caffeine), QStringLiteral("3 %"));
    QCOMPARE(summaryText(c, caffeine, Qt::ToolTipRole),
        QStringLiteral("Caffeine: 3 % of the daily value (12.50 of 400 mg), at most: under the limit"));
    setValue(c, iron, QStringLiteral("0"));
    QVERIFY(c.rdamenu->itemData(iron, Qt::FontRole).value<QFont>().italic());
}

QTEST_MAIN(TestDailyValueReset)
#include "tst_dailyvaluereset.moc"
