// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/DailyValueTableModel.h"
#include "app/windows/PreferencesSheet.h"
#include "app/windows/PresetChooser.h"

#include "ui_PreferencesSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

// Tests PresetChooser by itself and inside a PreferencesSheet, with the tests playing the
// controller: they hand in the current values and listen for applyRequested. The current values
// are the base, the chosen preset, scaled by the typed weight where it uses one, is the proposal,
// and their differences fill the list, the status text and the state of the Apply button. Applying
// sends the preset's index with a full set of values, which the receiver hands back through
// setCurrentValues. The base is usually the default daily value of each nutrient, as built here.
DailyValuePresets::Values defaults()
{
    DailyValuePresets::Values values {};
    for (int i = 0; i < NutrientTable::count; ++i)
        values[size_t(i)] = float(NutrientTable::defaultDailyValue(i));
    return values;
}

// Looks the id up in the same standard presets that the choosers are built from, so the result
// fits setPreset.
int indexOf(const QString &id)
{
    return DailyValuePresets::standard().indexOf(id);
}

} // namespace

class TestPresetChooser : public QObject
{
    Q_OBJECT

private slots:
    void listsTheChangesBeforeApplying();
    void weight_data();
    void weight();
    void nothingToApply();
    void returnInTheTableAppliesNothing();
    void firstShowing();
};

void TestPresetChooser::listsTheChangesBeforeApplying()
{
    PresetChooser chooser(DailyValuePresets::standard());
    chooser.setCurrentValues(defaults());
    QCOMPARE(chooser.presetMenu()->count(), 13);
    QCOMPARE(chooser.presetMenu()->itemText(0), QStringLiteral("Built-in"));
    // Made before a preset is chosen, so the check further down shows that choosing alone applies
    // nothing.
    QSignalSpy applied(&chooser, &PresetChooser::applyRequested);

    chooser.setPreset(indexOf(QStringLiteral("men-51-70")));
    QTableWidget *list = chooser.changeList();
    // One row for each pending change, which the status text counts as well.
    QCOMPARE(list->rowCount(), int(chooser.pendingChanges().size()));
    QCOMPARE(chooser.statusLabel()->text(), QStringLiteral("%1 values change").arg(list->rowCount()));
    // Iron: 18 now, 8 for men.
    const QList<QTableWidgetItem *> iron = list->findItems(QStringLiteral("Iron"), Qt::MatchExactly);
    QCOMPARE(iron.size(), 1);
    const int r = iron.first()->row();
    QCOMPARE(list->item(r, 1)->text(), QStringLiteral("18.00"));
    QCOMPARE(list->item(r, 2)->text(), QStringLiteral("8.00"));
    QCOMPARE(list->item(r, 3)->text(), QStringLiteral("mg"));
    // Energy is the same before and after, and equal values get no row.
    QVERIFY(list->findItems(QStringLiteral("Energy"), Qt::MatchExactly).isEmpty());
    QVERIFY(applied.isEmpty());

    QVERIFY(chooser.applyButton()->isEnabled());
    QTest::mouseClick(chooser.applyButton(), Qt::LeftButton);
    QCOMPARE(applied.size(), 1);
    // The signal carries the preset's index first, then the values.
    QCOMPARE(applied.first().at(0).toInt(), indexOf(QStringLiteral("men-51-70")));
    const auto values = applied.first().at(1).value<DailyValuePresets::Values>();
    // No weight was typed, so the chooser's starting weight of 70 kg scales the result: 19 × 70 =
    // 1330 mg, or 1.33 g.
    QCOMPARE(values[12], 8.0f);
    // Energy was not in the list of changes but is still sent: the receiver gets every value, not
    // just those that differ.
    QCOMPARE(values[0], 2000.0f);
    QCOMPARE(values[50], 1.33f); // ILE, 19 mg per kg at 70 kg

    // Once the controller has applied it, nothing is left to change.
    chooser.setCurrentValues(values);
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(chooser.statusLabel()->text(), QStringLiteral("No value changes"));
    QVERIFY(!chooser.applyButton()->isEnabled());
}

