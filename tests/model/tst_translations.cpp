// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/DateParser.h"
#include "model/base/FloatValue.h"
#include "model/base/Translations.h"
#include "model/food/NutrientTable.h"

#include <QCoreApplication>
#include <QTest>

// The language the locale asks for, the catalogues that speak it, and what stays English whatever the language.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup slots by name and takes the other private slots as tests, in
    // the order they are declared here. That order matters, because catalogues() starts from the
    // English that cleanup() leaves behind.
    void cleanup();
    void chosenLanguage_data();
    void chosenLanguage();
    void catalogues();
    void typedAmountInTheLocale_data();
    void typedAmountInTheLocale();
};

void TestTranslations::cleanup()
{
    // Runs after each test and each data row, also when a check failed and returned early, so a
    // German or French catalogue left installed by catalogues() cannot reach the next test.
    Translations::install(QStringLiteral("en"));
}

void TestTranslations::chosenLanguage_data()
{
    // An empty cell in the first four columns means that the variable is not set at all, as
    // chosenLanguage() unsets it.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");
    QTest::addRow("nothing set") << QString() << QString() << QString() << QString() << u"en"_qs;
    QTest::addRow("LANG") << QString() << QString() << QString() << u"de_DE.UTF-8"_qs << u"de"_qs;
    // Region, encoding and modifier are all dropped: de_AT.UTF-8@euro comes out as plain de.
    QTest::addRow("a region of its own") << QString() << QString() << QString() << u"de_AT.UTF-8@euro"_qs << u"de"_qs;
    QTest::addRow("LC_MESSAGES over LANG")
        << QString() << QString() << u"es_ES.UTF-8"_qs << u"de_DE.UTF-8"_qs << u"es"_qs;
    QTest::addRow("LC_ALL over both") << QString() << u"fr_CA.UTF-8"_qs << u"es_ES.UTF-8"_qs << u"de_DE.UTF-8"_qs
                                      << u"fr"_qs;
    // pt_BR is passed over because the program has no such catalogue; es stands before de in the
    // list, so Spanish wins although LANG asks for German.
    QTest::addRow("LANGUAGE first, its first one the program has")
        << u"pt_BR:es:de"_qs << QString() << QString() << u"de_DE.UTF-8"_qs << u"es"_qs;
    // As gettext reads it: under C the sources' English, whatever LANGUAGE asks.
    QTest::addRow("LANGUAGE under C") << u"de"_qs << u"C.UTF-8"_qs << QString() << u"fr_FR.UTF-8"_qs << u"en"_qs;
    QTest::addRow("POSIX") << QString() << QString() << QString() << u"POSIX"_qs << u"en"_qs;
    QTest::addRow("a language the program lacks")
        << QString() << QString() << QString() << u"pt_BR.UTF-8"_qs << u"en"_qs;
}

void TestTranslations::chosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    const QList<std::pair<const char *, QString>> variables { { "LANGUAGE", language }, { "LC_ALL", lcAll },
        { "LC_MESSAGES", lcMessages }, { "LANG", lang } };
    QList<std::pair<const char *, QByteArray>> before;
    // Each row sets or unsets all four variables, so the locale of the machine that runs the test
    // has no say in the result.
    for (const auto &[name, value] : variables) {
        before.append({ name, qgetenv(name) });
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    // The environment must still be the row's while requested() runs. The result is kept and
    // compared only after the old values are back, because a failing QCOMPARE returns at once and
    // would skip the restoring.
    const QString found = Translations::chosen(Translations::requested());
    for (const auto &[name, value] : before) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QCOMPARE(found, chosen);
}

