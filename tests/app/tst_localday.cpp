// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "model/store/DayStore.h"

#include <QDateEdit>
#include <ctime>

namespace {

// Runs a case in a time zone, or in the zone the test was started in for an empty name.
class ZoneScope
{
public:
    explicit ZoneScope(const QByteArray &zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
        , m_set(!zone.isEmpty())
    {
        if (m_set) {
            qputenv("TZ", zone);
            tzset();
        }
    }
    ~ZoneScope()
    {
        if (!m_set)
            return;
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZoneScope(const ZoneScope &) = delete;
    ZoneScope &operator=(const ZoneScope &) = delete;

private:
    bool m_had;
    QByteArray m_old;
    bool m_set;
};

// What the picker shows and gives, and the shown day, all name the same calendar day.
void verifyShows(AppDelegate &c, QDate day)
{
    QCOMPARE(c.datepicker->date(), day);
    QCOMPARE(c.datepicker->dateTime().date(), day);
    QCOMPARE(c.datepicker->text(), c.datepicker->locale().toString(day, c.datepicker->displayFormat()));
    QCOMPARE(AppDelegate::dayKey(c.curdate), DayStore::dayKey(day));
}

#define VERIFY_SHOWS(controller, day)                                                                                  \
    do {                                                                                                               \
        verifyShows(controller, day);                                                                                  \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

const QTime morning(7, 30);
const QTime evening(21, 30);

} // namespace

// The calendar day in the local time zone, wherever the machine is and whatever the hour: the picker and the log
// must never show two different days.
class TestLocalDay : public QObject
{
    Q_OBJECT

private slots:
    void dayKeyOfInstant_data();
    void dayKeyOfInstant();
    void pickerAndDayAgree_data();
    void pickerAndDayAgree();
    void acrossDaylightSavingChange_data();
    void acrossDaylightSavingChange();
};

void TestLocalDay::dayKeyOfInstant_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("key");
    // 20:00 UTC on 15 January 2026.
    QTest::addRow("UTC") << QByteArray("UTC") << "2026_01_15";
    QTest::addRow("UTC+10, 06:00 next morning") << QByteArray("Australia/Brisbane") << "2026_01_16";
    QTest::addRow("UTC-8, noon") << QByteArray("America/Los_Angeles") << "2026_01_15";
    QTest::addRow("UTC+13, 09:00 next morning") << QByteArray("Pacific/Tongatapu") << "2026_01_16";
}

void TestLocalDay::dayKeyOfInstant()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, key);
    ZoneScope scope(zone);
    const QDateTime instant(QDate(2026, 1, 15), QTime(20, 0), Qt::UTC);
    QCOMPARE(DayStore::dayKey(instant), key);
    QCOMPARE(DayStore::dayKey(instant.toLocalTime()), key);
}

void TestLocalDay::pickerAndDayAgree_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QTime>("time");

    const struct
    {
        const char *name;
        QByteArray zone;
        int offset;
    } zones[] = {
        { "UTC+10", "Australia/Brisbane", 10 * 3600 },
        { "UTC-8", "America/Los_Angeles", -8 * 3600 },
        { "UTC+13", "Pacific/Tongatapu", 13 * 3600 },
        { "zone of the run", {}, -1 },
    };
    const struct
    {
        const char *name;
        QTime time;
    } hours[] = {
        { "morning", morning },
        { "evening", evening },
        { "just after midnight", QTime(0, 5) },
        { "just before midnight", QTime(23, 55) },
    };
    for (const auto &z : zones) {
        for (const auto &h : hours)
            QTest::addRow("%s, %s", z.name, h.name) << z.zone << z.offset << h.time;
    }
}

// Today at that hour, a day set by the program, a day picked by the user, and the day remembered over a restart.
void TestLocalDay::pickerAndDayAgree()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, offset);
    QFETCH(QTime, time);
    ZoneScope scope(zone);

    const QDate day(2026, 1, 15);
    if (offset != -1)
        QCOMPARE(QDateTime(day, time).offsetFromUtc(), offset);

    DiaryFixture f;
    f.clock = [day, time] { return QDateTime(day, time); };
    AppDelegate &c = f.start();
    VERIFY_SHOWS(c, day);
    // The range is of days, in every zone.
    QCOMPARE(c.datepicker->minimumDate(), QDate(1900, 1, 1));
    QCOMPARE(c.datepicker->maximumDate(), QDate(2999, 12, 31));

    c.setDate(QDateTime(day.addDays(-5), time));
    VERIFY_SHOWS(c, day.addDays(-5));

    // Picking a day shows that day, whatever the hour of the day that was shown.
    c.datepicker->setDate(QDate(2026, 2, 12));
    VERIFY_SHOWS(c, QDate(2026, 2, 12));
    c.datepicker->setDate(QDate(2026, 2, 11));
    VERIFY_SHOWS(c, QDate(2026, 2, 11));

    c.today();
    VERIFY_SHOWS(c, day);
    c.previousDay();
    VERIFY_SHOWS(c, day.addDays(-1));

    f.restart();
    VERIFY_SHOWS(*f.controller, day.addDays(-1));
}

void TestLocalDay::acrossDaylightSavingChange_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");

    const struct
    {
        const char *name;
        QByteArray zone;
        QDate dayBefore;
    } changes[] = {
        { "UTC-8 to UTC-7", "America/Los_Angeles", QDate(2026, 3, 7) },
        { "UTC-7 to UTC-8", "America/Los_Angeles", QDate(2026, 10, 31) },
        { "UTC+13 to UTC+12", "Pacific/Auckland", QDate(2026, 4, 4) },
        { "UTC+12 to UTC+13", "Pacific/Auckland", QDate(2026, 9, 26) },
    };
    for (const auto &change : changes) {
        QTest::addRow("%s, morning", change.name) << change.zone << change.dayBefore << morning;
        QTest::addRow("%s, evening", change.name) << change.zone << change.dayBefore << evening;
    }
}

// Stepping over the night of the change, both ways, and picking the day of the change itself.
void TestLocalDay::acrossDaylightSavingChange()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    ZoneScope scope(zone);
    QVERIFY(QDateTime(day, time).offsetFromUtc() != QDateTime(day.addDays(2), time).offsetFromUtc());

    DiaryFixture f;
    f.clock = [day, time] { return QDateTime(day, time); };
    AppDelegate &c = f.start();
    VERIFY_SHOWS(c, day);
    for (int step : { 1, 2, 3 }) {
        c.nextDay();
        VERIFY_SHOWS(c, day.addDays(step));
    }
    for (int step : { 2, 1, 0 }) {
        c.previousDay();
        VERIFY_SHOWS(c, day.addDays(step));
    }
    c.datepicker->setDate(day.addDays(1));
    VERIFY_SHOWS(c, day.addDays(1));
    f.restart();
    VERIFY_SHOWS(*f.controller, day.addDays(1));
}

QTEST_MAIN(TestLocalDay)
#include "tst_localday.moc"
