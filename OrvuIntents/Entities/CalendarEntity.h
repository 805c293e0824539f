#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <nlohmann/json.hpp>
#include <vector>

namespace orvu {

struct WidgetCalendar;

// One of the user's calendars as orvu-cli and the bus name it, built from the
// calendars snapshot and identified by its Google calendar id. A plain value.
struct CalendarEntity {
    // The id of the one stand-in a suggestion list holds when no calendar was
    // exported; it names no calendar.
    static inline const QString kPrimaryPlaceholderID = QStringLiteral("__primary__");

    QString id;  // the Google calendar id
    QString name;
    QString colorHex;
    QString accountEmail;

    static CalendarEntity from(const WidgetCalendar& calendar);

    // "Calendar", translated.
    static QString typeDisplayText();
    QString displayTitle() const { return name; }
    // The account, possibly empty.
    QString displaySubtitle() const { return accountEmail; }
    static constexpr const char* kSymbol = "calendar";

    // {"id", "name", "colorHex", "accountEmail"}
    nlohmann::json toJson() const;

    bool operator==(const CalendarEntity&) const = default;
};

// The calendar entities of the snapshot folder (the app-group folder when
// `directory` is empty). Reads the file afresh on every call and never fails:
// a missing or unreadable file counts as no calendars. Safe on any thread.
class CalendarEntityQuery {
public:
    explicit CalendarEntityQuery(QString directory = {}) : m_directory(std::move(directory)) {}

    // The calendars whose Google id is one of `ids`, in file order (a Google
    // id the file holds twice gives two entities; the placeholder id none).
    std::vector<CalendarEntity> entities(const QStringList& ids) const;
    // Every exported calendar in file order; when there is none, the one
    // placeholder "Primary" with empty colour and account.
    std::vector<CalendarEntity> suggestedEntities() const;

private:
    QString m_directory;
};

}  // namespace orvu
