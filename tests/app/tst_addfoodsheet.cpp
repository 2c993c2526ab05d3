// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "app/actions/DiaryFileActions.h"
#include "app/models/FoodListController.h"
#include "app/windows/AddFoodSheet.h"
#include "model/exchange/DiaryChange.h"
#include "model/food/Catalogue.h"
#include "model/search/SearchTerms.h"
#include "model/store/DayStore.h"
#include "model/store/UserFoods.h"
#include "views/ItemRoles.h"

#include <QBackingStore>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QTest>
#include <QUndoStack>

#include "ui_AddFoodSheet.h"

// The add-food sheet as a user meets it: the preview of the highlighted food, the recent foods above the catalogue,
// and the search over the whole catalogue.
class TestAddFoodSheet : public QObject
{
    Q_OBJECT

private slots:
    void previewFollowsTheHighlight();
    void previewText();
    void recentFoodsHeadAnEmptySearch();
    void everydayFoodsHeadANewDiary();
    void catalogueContentFindsNamesAndSearches();
    void searchAddsWhatIsMeant_data();
    void searchAddsWhatIsMeant();
    void returnAddsWhatIsShownAfterAMerge();
    void amountTypedWithTheFood_data();
    void amountTypedWithTheFood();
    void paintsAgainAfterItsBackingStoreWasReleased();
};

namespace {

const QStringList fixtureFoods { "Apple", "Bread", "Cheese", "Milk", "Egg" };

AddFoodSheet *sheetOf(AppDelegate &c)
{
    return c.addview->findChild<QLabel *>(QStringLiteral("foodpreview")) ? qobject_cast<AddFoodSheet *>(c.addview)
                                                                         : nullptr;
}

// An entry as the day log stores it: 100 g of the food.
QByteArray archive(const QString &name)
{
    return Food(name, DiaryFixture::bundle()).encodeWithCoder();
}

} // namespace

void TestAddFoodSheet::previewFollowsTheHighlight()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent(fixtureFoods);
    c.addFood();
    AddFoodSheet *sheet = sheetOf(c);
    QVERIFY(sheet);
    QLineEdit *search = qobject_cast<AddFoodSheet *>(c.addview)->ui()->searchfield;
    QLabel *preview = qobject_cast<AddFoodSheet *>(c.addview)->ui()->foodpreview;
    QVERIFY(preview->text().isEmpty());

    QTest::keyClick(search, Qt::Key_Down);
    QVERIFY(preview->text().contains(QStringLiteral("<b>Apple</b>")));
    QVERIFY(preview->text().contains(QStringLiteral("52 kcal")));
    QTest::keyClick(search, Qt::Key_Down);
    QVERIFY(preview->text().contains(QStringLiteral("<b>Bread</b>")));
    QTest::keyClick(search, Qt::Key_Up);
    QVERIFY(preview->text().contains(QStringLiteral("<b>Apple</b>")));
    QCOMPARE(sheet->previewReads(), 2);

    // A search puts the highlight, and the preview, on its best match.
    QTest::keyClicks(search, QStringLiteral("mi"));
    QVERIFY(preview->text().contains(QStringLiteral("<b>Milk</b>")));
    QTest::keyClicks(search, QStringLiteral("zzz"));
    QVERIFY(preview->text().isEmpty());
    QCOMPARE(sheet->previewReads(), 3);
}