void TestPresetChooser::weight_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<float>("histidine");
    // What the status says where the preset cannot apply.
    QTest::addColumn<QString>("status");
    QTest::addRow("70") << "women-19-30"
                        << "70" << true << 0.98f << QString();
    // Read as the day's weight field reads it: 71.4 kg, 14 mg of histidine per kg.
    QTest::addRow("decimal comma") << "women-19-30"
                                   << "71,4" << true << 1.0f << QString();
    QTest::addRow("with its unit") << "women-19-30"
                                   << "55.5 kg" << true << 0.78f << QString();
    QTest::addRow("empty") << "women-19-30"
                           << "" << false << 0.0f << "Type a body weight in kg";
    QTest::addRow("words") << "women-19-30"
                           << "heavy" << false << 0.0f << "\"heavy\" is not a weight: type a number such as 71.4";
    QTest::addRow("negative") << "women-19-30"
                              << "-60" << false << 0.0f << "\"-60\" is not a weight: type a number such as 71.4";
    QTest::addRow("infinite") << "women-19-30"
                              << "inf" << false << 0.0f << "\"inf\" is not a weight: type a number such as 71.4";
    QTest::addRow("no one weighs it") << "women-19-30"
                                      << "0,5" << false << 0.0f
                                      << "0,5 is outside what a person weighs: type a weight from 2 to 650 kg";
    QTest::addRow("pregnancy needs none") << "pregnancy-19-30"
                                          << "" << true << 0.0f << QString();
}

// Typed into the field as the user types it.
void TestPresetChooser::weight()
{
    QFETCH(QString, preset);
    QFETCH(QString, typed);
    QFETCH(bool, applies);
    QFETCH(float, histidine);
    QFETCH(QString, status);
    PresetChooser chooser(DailyValuePresets::standard());
    chooser.setCurrentValues(defaults());
    chooser.setPreset(indexOf(preset));
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    const QImage before = chooser.grab().toImage();
    const int width = chooser.sizeHint().width();
    QCOMPARE(chooser.weightInput()->isEnabled(), DailyValuePresets::standard().usesBodyWeight(indexOf(preset)));
    if (chooser.weightInput()->isEnabled()) {
        chooser.weightInput()->selectAll();
        QTest::keyClick(chooser.weightInput(), Qt::Key_Backspace);
        QTest::keyClicks(chooser.weightInput(), typed);
        QCOMPARE(chooser.weightInput()->text(), typed);
    } else {
        // A field the user cannot type into, emptied all the same.
        chooser.weightInput()->setText(typed);
    }
    QCOMPARE(chooser.applyButton()->isEnabled(), applies);
    if (!applies) {
        QCOMPARE(chooser.statusLabel()->text(), status);
        // Shown in place of the changes, in the width the chooser had.
        QVERIFY(chooser.grab().toImage() != before);
        QCOMPARE(chooser.sizeHint().width(), width);
        QCOMPARE(chooser.changeList()->rowCount(), 0);
        QSignalSpy applied(&chooser, &PresetChooser::applyRequested);
        QTest::mouseClick(chooser.applyButton(), Qt::LeftButton);
        QVERIFY(applied.isEmpty());
        return;
    }
    QCOMPARE(chooser.proposedValues()[49], histidine);
}

void TestPresetChooser::nothingToApply()
{
    PresetChooser chooser(DailyValuePresets::standard());
    chooser.setCurrentValues(defaults());
    // Preset 0 is the built-in one, equal to the defaults handed in, so nothing differs.
    chooser.setPreset(0);
    QCOMPARE(chooser.changeList()->rowCount(), 0);
    QCOMPARE(chooser.statusLabel()->text(), QStringLiteral("No value changes"));
    QVERIFY(!chooser.applyButton()->isEnabled());
    DailyValuePresets::Values changed = defaults();
    // Now the current values move while the preset stays. The list has to be worked out again, and
    // it shows selenium alone.
    changed[17] = 55.0f;
    chooser.setCurrentValues(changed);
    QCOMPARE(chooser.changeList()->rowCount(), 1);
    QCOMPARE(chooser.changeList()->item(0, 0)->text(), QStringLiteral("Selenium"));
    QCOMPARE(chooser.changeList()->item(0, 3)->text(), QStringLiteral("\u00B5g"));
    QCOMPARE(chooser.statusLabel()->text(), QStringLiteral("1 value changes"));
}

