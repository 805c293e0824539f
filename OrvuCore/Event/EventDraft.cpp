/*
 * Holds an event draft and turns its start and end text into instants on demand. Construction
 * stores the text unchecked; startDate() and endDate() pass it through the shared formatter, which
 * tests the shape first and then lets Date parse it.
 */
#include "OrvuCore/Event/EventDraft.h"

namespace orvu {

namespace {

constexpr qsizetype kDateTimeLength = 19;  // "2026-04-23T13:00:00"

// Checks only length, the "T" and the zone suffix; digits and the other separators are left to the
// parser. The size test comes first because at(10) needs an index within the text.
bool hasInternetDateTimeShape(const QString& text) {
    if (text.size() < kDateTimeLength + 1 || text.at(10) != u'T') return false;
    const QStringView zone = QStringView(text).mid(kDateTimeLength);
    if (zone == u"Z") return true;
    // A fractional second lands in this suffix: ".250Z" has five characters, so it is refused.
    return zone.size() == 6 && (zone.at(0) == u'+' || zone.at(0) == u'-') && zone.at(3) == u':';
}

}  // namespace

QString EventDraft::ISOFormatter::string(Date date) const {
    return date.iso8601(false);
}

std::optional<Date> EventDraft::ISOFormatter::date(const QString& text) const {
    if (!hasInternetDateTimeShape(text)) return std::nullopt;
    return Date::fromIso8601(text);
}

EventDraft::EventDraft(QString title, QString startISO, QString endISO, bool isAllDay,
                       std::optional<QString> location, QStringList attendeeEmails, QStringList attendeeNames,
                       QStringList attendeeRelations, std::optional<QString> calendarHint, bool requestsMeet)
    : title(std::move(title)),
      startISO(std::move(startISO)),
      endISO(std::move(endISO)),
      isAllDay(isAllDay),
      location(std::move(location)),
      attendeeEmails(std::move(attendeeEmails)),
      attendeeNames(std::move(attendeeNames)),
      attendeeRelations(std::move(attendeeRelations)),
      calendarHint(std::move(calendarHint)),
      requestsMeet(requestsMeet) {}

const EventDraft::ISOFormatter& EventDraft::isoFormatter() {
    static const ISOFormatter formatter;
    return formatter;
}

std::optional<Date> EventDraft::startDate() const {
    return isoFormatter().date(startISO);
}

std::optional<Date> EventDraft::endDate() const {
    return isoFormatter().date(endISO);
}

}  // namespace orvu
