// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "app/models/DailyValueTableModel.h"
#include "app/windows/PreferencesSheet.h"
#include "app/windows/PresetChooser.h"
#include "model/store/PreferenceKeys.h"
#include "views/ItemRoles.h"
#include "views/TextFieldCellRDA.h"

#include "ui_PreferencesSheet.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QUndoStack>

namespace {

constexpr int calcium = 10;
constexpr int copper = 11;
constexpr int iron = 12;
constexpr int magnesium = 13;
constexpr int selenium = 17;

int presetIndex(const QString &id)
{
    return DailyValuePresets::standard().indexOf(id);
}

QList<float> storedRDAs(const DiaryFixture &f)
{
    // A missing record gives an empty list, and value(iron) on that gives 0, so the comparison
    // fails rather than reading past the end.
    QList<float> list;
    for (const QCborValue &v : f.onDisk(PreferenceKey::RDAs).toArray())
        list.append(float(v.toDouble()));
    return list;
}

QList<float> asList(const std::array<float, NutrientTable::count> &values)
{
    return QList<float>(values.cbegin(), values.cend());
}

} // namespace

class TestDailyValues : public QObject
{
    Q_OBJECT

private slots:
    void applyingAPreset();
    void presetOfTheLastStart();
    void tableAndChooserInStep();
    void typedValues_data();
    void typedValues();
    void upperLimitMark_data();
    void upperLimitMark();
    void upperLimitsFollowThePreset();
    void markIsPaintedBesideTheValue();
    void aimsInTheTable();
};

void TestDailyValues::applyingAPreset()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    PresetChooser *chooser = qobject_cast<PreferencesSheet *>(c.preferences)->presetChooser();
    // Watches the table's model for the rest of the test: if applying a preset broke the model's
    // signals or indexes, this would fail the test.
    QAbstractItemModelTester tester(c.preferences->findChild<QTableView *>(u"rdatable"_qs)->model(),
        QAbstractItemModelTester::FailureReportingMode::QtTest);
    c.rdamenu->setCurrentIndex(copper);
    c.RDAtick();
    const auto before = c.rdas;

    chooser->setPreset(presetIndex(QStringLiteral("women-31-50")));
    chooser->weightInput()->setText(QStringLiteral("60"));
    // Nothing changes before the preset is applied.
    QVERIFY(c.rdas == before);
    QVERIFY(!chooser->pendingChanges().isEmpty());
    const auto expected = chooser->proposedValues();

    QTest::mouseClick(chooser->applyButton(), Qt::LeftButton);
    QVERIFY(c.rdas == expected);
    QCOMPARE(c.rdas[copper], 0.9f);
    // The value is held in grams: 14 mg times 60 is 840 mg, or 0.84 g.
    QCOMPARE(c.rdas[49], 0.84f); // HIS, 14 mg per kg at 60 kg
    QCOMPARE(c.rdas[0], before[0]);
    // Stored at once, with the life stage.
    QCOMPARE(storedRDAs(f), asList(expected));
    QCOMPARE(f.onDisk(PreferenceKey::DailyValuePreset).toString(), QStringLiteral("women-31-50"));
    // The value field, the table and the chooser show the new values.
    QCOMPARE(c.rdainput->text(), QStringLiteral("0.90"));
    QCOMPARE(c.preferences->findChild<QTableView *>(u"rdatable"_qs)
                 ->model()
                 ->index(copper, DailyValueTableModel::ValueColumn)
                 .data()
                 .toString(),
        QStringLiteral("0.90"));
    QVERIFY(chooser->pendingChanges().isEmpty());
    QVERIFY(!chooser->applyButton()->isEnabled());
    // The summary follows: 0.9 mg is the whole of copper's new target.
    c.nutrientstotal[copper] = 0.9f;
    c.updateNutrients();
    QCOMPARE(c.nutrientModel()->index(copper, 1).data().toString(), QStringLiteral("100 %"));

    // The built-in preset puts back what a reset restores.
    chooser->setPreset(0);
    QTest::mouseClick(chooser->applyButton(), Qt::LeftButton);
    for (int i = 0; i < NutrientTable::count; ++i)
        QCOMPARE(c.rdas[size_t(i)], float(NutrientTable::defaultDailyValue(i)));
}