void TestAddFoodSheet::previewText()
{
    const Bundle resources(QStringLiteral(ND_FIXTURES "/../../resources"));
    const QString butter = AddFoodSheet::previewText(FoodPreview(QStringLiteral("Butter, salted"), resources));
    QVERIFY(butter.contains(QStringLiteral("<b>Butter, salted</b>")));
    QVERIFY(butter.contains(QStringLiteral("per 1 cup<br>(227 g)")));
    QVERIFY(butter.contains(QStringLiteral(">717 kcal<")));
    QVERIFY(butter.contains(QStringLiteral(">1628 kcal<"))); // 717 kcal in 100 g, 227 g a cup
    QVERIFY(butter.contains(QStringLiteral(">81.1 g<")));
    QVERIFY(butter.contains(QStringLiteral("1 stick: 113.0 g")));
    // Quotes and ampersands of the data are shown as text.
    QVERIFY(butter.contains(QStringLiteral("1 pat (1&quot; sq, 1/3&quot; high): 5.0 g")));

    const Bundle fixtures(QStringLiteral(ND_FIXTURES "/food"));
    const QString partial = AddFoodSheet::previewText(FoodPreview(QStringLiteral("Test food"), fixtures));
    QVERIFY(partial.contains(QStringLiteral(">no value<"))); // no carbs in the file: no value, not 0
    QVERIFY(!partial.contains(QStringLiteral(">0.0 g<")));
    // A half measure as the file gives it, not as its stored label "0 cup".
    QVERIFY(partial.contains(QStringLiteral("½ cup: 120.0 g")));
    QVERIFY(!partial.contains(QStringLiteral("0 cup")));
    QVERIFY(AddFoodSheet::previewText(FoodPreview(QStringLiteral("No <such> food"), fixtures))
                .contains(QStringLiteral("No &lt;such&gt; food")));
}

void TestAddFoodSheet::recentFoodsHeadAnEmptySearch()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent(fixtureFoods);
    const QDate today = QDate::currentDate();
    QVERIFY(f.store->setObjectForKey(
        QCborArray { archive("Cheese"), archive("Egg") }, DayStore::dayKey(today.addDays(-1))));
    QVERIFY(f.store->setObjectForKey(
        QCborArray { archive("Egg"), archive("Not in the catalogue") }, DayStore::dayKey(today.addDays(-2))));
    QVERIFY(f.store->setObjectForKey(QCborArray { archive("Milk") }, DayStore::dayKey(today.addDays(-40))));

    c.addFood();
    FoodListController *list = c.foodlistcontroller;
    QCOMPARE(list->recentObjects(), QStringList({ "Egg", "Cheese" }));
    QCOMPARE(list->rowCount(), 7);
    QCOMPARE(list->arrangedObjects(), fixtureFoods);
    QCOMPARE(list->nameAt(0), QStringLiteral("Egg"));
    QCOMPARE(list->nameAt(2), QStringLiteral("Apple"));
    QVERIFY(list->index(1).data(ItemRole::Recent).toBool());
    QVERIFY(!list->index(2).data(ItemRole::Recent).toBool());
    QCOMPARE(list->index(2).data().toString(), QStringLiteral("Apple"));

    // A search lists matches only; an empty field brings the recent foods back.
    QLineEdit *search = qobject_cast<AddFoodSheet *>(c.addview)->ui()->searchfield;
    QTest::keyClicks(search, QStringLiteral("e"));
    QCOMPARE(list->rowCount(), 1);
    search->clear();
    QCOMPARE(list->rowCount(), 7);

    // The first row is the most logged food; Return adds it.
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(list->selectedObjects(), QStringList { "Egg" });
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(f.names(), QStringList { "Egg" });

    // Reopening counts today's entry too, and keeps the choice.
    c.addFood();
    QCOMPARE(list->recentObjects(), QStringList({ "Egg", "Cheese" }));
    QCOMPARE(list->selectedObjects(), QStringList { "Egg" });
}

// The whole catalogue, searched by keyboard: Return adds the first hit.
void TestAddFoodSheet::searchAddsWhatIsMeant_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("added");

    QTest::addRow("common name") << "porridge"
                                 << "Cereals, oats, regular and quick, unenriched, cooked with water (includes boiling "
                                    "and microwaving), without salt";
    QTest::addRow("British name with a slip") << "courgete"
                                              << "Squash, summer, zucchini, includes skin, raw";
    QTest::addRow("name with a slash") << "ground beef 80"
                                       << "Beef, ground, 80% lean meat / 20% fat, raw";
}

