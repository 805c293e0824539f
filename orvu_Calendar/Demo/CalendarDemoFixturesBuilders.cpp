/*
 * Holds the shared parts from which demo events are made: the Warsaw calendar, a stable hash, ids,
 * colours, links, guest lists and free/busy answers. makeMeeting calls makeEvent for the row and
 * applyMeeting for the guests and link; both derive their strings from the same key and day, so
 * repeated runs give the same ids. The calendar is cached behind a mutex, while the zone and the
 * named guest lists are static locals made on first use. Impossible dates and an unknown zone
 * throw std::logic_error, since they mean the fixture data itself is wrong.
 */
#include <QtCore/QByteArray>
#include <cstdio>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "OrvuCore/Event/FocusTimeAutoDeclineMode.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

namespace orvu::CalendarDemoFixtures {

namespace {

constexpr const char* kDemoZone = "Europe/Warsaw";
constexpr const char* kDefaultEventType = "default";
constexpr std::uint64_t kLinkModulus = 100000000000ULL;  // eleven decimal digits

// Looked up once for the process. If the zone is unknown the initialiser throws, nothing is
// stored, and the next call looks it up again.
const TimeZone& warsaw() {
    static const TimeZone zone = [] {
        auto named = TimeZone::named(QString::fromLatin1(kDemoZone));
        if (!named) throw std::logic_error("the Europe/Warsaw time zone is not known");
        return *named;
    }();
    return zone;
}

// The remainder is below 100000000000, so padding with zeros gives exactly eleven digits: 42
// becomes "00000000042".
QString elevenDigits(std::uint64_t value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%011llu", static_cast<unsigned long long>(value % kLinkModulus));
    return QString::fromLatin1(buffer);
}

const QString kAccepted = QStringLiteral("accepted");

// This helper and the three after it fix each person's address and name in one place, so a guest
// looks the same in every list; only the response and flags vary.
EventAttendee self(const QString& response, bool isOrganizer) {
    return demoAttendee(workEmail(), QStringLiteral("Wren Halloway"), response, isOrganizer);
}
EventAttendee tobias(bool isOrganizer) {
    return demoAttendee(peopleEmail(QStringLiteral("tobias")), QStringLiteral("Tobias Grell"), kAccepted,
                        isOrganizer);
}
EventAttendee ines(bool isOrganizer) {
    return demoAttendee(peopleEmail(QStringLiteral("ines")), QStringLiteral("Ines Varga"), kAccepted,
                        isOrganizer);
}
EventAttendee caspar(const QString& response, bool optional) {
    return demoAttendee(peopleEmail(QStringLiteral("caspar")), QStringLiteral("Caspar Lindell"), response,
                        false, optional);
}

}  // namespace

// ---- Calendar, hash, addresses, texts ----

GregorianCalendar demoCalendar() {
    // Made once per locale: making a calendar loads locale data. The locale
    // only names months and weekdays, in the interface's language whenever
    // it is asked; week rules are fixed here, so no identifier or date
    // depends on it.
    static std::mutex lock;
    // Replaced when the interface language changes. Callers get a copy made while the lock is
    // held, so a later replacement cannot alter a calendar already in use.
    static std::optional<GregorianCalendar> made;
    const QString locale = currentLocaleIdentifier();
    const std::lock_guard<std::mutex> guard(lock);
    if (!made || made->locale() != locale) {
        GregorianCalendar calendar(warsaw(), locale);
        // Weeks start on Monday and the first week needs four days in the new year. 1 January 2027
        // is a Friday, leaving three days of its week in 2027, so it still counts as week 53 of
        // 2026.
        calendar.setFirstWeekday(2);
        calendar.setMinimumDaysInFirstWeek(4);
        made = std::move(calendar);
    }
    return *made;
}

// Ids, links and colours must be the same on every run, which Qt's own seeded qHash does not
// promise. From 5381, "a" gives 5381 * 33 + 97 = 177670; an empty text gives the seed itself.
std::uint64_t demoHash(const QString& text, std::uint64_t seed) {
    std::uint64_t value = seed;
    const QByteArray bytes = text.toUtf8();
    // The cast keeps bytes above 127 positive. Plain char is signed on some platforms, and there
    // the same non-ASCII text would hash differently.
    for (const char byte : bytes) value = value * 33U + static_cast<unsigned char>(byte);
    return value;
}

// Cuts the work address from its '@' onwards, with the sign included, so colleagues follow the
// demo user to whatever domain DemoMode gives.
QString peopleEmail(const QString& localPart) {
    const QString& work = workEmail();
    return localPart + work.mid(work.indexOf(QLatin1Char('@')));
}

QString roomEmail(const QString& key) {
    return key + QLatin1Char('@') + QLatin1String(EventAttendee::resourceEmailDomain);
}

QString demoText(const QString& english) {
    return localized("DemoContent", english);
}

// The lookup uses the text with "%1" still in it, so one table entry serves every argument, and a
// translation may place the name anywhere as long as it keeps "%1".
QString demoText(const QString& english, const QString& argument) {
    return localized("DemoContent", english).arg(argument);
}

// ---- Identifiers, colours, links ----

QString dateKey(Date date) {
    const auto parts = demoCalendar().components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, date);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", parts.year.value_or(0), parts.month.value_or(0),
                  parts.day.value_or(0));
    return QString::fromLatin1(buffer);
}

