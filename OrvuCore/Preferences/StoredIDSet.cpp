/*
 * Treats a newline-separated text as a set of ids: each call parses the text, and each change
 * returns a new text for the caller to store. The three structs below it store exceptions, so
 * their flags are the inverse of membership and an id not listed counts as visible, included or
 * expanded.
 */
#include "OrvuCore/Preferences/StoredIDSet.h"

#include "OrvuFoundation/Text/TextTransforms.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace orvu {

QSet<QString> StoredIDSet::ids(const QString& stored) {
    const QStringList lines = stored.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return QSet<QString>(lines.cbegin(), lines.cend());
}

bool StoredIDSet::contains(const QString& id, const QString& stored) {
    return ids(stored).contains(id);
}

// Adding b to the lines c, a, c gives a, b, c: the whole text is rebuilt, so even a call that
// changes no membership tidies it. An id must not contain a newline, or it would read back as
// several.
QString StoredIDSet::setting(bool member, const QString& id, const QString& stored) {
    QSet<QString> set = ids(stored);
    if (member)
        set.insert(id);
    else
        set.remove(id);
    QStringList sorted(set.cbegin(), set.cend());
    // The set's order is arbitrary; sorting gives the same members the same text.
    std::sort(sorted.begin(), sorted.end(), text::codePointLess);
    // Adding an empty id would otherwise leave a blank line.
    sorted.removeAll(QString());
    return sorted.join(QLatin1Char('\n'));
}

QString StoredIDSet::toggling(const QString& id, const QString& stored) {
    return setting(!contains(id, stored), id, stored);
}

bool AgendaCalendarVisibility::isVisible(const QString& calendarID, const QString& stored) {
    return !StoredIDSet::contains(calendarID, stored);
}

QString AgendaCalendarVisibility::setting(bool visible, const QString& calendarID, const QString& stored) {
    // The flag is negated because the text lists hidden calendars: showing one removes its id,
    // hiding it adds it.
    return StoredIDSet::setting(!visible, calendarID, stored);
}

bool MeetingActivityCalendars::isIncluded(const QString& calendarID, const QString& stored) {
    return !StoredIDSet::contains(calendarID, stored);
}

QString MeetingActivityCalendars::setting(bool included, const QString& calendarID, const QString& stored) {
    return StoredIDSet::setting(!included, calendarID, stored);
}

bool SidebarSectionCollapse::isExpanded(const QString& sectionKey, const QString& stored) {
    return !StoredIDSet::contains(sectionKey, stored);
}

QString SidebarSectionCollapse::setting(bool expanded, const QString& sectionKey, const QString& stored) {
    return StoredIDSet::setting(!expanded, sectionKey, stored);
}

// The same role under two accounts gets two keys, so their sections collapse independently.
QString SidebarSectionCollapse::key(const QString& account, const QString& role) {
    return account.isEmpty() ? role : account + QLatin1Char('#') + role;
}

}  // namespace orvu
