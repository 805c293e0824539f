#include "orvu_Calendar/AppServices/Search/DesktopSearchIndexer.h"

#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSet>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/AppServices/Search/SearchIndexFile.h"

Q_LOGGING_CATEGORY(lcSearchIndex, "orvu.search.index")

namespace orvu {

DesktopSearchIndexer::DesktopSearchIndexer(Environment environment)
    : m_environment(std::move(environment)),
      m_indexPath(m_environment.indexPath.isEmpty() ? SearchIndexFile::defaultPath()
                                                    : m_environment.indexPath) {}

DesktopSearchIndexer::Selection DesktopSearchIndexer::select(ModelContext& context, Date start, Date end) {
    using P = Predicate;
    struct CalendarInfo {
        QString rowID;
        QString name;
        QString accountEmail;
    };
    QHash<QString, CalendarInfo> calendars;  // by Google id, the first fetched wins
    try {
        FetchDescriptor query;
        query.predicate =
            P::field(QStringLiteral("isVisible")) == true && P::field(QStringLiteral("showEvents")) == true;
        for (const auto& calendar : context.fetch<Calendar>(query)) {
            if (!calendars.contains(calendar->googleID()))
                calendars.insert(calendar->googleID(),
                                 {calendar->id(), calendar->name(), calendar->accountEmail()});
        }
    } catch (const std::exception& error) {
        qCWarning(lcSearchIndex) << "Reading calendars for search failed:" << error.what();
        calendars.clear();
    }

    Selection selection;
    Date latest = Date::distantPast();
    size_t idMix = 0;
    if (!calendars.isEmpty()) {
        try {
            FetchDescriptor query;
            query.predicate = P::field(QStringLiteral("startDate")) < end &&
                              P::field(QStringLiteral("endDate")) > start &&
                              P::field(QStringLiteral("blockedFromCalendarID")).isNull() &&
                              P::field(QStringLiteral("travelSourceEventID")).isNull();
            // Only what a row and the signature take (presentsAsAllDay reads
            // the type and zone), through the index that holds both bounds.
            query.propertiesToFetch = {QStringLiteral("id"),           QStringLiteral("title"),
                                       QStringLiteral("startDate"),    QStringLiteral("endDate"),
                                       QStringLiteral("isAllDay"),     QStringLiteral("eventType"),
                                       QStringLiteral("timeZone"),     QStringLiteral("calendarID"),
                                       QStringLiteral("lastModified"), QStringLiteral("location")};
            query.indexedBy = {QStringLiteral("endDate"), QStringLiteral("startDate")};
            for (const auto& event : context.fetch<Event>(query)) {
                const auto calendar = calendars.constFind(event->calendarID());
                if (calendar == calendars.cend()) continue;
                latest = std::max(latest, event->lastModified());
                // Order-free, so the fetch order does not matter; catches a
                // deletion paired with an insertion that keeps the count.
                idMix ^= qHash(event->id(), 0x5eed);
                selection.rows.append(SearchIndexRow{event->id(), event->title(), event->startDate(),
                                                     event->endDate(), event->presentsAsAllDay(),
                                                     event->calendarID(), calendar->rowID, calendar->name,
                                                     calendar->accountEmail, event->location()});
            }
        } catch (const std::exception& error) {
            qCWarning(lcSearchIndex) << "Reading events for search failed:" << error.what();
            selection.rows.clear();
        }
    }
    QStringList visible = calendars.keys();
    std::sort(visible.begin(), visible.end());
    selection.signature = QString::number(selection.rows.size()) + u'|' +
                          QString::number(static_cast<qint64>(latest.unixSeconds())) + u'|' +
                          visible.join(u',') + u'|' + QString::number(idMix, 16);
    return selection;
}

DesktopSearchIndexer::Outcome DesktopSearchIndexer::index(const std::shared_ptr<ModelContainer>& container) {
    const GregorianCalendar calendar =
        m_environment.calendar ? m_environment.calendar() : GregorianCalendar::current();
    const Date now = m_environment.clock->now();
    const auto start = calendar.adding(CalendarComponent::Day, -kPastWindowDays, now);
    const auto end = calendar.adding(CalendarComponent::Day, kFutureWindowDays, now);
    if (!start || !end) return Outcome::failed;

    ModelContext context(container);
    Selection selection = select(context, *start, *end);
    {
        QMutexLocker lock(&m_mutex);
        if (m_lastSignature == selection.signature && QFileInfo::exists(m_indexPath))
            return Outcome::unchanged;
    }
    try {
        SearchIndexFile::write(m_indexPath, selection.rows);
    } catch (const AtomicFileError& error) {
        qCWarning(lcSearchIndex).noquote() << "Writing the search index failed:" << error.reason();
        return Outcome::failed;
    }
    QMutexLocker lock(&m_mutex);
    m_lastSignature = std::move(selection.signature);
    return Outcome::written;
}

bool DesktopSearchIndexer::accountRemoved(const QString& accountEmail) {
    if (accountEmail.isEmpty()) return true;
    QMutexLocker lock(&m_mutex);
    m_lastSignature.reset();
    try {
        SearchIndexFile::write(m_indexPath, {});
    } catch (const AtomicFileError& error) {
        qCWarning(lcSearchIndex).noquote() << "Emptying the search index failed:" << error.reason();
        return false;
    }
    return true;
}

}  // namespace orvu
