/*
 * Checks how dates are read from server texts and shown to the player. The fixture moves the whole
 * process to a zone eight hours ahead of UTC and sets the test clock to 09:05:04 on 7 March 2016,
 * which is 01:05:04 in UTC. Several readers and writers take missing parts from that clock, so the
 * expected values depend on both settings.
 */
#include "engine/base/DateUtils.h"
#include "engine/base/Guard.h"
#include "engine/base/ISO8601Util.h"
#include "engine/base/Numbers.h"
#include "engine/base/Utils.h"
#include "support/EngineTest.h"

#include <ctime>

namespace vx {
namespace {

/// Runs eight hours east of Greenwich, where a mix-up of local time and UTC shows.
class Dates : public EngineTest {
protected:
    Dates() {
        // The zone comes first, because local() interprets its numbers in the zone of the process.
        // In this notation the sign is turned round: -8 lies east.
        setZone("CST-8");
        clock.setNow(local(2016, 3, 7, 9, 5, 4));
    }
    ~Dates() override { setZone(deviceZone); }

    static void setZone(const QByteArray& zone) {
        // A null value means that the variable was not set before, so it is removed again instead
        // of being left empty.
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        // The C library keeps the zone it has read, so it must be told to read the variable again.
        tzset();
    }
    static QDateTime local(int year, int month, int day, int hour, int minute, int second = 0) {
        return {QDate(year, month, day), QTime(hour, minute, second)};
    }
    static QString utcText(const QDateTime& date) { return ISO8601Util::formatExtendedDateTime(date); }