void TestAddFoodSheet::searchAddsWhatIsMeant()
{
    QFETCH(QString, typed);
    QFETCH(QString, added);

    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent(Catalogue::names());
    c.addFood();
    QTest::keyClicks(qobject_cast<AddFoodSheet *>(c.addview)->ui()->searchfield, typed);
    QVERIFY(qobject_cast<AddFoodSheet *>(c.addview)->ui()->foodpreview->text().contains(added.toHtmlEscaped()));
    QTest::keyClick(qobject_cast<AddFoodSheet *>(c.addview)->ui()->searchfield, Qt::Key_Return);
    QCOMPARE(f.names(), QStringList { added });
}

// A merge brings own foods in while the sheet is closed: the next opening highlights nothing it does not show, and
// Return adds the food whose preview is shown.
void TestAddFoodSheet::returnAddsWhatIsShownAfterAMerge()
{
    // A new diary, then one whose sheet has a choice from before.
    for (const bool chosenBefore : { false, true }) {
        DiaryFixture f;
        AppDelegate &c = f.start();
        c.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.window()));
        auto *sheet = qobject_cast<AddFoodSheet *>(c.addview);
        if (chosenBefore) {
            c.addFood();
            QTest::keyClicks(sheet->ui()->searchfield, u"cheese"_qs);
            QTest::keyClick(sheet->ui()->searchfield, Qt::Key_Return);
            QCOMPARE(f.names().size(), 1);
            f.select({ 0 });
            c.removeSelected();
            QVERIFY(f.names().isEmpty());
        }

        // Two foods of the other diary's, which it logged yesterday: they become recent foods too.
        DiaryChange merged;
        QCborArray yesterday;
        for (const QString &name : { u"Protein shake"_qs, u"Oat porridge"_qs }) {
            merged.addedFoods.append(
                { name, UserFoods::foodElement(name, {}, { { 0, 120.0f } }), std::nullopt, false });
            yesterday.append(archive(name));
        }
        merged.days.append(
            { DayStore::dayKey(QDate::currentDate().addDays(-1)), std::nullopt, QCborValue(yesterday).toCbor() });
        QVERIFY(c.findChild<DiaryFileActions *>()->apply(merged, u"Merge Diary"_qs));

        c.addFood();
        QListView *list = sheet->ui()->foodlist;
        const QStringList highlighted = c.foodlistcontroller->selectedObjects();
        QCOMPARE(highlighted.size(), chosenBefore ? 1 : 0);
        if (chosenBefore) {
            const QModelIndex current = list->currentIndex();
            QVERIFY(current.isValid());
            QCOMPARE(c.foodlistcontroller->nameAt(current.row()), highlighted.first());
            QVERIFY(list->selectionModel()->isSelected(current));
            QVERIFY2(list->viewport()->rect().intersects(list->visualRect(current)), qPrintable(highlighted.first()));
            QVERIFY(
                sheet->ui()->foodpreview->text().contains(u"<b>%1</b>"_qs.arg(highlighted.first().toHtmlEscaped())));
        } else {
            QVERIFY(sheet->ui()->foodpreview->text().isEmpty());
        }
        QTest::keyClick(sheet->ui()->searchfield, Qt::Key_Return);
        QCOMPARE(f.names(), highlighted);
    }
}