void TestDailyValues::presetOfTheLastStart()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    QCOMPARE(c.dailyValuePreset(), 0);
    // Passes the values in force unchanged, so the life stage's id is the one thing that differs
    // and has to survive the restart.
    c.applyRDAs(c.rdas, QStringLiteral("men-over-70"));
    AppDelegate &again = f.restart();
    QCOMPARE(again.dailyValuePreset(), presetIndex(QStringLiteral("men-over-70")));
    QCOMPARE(qobject_cast<PreferencesSheet *>(again.preferences)->presetChooser()->preset(), again.dailyValuePreset());
    // An id this program does not know stands for the built-in values.
    again.applyRDAs(again.rdas, QStringLiteral("astronauts"));
    QCOMPARE(again.dailyValuePreset(), 0);
    QCOMPARE(f.restart().dailyValuePreset(), 0);
}

void TestDailyValues::tableAndChooserInStep()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    QTableView *table = qobject_cast<PreferencesSheet *>(c.preferences)->ui()->rdatable;
    QCOMPARE(table->model()->rowCount(), NutrientTable::count);
    QCOMPARE(table->currentIndex().row(), 0);

    // Choosing in the table chooses in the value field.
    table->setCurrentIndex(table->model()->index(selenium, DailyValueTableModel::NameColumn));
    // No RDAtick is called here: choosing in the table must by itself move the menu and refill the
    // field and its unit.
    QCOMPARE(c.rdamenu->currentIndex(), selenium);
    QCOMPARE(c.rdainput->text(), QStringLiteral("70.00"));
    QCOMPARE(c.rdalabel->text(), QStringLiteral("\u00B5g"));
    // And the other way round.
    c.rdamenu->setCurrentIndex(iron);
    c.RDAtick();
    QCOMPARE(table->currentIndex().row(), iron);

    // A value set in the field shows in the table, and one typed in the table shows in the field.
    QSignalSpy repainted(table->model(), &QAbstractItemModel::dataChanged);
    c.rdainput->setText(QStringLiteral("12.5"));
    c.setRDA();
    QVERIFY(!repainted.isEmpty());
    QCOMPARE(table->model()->index(iron, DailyValueTableModel::ValueColumn).data().toString(), QStringLiteral("12.50"));
    // setData with the default edit role is what a delegate calls when typing ends, so it stands
    // for a value typed in the cell.
    QVERIFY(table->model()->setData(table->model()->index(iron, DailyValueTableModel::ValueColumn), u"9"_qs));
    QCOMPARE(c.rdas[iron], 9.0f);
    QCOMPARE(c.rdainput->text(), QStringLiteral("9.00"));
    QCOMPARE(storedRDAs(f).value(iron), 9.0f);
    // A row that is not the chosen one leaves the field alone.
    QVERIFY(table->model()->setData(table->model()->index(calcium, DailyValueTableModel::ValueColumn), u"1100"_qs));
    QCOMPARE(c.rdainput->text(), QStringLiteral("9.00"));
    QCOMPARE(c.rdas[calcium], 1100.0f);
    // The summary follows the table at once.
    c.nutrientstotal[calcium] = 550.0f;
    // 550 mg of a 1000 mg target gives 55 %; updateNutrients is not called, so the edit alone must
    // be enough.
    QVERIFY(table->model()->setData(table->model()->index(calcium, DailyValueTableModel::ValueColumn), u"1000"_qs));
    QCOMPARE(c.nutrientModel()->index(calcium, 1).data().toString(), QStringLiteral("55 %"));

    // A reset shows in both, and the preset chooser lists against the values in force.
    c.RDAreset();
    QCOMPARE(table->model()->index(iron, DailyValueTableModel::ValueColumn).data().toString(), QStringLiteral("18.00"));
    QCOMPARE(c.rdainput->text(), QStringLiteral("18.00"));
    // Compares two yes-or-no answers: after a reset nothing is pending exactly when the chooser
    // stands at the built-in preset, position 0. With another preset chosen, a list of changes
    // must remain.
    QVERIFY(qobject_cast<PreferencesSheet *>(c.preferences)->presetChooser()->pendingChanges().isEmpty()
        == (qobject_cast<PreferencesSheet *>(c.preferences)->presetChooser()->preset() == 0));
    // Only values are editable.
    QVERIFY(
        !(table->model()->flags(table->model()->index(iron, DailyValueTableModel::NameColumn)) & Qt::ItemIsEditable));
    QVERIFY(table->model()->flags(table->model()->index(iron, DailyValueTableModel::ValueColumn)) & Qt::ItemIsEditable);
    QVERIFY(!table->model()->setData(table->model()->index(iron, DailyValueTableModel::UnitColumn), u"g"_qs));
}