    // Filled before the constructor's body changes the zone, so that the destructor can put the
    // old one back.
    const QByteArray deviceZone = qgetenv("TZ");
};

TEST_F(Dates, ServerTextsAreReadWithTheirOffset) {
    // The offset is subtracted: 15:06 at +08:00 is 07:06 in UTC, and 03:06 at +0530 falls on the
    // day before. Fractions are dropped, a text without an offset counts as UTC, and unreadable
    // texts give a date that is written as an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"2015-08-17T15:06:00.999+08:00", "2015-08-17T07:06:00Z"},
        {"2015-08-17T15:06:00.000-05:00", "2015-08-17T20:06:00Z"},
        {"2015-08-17T03:06:00+0530", "2015-08-16T21:36:00Z"},
        {"2015-08-17T15:06:00Z", "2015-08-17T15:06:00Z"},
        {"2015-08-17T15:06:00", "2015-08-17T15:06:00Z"},
        {"", ""},
        {"2015-08-17", ""},
        {"2015-13-45T15:06:00Z", ""},
        {"soon", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(utcText(ISO8601Util::parseDateTimeString(text)), expected) << text;

    // With false the offset is not applied and the clock time stays as written.
    EXPECT_EQ(ISO8601Util::formatExtendedTime(ISO8601Util::parseDateTimeString("2015-08-17T15:06:00.000+08:00", false)),
              "15:06:00");
}

TEST_F(Dates, TheOtherReadersAgreeOnUtc) {
    EXPECT_EQ(utcText(Utils::RFC3339toDate("2016-03-07T09:05:04.5-03:30")), "2016-03-07T12:35:04Z");
    // This reader insists on an offset and throws without one.
    EXPECT_THROW(Utils::RFC3339toDate("2016-03-07T09:05:04"), Error);
    EXPECT_EQ(utcText(DateUtils::parseUTCDate("at 2016-03-07 09:05:04Z!")), "2016-03-07T09:05:04Z");
    EXPECT_FALSE(DateUtils::parseUTCDate("2016-03-07").isValid());

    // A date alone takes the current time of day in UTC, hence 010504, and the year keeps its
    // leading zero.
    const QDateTime day = ISO8601Util::parseBasicDate("09990102");
    EXPECT_EQ(ISO8601Util::formatBasicDateTime(day), "09990102T010504Z");
    EXPECT_EQ(utcText(ISO8601Util::parseBasicTime("235958", day)), "0999-01-02T23:59:58Z");
}

TEST_F(Dates, ThePlayerSeesLocalTime) {
    const QDateTime time = ISO8601Util::parseDateTimeString("2005-03-06T17:05:04Z");

    // 17:05 in UTC is already 01:05 on the next local day. This format writes the year 2005 as a
    // bare 5, whereas the server format below writes 05.
    EXPECT_EQ(DateUtils::formatDateTime(time, true), "07/03/5 01:05:04 (GMT+8)");
    EXPECT_EQ(DateUtils::formatDateHourMinute(time.addYears(11)), "07/03/16 01:05");
    EXPECT_EQ(DateUtils::formatCalendarDate(time), "2005-03-07");
    EXPECT_EQ(DateUtils::formatServerDate(time), "05-03-07T01:05:04");
    EXPECT_TRUE(DateUtils::isSameDay(time, local(2005, 3, 7, 23, 0)));
    EXPECT_EQ(DateUtils::formatDateTime({}, true) + DateUtils::formatCalendarDate({}), "");
}

TEST_F(Dates, CountdownsDropFractionsAndStopAtZero) {
    // 90,061,000 ms are one day and 3,661 seconds, which is 01:01:01. 59,999 ms still show 59
    // seconds, as nothing is rounded up.
    const std::pair<double, const char*> cases[] = {{90'061'000, "1 Day 01:01:01"},
                                                    {172'800'000, "2 Days 00:00:00"},
                                                    {59'999, "00:00:59"},
                                                    {-5, "00:00:00"},
                                                    {NOT_A_NUMBER, "00:00:00"}};
    for (const auto& [milliseconds, expected] : cases)
        EXPECT_EQ(DateUtils::formatCountdownTimestamp(milliseconds), expected);
    EXPECT_TRUE(DateUtils::formatCountdownTimestamp(1e300).contains("Days"));
}

TEST_F(Dates, ReportDatesAreClampedAndKeepTheTimeOfDay) {
    // A short year counts from 2000, and day 30 falls back to 29 in the leap year 2016. The time
    // of day comes from the clock, or from the second argument if one is given.
    EXPECT_EQ(DateUtils::parseDate("16-2-30"), local(2016, 2, 29, 9, 5, 4));
    EXPECT_EQ(DateUtils::parseDate("2016-13-05"), local(2016, 12, 5, 9, 5, 4));
    EXPECT_EQ(DateUtils::parseDate("2100-02-29", local(2000, 1, 1, 23, 0)), local(2100, 2, 28, 23, 0));
    EXPECT_FALSE(DateUtils::parseDate("7 March").isValid());
    EXPECT_FALSE(DateUtils::parseDate("2000000000-02-01").isValid());
    // Months count from zero here, so 1 is February and 12 is out of range and gives 0.
    EXPECT_EQ(DateUtils::getNumberOfDaysInMonth(1, 2000), 29);
    EXPECT_EQ(DateUtils::getNumberOfDaysInMonth(12, 2000), 0);
}

TEST_F(Dates, RelativeTimesCountLocalDays) {
    // Now is 09:05:04. 8:55 is ten minutes back and still counts as just now, 8:54 gives eleven
    // minutes, and a time in the future is also just now. The date decides from yesterday on, and
    // the year appears only when it is another one.
    const std::pair<QDateTime, const char*> cases[] = {
        {local(2016, 3, 7, 8, 55), "Just now"},         {local(2016, 3, 7, 23, 0), "Just now"},
        {local(2016, 3, 7, 8, 54), "11 minutes ago"},   {local(2016, 3, 7, 8, 0), "1 hour ago"},
        {local(2016, 3, 7, 0, 0), "9 hours ago"},       {local(2016, 3, 6, 1, 5), "Yesterday at 1:05"},
        {local(2016, 3, 5, 23, 0), "5 March at 23:00"}, {local(2015, 12, 31, 9, 5), "31 December 2015 at 9:05"},
    };
    for (const auto& [date, expected] : cases)
        EXPECT_EQ(DateUtils::formatRelativeDateTime(date), expected);
}

} // namespace
} // namespace vx
