#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

struct WidgetEvent;

// One exported event as orvu-cli and the bus name it, built from the events
// snapshot and identified by the snapshot's event id. A plain value.
struct EventEntity {
    QString id;
    QString title;
    Date startDate;
    Date endDate;
    bool isAllDay = false;
    QString calendarName;
    QString calendarID;
    QString accountEmail;
    std::optional<QString> location;

    static EventEntity from(const WidgetEvent& event);

    // "Event", translated.
    static QString typeDisplayText();
    QString displayTitle() const { return title; }
    // The start (medium date, and the short time unless all-day) in the
    // user's locale and zone, " · ", the calendar's name.
    QString displaySubtitle() const;
    static constexpr const char* kSymbol = "calendar";
    // The same text formatted in `locale` with a formatter of its own.
    static QString formatSubtitle(bool isAllDay, Date startDate, const QString& calendarName,
                                  const QString& locale);

    // {"id", "title", "startDate", "endDate" (ISO 8601, UTC), "isAllDay",
    // "calendarName", "calendarID", "accountEmail", "location" (left out when
    // absent), "subtitle"}
    nlohmann::json toJson() const;

    bool operator==(const EventEntity&) const = default;
};

// The event entities of the snapshot folder (the app-group folder when
// `directory` is empty). Reads the file afresh on every call and never fails:
// a missing or unreadable file counts as no events. Safe on any thread.
class EventEntityQuery {
public:
    static constexpr int kMatchLimit = 30;
    static constexpr int kSuggestionLimit = 20;

    explicit EventEntityQuery(QString directory = {}) : m_directory(std::move(directory)) {}

    // The events whose id is one of `ids`, in file order.
    std::vector<EventEntity> entities(const QStringList& ids) const;
    // The 30 earliest events (stable by start, past ones included) whose
    // title or location contains `text`, both lower-cased in full Unicode and
    // compared as canonically equivalent code points: plain containment,
    // never a pattern. The text is not trimmed; an empty one finds nothing
    // and reads no file.
    std::vector<EventEntity> entities(const QString& matching) const;
    // The 20 earliest events (stable by start) that end after `now`.
    std::vector<EventEntity> suggestedEntities(Date now) const;

private:
    QString m_directory;
};

}  // namespace orvu