// The first remainder affects the result, because 100000000000 is not a multiple of 11; leaving it
// out would recolour keys with large hashes. The second gives 0 to 10, and adding one gives 1 to
// 11: the key "a" has hash 177670, remainder 9, colour "10".
QString defaultColorID(const QString& key) {
    const std::uint64_t residue = demoHash(key) % kLinkModulus;
    return QString::number(residue % 11U + 1U);
}

QString eventID(const QString& calendarID, const QString& key, Date day) {
    // A weekly row carries its rule: it is then one day's row of the series
    // its calendar and key name.
    return SeriesDayRows::rowGoogleID(calendarID + QLatin1Char('-') + key, dateKey(day));
}

// The switch has no default, so a compiler can warn when a new kind lacks a case. The empty string
// after it is reached only by a value outside the enum.
QString conferenceName(DemoConferenceKind kind) {
    switch (kind) {
        case DemoConferenceKind::googleMeet:
            return QStringLiteral("Google Meet");
        case DemoConferenceKind::zoom:
            return QStringLiteral("Zoom");
        case DemoConferenceKind::teams:
            return QStringLiteral("Microsoft Teams");
    }
    return {};
}

QString conferenceColorID(DemoConferenceKind kind) {
    switch (kind) {
        case DemoConferenceKind::googleMeet:
            return QStringLiteral("10");
        case DemoConferenceKind::zoom:
            return QStringLiteral("9");
        case DemoConferenceKind::teams:
            return QStringLiteral("3");
    }
    return {};
}

// Each link depends only on the key and date, so rebuilding a meeting gives the same address.
QString conferenceLink(const QString& linkKey, DemoConferenceKind kind) {
    switch (kind) {
        case DemoConferenceKind::googleMeet:
            // Forms a code in groups of three, four and three characters: "standup-20270401" gives
            // "sta-ndup-401". The groups keep that size only if the key has at least seven
            // characters.
            return QStringLiteral("https://meet.google.com/") + linkKey.left(3) + QLatin1Char('-') +
                   linkKey.mid(3, 4) + QLatin1Char('-') + linkKey.right(3);
        case DemoConferenceKind::zoom:
            return QStringLiteral("https://zoom.us/j/") + elevenDigits(demoHash(linkKey));
        case DemoConferenceKind::teams:
            return QStringLiteral("https://teams.microsoft.com/l/meetup-join/demo-") + linkKey;
    }
    return {};
}

// ---- Event builders ----

Date timeOnDay(Date day, int hour, int minute) {
    const auto date = demoCalendar().dateBySettingHour(hour, minute, 0, day);
    if (!date) throw std::logic_error("a demo time of day has no instant");
    return *date;
}

std::shared_ptr<Event> makeEvent(const QString& key, Date day, const QString& calendarID,
                                 const QString& title, int hour, int minute, int durationMinutes,
                                 bool isAllDay, const std::optional<QString>& location,
                                 const std::optional<QString>& colorID, const DemoEventExtras& extras) {
    const GregorianCalendar calendar = demoCalendar();
    const auto start = calendar.dateBySettingHour(hour, minute, 0, day);
    if (!start) throw std::logic_error("a demo time of day has no instant");
    // The length is counted from the start instant, so 16:30 plus 60 minutes ends at 17:30, and an
    // all-day row of 1440 minutes ends at the next midnight on an ordinary day.
    const auto end = calendar.adding(CalendarComponent::Minute, durationMinutes, *start);
    if (!end) throw std::logic_error("a demo duration has no end");

    Event::Init init;
    // Calendar, key and day alone make the id, so two rows on the same calendar and day must have
    // different keys.
    init.id = eventID(calendarID, key, day);
    init.googleEventID = init.id;
    init.calendarID = calendarID;
    init.title = title;
    init.startDate = *start;
    init.endDate = *end;
    init.isAllDay = isAllDay;
    init.timeZone = QString::fromLatin1(kDemoZone);
    init.location = location;
    init.colorID = colorID ? *colorID : defaultColorID(key);
    init.recurrenceRule = extras.recurrenceRule;
    // An ordinary row has the type Google gives every ordinary event, so it
    // can be cut, copied and duplicated as a synced one can.
    init.eventType = extras.eventType.value_or(QString::fromLatin1(kDefaultEventType));
    init.birthdayContact = extras.birthdayContact;
    init.birthdayType = extras.birthdayType;
    init.googleStatusPropertiesHydrated = extras.googleStatusPropertiesHydrated;
    init.sourceTitle = extras.sourceTitle;
    init.sourceURL = extras.sourceURL;
    init.syncState = SyncState::synced;
    // A fixed time instead of the clock, so building the same row again gives an equal
    // modification time.
    init.lastModified = demoAnchor();
    return std::make_shared<Event>(init);
}

