// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "app/actions/BodyActions.h"
#include "app/windows/BodyDialog.h"
#include "app/windows/DayNotesBar.h"
#include "app/windows/PreferencesSheet.h"
#include "model/store/PreferenceKeys.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>

namespace {

// Drives the body dialog and the offer of new targets through a started app and checks the daily
// values that result. Both tests start a DiaryFixture, work the widgets they find by type or
// object name, then look in two places: the delegate's rdas for the values in use, and the profile
// under PreferenceKey::BodyProfile for what was written. The two indices here pick the energy and
// protein slots of rdas.
const int energy = NutrientTable::indexOf(u"Energy"_qs);
const int protein = NutrientTable::indexOf(u"Protein"_qs);

} // namespace

class TestBodyActions : public QObject
{
    Q_OBJECT

private slots:
    void fromMyBody();
    void aNewWeightOffersAnUpdate();
};

// A man born 40 years ago, 1.80 m, 80 kg, sedentary: EER 662 - 381.2 + 1272.8 + 971.28 = 2524.88, so 2525 kcal,
// and protein max(64, 94.69) = 95 g.
void TestBodyActions::fromMyBody()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    auto *sheet = qobject_cast<PreferencesSheet *>(c.preferences);
    auto *button = sheet->findChild<QPushButton *>(u"fromMyBodyButton"_qs);
    QVERIFY(button);
    sheet->show();
    button->click();
    auto *dialog = sheet->findChild<BodyDialog *>(u"bodyDialog"_qs);
    QVERIFY(dialog);
    const QDate today = QDate::currentDate();
    // Combo boxes are picked by position, sex first and activity second, so one added ahead of
    // them in the dialog would shift both.
    dialog->findChildren<QComboBox *>().at(0)->setCurrentIndex(1); // male
    // The year is counted back from today, so the man is 40 whenever the test runs.
    dialog->findChild<QSpinBox *>()->setValue(today.year() - 40);
    const QList<QDoubleSpinBox *> boxes = dialog->findChildren<QDoubleSpinBox *>();
    boxes.at(0)->setValue(180.0);
    boxes.at(1)->setValue(80.0);
    dialog->findChildren<QComboBox *>().at(1)->setCurrentIndex(0); // sedentary
    // Read before accept(), so the summary has to follow the inputs as they change.
    QVERIFY2(dialog->summary().startsWith(u"Energy 2525 kcal"_qs), qPrintable(dialog->summary()));
    const QImage shot = dialog->grab().toImage();
    QVERIFY(!shot.isNull());
    // Too young for the equations: no values, and the button says nothing can be set.
    dialog->findChild<QSpinBox *>()->setValue(today.year() - 17);
    QVERIFY2(dialog->summary().contains(u"adults"_qs), qPrintable(dialog->summary()));
    // Back to an age that has values, because accept() is to set them.
    dialog->findChild<QSpinBox *>()->setValue(today.year() - 40);
    dialog->accept();

    QCOMPARE(c.rdas[energy], 2525.0f);
    QCOMPARE(c.rdas[protein], 95.0f);
    QCOMPARE(c.dailyValuePreset(), DailyValuePresets::standard().indexOf(u"men-31-50"_qs));
    // The profile keeps the birth year, not the age.
    const QCborMap kept = f.onDisk(PreferenceKey::BodyProfile).toMap();
    QCOMPARE(kept.value(u"sex"_qs).toString(), u"male"_qs);
    QCOMPARE(kept.value(u"birthYear"_qs).toInteger(), today.year() - 40);
    QCOMPARE(kept.value(u"weight"_qs).toDouble(), 80.0);
    // One step of undo puts every value back.
    c.findChild<QUndoStack *>()->undo();
    QCOMPARE(c.rdas[energy], 2000.0f);
    QCOMPARE(c.rdas[protein], 50.0f);
}

// Set for 80 kg; a weight of 90 kg moves the EER by 15.91 x 10 = 159 kcal: the offer comes, and Yes sets 2684 kcal
// (2524.88 + 159.1 = 2683.98). 83 kg (47.7 kcal) would not offer.
void TestBodyActions::aNewWeightOffersAnUpdate()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    auto *body = c.window()->findChild<BodyActions *>();
    QVERIFY(body);
    BodyTargets::Stored man { BodyTargets::Sex::Male, QDate::currentDate().year() - 40, 180.0f,
        BodyTargets::Activity::Sedentary, QString(), QDate() };
    QVERIFY(body->apply(man, 80.0f));
    QCOMPARE(c.rdas[energy], 2525.0f);

    auto *bar = c.window()->findChild<DayNotesBar *>();
    bar->weightInput()->setText(u"83"_qs);
    // setText() does not emit editingFinished, so the test emits it as leaving the field would.
    emit bar->weightInput()->editingFinished();
    // 15.91 x 3 = 47.73 kcal is too small a change to ask about.
    QVERIFY(!body->offer());
    bar->weightInput()->setText(u"90"_qs);
    emit bar->weightInput()->editingFinished();
    // The box is still open after the emit has returned, so it must not block in an event loop of
    // its own.
    QMessageBox *offer = body->offer();
    QVERIFY(offer);
    QVERIFY2(
        offer->text().contains(u"2684 kcal"_qs) && offer->text().contains(u"2525 kcal"_qs), qPrintable(offer->text()));
    offer->button(QMessageBox::Yes)->click();
    QCOMPARE(c.rdas[energy], 2684.0f);
    // Yes moves the profile's weight along with the values.
    QCOMPARE(f.onDisk(PreferenceKey::BodyProfile).toMap().value(u"weight"_qs).toDouble(), 90.0);
}

QTEST_MAIN(TestBodyActions)
#include "tst_bodyactions.moc"