void TestAddFoodSheet::amountTypedWithTheFood_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("food");
    QTest::addColumn<float>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("grams");
    QTest::addColumn<QString>("preview");
    QTest::addRow("2 eggs") << u"2 eggs"_qs << u"Egg"_qs << 2.0f << u"1 large"_qs << 100.0f
                            << u"2 × 1 large (50 g) = 100 g"_qs;
    QTest::addRow("150 g cheese") << u"150 g cheese"_qs << u"Cheese"_qs << 150.0f << u"g"_qs << 150.0f << u"150 g"_qs;
    QTest::addRow("2 slices bread") << u"2 slices bread"_qs << u"Bread"_qs << 2.0f << u"1 slice"_qs << 56.0f
                                    << u"2 × 1 slice (28 g) = 56 g"_qs;
    // 250 ml of a milk whose cup weighs 244 g: 250 × 244 ÷ 236.588 g.
    QTest::addRow("milk 250 ml") << u"milk 250 ml"_qs << u"Milk"_qs << 257.83f << u"g"_qs << 257.83f
                                 << u"250 ml = 258 g (1 cup is 244 g)"_qs;
    // Without an amount, as ever: 100 g.
    QTest::addRow("egg") << u"egg"_qs << u"Egg"_qs << 100.0f << u"g"_qs << 100.0f << QString();
}

// The amount typed with the food: the preview says what Return adds, and Return adds it as one step.
void TestAddFoodSheet::amountTypedWithTheFood()
{
    QFETCH(QString, typed);
    QFETCH(QString, food);
    QFETCH(float, amount);
    QFETCH(QString, unit);
    QFETCH(float, grams);
    QFETCH(QString, preview);
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent(fixtureFoods);
    c.addFood();
    auto *sheet = qobject_cast<AddFoodSheet *>(c.addview);
    QTest::keyClicks(sheet->ui()->searchfield, typed);
    const QString shown = sheet->ui()->foodpreview->text();
    QVERIFY2(shown.contains(u"<b>%1</b>"_qs.arg(food)), qPrintable(shown));
    if (!preview.isEmpty())
        QVERIFY2(shown.contains(preview.toHtmlEscaped()), qPrintable(shown));
    else
        QVERIFY(!shown.contains(u" = "_qs));
    QUndoStack *stack = c.findChild<QUndoStack *>();
    stack->clear();
    QTest::keyClick(sheet->ui()->searchfield, Qt::Key_Return);
    QCOMPARE(f.names(), QStringList { food });
    QVERIFY2(
        qAbs(c.foods[0]->curamount() - amount) <= amount * 1e-5f, qPrintable(QString::number(c.foods[0]->curamount())));
    QCOMPARE(c.foods[0]->curunit(), unit);
    QVERIFY(qAbs(c.foods[0]->getGrams() - grams) <= grams * 1e-4f);
    QCOMPARE(c.foods[0]->getUnitNames().at(c.foods[0]->curunitidx()), unit);
    QCOMPARE(stack->count(), 1);
    stack->undo();
    QVERIFY(f.names().isEmpty());
}

// Without recent foods the empty search starts with everyday foods, untagged, then the catalogue; recent foods take
// their place once there are some.
void TestAddFoodSheet::everydayFoodsHeadANewDiary()
{
    // Every staple is a catalogue name, in its file's order, fruit first.
    const QStringList staples = SearchTerms::stapleNames(Bundle::mainBundle());
    QVERIFY(staples.size() > 100);
    QCOMPARE(staples.first(), u"Apples, raw, with skin"_qs);
    const QStringList names = Catalogue::names();
    const QSet<QString> catalogue(names.cbegin(), names.cend());
    for (const QString &name : staples)
        QVERIFY2(catalogue.contains(name), qPrintable(name));

    FoodListController list;
    list.setContent(fixtureFoods);
    list.setStarterObjects({ u"Milk"_qs, u"Bread"_qs, u"Not a food"_qs });
    const auto shown = [&list] {
        QStringList names;
        for (int row = 0; row < list.rowCount(); ++row)
            names.append(
                list.nameAt(row) + (list.index(row).data(ItemRole::Recent).toBool() ? u" (recent)"_qs : u""_qs));
        return names;
    };
    QCOMPARE(shown(), QStringList({ "Milk", "Bread" }) + fixtureFoods);
    list.setRecentObjects({ u"Egg"_qs });
    QCOMPARE(shown(), QStringList({ "Egg (recent)" }) + fixtureFoods);
    list.setRecentObjects({});
    QCOMPARE(shown(), QStringList({ "Milk", "Bread" }) + fixtureFoods);
    list.setFilterString(u"bread"_qs);
    QCOMPARE(shown(), QStringList({ "Bread" }));
}

