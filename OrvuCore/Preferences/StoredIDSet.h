#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>

namespace orvu {

// A set of identifiers kept as one text: sorted ascending by code point, one
// per line, no empty lines or repeats. Reading drops empty lines and repeats
// and trims nothing. Pure functions over the stored text.
class StoredIDSet {
public:
    static QSet<QString> ids(const QString& stored);
    static bool contains(const QString& id, const QString& stored);
    // The stored text with `id` added (member true) or removed.
    static QString setting(bool member, const QString& id, const QString& stored);
    static QString toggling(const QString& id, const QString& stored);
};

// Calendars hidden from the sidebar agenda (the exceptions are stored).
struct AgendaCalendarVisibility {
    static constexpr const char* storageKey = "agendaHiddenCalendarIDs";
    static bool isVisible(const QString& calendarID, const QString& stored);
    static QString setting(bool visible, const QString& calendarID, const QString& stored);
};

// Calendars left out of meeting activity.
struct MeetingActivityCalendars {
    static constexpr const char* storageKey = "meetingActivityExcludedCalendarIDs";
    static bool isIncluded(const QString& calendarID, const QString& stored);
    static QString setting(bool included, const QString& calendarID, const QString& stored);
};

// Collapsed sections of the calendar list.
struct SidebarSectionCollapse {
    static constexpr const char* storageKey = "sidebarCollapsedSections";
    static bool isExpanded(const QString& sectionKey, const QString& stored);
    static QString setting(bool expanded, const QString& sectionKey, const QString& stored);
    // The role alone without an account, else account "#" role.
    static QString key(const QString& account, const QString& role);
};

}  // namespace orvu
