// The sentence parser in the languages besides English: titles without the
// words read as fields, time ranges written against the text or with each
// language's range words, relative times, and the words for "with" and "at".
// Each row runs the whole parse with the build's date detector in the row's
// locale and the injected clock.

#include <gtest/gtest.h>

#include "orvu_Calendar/QuickAdd/DateDetector/IcuDateDetector.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"
#include "orvu_Calendar/QuickAdd/SentenceParser.h"

namespace orvu {
namespace {

// A Friday morning, and the two clock changes of Europe/Warsaw in 2027
// (28 March: 02:00 becomes 03:00; 31 October: 03:00 becomes 02:00).
constexpr const char* kFridayNine = "2026-03-13T09:00:00+01:00";

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromUtf8(iso));
}

PartialDraft parsed(const char* sentence, const char* locale, const char* now = kFridayNine,
                    const char* calendars = nullptr) {
    const IcuDateDetector detector(QString::fromLatin1(locale));
    SentenceParseContext context;
    context.now = at(now);
    context.currentMoment = context.now;
    context.zone = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    context.patterns = &QuickAddPatterns::shared();
    context.detector = &detector;
    if (calendars) context.calendarNames = {QString::fromUtf8(calendars)};
    return SentenceParser::parse(QString::fromUtf8(sentence), context);
}

// An instant as UTC text, so that a failing row prints what it read.
std::string instant(const QString& iso) {
    const std::optional<Date> date = Date::fromIso8601(iso);
    return date ? date->iso8601().toStdString() : "no time";
}
std::string instant(const char* iso) {
    return instant(QString::fromUtf8(iso));
}

std::string where(const char* sentence) {
    return std::string("\"") + sentence + "\"";
}

// The draft of a timed event with this title, start and end.
void expectTimedDraft(const PartialDraft& parse, const char* sentence, const char* title, const char* start,
                      const char* end) {
    ASSERT_TRUE(parse.draft) << where(sentence);
    EXPECT_EQ(parse.draft->title.toStdString(), title) << where(sentence);
    EXPECT_FALSE(parse.draft->isAllDay) << where(sentence);
    EXPECT_EQ(instant(parse.draft->startISO), instant(start)) << where(sentence);
    EXPECT_EQ(instant(parse.draft->endISO), instant(end)) << where(sentence);
}

TEST(SentenceParserLanguages, TitlesLeaveOutTheWordsReadAsDateTimeLengthPlaceAndCalendar) {
    struct Row {
        const char* locale;
        const char* sentence;
        const char* title;
    };
    const Row rows[] = {
        {"es_ES", "Peluquería el jueves", "Peluquería"},
        {"es_ES", "comida en Casa Lucio mañana a las 14:00 #casa", "Comida"},
        {"es_ES", "daily lunes 9:30 durante 15 min", "Daily"},
        {"it_IT", "Parrucchiere giovedì", "Parrucchiere"},
        {"pt_BR", "Cabeleireiro na quinta", "Cabeleireiro"},
        {"fr_FR", "Coiffeur jeudi à 15h", "Coiffeur"},
        {"de_DE", "Friseur am Donnerstag", "Friseur"},
        {"ja_JP", "明後日 美容院", "美容院"},
        {"ja_JP", "木曜日に歯医者", "歯医者"},  // the particle after the day goes with it
        {"zh_CN", "周四8:30-9:15例会", "例会"},
        {"ko_KR", "모레 미용실", "미용실"},
        // The unit's pattern stops inside "minutes"; the whole word goes.
        {"en_US", "call the plumber in 45 minutes", "Call the plumber"},
        // Only the day and the time are read, not the words between them.
        {"en_US", "5pm meeting tomorrow", "Meeting"},
    };
    for (const Row& row : rows) {
        const PartialDraft parse = parsed(row.sentence, row.locale, kFridayNine, "Casa");
        ASSERT_TRUE(parse.draft) << where(row.sentence);
        EXPECT_EQ(parse.draft->title, QString::fromUtf8(row.title)) << where(row.sentence);
    }
}

