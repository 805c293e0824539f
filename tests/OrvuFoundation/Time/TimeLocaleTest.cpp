#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include "OrvuFoundation/Text/InterfaceLocale.h"
#include "OrvuFoundation/Time/DateComponents.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeLocale.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {
namespace {

TEST(TimeLocale, TheTimeCategoryDecidesTheLocaleOfFormatsAndWeeks) {
    struct Case {
        const char* all;
        const char* time;
        const char* language;
        const char* expected;
        int firstWeekday;
    };
    const Case cases[] = {
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "de_DE", 2},
        {nullptr, "en_GB.UTF-8@euro", "en_US.UTF-8", "en_GB", 2},
        {nullptr, nullptr, "en_US.UTF-8", "en_US", 1},
        {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "en_US", 1},
        {nullptr, "C.UTF-8", "de_DE.UTF-8", "en_US_POSIX", 1},
    };
    const char* const names[] = {"LC_ALL", "LC_TIME", "LANG"};
    std::vector<std::pair<QByteArray, bool>> saved;
    for (const char* name : names) saved.push_back({qgetenv(name), qEnvironmentVariableIsSet(name)});
    setCurrentLocaleForTesting(std::nullopt);
    for (const Case& c : cases) {
        const char* values[] = {c.all, c.time, c.language};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                qputenv(names[i], values[i]);
            else
                qunsetenv(names[i]);
        }
        EXPECT_EQ(currentLocaleIdentifier(), QString::fromLatin1(c.expected)) << c.time;
        EXPECT_EQ(GregorianCalendar::current().firstWeekday(), c.firstWeekday) << c.time;
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[i].second)
            qputenv(names[i], saved[i].first);
        else
            qunsetenv(names[i]);
    }
}

// An interface language chosen at launch writes dates in its words; the
// first weekday and the 12- or 24-hour clock stay those of the region of
// the time locale ("de" over "en_US": German names, Sunday, 12 hours;
// "ja" over "pl_PL": Japanese names, Monday, 24 hours).
TEST(TimeLocale, TheInterfaceLanguageWritesTheNamesAndTheRegionKeepsTheWeekAndClock) {
    struct Case {
        const char* time;
        const char* interface;
        const char* expected;
        int firstWeekday;
        bool twelveHours;
        const char* january;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "de", "de_US", 1, true, "Januar"},
        {"pl_PL.UTF-8", "ja", "ja_PL", 2, false, "1月"},
        {"en_GB.UTF-8", "zh-Hant", "zh_Hant_GB", 2, false, "1月"},
        {"en_US.UTF-8", "ar", "ar_US", 1, true, "يناير"},
        {"de_DE.UTF-8", "pt-BR", "pt_DE", 2, false, "janeiro"},
        {"C.UTF-8", "ru", "ru_US", 1, true, "января"},
    };
    const QByteArray savedTime = qgetenv("LC_TIME");
    const QByteArray savedAll = qgetenv("LC_ALL");
    const QLocale savedDefault;
    qunsetenv("LC_ALL");
    setCurrentLocaleForTesting(std::nullopt);
    for (const Case& c : cases) {
        qputenv("LC_TIME", c.time);
        setDefaultInterfaceLocale(QLocale(QString::fromLatin1(c.interface)));
        const QString locale = currentLocaleIdentifier();
        EXPECT_EQ(locale, QString::fromLatin1(c.expected)) << c.interface;
        EXPECT_EQ(GregorianCalendar::current().firstWeekday(), c.firstWeekday) << c.interface;
        EXPECT_EQ(DateFormat::bestPattern(QStringLiteral("j"), locale).contains(u'a'), c.twelveHours)
            << c.interface;
        DateComponents midJanuary;
        midJanuary.year = 2027;
        midJanuary.month = 1;
        midJanuary.day = 15;
        midJanuary.hour = 12;
        const Date january = *GregorianCalendar(TimeZone::utc(), locale).date(midJanuary);
        const QString written =
            DateFormat::fromTemplate(QStringLiteral("MMMMd"), locale, TimeZone::utc()).format(january);
        EXPECT_TRUE(written.contains(QString::fromUtf8(c.january)))
            << c.interface << " " << written.toStdString();
    }
    setDefaultInterfaceLocale(savedDefault);
    setInterfaceLanguageOfTimes(QString());
    if (savedTime.isNull())
        qunsetenv("LC_TIME");
    else
        qputenv("LC_TIME", savedTime);
    if (!savedAll.isNull()) qputenv("LC_ALL", savedAll);
}

}  // namespace
}  // namespace orvu