// A content that starts with the built-in catalogue finds the names asked for in it by its order and the own foods
// after it one by one, and searches both.
void TestAddFoodSheet::catalogueContentFindsNamesAndSearches()
{
    const QStringList catalogue = Catalogue::names();
    const QStringList own { u"Zucchini bread, mine"_qs, u"Apples, raw, with skin, mine"_qs };
    FoodListController list;
    list.setContent(catalogue + own);
    const qsizetype apples = catalogue.indexOf(u"Apples, raw, with skin"_qs);
    const qsizetype zwieback = catalogue.indexOf(u"Zwieback"_qs);
    QVERIFY(apples >= 0 && zwieback >= 0);
    // Out of catalogue order, twice, in another case, not there at all, and own foods.
    list.setStarterObjects({ u"Zwieback"_qs, own.at(1), u"Apples, raw, with skin"_qs, u"zwieback"_qs, u"Zwieback"_qs,
        u"Not a food"_qs, own.at(0), catalogue.first() });
    QStringList shown;
    for (int row = 0; row < 5; ++row)
        shown.append(list.nameAt(row));
    QCOMPARE(
        shown, QStringList({ u"Zwieback"_qs, own.at(1), u"Apples, raw, with skin"_qs, own.at(0), catalogue.first() }));
    QCOMPARE(list.nameAt(5), catalogue.first());

    list.setFilterString(u"zucchini bread"_qs);
    QVERIFY(list.rowCount() > 0);
    QCOMPARE(list.nameAt(0), own.at(0));
    list.setFilterString(u"zwieback"_qs);
    QCOMPARE(list.nameAt(0), u"Zwieback"_qs);
}

// Hidden, the sheet gives its backing store up; shown again it paints the same pixels, and Return still adds.
void TestAddFoodSheet::paintsAgainAfterItsBackingStoreWasReleased()
{
    // A steady caret, so that two paints of the same sheet are the same pixels.
    QApplication::setCursorFlashTime(0);
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.window()->show();
    c.foodlistcontroller->setContent(fixtureFoods);
    AddFoodSheet *sheet = sheetOf(c);
    QVERIFY(sheet);
    const auto painted = [sheet] {
        const auto *image = dynamic_cast<const QImage *>(sheet->backingStore()->paintDevice());
        return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
    };
    c.addFood();
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    QTRY_COMPARE(sheet->backingStore()->size(), sheet->size() * sheet->devicePixelRatio());
    QApplication::processEvents();
    const QImage first = painted();
    QVERIFY(!first.isNull());

    QTest::keyClick(sheet->ui()->searchfield, Qt::Key_Escape);
    QVERIFY(!sheet->isVisible());
    QCOMPARE(sheet->backingStore()->size(), QSize(1, 1));

    c.addFood();
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    QTRY_COMPARE(sheet->backingStore()->size(), sheet->size() * sheet->devicePixelRatio());
    QApplication::processEvents();
    QCOMPARE(painted(), first);
    QTest::keyClicks(sheet->ui()->searchfield, QStringLiteral("milk"));
    QTest::keyClick(sheet->ui()->searchfield, Qt::Key_Return);
    QTRY_VERIFY(!sheet->isVisible());
    QCOMPARE(c.foods.size(), size_t(1));
    QCOMPARE(c.foods.front()->name(), u"Milk"_qs);
    QCOMPARE(sheet->backingStore()->size(), QSize(1, 1));
}

QTEST_MAIN(TestAddFoodSheet)
#include "tst_addfoodsheet.moc"