// A length leaves the title as whole words: its number, its unit with the
// plural or abbreviation, a length written in words and its half, and the
// preposition before it. A word that no field reads stays whole after it.
// Each row checks the title, the start and the end.
TEST(SentenceParserLanguages, ALengthSetsTheEndAndLeavesTheTitleWithoutAnyOfItsWords) {
    struct Row {
        const char* locale;
        const char* sentence;
        const char* title;
        const char* start;
        const char* end;
        const char* now = kFridayNine;
    };
    const Row rows[] = {
        // Plural units.
        {"en_US", "Dentist tomorrow 4pm for 30 minutes", "Dentist", "2026-03-14T16:00:00+01:00",
         "2026-03-14T16:30:00+01:00"},
        {"fr_FR", "Réunion lundi à 10h pendant 45 minutes", "Réunion", "2026-03-16T10:00:00+01:00",
         "2026-03-16T10:45:00+01:00"},
        {"de_DE", "Training Mittwoch 18 Uhr für 90 Minuten", "Training", "2026-03-18T18:00:00+01:00",
         "2026-03-18T19:30:00+01:00"},
        {"it_IT", "Riunione lunedì alle 10 per 2 ore", "Riunione", "2026-03-16T10:00:00+01:00",
         "2026-03-16T12:00:00+01:00"},
        {"nl_NL", "Overleg maandag 10:00 voor 45 minuten", "Overleg", "2026-03-16T10:00:00+01:00",
         "2026-03-16T10:45:00+01:00"},
        {"ru_RU", "Созвон завтра в 10 на 30 минут", "Созвон", "2026-03-14T10:00:00+01:00",
         "2026-03-14T10:30:00+01:00"},
        // Abbreviations.
        {"en_US", "Standup monday 9:30 for 15 mins", "Standup", "2026-03-16T09:30:00+01:00",
         "2026-03-16T09:45:00+01:00"},
        {"en_US", "Code review tomorrow 2pm for 2 hrs", "Code review", "2026-03-14T14:00:00+01:00",
         "2026-03-14T16:00:00+01:00"},
        {"pl_PL", "Siłownia jutro o 18 przez 2 godz.", "Siłownia", "2026-03-14T18:00:00+01:00",
         "2026-03-14T20:00:00+01:00"},
        // Lengths in words, and half hours.
        {"en_US", "Swim thursday 6pm for an hour and a half", "Swim", "2026-03-19T18:00:00+01:00",
         "2026-03-19T19:30:00+01:00"},
        {"en_US", "Call mom tomorrow 5pm for half an hour", "Call mom", "2026-03-14T17:00:00+01:00",
         "2026-03-14T17:30:00+01:00"},
        {"de_DE", "Lauftreff morgen 7 Uhr für anderthalb Stunden", "Lauftreff", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:30:00+01:00"},
        {"de_DE", "Zahnarzt Dienstag 15 Uhr eine halbe Stunde", "Zahnarzt", "2026-03-17T15:00:00+01:00",
         "2026-03-17T15:30:00+01:00"},
        {"fr_FR", "Yoga demain à 18h pendant une heure et demie", "Yoga", "2026-03-14T18:00:00+01:00",
         "2026-03-14T19:30:00+01:00"},
        {"es_ES", "Clase de inglés el martes a las 18:00 durante una hora y media", "Clase de inglés",
         "2026-03-17T18:00:00+01:00", "2026-03-17T19:30:00+01:00"},
        {"it_IT", "Corsa domani alle 7 di mezz'ora", "Corsa", "2026-03-14T07:00:00+01:00",
         "2026-03-14T07:30:00+01:00"},
        {"pt_BR", "Academia amanhã às 7h por uma hora e meia", "Academia", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:30:00+01:00"},
        {"nl_NL", "Sportschool morgen 7:00 voor anderhalf uur", "Sportschool", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:30:00+01:00"},
        {"da_DK", "Løb i morgen kl. 7 i halvanden time", "Løb", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:30:00+01:00"},
        {"pl_PL", "Bieganie jutro o 7 przez półtorej godziny", "Bieganie", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:30:00+01:00"},
        {"ru_RU", "Спортзал завтра в 7 утра на полтора часа", "Спортзал", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:30:00+01:00"},
        {"vi_VN", "Tập gym ngày mai 7h trong 1 tiếng rưỡi", "Tập gym", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:30:00+01:00"},
        {"zh_CN", "明天早上7点健身 一个半小时", "健身", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:30:00+01:00"},
        {"zh_CN", "周一9:30 站会 15分钟", "站会", "2026-03-16T09:30:00+01:00", "2026-03-16T09:45:00+01:00"},
        {"ko_KR", "월요일 9시 반 스탠드업 15분", "스탠드업", "2026-03-16T09:30:00+01:00",
         "2026-03-16T09:45:00+01:00"},
        // The particle between the clock time and the length goes with the length.
        {"ja_JP", "明日7時から1時間 ランニング", "ランニング", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:00:00+01:00"},
        {"ko_KR", "내일 아침 7시부터 1시간 러닝", "러닝", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:00:00+01:00"},
        // A length without a preposition beside the clock time it follows.
        {"pt_BR", "Correr 1 hora amanhã às 7h", "Correr", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:00:00+01:00"},
        {"de_DE", "Joggen 45 Minuten morgen um 7 Uhr", "Joggen", "2026-03-14T07:00:00+01:00",
         "2026-03-14T07:45:00+01:00"},
        {"es_ES", "Correr una hora mañana a las 7", "Correr", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:00:00+01:00"},
        // A number after the hour's word is its minutes unless a length's unit follows.
        {"de_DE", "Kochen morgen 18 Uhr 2 Stunden lang", "Kochen", "2026-03-14T18:00:00+01:00",
         "2026-03-14T20:00:00+01:00"},
        {"vi_VN", "Họp ngày mai 7 giờ 30 phút trong 1 tiếng", "Họp", "2026-03-14T07:30:00+01:00",
         "2026-03-14T08:30:00+01:00"},
        // A word after the length that no field reads stays whole.
        {"en_US", "Yoga saturday 8am for 45 mins weekly", "Yoga weekly", "2026-03-14T08:00:00+01:00",
         "2026-03-14T08:45:00+01:00"},
        {"de_DE", "Jour fixe Montag 9:30 für 30 Minuten wöchentlich", "Jour fixe wöchentlich",
         "2026-03-16T09:30:00+01:00", "2026-03-16T10:00:00+01:00"},
        // The clock changes of Europe/Warsaw: a length is elapsed time.
        {"en_US", "Night shift sunday 1:30am for 2 hours", "Night shift", "2027-03-28T01:30:00+01:00",
         "2027-03-28T04:30:00+02:00", "2027-03-26T12:00:00+01:00"},
        {"en_US", "Night shift sunday 1:30am for 2 hrs", "Night shift", "2027-03-28T01:30:00+01:00",
         "2027-03-28T04:30:00+02:00", "2027-03-26T12:00:00+01:00"},
        {"de_DE", "Nachtschicht Sonntag 1:30 für 2 Stunden", "Nachtschicht", "2027-10-31T01:30:00+02:00",
         "2027-10-31T02:30:00+01:00", "2027-10-29T12:00:00+02:00"},
        {"de_DE", "Nachtschicht Sonntag 1:30 für anderthalb Stunden", "Nachtschicht",
         "2027-10-31T01:30:00+02:00", "2027-10-31T02:00:00+01:00", "2027-10-29T12:00:00+02:00"},
    };
    for (const Row& row : rows)
        expectTimedDraft(parsed(row.sentence, row.locale, row.now), row.sentence, row.title, row.start,
                         row.end);
}

// Hours and minutes written together ("1h30", "1 h 30", "1:30 h", "1 Std.
// 30 Min.", "1小时30分钟") or with a decimal ("1,5 h", "1.5小时") are one
// length: it sets the end, and its words leave the title with the
// preposition before them while every other word stays. The same writing
// after a clock time's own preposition ("à 8h30") is the start.
TEST(SentenceParserLanguages, HoursAndMinutesWrittenTogetherAreOneLengthWithItsPreposition) {
    struct Row {
        const char* locale;
        const char* sentence;
        const char* title;
        const char* start;
        const char* end;
        const char* now = kFridayNine;
    };
    constexpr const char* kMondaySix = "2026-03-16T18:00:00+01:00";
    constexpr const char* kMondayHalfPastSeven = "2026-03-16T19:30:00+01:00";
    const Row rows[] = {
        {"fr_FR", "Cours de yoga lundi 18h pendant 1h30", "Cours de yoga", kMondaySix, kMondayHalfPastSeven},
        {"fr_FR", "Cours de yoga lundi 18h pendant 1 h 30", "Cours de yoga", kMondaySix,
         kMondayHalfPastSeven},
        {"fr_FR", "Cours de yoga lundi 18h pendant 1h30min chaque semaine", "Cours de yoga chaque semaine",
         kMondaySix, kMondayHalfPastSeven},
        {"fr_FR", "Cours de yoga lundi 18h pendant 1,5 h", "Cours de yoga", kMondaySix, kMondayHalfPastSeven},
        {"fr_FR", "Cours de yoga lundi 18h pendant 90 min", "Cours de yoga", kMondaySix,
         kMondayHalfPastSeven},
        {"en_US", "Yoga class monday 6pm for 1h30", "Yoga class", kMondaySix, kMondayHalfPastSeven},
        {"en_US", "Yoga class monday 6pm for 1h 30m", "Yoga class", kMondaySix, kMondayHalfPastSeven},
        {"en_US", "Yoga class monday 6pm for 1:30 h", "Yoga class", kMondaySix, kMondayHalfPastSeven},
        {"en_US", "Yoga class monday 6pm for 1.5h", "Yoga class", kMondaySix, kMondayHalfPastSeven},
        {"en_US", "Yoga class monday 6pm for 1 hour and 30 minutes", "Yoga class", kMondaySix,
         kMondayHalfPastSeven},
        {"en_US", "Yoga class monday 6pm for 2h", "Yoga class", kMondaySix, "2026-03-16T20:00:00+01:00"},
        {"en_US", "Yoga class monday 6pm for 45m", "Yoga class", kMondaySix, "2026-03-16T18:45:00+01:00"},
        {"de_DE", "Yogakurs Montag 18 Uhr für 1h30", "Yogakurs", kMondaySix, kMondayHalfPastSeven},
        {"de_DE", "Yogakurs Montag 18 Uhr für 1 Std. 30 Min.", "Yogakurs", kMondaySix, kMondayHalfPastSeven},
        {"de_DE", "Yogakurs Montag 18 Uhr für 1 Stunde und 30 Minuten", "Yogakurs", kMondaySix,
         kMondayHalfPastSeven},
        {"de_DE", "Yogakurs Montag 18 Uhr für 1:30 Std.", "Yogakurs", kMondaySix, kMondayHalfPastSeven},
        {"es_ES", "Clase de yoga lunes a las 18:00 durante 1h30", "Clase de yoga", kMondaySix,
         kMondayHalfPastSeven},
        {"es_ES", "Clase de yoga lunes a las 18:00 durante 1 hora y 30 minutos", "Clase de yoga", kMondaySix,
         kMondayHalfPastSeven},
        {"it_IT", "Yoga lunedì alle 18 per 1h30", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"it_IT", "Yoga lunedì alle 18 per 1 ora e 30 minuti", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"pt_BR", "Ioga segunda às 18h por 1h30min", "Ioga", kMondaySix, kMondayHalfPastSeven},
        {"pl_PL", "Joga w poniedziałek o 18 przez 1 godz. 30 min", "Joga", kMondaySix, kMondayHalfPastSeven},
        {"pl_PL", "Joga w poniedziałek o 18 na 1h30", "Joga", kMondaySix, kMondayHalfPastSeven},
        {"ru_RU", "Йога в понедельник в 18:00 на 1 ч 30 мин", "Йога", kMondaySix, kMondayHalfPastSeven},
        {"ru_RU", "Йога в понедельник в 18:00 на 2 ч", "Йога", kMondaySix, "2026-03-16T20:00:00+01:00"},
        {"nl_NL", "Yoga maandag om 18u voor 1u30", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"da_DK", "Yoga mandag kl. 18 i 1 t 30 min", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"da_DK", "Yoga mandag kl. 18 i 1t30", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"vi_VN", "Yoga thứ hai lúc 18h trong 1 tiếng 30 phút", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"vi_VN", "Yoga thứ hai lúc 18h trong 1h30p", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"ar_SA", "يوغا يوم الاثنين الساعة 6 مساءً لمدة ١ ساعة ٣٠ دقيقة", "يوغا", kMondaySix,
         kMondayHalfPastSeven},
        {"ar_SA", "يوغا يوم الاثنين الساعة 6 مساءً لمدة 1:30 ساعة", "يوغا", kMondaySix, kMondayHalfPastSeven},
        {"zh_CN", "周一18点 瑜伽 1小时30分钟", "瑜伽", kMondaySix, kMondayHalfPastSeven},
        {"zh_CN", "周一18点 瑜伽 1.5小时", "瑜伽", kMondaySix, kMondayHalfPastSeven},
        {"ja_JP", "月曜18時 ヨガ 1時間30分", "ヨガ", kMondaySix, kMondayHalfPastSeven},
        {"ja_JP", "月曜18時 ヨガ 1.5時間", "ヨガ", kMondaySix, kMondayHalfPastSeven},
        {"ko_KR", "월요일 18시 요가 1시간 30분", "요가", kMondaySix, kMondayHalfPastSeven},
        {"ko_KR", "월요일 18시 요가 1.5시간", "요가", kMondaySix, kMondayHalfPastSeven},
        // Without a preposition, only right after the clock time (the title
        // builder drops a clock time no field read).
        {"fr_FR", "Yoga lundi 18h 1h30", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"de_DE", "Yogakurs Montag 18 Uhr 1 Std. 30 Min.", "Yogakurs", kMondaySix, kMondayHalfPastSeven},
        {"fr_FR", "Réunion lundi 9h30 puis déjeuner 12h30", "Réunion puis déjeuner",
         "2026-03-16T09:30:00+01:00", "2026-03-16T10:30:00+01:00"},
        // Before the date, and between the day and the time.
        {"fr_FR", "Yoga pendant 1h30 lundi à 18h", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"fr_FR", "Yoga lundi pendant 1h30 à 18h", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"de_DE", "Yoga für 1h30 am Montag um 18 Uhr", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"en_US", "Yoga monday for 1:30 h at 6pm", "Yoga", kMondaySix, kMondayHalfPastSeven},
        // "pour" also comes before the time something is due at: with a
        // clock time elsewhere it gives the length, alone it gives the time.
        {"fr_FR", "Dîner lundi 20h pour 1h30", "Dîner", "2026-03-16T20:00:00+01:00",
         "2026-03-16T21:30:00+01:00"},
        {"fr_FR", "Yoga pour 1h30 lundi à 18h", "Yoga", kMondaySix, kMondayHalfPastSeven},
        {"fr_FR", "Dîner pour 20h30", "Dîner", "2026-03-13T20:30:00+01:00", "2026-03-13T21:30:00+01:00"},
        // The same writing after a clock time's own preposition is the start.
        {"fr_FR", "Réunion lundi à 8h30", "Réunion", "2026-03-16T08:30:00+01:00",
         "2026-03-16T09:30:00+01:00"},
        {"de_DE", "Treffen Montag um 8h30 für 1 Stunde 30 Minuten", "Treffen", "2026-03-16T08:30:00+01:00",
         "2026-03-16T10:00:00+01:00"},
        {"es_ES", "Reunión lunes a las 8h30 durante 1 h 30 min", "Reunión", "2026-03-16T08:30:00+01:00",
         "2026-03-16T10:00:00+01:00"},
        {"nl_NL", "Overleg maandag om 8u30 voor 1 uur 30 min", "Overleg", "2026-03-16T08:30:00+01:00",
         "2026-03-16T10:00:00+01:00"},
        // Across Warsaw's clock changes a length is elapsed time.
        {"en_US", "Night shift sunday 1:30am for 1h30", "Night shift", "2027-03-28T01:30:00+01:00",
         "2027-03-28T04:00:00+02:00", "2027-03-26T12:00:00+01:00"},
        {"pl_PL", "Nocna zmiana w niedzielę o 1:30 przez 1 godz. 30 min", "Nocna zmiana",
         "2027-03-28T01:30:00+01:00", "2027-03-28T04:00:00+02:00", "2027-03-26T12:00:00+01:00"},
        {"de_DE", "Nachtschicht Sonntag 1:30 für 1 Std. 30 Min.", "Nachtschicht", "2027-10-31T01:30:00+02:00",
         "2027-10-31T02:00:00+01:00", "2027-10-29T12:00:00+02:00"},
        {"fr_FR", "Garde dimanche 1h30 pendant 1h30", "Garde", "2027-10-31T01:30:00+02:00",
         "2027-10-31T02:00:00+01:00", "2027-10-29T12:00:00+02:00"},
    };
    for (const Row& row : rows)
        expectTimedDraft(parsed(row.sentence, row.locale, row.now), row.sentence, row.title, row.start,
                         row.end);
}

// Words that look like a length but are none keep their place in the title
// and leave the event its hour: a clock time after its preposition, words of
// two languages that only together would be one, a number word that is a
// word of its own, a length that describes the word after it.
TEST(SentenceParserLanguages, WordsThatOnlyLookLikeALengthStayInTheTitle) {
    struct Row {
        const char* locale;
        const char* sentence;
        const char* title;
        const char* start;
        const char* end;
    };
    const Row rows[] = {
        {"en_US", "Pick a time tomorrow 5pm", "Pick a time", "2026-03-14T17:00:00+01:00",
         "2026-03-14T18:00:00+01:00"},
        {"en_US", "Walk to Time Square tomorrow 5pm", "Walk to Time Square", "2026-03-14T17:00:00+01:00",
         "2026-03-14T18:00:00+01:00"},
        {"fr_FR", "Coiffeur jeudi à 15h", "Coiffeur", "2026-03-19T15:00:00+01:00",
         "2026-03-19T16:00:00+01:00"},
        {"zh_CN", "明天10点开会 十分重要", "开会 十分重要", "2026-03-14T10:00:00+01:00",
         "2026-03-14T11:00:00+01:00"},
        // A length without its preposition before another word describes that word.
        {"en_US", "Pick up 2 min noodles tomorrow 5pm", "Pick up 2 min noodles", "2026-03-14T17:00:00+01:00",
         "2026-03-14T18:00:00+01:00"},
        {"en_US", "Watch 24 hours of Le Mans tomorrow 2pm", "Watch 24 hours of Le Mans",
         "2026-03-14T14:00:00+01:00", "2026-03-14T15:00:00+01:00"},
        // A unit written only in lengths ("30m") is none after a number alone.
        {"en_US", "Swim 400 m tomorrow 7am", "Swim 400 m", "2026-03-14T07:00:00+01:00",
         "2026-03-14T08:00:00+01:00"},
    };
    for (const Row& row : rows)
        expectTimedDraft(parsed(row.sentence, row.locale), row.sentence, row.title, row.start, row.end);
}

TEST(SentenceParserLanguages, TimeRangesAgainstTheTextOrInEachLanguagesRangeWords) {
    struct Row {
        const char* locale;
        const char* sentence;
        const char* start;
        const char* end;
        const char* now = kFridayNine;
    };
    const Row rows[] = {
        // Chinese, Japanese and Korean write the range against the words.
        {"zh_CN", "10:00-11:45评审", "2026-03-13T10:00:00+01:00", "2026-03-13T11:45:00+01:00"},
        {"zh_CN", "评审10:00-11:45", "2026-03-13T10:00:00+01:00", "2026-03-13T11:45:00+01:00"},
        {"ko_KR", "14:00-15:30회의", "2026-03-13T14:00:00+01:00", "2026-03-13T15:30:00+01:00"},
        {"ja_JP", "月曜13時〜14時打ち合わせ", "2026-03-16T13:00:00+01:00", "2026-03-16T14:00:00+01:00"},
        // Each language's own range words, without a marker on either hour.
        {"es_ES", "reunión el lunes de 10 a 13", "2026-03-16T10:00:00+01:00", "2026-03-16T13:00:00+01:00"},
        {"es_ES", "inglés mañana desde las 18 hasta las 19:30", "2026-03-14T18:00:00+01:00",
         "2026-03-14T19:30:00+01:00"},
        {"pt_BR", "reunião segunda das 10 às 12", "2026-03-16T10:00:00+01:00", "2026-03-16T12:00:00+01:00"},
        {"fr_FR", "cours demain de 18h30 à 19h30", "2026-03-14T18:30:00+01:00", "2026-03-14T19:30:00+01:00"},
        {"de_DE", "Teammeeting Montag von 10 bis 12", "2026-03-16T10:00:00+01:00",
         "2026-03-16T12:00:00+01:00"},
        {"nl_NL", "overleg maandag van 10 tot 12", "2026-03-16T10:00:00+01:00", "2026-03-16T12:00:00+01:00"},
        {"ar_SA", "اجتماع الاثنين من 10 إلى 12", "2026-03-16T10:00:00+01:00", "2026-03-16T12:00:00+01:00"},
        {"vi_VN", "họp thứ hai từ 9 đến 11", "2026-03-16T09:00:00+01:00", "2026-03-16T11:00:00+01:00"},
        // A weekday the keyword stage reads takes the range the detector reads with it.
        {"ru_RU", "планёрка в понедельник с 10 до 12", "2026-03-16T10:00:00+01:00",
         "2026-03-16T12:00:00+01:00"},
        {"da_DK", "møde på mandag fra 10 til 12", "2026-03-16T10:00:00+01:00", "2026-03-16T12:00:00+01:00"},
        // On the spring clock change the range keeps its wall times.
        {"es_ES", "guardia de 1 a 4", "2027-03-28T01:00:00+01:00", "2027-03-28T04:00:00+02:00",
         "2027-03-28T00:30:00+01:00"},
    };
    for (const Row& row : rows) {
        const PartialDraft parse = parsed(row.sentence, row.locale, row.now);
        ASSERT_TRUE(parse.draft) << where(row.sentence);
        EXPECT_FALSE(parse.draft->isAllDay) << where(row.sentence);
        EXPECT_EQ(Date::fromIso8601(parse.draft->startISO), at(row.start)) << where(row.sentence);
        EXPECT_EQ(Date::fromIso8601(parse.draft->endISO), at(row.end)) << where(row.sentence);
    }

    // Two numbers joined by a range word before a month are days, not hours.
    for (const char* days : {"férias de 2 a 8 de fevereiro", "отпуск с 2 до 5 мая"}) {
        const PartialDraft parse = parsed(days, days[0] == 'f' ? "pt_BR" : "ru_RU");
        ASSERT_TRUE(parse.draft) << where(days);
        EXPECT_TRUE(parse.draft->isAllDay) << where(days);
    }
}

TEST(SentenceParserLanguages, RelativeTimesAddElapsedMinutesToTheInjectedClockAcrossClockChanges) {
    struct Row {
        const char* locale;
        const char* sentence;
        const char* now;
        const char* start;
    };
    const Row rows[] = {
        {"en_US", "call the plumber in 45 minutes", "2027-03-28T01:30:00+01:00", "2027-03-28T03:15:00+02:00"},
        {"ja_JP", "45分後に電話", "2027-03-28T01:30:00+01:00", "2027-03-28T03:15:00+02:00"},
        {"ja_JP", "3時間後 電話", "2027-03-28T01:30:00+01:00", "2027-03-28T05:30:00+02:00"},
        {"ja_JP", "1時間半後に会議", "2027-03-28T01:30:00+01:00", "2027-03-28T04:00:00+02:00"},
        {"zh_CN", "20分钟以后开会", "2027-03-28T01:50:00+01:00", "2027-03-28T03:10:00+02:00"},
        {"zh_CN", "3个小时后去机场", "2027-03-28T01:30:00+01:00", "2027-03-28T05:30:00+02:00"},
        {"zh_CN", "半小时后出发", "2027-03-28T01:45:00+01:00", "2027-03-28T03:15:00+02:00"},
        {"zh_CN", "两小时后开会", "2026-03-13T09:00:00+01:00", "2026-03-13T11:00:00+01:00"},
        {"zh_CN", "1.5小时后开会", "2027-03-28T01:30:00+01:00", "2027-03-28T04:00:00+02:00"},
        {"ko_KR", "1시간 30분 후 회의", "2027-03-28T01:30:00+01:00", "2027-03-28T04:00:00+02:00"},
        {"ko_KR", "한 시간 후 회의", "2027-03-28T01:30:00+01:00", "2027-03-28T03:30:00+02:00"},
        {"vi_VN", "gọi thợ 30 phút nữa", "2027-03-28T01:45:00+01:00", "2027-03-28T03:15:00+02:00"},
        // In autumn the hour after 02:00 comes twice; 45 minutes after the
        // first 02:30 is the second 02:15.
        {"zh_CN", "45分钟后开会", "2027-10-31T02:30:00+02:00", "2027-10-31T02:15:00+01:00"},
    };
    for (const Row& row : rows) {
        const PartialDraft parse = parsed(row.sentence, row.locale, row.now);
        ASSERT_TRUE(parse.draft) << where(row.sentence);
        EXPECT_FALSE(parse.draft->isAllDay) << where(row.sentence);
        ASSERT_EQ(Date::fromIso8601(parse.draft->startISO), at(row.start)) << where(row.sentence);
        EXPECT_EQ(Date::fromIso8601(parse.draft->endISO), at(row.start).addingSeconds(3600))
            << where(row.sentence);
    }
}

TEST(SentenceParserLanguages, GuestsAndPlacesAfterEachLanguagesWordsForWithAndAt) {
    struct Row {
        const char* locale;
        const char* sentence;
        QStringList guests;
        const char* place;  // none: no place
    };
    const auto names = [](std::initializer_list<const char*> written) {
        QStringList list;
        for (const char* name : written) list.append(QString::fromUtf8(name));
        return list;
    };
    const Row rows[] = {
        {"es_ES", "cena con Marta el sábado a las 21:30 en el Botín", names({"Marta"}), "Botín"},
        {"es_ES", "café con el Beto mañana", names({"Beto"}), nullptr},
        {"es_ES", "comida en Casa Lucio mañana a las 14:00", {}, "Casa Lucio"},
        {"pt_BR", "almoço com a Bia amanhã às 12h30", names({"Bia"}), nullptr},
        {"pt_BR", "jantar com o Tiago sábado às 20h no Coco Bambu", names({"Tiago"}), "Coco Bambu"},
        {"fr_FR", "déjeuner avec Claire samedi à la Brasserie Lipp", names({"Claire"}), "Brasserie Lipp"},
        {"fr_FR", "café avec Hugo demain au Café de Flore", names({"Hugo"}), "Café de Flore"},
        {"it_IT", "aperitivo con Chiara lunedì nel Bar Centrale", names({"Chiara"}), "Bar Centrale"},
        {"de_DE", "Kaffee mit Anna bei Starbucks um 15 Uhr", names({"Anna"}), "Starbucks"},
        {"en_US", "lunch with Priya at the Grand Hotel tomorrow", names({"Priya"}), "Grand Hotel"},
        {"ja_JP", "土曜15時 佐藤さんとスタバでお茶", names({"佐藤"}), "スタバ"},
        {"ja_JP", "美咲と健太と焼肉 叙々苑で", names({"美咲", "健太"}), "叙々苑"},
        {"zh_CN", "周六在星巴克跟李娜喝咖啡", names({"李娜"}), "星巴克"},
        {"zh_CN", "明天和张伟开会", names({"张伟"}), nullptr},
        {"zh_CN", "明天 @朝阳公园 跑步", {}, "朝阳公园"},
        {"ko_KR", "토요일 스타벅스에서 수진이랑 커피", names({"수진"}), "스타벅스"},
        {"ko_KR", "내일 풋살 @잠실 풋살장", {}, "잠실 풋살장"},
        {"ar_SA", "غداء مع أحمد غدا في مطعم النخيل", names({"أحمد"}), "مطعم النخيل"},
        // The same characters inside longer words, and common words after a marker.
        {"zh_CN", "现在和平路口集合", {}, nullptr},
        {"ja_JP", "会議と懇親会 オンラインで", {}, nullptr},
        {"ko_KR", "친구랑 점심", {}, nullptr},
        {"ar_SA", "اجتماع مع الفريق", {}, nullptr},
    };
    for (const Row& row : rows) {
        const PartialDraft parse = parsed(row.sentence, row.locale);
        ASSERT_TRUE(parse.draft) << where(row.sentence);
        EXPECT_EQ(parse.draft->attendeeNames, row.guests) << where(row.sentence);
        EXPECT_EQ(parse.draft->location,
                  row.place ? std::optional<QString>(QString::fromUtf8(row.place)) : std::nullopt)
            << where(row.sentence);
    }
}

}  // namespace
}  // namespace orvu