void applyMeeting(Event& event, const QString& key, Date day, DemoConferenceKind conference,
                  const QList<EventAttendee>& attendees) {
    event.setConferenceName(conferenceName(conference));
    // The date is part of the link key, so each day of a repeating meeting gets its own link. Pass
    // the same key and day as were given to makeEvent.
    event.setConferenceLink(conferenceLink(key + QLatin1Char('-') + dateKey(day), conference));
    // The guest text and its index of unanswered guests are written together,
    // so the invitations the demo user has not answered show as pending.
    if (!event.setAttendees(attendees, Event::AttendeeWrite::replaceDamagedList)) event.setAttendeesJSON({});
    // Stays empty when no guest is flagged, and the event is then left without an organiser; if
    // several are flagged the first in the list wins.
    std::optional<QString> organizer;
    for (const auto& attendee : attendees) {
        if (attendee.isOrganizer.value_or(false)) {
            organizer = attendee.email();
            break;
        }
    }
    event.setOrganizerEmail(organizer);
}

std::shared_ptr<Event> makeMeeting(const QString& key, Date day, const QString& calendarID,
                                   const QString& title, int hour, int minute, int durationMinutes,
                                   DemoConferenceKind conference, const std::optional<QString>& location,
                                   const QList<EventAttendee>& attendees,
                                   const std::optional<QString>& recurrenceRule) {
    // Only the rule is filled in, so a meeting keeps the ordinary event type. The colour comes
    // from the service, never from the key.
    DemoEventExtras extras;
    extras.recurrenceRule = recurrenceRule;
    auto event = makeEvent(key, day, calendarID, title, hour, minute, durationMinutes, false, location,
                           conferenceColorID(conference), extras);
    applyMeeting(*event, key, day, conference, attendees);
    return event;
}

// Changes the settings only, not the event type, so the row must already have been built with the
// type it needs.
void applyFocusTime(Event& event) {
    event.setFocusTimeAutoDeclineMode(QString::fromLatin1(FocusTimeAutoDeclineModes::kDeclineOnlyNew));
    event.setFocusTimeChatStatus(QStringLiteral("doNotDisturb"));
    event.setFocusTimeDeclineMessage(demoText(QStringLiteral("I'm protecting this time for focused work.")));
    event.setGoogleStatusPropertiesHydrated(true);
}

// ---- Attendee lists ----

EventAttendee demoAttendee(const QString& email, const QString& displayName, const QString& response,
                           bool isOrganizer, bool optional, bool isResource) {
    // The resource flag is either true or absent, never an explicit false.
    return EventAttendee(email, std::nullopt, displayName, response, isOrganizer, optional,
                         isResource ? std::optional<bool>(true) : std::nullopt, std::nullopt);
}

// The demo user is a guest here and the other person organises, so the response can be varied
// without touching who owns the meeting. The design review and the declined review differ in that
// response alone.
QList<EventAttendee> peerInviteAttendees(const QString& selfResponse) {
    return {self(selfResponse, false), ines(true)};
}

const QList<EventAttendee>& standupAttendees() {
    static const QList<EventAttendee> list{self(kAccepted, false), tobias(true), ines(false)};
    return list;
}

const QList<EventAttendee>& oneOnOneAttendees() {
    static const QList<EventAttendee> list{self(kAccepted, false), tobias(true)};
    return list;
}

const QList<EventAttendee>& designReviewAttendees() {
    static const QList<EventAttendee> list = peerInviteAttendees(kAccepted);
    return list;
}

const QList<EventAttendee>& externalCallAttendees() {
    static const QList<EventAttendee> list{self(kAccepted, true), caspar(kAccepted, false)};
    return list;
}