// The table reads and refuses a typed value exactly as the value field does.
void TestDailyValues::typedValues_data()
{
    // typedValues runs each row on iron, whose built-in value is 18. A refused text leaves that in
    // place, which is why those rows expect 18.0.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<float>("value");
    QTest::addRow("a number") << "12.5" << true << 12.5f;
    QTest::addRow("with its unit") << " 7 mg" << true << 7.0f;
    QTest::addRow("a word reads as 0") << "lots" << true << 0.0f;
    QTest::addRow("negative, as typed") << "-5" << true << -5.0f;
    QTest::addRow("comma is not a decimal point") << "2,5" << true << 2.0f;
    QTest::addRow("infinity refused") << "inf" << false << 18.0f;
    // Too large for a float, whose greatest value is about 3.4e38, so it would become infinite.
    QTest::addRow("overflow refused") << "1e39" << false << 18.0f;
    QTest::addRow("not a number refused") << "nan" << false << 18.0f;
}

void TestDailyValues::typedValues()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(float, value);
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.rdamenu->setCurrentIndex(iron);
    c.RDAtick();
    c.rdainput->setText(typed);
    c.setRDA();
    QCOMPARE(c.rdas[iron], value);
    // What the field shows for this text, kept as the measure for the table cell below.
    const QString shown = c.rdainput->text();

    // Puts iron back to 18, so that a value left by the field cannot pass for one taken by the
    // table. The choice then moves away from iron, so the table edit goes to a row that is not
    // chosen.
    c.RDAreset();
    c.rdamenu->setCurrentIndex(0);
    c.RDAtick();
    QAbstractItemModel *model = qobject_cast<PreferencesSheet *>(c.preferences)->ui()->rdatable->model();
    const QModelIndex cell = model->index(iron, DailyValueTableModel::ValueColumn);
    QCOMPARE(model->setData(cell, typed), taken);
    QCOMPARE(c.rdas[iron], value);
    QCOMPARE(cell.data().toString(), shown);
    QCOMPARE(storedRDAs(f).value(iron), value);
}

void TestDailyValues::upperLimitMark_data()
{
    // limitTip is the name cell's whole tool tip, and an empty one means the nutrient has no
    // limit.
    QTest::addColumn<int>("nutrient");
    QTest::addColumn<float>("amount");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("limitTip");
    QTest::addRow("iron below") << iron << 44.9f << false << "Iron: upper limit 45 mg";
    // The limit itself is still allowed: the mark needs an amount above it, so 45 is unmarked and
    // 45.01 is marked.
    QTest::addRow("iron at") << iron << 45.0f << false << "Iron: upper limit 45 mg";
    QTest::addRow("iron above") << iron << 45.01f << true << "Iron: upper limit 45 mg";
    // Amount and limit are both in the nutrient's own unit, here micrograms: 401 is above 400.
    QTest::addRow("selenium above, in micrograms") << selenium << 401.0f << true << "Selenium: upper limit 400 \u00B5g";
    QTest::addRow("magnesium: supplements only, never marked")
        << magnesium << 1000.0f << false << "Magnesium: upper limit 350 mg, from supplements only, not food";
    QTest::addRow("potassium: no limit") << 16 << 9000.0f << false << "";
}

