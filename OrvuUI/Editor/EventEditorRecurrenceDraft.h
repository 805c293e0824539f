#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Editor/EventEditorRecurrenceEndType.h"
#include "OrvuUI/Editor/EventEditorRecurrenceMode.h"
#include "OrvuUI/Editor/EventEditorWeekday.h"

namespace orvu {

class Clock;

// The state behind the event editor's repeat section: mode, custom weekdays,
// end kind, end date and count, and the RRULE text they give. load() reads an
// existing rule without touching its text; every later user choice keeps the
// text in step and marks the draft edited, so the editor writes a rule back
// only when the user touched the repeat section (`wasExplicitlyEdited`).
// An advanced rule (one the simple control cannot show) keeps its text until
// the user picks a mode; only its end can be changed.
//
// Lives on the thread of its editor model. `changed()` is emitted once per
// call that changed any readable value, never for a write of an equal value.
//
//   EventEditorRecurrenceDraft draft(clock, calendar);
//   draft.load(event.recurrenceRule().value_or(""), event.startDate(), event.isAllDay(), calendar);
//   draft.setEndCount(6);                    // the rule's COUNT becomes 6
//   if (draft.wasExplicitlyEdited()) event.replaceRecurrenceRule(draft.rule());
class EventEditorRecurrenceDraft : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kDefaultEndCount = 10;

    // Empty rule, mode and end never, no custom days, end count 10, start
    // now, end date three months after now in `calendar` (now when that date
    // cannot be formed).
    explicit EventEditorRecurrenceDraft(const Clock& clock,
                                        GregorianCalendar calendar = GregorianCalendar::current(),
                                        QObject* parent = nullptr);

    const QString& rule() const { return m_rule; }
    EventEditorRecurrenceMode mode() const { return m_mode; }
    const EventEditorWeekdaySet& customDays() const { return m_customDays; }
    EventEditorRecurrenceEndType endType() const { return m_endType; }
    Date endDate() const { return m_endDate; }
    qint64 endCount() const { return m_endCount; }
    bool isAdvanced() const { return m_isAdvanced; }
    bool wasExplicitlyEdited() const { return m_wasExplicitlyEdited; }

    // A different mode marks the draft edited, drops the advanced reading and
    // regenerates the rule (custom with no days selects the start's weekday).
    void setMode(EventEditorRecurrenceMode mode);
    // A different end kind rewrites the end of a non-empty rule and marks the draft edited.
    void setEndType(EventEditorRecurrenceEndType endType);
    // Rewrites the UNTIL of a non-empty rule when the end kind is onDate.
    void setEndDate(Date endDate);
    // Rewrites the COUNT of a non-empty rule when the end kind is afterCount.
    void setEndCount(qint64 endCount);

    // Takes the rule text unchanged and reads mode, days, the advanced flag
    // and its end from it; an end it does not name keeps its previous value.
    // Clears `wasExplicitlyEdited`.
    void load(const QString& rule, Date startDate, bool isAllDay, const GregorianCalendar& calendar);
    // In custom mode and for a rule that is not advanced: adds or removes the
    // day and rewrites the rule (removing the last day leaves an empty rule).
    void toggleCustomDay(EventEditorWeekday day);
    // After the user edited a weekly rule, BYDAY follows the new start's weekday.
    void updateStartDate(Date startDate);
    // After the user edited an UNTIL end, it switches between the date and
    // the UTC date-time form.
    void updateAllDay(bool isAllDay);
    // After the user edited an UNTIL end of a timed series, it is recomputed
    // in the new zone.
    void updateCalendar(const GregorianCalendar& calendar);

Q_SIGNALS:
    void changed();

private:
    struct Readable {
        QString rule;
        EventEditorRecurrenceMode mode;
        EventEditorWeekdaySet customDays;
        EventEditorRecurrenceEndType endType;
        Date endDate;
        qint64 endCount;
        bool isAdvanced;
        bool wasExplicitlyEdited;
        bool operator==(const Readable&) const = default;
    };
    Readable readable() const;
    void notifyIfChanged(const Readable& before);

    void regenerateRule();
    void reapplyEnd();

    QString m_rule;
    EventEditorRecurrenceMode m_mode = EventEditorRecurrenceMode::never;
    EventEditorWeekdaySet m_customDays;
    EventEditorRecurrenceEndType m_endType = EventEditorRecurrenceEndType::never;
    Date m_endDate;
    qint64 m_endCount = kDefaultEndCount;
    bool m_isAdvanced = false;
    bool m_wasExplicitlyEdited = false;
    Date m_startDate;
    bool m_isAllDay = false;
    GregorianCalendar m_calendar;
};

}  // namespace orvu