const QList<EventAttendee>& roomMeetingAttendees() {
    // The room is invited as a guest with the resource flag. Its key and name repeat the
    // "warsaw-aula" row of makeRooms, so that the address matches the directory entry.
    static const QList<EventAttendee> list{
        self(kAccepted, true), tobias(false),
        demoAttendee(roomEmail(QStringLiteral("warsaw-aula")), demoText(QStringLiteral("Aula")), kAccepted,
                     false, false, true)};
    return list;
}

const QList<EventAttendee>& declinedReviewAttendees() {
    static const QList<EventAttendee> list = peerInviteAttendees(QStringLiteral("declined"));
    return list;
}

const QList<EventAttendee>& productDemoAttendees() {
    static const QList<EventAttendee> list{self(kAccepted, false), tobias(true), ines(false),
                                           caspar(QStringLiteral("tentative"), true)};
    return list;
}

const QList<EventAttendee>& allHandsAttendees() {
    struct Colleague {
        const char* localPart;
        const char* displayName;  // UTF-8
        const char* response;
    };
    static constexpr Colleague kColleagues[] = {
        {"bastian", "Bastian Kerr", "accepted"},
        {"tilda", "Tilda Voss", "accepted"},
        {"milan", "Milan Brandt", "needsAction"},
        {"nell", "Nell Carrara", "accepted"},
        {"jonas", "Jonas Wierzba", "declined"},
        {"maelle",
         "Ma\xc3\xab"
         "lle Fontaine",
         "accepted"},
        {"aksel", "Aksel Holm", "tentative"},
        {"rhea", "Rhea Soh", "accepted"},
        {"tomas", "Tom\xc3\xa1s Ibarra", "needsAction"},
        {"ilka", "Ilka Sommer", "accepted"},
        {"ezra", "Ezra Blum", "accepted"},
        {"ebba", "Ebba Norrby", "declined"},
        {"declan", "Declan O'Shea", "accepted"},
        {"zuri", "Zuri Adeyemi", "needsAction"},
        {"anton", "Anton Kessler", "accepted"},
        {"haru", "Haru Ishida", "accepted"},
        {"dasha", "Dasha Sokolova", "tentative"},
        {"rafael", "Rafael Costa", "accepted"},
    };
    // Starts from a copy of the four product demo guests and appends the eighteen colleagues, 22
    // in all. None of those added is an organiser, so the one from the copied list stays the only
    // one.
    static const QList<EventAttendee> list = [] {
        QList<EventAttendee> all = productDemoAttendees();
        for (const auto& colleague : kColleagues)
            all.append(demoAttendee(peopleEmail(QString::fromLatin1(colleague.localPart)),
                                    QString::fromUtf8(colleague.displayName),
                                    QString::fromLatin1(colleague.response), false));
        return all;
    }();
    return list;
}

// ---- Demo free/busy ----

std::vector<std::pair<double, double>> busyWindows(const QString& email) {
    const QString address = email.toLower();
    if (address == workEmail().toLower()) return {{60, 150}, {300, 360}};
    if (address == peopleEmail(QStringLiteral("tobias"))) return {{30, 90}, {180, 240}, {420, 510}};
    if (address == peopleEmail(QStringLiteral("ines"))) return {{120, 210}, {390, 450}};
    if (address == peopleEmail(QStringLiteral("caspar"))) return {{90, 180}, {480, 540}};
    if (address.endsWith(QLatin1Char('@') + QLatin1String(EventAttendee::resourceEmailDomain)))
        return {{0, 60}, {240, 300}, {540, 600}};
    return {{60, 120}, {420, 480}};
}

// The parameters are taken by value because a coroutine may outlive the caller's variables. It
// awaits nothing, so once started it runs straight through to its result.
QCoro::Task<std::vector<FreeBusyService::CalendarAvailability>> demoAvailability(
    QString account, QStringList calendarIDs, Date from, Date to, CancellationToken cancellation) {
    Q_UNUSED(account);
    Q_UNUSED(to);
    Q_UNUSED(cancellation);
    std::vector<FreeBusyService::CalendarAvailability> result;
    result.reserve(std::size_t(calendarIDs.size()));
    // One answer per requested id, in the same order, so repeated ids give repeated answers and an
    // empty list gives an empty result. Windows are placed from `from` and not cut at the end of
    // the range.
    for (const QString& calendarID : calendarIDs) {
        FreeBusyService::CalendarAvailability availability;
        availability.calendarID = calendarID;
        for (const auto& [startMinutes, endMinutes] : busyWindows(calendarID))
            availability.busy.emplace_back(from.addingSeconds(startMinutes * 60.0),
                                           from.addingSeconds(endMinutes * 60.0));
        availability.isUnavailable = false;
        result.push_back(std::move(availability));
    }
    co_return result;
}

}  // namespace orvu::CalendarDemoFixtures