void TestDailyValues::upperLimitMark()
{
    QFETCH(int, nutrient);
    QFETCH(float, amount);
    QFETCH(bool, marked);
    QFETCH(QString, limitTip);
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.nutrientstotal[size_t(nutrient)] = amount;
    c.updateNutrients();
    const QModelIndex name = c.nutrientModel()->index(nutrient, 0);
    const QModelIndex value = c.nutrientModel()->index(nutrient, 1);
    QCOMPARE(value.data(ItemRole::AboveUpperLimit).toBool(), marked);
    QCOMPARE(name.data(Qt::ToolTipRole).toString(), limitTip);
    const QString tip = value.data(Qt::ToolTipRole).toString();
    QCOMPARE(tip.contains(u"above the upper limit"_qs), marked);
    QCOMPARE(value.data(Qt::AccessibleTextRole).toString(), tip);
    // upperLimit is dereferenced in marked rows alone, since a nutrient may have no limit to point
    // at. For iron the tip ends in "; above the upper limit of 45 mg".
    if (marked)
        QVERIFY2(tip.endsWith(QStringLiteral("; above the upper limit of %1 %2")
                                  .arg(double(c.upperLimit(nutrient)->value))
                                  .arg(NutrientTable::unit(nutrient))),
            qPrintable(tip));
    // The bar keeps its colour rule: the mark changes only the cell's mark, not its fraction.
    QCOMPARE(value.data(ItemRole::Fraction).toFloat(), c.dailyValueFraction(nutrient));
}

void TestDailyValues::upperLimitsFollowThePreset()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    // 2100 mg lies between the two limits, so the preset alone decides whether it is marked.
    c.nutrientstotal[calcium] = 2100.0f;
    const QModelIndex value = c.nutrientModel()->index(calcium, 1);
    // Adults 19-50: 2500 mg; 51 and over: 2000 mg.
    QVERIFY(!value.data(ItemRole::AboveUpperLimit).toBool());
    // The values stay as they are; the id alone moves the limit from 2500 to 2000 mg.
    c.applyRDAs(c.rdas, QStringLiteral("women-51-70"));
    QVERIFY(value.data(ItemRole::AboveUpperLimit).toBool());
    QCOMPARE(c.nutrientModel()->index(calcium, 0).data(Qt::ToolTipRole).toString(),
        QStringLiteral("Calcium: upper limit 2000 mg"));

    // With entries selected, the mark follows the selection's sum, as the value beside it does.
    f.add({ QStringLiteral("Cheese"), QStringLiteral("Milk") });
    // Set again because adding entries may recompute the totals. It keeps the whole day above 2000
    // mg, so the mark can go away only if the selection's 113 mg is what is judged.
    c.nutrientstotal[calcium] = 2100.0f;
    f.select({ 1 });
    QCOMPARE(c.shownAmount(calcium), 113.0f);
    QVERIFY(!value.data(ItemRole::AboveUpperLimit).toBool());
}

void TestDailyValues::markIsPaintedBesideTheValue()
{
    // Row 0 is unmarked and row 1 marked. The text is empty and the fraction 0 in both, so any
    // dark pixel in row 1 comes from the mark.
    QStandardItemModel model(2, 1);
    for (int row = 0; row < 2; ++row) {
        model.setData(model.index(row, 0), QString());
        model.setData(model.index(row, 0), 0.0f, ItemRole::Fraction);
        model.setData(model.index(row, 0), row == 1, ItemRole::AboveUpperLimit);
    }
    TextFieldCellRDA cell;
    const auto paint = [&](int row) {
        QImage image(200, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.font = QApplication::font();
        option.fontMetrics = QFontMetrics(option.font);
        cell.paint(&painter, option, model.index(row, 0));
        return image;
    };
    // Counts dark pixels in the columns from fromX up to but not including toX. Lightness runs
    // from 0 to 255, so the white ground at 255 is not counted.
    const auto inked = [](const QImage &image, int fromX, int toX) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < toX; ++x)
                count += image.pixelColor(x, y).lightness() < 160 ? 1 : 0;
        return count;
    };
    const QImage plain = paint(0);
    const QImage marked = paint(1);
    QCOMPARE(inked(plain, 0, 200), 0);
    // The mark must have ink in the last 20 of the 200 pixels and none in the first 160; columns
    // 160 to 179 are left open.
    QVERIFY(inked(marked, 180, 200) > 0);
    QCOMPARE(inked(marked, 0, 160), 0);
}

