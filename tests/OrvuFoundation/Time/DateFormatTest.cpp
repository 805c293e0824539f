#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "OrvuFoundation/Time/DateFormat.h"

namespace orvu {
namespace {

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

TimeZone zone(const char* id) {
    return *TimeZone::named(QString::fromLatin1(id));
}

TEST(DateFormat, FixedPatternsInPosixLocaleWriteStableText) {
    struct Case {
        const char* pattern;
        const char* zone;
        const char* expected;
    };
    const Date instant = at("2026-02-01T09:05:07.250Z");
    const Case cases[] = {
        {"yyyy-MM-dd'T'HH:mm:ssZZZZZ", "Europe/Warsaw", "2026-02-01T10:05:07+01:00"},
        {"yyyy-MM-dd'T'HH:mm:ssZZZZZ", "GMT", "2026-02-01T09:05:07Z"},
        {"yyyyMMdd'T'HHmmss'Z'", "GMT", "20260201T090507Z"},
        {"yyyyMMdd", "Asia/Kolkata", "20260201"},
        {"yyyy-MM-dd HH:mm:ss.SSS", "Asia/Kolkata", "2026-02-01 14:35:07.250"},
        {"EEE, d MMM yyyy h:mm a", "America/New_York", "Sun, 1 Feb 2026 4:05 AM"},
    };
    for (const auto& c : cases) {
        const auto format =
            DateFormat::fromPattern(QString::fromLatin1(c.pattern), "en_US_POSIX", zone(c.zone));
        EXPECT_EQ(format.format(instant).toStdString(), c.expected) << c.pattern;
    }
}

TEST(DateFormat, TemplatesBecomeTheLocalesBestPattern) {
    struct Case {
        const char* skeleton;
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {"EEEEdMMM", "en_US", "Sunday, Feb 1"},
        {"EEEEdMMM", "en_GB", "Sunday, 1 Feb"},
        {"EEEEdMMM", "pl_PL", "niedziela, 1 lut"},
        {"j", "en_US", "4 AM"},
        {"j", "de_DE", "04 Uhr"},
        {"jm", "en_GB", "04:05"},
        {"hmma", "en_US", "4:05 AM"},
    };
    for (const auto& c : cases) {
        const auto format = DateFormat::fromTemplate(QString::fromLatin1(c.skeleton),
                                                     QString::fromLatin1(c.locale), zone("America/New_York"));
        // ICU separates times and day periods with a narrow no-break space in some locales.
        QString text = format.format(at("2026-02-01T09:05:07Z"));
        text.replace(QChar(0x202F), u' ');
        EXPECT_EQ(text.toStdString(), c.expected)
            << c.skeleton << " " << c.locale << " pattern " << format.pattern().toStdString();
    }
}

TEST(DateFormat, StylesGiveTheLocalesStandardLengths) {
    const Date instant = at("2026-02-01T09:30:00Z");
    auto text = [&](DateFormat::Style date, DateFormat::Style time, const char* locale) {
        QString result =
            DateFormat::fromStyles(date, time, QString::fromLatin1(locale), TimeZone::utc()).format(instant);
        result.replace(QChar(0x202F), u' ');
        return result.toStdString();
    };
    using S = DateFormat::Style;
    EXPECT_EQ(text(S::Medium, S::None, "en_US"), "Feb 1, 2026");
    EXPECT_EQ(text(S::Short, S::Short, "en_US"), "2/1/26, 9:30 AM");
    EXPECT_EQ(text(S::None, S::Short, "en_GB"), "09:30");
    EXPECT_EQ(text(S::Long, S::None, "pl_PL"), "1 lutego 2026");
    EXPECT_THROW(DateFormat::fromStyles(S::None, S::None, "en_US", TimeZone::utc()), std::invalid_argument);
}

TEST(DateFormat, RelativeDayNamesCountCalendarDaysFromNow) {
    const GregorianCalendar warsaw(zone("Europe/Warsaw"), "en_US");
    const Date now = at("2026-03-29T00:30:00+01:00");
    struct Case {
        const char* date;
        const char* expected;  // nullptr: no word
    };
    const Case cases[] = {
        {"2026-03-29T23:59:00+02:00", "Today"},
        {"2026-03-28T23:59:00+01:00", "Yesterday"},
        {"2026-03-30T00:00:00+02:00", "Tomorrow"},
        {"2026-03-31T12:00:00+02:00", nullptr},  // English has no word two days out
        {"2026-04-10T12:00:00+02:00", nullptr},
    };
    for (const auto& c : cases) {
        const auto name = DateFormat::relativeDayName(at(c.date), now, warsaw);
        EXPECT_EQ(name ? name->toStdString() : "none", c.expected ? c.expected : "none") << c.date;
    }
    const GregorianCalendar german(zone("Europe/Berlin"), "de_DE");
    EXPECT_EQ(DateFormat::relativeDayName(at("2026-03-31T12:00:00+02:00"), now, german)->toStdString(),
              "Übermorgen");
}

TEST(DateFormat, RelativeTimesUseTheLargestCalendarUnitThatDiffers) {
    const GregorianCalendar warsaw(zone("Europe/Warsaw"), "en_US");
    // Saturday evening before the clocks go forward on Sunday 29 March.
    const Date now = at("2026-03-28T22:00:00+01:00");
    struct Case {
        const char* date;
        const char* expected;
    };
    const Case cases[] = {
        {"2026-03-28T15:59:00+01:00", "6 hr. ago"}, {"2026-03-28T21:15:00+01:00", "45 min. ago"},
        {"2026-03-29T22:00:00+02:00", "in 1 day"},  // 23 hours later, one calendar day
        {"2026-03-20T22:00:00+01:00", "1 wk. ago"}, {"2026-03-28T22:00:00+01:00", "in 0 sec."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateFormat::relativeTimeAbbreviated(at(c.date), now, warsaw).toStdString(), c.expected)
            << c.date;
}

TEST(DateFormat, HourCycleComesFromTheLocalesHourPattern) {
    EXPECT_FALSE(DateFormat::hourCycleUses24Hour("en_US"));
    EXPECT_FALSE(DateFormat::hourCycleUses24Hour("en_IN"));
    EXPECT_TRUE(DateFormat::hourCycleUses24Hour("en_GB"));
    EXPECT_TRUE(DateFormat::hourCycleUses24Hour("pl_PL"));
    EXPECT_TRUE(DateFormat::hourCycleUses24Hour("de_DE"));
    EXPECT_TRUE(DateFormat::bestPattern("j", "en_US").contains(u'a'));
}

TEST(DateFormat, ParsesFixedPatternsStrictly) {
    const auto dayInWarsaw = DateFormat::fromPattern("yyyy-MM-dd", "en_US_POSIX", zone("Europe/Warsaw"));
    EXPECT_EQ(dayInWarsaw.parse("2026-02-01"), at("2026-02-01T00:00:00+01:00"));
    EXPECT_EQ(dayInWarsaw.parse("2026-07-01"), at("2026-07-01T00:00:00+02:00"));
    for (const char* bad : {"", "2026-02-30", "2026-13-01", "2026-02-01x", "2026-02", "1 Feb 2026"})
        EXPECT_FALSE(dayInWarsaw.parse(QString::fromLatin1(bad)).has_value()) << bad;

    const auto withZone =
        DateFormat::fromPattern("yyyy-MM-dd'T'HH:mm:ssZZZZZ", "en_US_POSIX", TimeZone::utc());
    EXPECT_EQ(withZone.parse("2026-02-01T10:05:07+01:00"), at("2026-02-01T09:05:07Z"));
    EXPECT_EQ(withZone.parse("2026-02-01T09:05:07Z"), at("2026-02-01T09:05:07Z"));

    // A day whose midnight the spring change skips still reads, at its first instant.
    const auto dayInSantiago = DateFormat::fromPattern("yyyy-MM-dd", "en_US_POSIX", zone("America/Santiago"));
    EXPECT_EQ(dayInSantiago.parse("2026-09-06"), at("2026-09-06T01:00:00-03:00"));
    EXPECT_FALSE(dayInSantiago.parse("2026-09-31").has_value());
}

TEST(DateFormat, RejectsPatternsAndTemplatesItCannotUse) {
    EXPECT_THROW(DateFormat::fromPattern("yyyy-MM-dd'T", "en_US_POSIX", TimeZone::utc()),
                 std::invalid_argument);
    EXPECT_THROW(DateFormat::fromPattern("yyyy-MM-dd p", "en_US_POSIX", TimeZone::utc()),
                 std::invalid_argument);
    EXPECT_THROW(DateFormat::fromPattern("jj:mm", "en_US_POSIX", TimeZone::utc()), std::invalid_argument);
    EXPECT_NO_THROW(DateFormat::fromPattern("h 'o''clock' a", "en_US_POSIX", TimeZone::utc()));
    EXPECT_THROW(DateFormat::fromTemplate("", "en_US", TimeZone::utc()), std::invalid_argument);
}

TEST(DateFormat, OneFormatIsSafeToShareAcrossThreads) {
    const auto format = DateFormat::fromPattern("yyyy-MM-dd HH:mm", "en_US_POSIX", zone("Asia/Kolkata"));
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const Date date = at("2026-02-01T00:00:00Z").addingSeconds(60.0 * (t * 1000 + i));
                const auto parsed = format.parse(format.format(date));
                if (!parsed || *parsed != date) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int count : failures) EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace orvu
