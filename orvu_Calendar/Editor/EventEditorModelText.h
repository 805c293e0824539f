#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <cmath>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuCore/Event/FocusTimeAutoDeclineMode.h"

namespace orvu::editor {

// Titles lose spaces and tabs at both ends; line breaks stay.
inline QString trimmedSpacesAndTabs(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(text.at(begin))) ++begin;
    while (end > begin && blank(text.at(end - 1))) --end;
    return text.mid(begin, end - begin);
}

// The guests' addresses as the send-updates rule compares them.
inline QSet<QString> normalizedEmails(const QList<EventAttendee>& attendees) {
    QSet<QString> emails;
    for (const EventAttendee& attendee : attendees) emails.insert(attendee.email().trimmed().toLower());
    return emails;
}

// A length of at least `floor` seconds; a length that is not a finite number
// (a not-a-number remembered length) gives the floor.
inline double atLeast(double seconds, double floor) {
    return std::isfinite(seconds) && seconds > floor ? seconds : floor;
}

inline QString translated(const char* text) {
    return QCoreApplication::translate("EventEditorModel", text);
}

// Google's auto-decline texts, the same for focus time and out of office.
inline constexpr const char* kDeclineNone = FocusTimeAutoDeclineModes::kDeclineNone;
inline constexpr const char* kDeclineOnlyNew = FocusTimeAutoDeclineModes::kDeclineOnlyNew;
inline constexpr const char* kDeclineAll = FocusTimeAutoDeclineModes::kDeclineAll;

}  // namespace orvu::editor