// An aim is chosen in the table's own list, one step of undo; it is stored by name, read at the next start, and a
// reset puts the built-in aims back. The summary's tool tip and the sheet follow.
void TestDailyValues::aimsInTheTable()
{
    constexpr int sodium = 18;
    DiaryFixture f;
    AppDelegate &c = f.start();
    auto *sheet = qobject_cast<PreferencesSheet *>(c.preferences);
    QTableView *table = sheet->ui()->rdatable;
    QAbstractItemModel *model = table->model();
    const QModelIndex ironAim = model->index(iron, DailyValueTableModel::AimColumn);
    QCOMPARE(ironAim.data().toString(), u"at least"_qs);
    QCOMPARE(model->index(sodium, DailyValueTableModel::AimColumn).data().toString(), u"at most"_qs);
    QVERIFY(model->index(sodium, DailyValueTableModel::AimColumn).data(Qt::ToolTipRole).toString().contains(u"limit"));
    QVERIFY(model->flags(ironAim) & Qt::ItemIsEditable);

    sheet->show();
    table->setCurrentIndex(ironAim);
    table->edit(ironAim);
    // The editor is a combo box made when the cell is edited, so it is looked up after edit(), by
    // its object name.
    auto *editor = table->findChild<QComboBox *>(u"aimEditor"_qs);
    QVERIFY(editor);
    QCOMPARE(editor->currentText(), u"at least"_qs);
    editor->setCurrentIndex(editor->findText(u"at most"_qs));
    // Changing the index from code does not emit activated, so it is emitted by hand to stand for
    // the user's pick, which is what hands the aim to the model.
    emit editor->activated(editor->currentIndex());
    QCOMPARE(c.dailyValueAims()[iron], DailyValueAims::Aim::AtMost);
    QCOMPARE(ironAim.data().toString(), u"at most"_qs);
    // Only aims that differ from the built-in ones are stored: one entry now, and an empty map
    // once the change is undone below.
    QCOMPARE(f.onDisk(PreferenceKey::Aims).toMap(), QCborMap({ { u"Iron"_qs, u"at most"_qs } }));
    // 9 mg is half of iron's 18 mg, so with the aim turned to "at most" the tip must read it as
    // under a limit.
    c.nutrientstotal[iron] = 9.0f;
    QVERIFY2(c.nutrientModel()->index(iron, 1).data(Qt::ToolTipRole).toString().endsWith(u", at most: under the limit"),
        qPrintable(c.nutrientModel()->index(iron, 1).data(Qt::ToolTipRole).toString()));
    const QImage shot = sheet->grab().toImage();
    QVERIFY(!shot.isNull());

    // One step, named after the nutrient.
    QUndoStack *stack = c.findChild<QUndoStack *>();
    QCOMPARE(stack->undoText(), u"Aim of Iron"_qs);
    stack->undo();
    QCOMPARE(c.dailyValueAims()[iron], DailyValueAims::Aim::AtLeast);
    QCOMPARE(ironAim.data().toString(), u"at least"_qs);
    QCOMPARE(f.onDisk(PreferenceKey::Aims).toMap(), QCborMap());
    // Done again so that the changed aim is what the next start finds in the store.
    stack->redo();
    QCOMPARE(c.dailyValueAims()[iron], DailyValueAims::Aim::AtMost);

    // Kept across a start, by name.
    AppDelegate &again = f.restart();
    QCOMPARE(again.dailyValueAims()[iron], DailyValueAims::Aim::AtMost);
    // Reset All to Defaults counts the aim as a change and puts the built-in aims back, as one step.
    QCOMPARE(qobject_cast<PreferencesSheet *>(again.preferences)->valuesChangedByReset(), 1);
    again.RDAreset();
    QCOMPARE(again.dailyValueAims(), DailyValueAims::defaults());
    QCOMPARE(f.onDisk(PreferenceKey::Aims).toMap(), QCborMap());
    // A single undo must bring the aim back, which shows that the reset went on the stack as one
    // step.
    again.findChild<QUndoStack *>()->undo();
    QCOMPARE(again.dailyValueAims()[iron], DailyValueAims::Aim::AtMost);
}

QTEST_MAIN(TestDailyValues)
#include "tst_dailyvalues.moc"