// Typing a value in the table and pressing Return twice (to commit it, then out of habit) changes that value only:
// no button of the sheet is a default that Return reaches.
void TestPresetChooser::returnInTheTableAppliesNothing()
{
    QWidget window;
    PreferencesSheet sheet(&window);
    // A plain item model keeps the text exactly as committed, so the table needs no controller
    // behind it.
    QStandardItemModel values(NutrientTable::count, 3);
    QTableView *table = sheet.ui()->rdatable;
    table->setModel(&values);
    auto current = defaults();
    // Moves one value off its default so that the chooser has a change to offer. With Apply
    // disabled, a stray Return could do nothing and the test would prove nothing.
    current[size_t(NutrientTable::indexOf(QStringLiteral("Vitamin C")))] = 75;
    PresetChooser *chooser = sheet.presetChooser();
    chooser->setCurrentValues(current);
    QVERIFY(chooser->applyButton()->isEnabled());
    QSignalSpy applied(chooser, &PresetChooser::applyRequested);
    window.show();
    sheet.show();
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));

    table->setFocus();
    table->setCurrentIndex(values.index(NutrientTable::indexOf(QStringLiteral("Vitamin D")), 1));
    // The first key opens the editor, which takes the rest.
    QTest::keyClick(table, Qt::Key_6);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("00"));
    for (int k = 0; k < 2; ++k) {
        // Looked up again in each round: the first Return goes to the open editor, and the second
        // to whatever has the focus once that has closed.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_Return);
        // The editor commits its text from the event loop.
        QCoreApplication::processEvents();
    }
    QCOMPARE(values.index(NutrientTable::indexOf(QStringLiteral("Vitamin D")), 1).data().toString(), u"600"_qs);
    QVERIFY(applied.isEmpty());
    QVERIFY(sheet.isVisible());
    for (QPushButton *button : sheet.findChildren<QPushButton *>()) {
        QVERIFY2(!button->isDefault(), qPrintable(button->text()));
        // In a dialog an autoDefault button can become the default one as the focus moves, so both
        // properties have to be off.
        QVERIFY2(!button->autoDefault(), qPrintable(button->text()));
    }
    // Applying stays one explicit press of its button.
    chooser->applyButton()->setFocus();
    QTest::keyClick(chooser->applyButton(), Qt::Key_Space);
    QCOMPARE(applied.size(), 1);
}

// The list of changes is made when the sheet first opens: it is laid out with the sheet and sits between the weight and
// Apply Preset in the tab order; the table of all values opens on the nutrient chosen while the sheet was hidden.
void TestPresetChooser::firstShowing()
{
    QWidget window;
    PreferencesSheet sheet(&window);
    // The callbacks give 1 for every nutrient and accept every edit; only layout and focus matter
    // here.
    DailyValueTableModel values([](int) { return 1.0f; }, [](int, const QString &) { return true; });
    sheet.setDailyValueTable(&values);
    for (int i = 0; i < NutrientTable::count; ++i)
        sheet.ui()->rdamenu->addItem(NutrientTable::name(i));
    const int last = NutrientTable::count - 1;
    // The last row is chosen before anything is shown, so the table has to scroll to it when it
    // opens.
    sheet.ui()->rdamenu->setCurrentIndex(last);
    window.show();
    sheet.show();
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));

    PresetChooser *chooser = sheet.presetChooser();
    // A preset that scales with body weight, whose weight field takes the keyboard.
    chooser->setPreset(indexOf(QStringLiteral("women-31-50")));
    QTableWidget *list = chooser->changeList();
    QVERIFY(list->isVisible());
    // Taller than its header, so there is room left for rows.
    QVERIFY(list->height() > list->horizontalHeader()->height());
    QVERIFY(chooser->rect().contains(list->geometry()));
    // A weight field that is disabled could not take the focus, hence the preset chosen above.
    chooser->weightInput()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(chooser->weightInput(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chooser->applyButton());

    QTableView *table = sheet.ui()->rdatable;
    QCOMPARE(table->currentIndex().row(), last);
    const QRect cell = table->visualRect(table->currentIndex());
    QVERIFY(!cell.isEmpty());
    // The whole cell lies within the viewport, so the table really scrolled and did not just set
    // its current index.
    QVERIFY(table->viewport()->rect().contains(cell));
    // The value and unit columns, measured at this first showing, are as wide as their widest text, the name column
    // takes the rest.
    const QAbstractItemView *view = table;
    for (int column : { int(DailyValueTableModel::ValueColumn), int(DailyValueTableModel::UnitColumn) }) {
        QCOMPARE(table->columnWidth(column),
            std::max(view->sizeHintForColumn(column), table->horizontalHeader()->sectionSizeHint(column)));
    }
}

QTEST_MAIN(TestPresetChooser)
#include "tst_presetchooser.moc"