// A catalogue of each language speaks it; English keeps its texts and has the plural forms; the nutrients' keys stay.
void TestTranslations::catalogues()
{
    QCOMPARE(QCoreApplication::translate("MainWindow", "&File"), u"&File"_qs);
    // The source text has only the plural form. Without the English catalogue Qt would merely put
    // the number in and give "1 entries".
    QCOMPARE(QCoreApplication::translate("DiaryMerge", "%n entries", nullptr, 1), u"1 entry"_qs);
    QCOMPARE(QCoreApplication::translate("DiaryMerge", "%n entries", nullptr, 2), u"2 entries"_qs);
    QCOMPARE(NutrientTable::shownName(0), u"Energy"_qs);

    const QList<std::tuple<QString, QString, QString, QString>> languages {
        { u"de"_qs, u"&Datei"_qs, u"1 Eintrag"_qs, u"Energie"_qs },
        { u"fr"_qs, u"&Fichier"_qs, u"1 entrée"_qs, u"Énergie"_qs },
        { u"es"_qs, u"&Archivo"_qs, u"1 entrada"_qs, u"Energía"_qs },
    };
    for (const auto &[language, file, entry, energy] : languages) {
        // The language of the round before is still installed here, so the checks that follow also
        // show that install() replaces it.
        QCOMPARE(Translations::install(language), language);
        QCOMPARE(QCoreApplication::translate("MainWindow", "&File"), file);
        QCOMPARE(QCoreApplication::translate("DiaryMerge", "%n entries", nullptr, 1), entry);
        QCOMPARE(NutrientTable::shownName(0), energy);
        // Foods are keyed by this name, so it has to stay English while shownName() follows the
        // language.
        QCOMPARE(NutrientTable::name(0), u"Energy"_qs);
        QCOMPARE(NutrientTable::indexOf(u"Energy"_qs), 0);
    }
    // French counts 0 as one; German does not.
    Translations::install(u"fr"_qs);
    QCOMPARE(QCoreApplication::translate("DiaryMerge", "%n entries", nullptr, 0), u"0 entrée"_qs);
    // German stays installed to the end of the function; the day words and the dialog text below
    // are checked under it.
    Translations::install(u"de"_qs);
    QCOMPARE(QCoreApplication::translate("DiaryMerge", "%n entries", nullptr, 0), u"0 Einträge"_qs);
    // Go to Date reads the day words of the language, and the English ones still.
    const QDate today(2027, 1, 5);
    const DateParser parser(QLocale(QLocale::German, QLocale::Germany));
    // A fixed today keeps the clock out of it: gestern is 4 January 2027 and Morgen 6 January. The
    // capital M shows that case does not matter.
    QCOMPARE(parser.parse(u"gestern"_qs, today), today.addDays(-1));
    QCOMPARE(parser.parse(u"Morgen"_qs, today), today.addDays(1));
    QCOMPARE(parser.parse(u"yesterday"_qs, today), today.addDays(-1));
    // Qt's own catalogue is there for the standard dialogs.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_qs);
}

void TestTranslations::typedAmountInTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("read");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::addRow("comma in German") << german << u"1,5"_qs << 1.5f;
    QTest::addRow("point in German too") << german << u"1.5"_qs << 1.5f;
    QTest::addRow("comma and exponent") << german << u"2,5e2"_qs << 250.0f;
    QTest::addRow("comma in French") << QLocale(QLocale::French, QLocale::France) << u",25"_qs << 0.25f;
    // In English the described reading stays: the number ends at the comma.
    QTest::addRow("comma in English") << english << u"1,5"_qs << 1.0f;
    // The comma is no group separator either: 1,500 reads as 1, not as 1500.
    QTest::addRow("comma in C") << QLocale::c() << u"1,500"_qs << 1.0f;
    // Leading blanks and whatever follows the number are passed over.
    QTest::addRow("point in English") << english << u" 1.5 g"_qs << 1.5f;
}

void TestTranslations::typedAmountInTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(float, read);
    const std::optional<float> value = typedFloatValue(typed, locale);
    // A failing QVERIFY returns, so the optional is not read below when nothing was parsed.
    QVERIFY(value);
    QCOMPARE(*value, read);
}

// Installing translators needs an application object, which this main creates as a
// QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
